// A ReportPageHost for page tests (header only): records what the page asked of its window and
// holds the pages a test registers, an engineer list and a Sys folder of the test's choosing.
//
//     InspectionReport report;
//     TestPageHost host;
//     CoverPage page(report, host);
//     host.setPage(PageCover, &page);
//     ... QTest::keyClicks(...) ...
//     EXPECT_EQ(host.documentChanges, 1);
#pragma once

#include "ui/report/reportpagehost.h"

#include <QComboBox>
#include <array>

namespace varnholt::testing {

class TestPageHost : public ReportPageHost {
public:
    int documentChanges = 0;
    int flashes = 0;
    QString subPageText;
    QString sys; ///< what sysFolder() answers
    QComboBox engineers; ///< the engineer list (control 3020)

    void setPage(ReportPage which, ReportPageWidget* widget)
    {
        m_pages[static_cast<std::size_t>(which)] = widget;
    }

    void documentChanged() override { ++documentChanges; }
    void setSubPageText(const QString& text) override { subPageText = text; }
    void flashWindow() override { ++flashes; }
    QComboBox* engineerList() override { return &engineers; }
    ReportPageWidget* page(ReportPage which) override
    {
        return which >= 0 && which < kReportPageCount ? m_pages[static_cast<std::size_t>(which)] : nullptr;
    }
    QString sysFolder() const override { return sys; }

private:
    std::array<ReportPageWidget*, kReportPageCount> m_pages {};
};

} // namespace varnholt::testing
