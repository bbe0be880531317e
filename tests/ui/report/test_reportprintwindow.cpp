// The print window: the boxes and "ALL ON,OFF", "開いているページのみ", counts and total, the colour
// request, and a job printed to a PDF through the scripted printer.
#include "core/report/inspectionreport.h"
#include "ui/report/reportprintwindow.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/testing/scriptedseam.h"

#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnholt;

namespace {

using W = ReportPrintWindow;

// Clicks 5 pixels in from the button's top-left corner, where QTest would otherwise take the
// centre. The lookup result is used without a null check, so id has to name a button of this
// window.
void click(W& window, int id)
{
    QTest::mouseClick(control<QAbstractButton>(&window, id), Qt::LeftButton, {}, QPoint(5, 5));
}

// Reads the button itself and not window.selection(), so a test can compare what is shown with
// what would be printed.
bool ticked(const W& window, int id)
{
    return control<QAbstractButton>(&window, id)->isChecked();
}

// Adds the bools as 0 or 1. This relies on the page boxes having consecutive ids from
// FirstPageBoxId, in page order.
int tickedPages(const W& window)
{
    int count = 0;
    for (int page = 0; page < kReportPageCount; ++page)
        count += ticked(window, W::FirstPageBoxId + page);
    return count;
}

} // namespace

TEST(ReportPrintWindow, BoxesAllAndOnlyOpen)
{
    // Declared before the window, so it is destroyed after it.
    ScriptedSeam seam;
    InspectionReport report;
    W window(nullptr, report);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("超音波探傷検査成績書　印刷"));
    EXPECT_EQ(tickedPages(window), 0);
    EXPECT_TRUE(ticked(window, W::ColourId));
    // The number is right-aligned in seven places: six blanks before 0, five before 12.
    EXPECT_EQ(controlText(&window, W::TotalId), QStringLiteral("計      0"));
    EXPECT_EQ(controlText(&window, W::FirstCountId + 10), QStringLiteral(" 1"));

    click(window, W::AllId);
    EXPECT_EQ(tickedPages(window), 12);
    EXPECT_EQ(controlText(&window, W::TotalId), QStringLiteral("計     12"));
    click(window, W::AllId);
    EXPECT_EQ(tickedPages(window), 0);

    click(window, W::FirstPageBoxId + 3);
    EXPECT_EQ(controlText(&window, W::TotalId), QStringLiteral("計      1"));
    // ticking only-open unticks every page; the next ALL turns them on again
    click(window, W::OnlyOpenId);
    EXPECT_TRUE(ticked(window, W::OnlyOpenId));
    EXPECT_EQ(tickedPages(window), 0);
    EXPECT_EQ(controlText(&window, W::TotalId), QStringLiteral("計      0"));
    // ALL goes by the page boxes: none is ticked after only-open, so this click ticks them and
    // clears only-open.
    click(window, W::AllId);
    EXPECT_EQ(tickedPages(window), 12);
    EXPECT_FALSE(ticked(window, W::OnlyOpenId));

    // a ticked page box unticks only-open; an unticked one does not
    click(window, W::AllId);
    click(window, W::OnlyOpenId);
    // Set after only-open was ticked and with no call to the window, so selection() has to take
    // the open page from the report when it is asked.
    report.currentPage = PageResultsList;
    EXPECT_TRUE(window.selection().onlyOpen);
    EXPECT_TRUE(window.selection().pages[PageResultsList]);
    click(window, W::FirstPageBoxId);
    EXPECT_FALSE(ticked(window, W::OnlyOpenId));
    EXPECT_FALSE(window.selection().onlyOpen);
    EXPECT_TRUE(window.selection().pages[PageCover]);
    EXPECT_FALSE(window.selection().pages[PageResultsList]);
}

// The request depends on the ticked pages as well as on the colour button: pages 0 and 1 give 1,
// adding page 4 gives 2, and monochrome brings it back to 1 with the same pages ticked.
TEST(ReportPrintWindow, ColourRequest)
{
    ScriptedSeam seam;
    InspectionReport report;
    W window(nullptr, report);
    window.show();
    click(window, W::FirstPageBoxId + 0);
    click(window, W::FirstPageBoxId + 1);
    EXPECT_EQ(window.colourRequest(), 1);
    click(window, W::FirstPageBoxId + 4);
    EXPECT_EQ(window.colourRequest(), 2);
    click(window, W::MonochromeId);
    EXPECT_EQ(window.colourRequest(), 1);
}

TEST(ReportPrintWindow, PrintsTheTickedPagesToAPdf)
{
    // Declared first, so the folder is removed after the window and the open file are gone.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ScriptedSeam seam;
    PrinterScript script;
    script.outputFile = pdf;
    seam.answerPrinter(script);
    InspectionReport report;
    W window(nullptr, report);
    window.show();
    click(window, W::FirstPageBoxId + 0);
    click(window, W::FirstPageBoxId + 3);
    click(window, W::PrintId);
    // Two ticked pages still make one job, with the printer asked for once.
    EXPECT_EQ(seam.printerWindows, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(report.printing, 0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after "/Page" keeps the page tree's "/Type /Pages" out of the count. The three
    // endings are added up because a writer may put a line end or a blank there.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
}
