// The base of the report pages: the white page with its outline, statics on white, the typed
// methods reaching a page through its base, clicks in page coordinates.
#include "core/report/inspectionreport.h"
#include "ui/report/reportpagefactory.h"
#include "ui/report/reportpagewidget.h"
#include "ui/report/testing/testpagehost.h"
#include "ui/toolkit/pagecanvas.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace varnholt;
using varnholt::testing::TestPageHost;

namespace {

// Records what reaches the page through the base class: the signed sum of the steps, the number of
// paints and the last click.
class ProbePage : public ReportPageWidget {
public:
    using ReportPageWidget::ReportPageWidget;
    int steps = 0;
    int paints = 0;
    // Starts at a point no click inside the page can give, so an unhandled click is noticed.
    QPoint clicked { -1, -1 };
    void stepPage(int step) override { steps += step; }
    void pageClicked(QPoint point) override { clicked = point; }

protected:
    void paintPage(PageCanvas& canvas) override
    {
        ++paints;
        // Width 5 is a paper pen; the pixel test below expects the same line to be one pixel thick
        // on screen.
        canvas.drawLineUnits(100, 200, 300, 200, 5);
    }
};

} // namespace

TEST(ReportPageWidget, PaintsAWhitePageWithABlackOutlineThenThePainter)
{
    InspectionReport report;
    TestPageHost host;
    ProbePage page(report, host);
    // Owned by the page as its Qt parent, so it is not deleted here.
    auto* label = new QLabel(QStringLiteral("記事"), &page);
    label->setGeometry(40, 40, 60, 20);
    // grab() renders the widget with its children without showing it, and the count below shows
    // that one paint was enough.
    const QImage image = page.grab().toImage();
    ASSERT_EQ(image.size(), QSize(567, 802));
    EXPECT_EQ(page.paints, 1);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(566, 801), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(283, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(283, 400), QColor(Qt::white));
    // the painter's line, one pixel on screen
    EXPECT_EQ(image.pixelColor(200, 200), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(200, 201), QColor(Qt::white));
    // the static shows the page's white around its text
    EXPECT_EQ(image.pixelColor(98, 58), QColor(Qt::white));
}

TEST(ReportPageWidget, TypedMethodsAndClicksReachThePage)
{
    InspectionReport report;
    TestPageHost host;
    auto page = std::make_unique<ProbePage>(report, host);
    // Calling through the base pointer proves the methods are virtual: 1 + 1 - 1 leaves 1 in the
    // probe.
    ReportPageWidget* base = page.get();
    base->stepPage(1);
    base->stepPage(1);
    base->stepPage(-1);
    EXPECT_EQ(page->steps, 1);
    // the base's no-ops do nothing
    base->pageAction();
    base->pageInput();
    base->checkDuplicates();
    base->copyPage();
    base->addPage();
    base->deletePage();
    base->pageActivated();
    base->pageDeactivated();
    EXPECT_EQ(host.documentChanges, 0);
    page->show();
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, QPoint(120, 345));
    EXPECT_EQ(page->clicked, QPoint(120, 345));
}

TEST(ReportPageFactory, EveryPageIsAPageOfTheFormSize)
{
    InspectionReport report;
    TestPageHost host;
    for (int page = 0; page < kReportPageCount; ++page) {
        // The factory hands over a page without a parent, so the caller must delete it.
        std::unique_ptr<ReportPageWidget> widget(
            createReportPage(static_cast<ReportPage>(page), report, host));
        ASSERT_NE(widget, nullptr) << page;
        EXPECT_EQ(widget->size(), QSize(567, 802)) << page;
        // Addresses are compared: the page must work on the caller's report itself, not on a copy.
        EXPECT_EQ(&widget->report(), &report);
        EXPECT_EQ(&widget->host(), &host);
    }
}
