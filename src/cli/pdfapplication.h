// A Qt application on the offscreen platform for the lifetime of one painting command, unless the
// process already has one.
#pragma once

#include <memory>

class QGuiApplication;

namespace varnholt::cli {

class PdfApplication {
public:
    PdfApplication();
    ~PdfApplication();
    PdfApplication(const PdfApplication&) = delete;
    PdfApplication& operator=(const PdfApplication&) = delete;

private:
    std::unique_ptr<QGuiApplication> m_application;
};

} // namespace varnholt::cli
