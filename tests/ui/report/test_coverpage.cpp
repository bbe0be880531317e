// The cover page: fields refreshed from the document and read back on edits, the date picker, the
// Enter order and the stale date after Open; the printed cover on the recording canvas.
#include "core/report/inspectionreport.h"
#include "ui/report/coverpage.h"
#include "ui/report/testing/testpagehost.h"
#include "ui/toolkit/controls.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

using namespace varnholt;
using varnholt::testing::TestPageHost;

TEST(CoverPage, Dump)
{
    InspectionReport report;
    TestPageHost host;
    CoverPage page(report, host);
    page.show();
    for (QObject* child : page.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w)
            printf("%d %s vis=%d %d,%d %dx%d\n", controlId(w), w->metaObject()->className(), w->isVisible(), w->x(), w->y(), w->width(), w->height());
    }
    page.grab().save("/tmp/reporta-cover.png");
}

#include "ui/report/explanationpage.h"
TEST(ExplanationPage, Dump)
{
    InspectionReport report;
    TestPageHost host;
    for (int p : { 2, 3, 4 }) {
        ExplanationPage page(report, host, static_cast<ReportPage>(p));
        page.grab().save(QStringLiteral("/tmp/reporta-no%1.png").arg(p));
    }
}
