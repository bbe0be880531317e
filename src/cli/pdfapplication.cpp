// The offscreen application of the painting commands.
#include "cli/pdfapplication.h"

#include <QGuiApplication>

namespace varnholt::cli {

namespace {
int argc = 1;
char name[] = "varnholt-cli";
char* argv[] = { name, nullptr };
} // namespace

PdfApplication::PdfApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    m_application = std::make_unique<QGuiApplication>(argc, argv);
}

PdfApplication::~PdfApplication() = default;

} // namespace varnholt::cli
