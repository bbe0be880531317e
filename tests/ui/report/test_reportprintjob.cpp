// The print job over a table of test painters: pages in order, sheets looped until the painter
// answers that none follows, only-open printing the sheet on view, pages without a painter passed
// over, and the colour request.
#include "core/report/inspectionreport.h"
#include "ui/report/reportprintjob.h"
#include "ui/report/reportprinttable.h"
#include "ui/toolkit/recordingcanvas.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace varnholt;

namespace {

// Each test painter writes "page/sheet" and prints three sheets for page 8, one for the others.
bool paintProbe(int page, PageCanvas& canvas, int n, int sheets)
{
    canvas.drawTextMm(
        QStringLiteral("ＭＳ 明朝"), 300, 0, QStringLiteral("%1/%2").arg(page).arg(n), 3.8, 10, 10);
    return n + 1 < sheets;
}

template <int Page, int Sheets> bool probe(const InspectionReport&, PageCanvas& canvas, int n)
{
    return paintProbe(Page, canvas, n, Sheets);
}

ReportPrintTable probeTable()
{
    ReportPrintTable table;
    table[PageCover] = { probe<0, 1>, nullptr };
    table[PageSpecification] = { probe<1, 1>, nullptr };
    table[PageResultsList] = { probe<8, 3>, [](const InspectionReport&) { return 3; } };
    // page 5 has no painter
    return table;
}

std::vector<QString> printed(
    const InspectionReport& report, const ReportPrintSelection& selection, const ReportPrintTable& table)
{
    std::vector<QString> texts;
    ReportSheetSequence sheets(report, selection, table);
    while (!sheets.atEnd()) {
        RecordingCanvas canvas(600);
        sheets.paintNext(canvas);
        texts.push_back(canvas.texts().join(u'|'));
    }
    return texts;
}

} // namespace

TEST(ReportPrintJob, SheetsInPageOrder)
{
    const ReportPrintTable table = probeTable();
    InspectionReport report;
    report.results.resultsShownPage = 2;
    ReportPrintSelection selection;
    selection.pages[PageResultsList] = true;
    selection.pages[PageCover] = true;
    selection.pages[PageKeyPlan] = true;
    EXPECT_EQ(printed(report, selection, table), (std::vector<QString> { "0/0", "8/0", "8/1", "8/2" }));

    selection.onlyOpen = true;
    EXPECT_EQ(printed(report, selection, table), (std::vector<QString> { "0/0", "8/2" }));

    ReportPrintSelection nothing;
    nothing.pages[PageKeyPlan] = true;
    EXPECT_TRUE(ReportSheetSequence(report, nothing, table).atEnd());
}

TEST(ReportPrintJob, SheetCountsComeFromTheTable)
{
    const ReportPrintTable table = probeTable();
    InspectionReport report;
    EXPECT_EQ(reportSheetCount(report, PageCover, table), 1);
    EXPECT_EQ(reportSheetCount(report, PageResultsList, table), 3);
    EXPECT_EQ(reportSheetCount(report, PageKeyPlan, table), 1);
    EXPECT_FALSE(reportPagePainted(PageKeyPlan, table));
    EXPECT_TRUE(reportPagePainted(PageResultsList, table));
}

TEST(ReportPrintJob, ColourRequest)
{
    InspectionReport report;
    struct Case {
        std::vector<int> pages;
        bool colour;
        bool picture;
        int expected;
    };
    const std::vector<Case> cases = {
        { { 0, 1 }, true, false, 1 },
        { { 0, 4 }, true, false, 2 },
        { { 9 }, true, false, 2 },
        { { 10 }, true, false, 2 },
        { { 11 }, true, false, 2 },
        { { 11 }, false, false, 1 },
        { { 5 }, true, false, 1 },
        { { 5 }, true, true, 2 },
        { { 5 }, false, true, 1 },
    };
    for (const Case& c : cases) {
        ReportPrintSelection selection;
        for (int page : c.pages)
            selection.pages[static_cast<std::size_t>(page)] = true;
        report.keyPlan.picturePaths[0] = c.picture ? u"/tmp/plan.bmp" : u"";
        EXPECT_EQ(reportColourRequest(report, selection, c.colour), c.expected) << c.pages.front();
    }
}
