// The painters of No.7 to No.10 and of the judgement text, on the recording canvas: what stands
// where, merged cells, the overall figures, the diagrams in both weld-length modes, and the sheet
// counts of the print table.
#include "core/report/inspectionreport.h"
#include "core/report/results/flawgeometry.h"
#include "core/report/results/resultslistops.h"
#include "core/report/results/summaryops.h"
#include "core/text/textops.h"
#include "ui/report/reportpainters.h"
#include "ui/report/reportprinttable.h"
#include "ui/report/results/judgementtextsheet.h"
#include "ui/toolkit/recordingcanvas.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// Millimetres per page unit: 27 units make 10 mm. Recorded texts are compared in millimetres,
// hence the factor, while the lines and rectangles checked below are compared in page units.
constexpr double kUnit = 1 / 2.7;

// Fills a row directly, without the rules of the input window. The verdict comes before the data
// number in the parameters, and the location text is taken from the row, so rows of one member
// stay distinct.
void setRow(InspectionReport& report, int page, int side, int row, std::u16string_view member,
    std::u16string_view verdict, std::u16string_view dataNo = {})
{
    auto& cells = report.results.resultsPages[static_cast<std::size_t>(page)].frames[side][row];
    cells[kMemberColumn].set(member);
    cells[kFloorColumn].set(u"2F");
    cells[kDirectionColumn].set(u"N");
    cells[kLocationColumn].set(formatString(u"B%d", row));
    cells[kVerdictColumn].set(verdict);
    cells[kDataNoColumn].set(dataNo);
}

/// A flaw record with the texts a diagram needs.
FlawRecord& addRecord(InspectionReport& report, int dataNo, std::u16string_view t, std::u16string_view weld,
    std::u16string_view x, std::u16string_view d, std::u16string_view k, std::u16string_view length)
{
    // The index returned by the insert is used because the place depends on the data number, not
    // on the order of the calls.
    const std::size_t i = insertFlawRecord(report.results, dataNo);
    FlawRecord& r = report.results.flawRecords[i];
    r.texts[0].set(formatString(u"%d", dataNo));
    r.texts[kFlawGroove].set(u"1");
    r.texts[kFlawThickness].set(t);
    r.texts[kFlawWeldLength].set(weld);
    r.texts[kFlawX].set(x);
    r.texts[kFlawDepth].set(d);
    r.texts[kFlawOffset].set(k);
    r.texts[kFlawLength].set(length);
    // The reference points into the report's list of records. Don't hold it over a further call,
    // as another insert may move the records.
    return r;
}

// Gives null when the text wasn't drawn, so a test must check the result before reading a position
// from it.
const CanvasCall* text(const RecordingCanvas& canvas, const QString& t)
{
    return canvas.findText(t);
}

/// The horizontal centre (mm) of a recorded text, from its converted dots.
double centreMm(const RecordingCanvas& canvas, const CanvasCall& call)
{
    // p1 and p2 hold the ends in device dots. Their mean is the centre whatever the alignment used
    // for drawing.
    return (call.p1.x() + call.p2.x()) / 2.0 / canvas.dotsPerMm();
}

} // namespace

// Paints once on paper, where the summary is worked out from the results list, and then on a
// screen canvas with cells changed by hand to test how long contents are broken up.
TEST(SummaryPainter, OverallFiguresKindsAndDataNumbers)
{
    InspectionReport report;
    // 40 locations, all inspected: 2 failed, 3 passed with a data number.
    for (int r = 0; r < 40; ++r) {
        // Twenty rows go into each frame, and r / 4 gives ten members with four locations each.
        // Rows 0 and 1 fail, while rows 2 to 4 pass but carry a data number.
        const std::u16string_view verdict = r < 2 ? u"不合格" : u"合格";
        setRow(report, 0, r / 20, r % 20, formatString(u"C%d", r / 4), verdict,
            r >= 2 && r < 5 ? formatString(u"%d", r) : std::u16string());
    }

    RecordingCanvas paper(600);
    // The painter returns whether another sheet follows; ten members fit on one, so it must be
    // false. Painting also sets summaryComplete, so the next check depends on this call.
    ASSERT_FALSE(paintSummarySheet(report, paper, 0)); // brought up to date on paper
    ASSERT_TRUE(report.results.summaryComplete);
    struct Expect {
        const char16_t* text;
        int left, width, y;
    };
    // All rates refer to the 40 locations: 38 passed give 95.0, 3 passed with a data number give
    // 7.5, 2 failed give 5.0, and both groups together, 5, give 12.5.
    const Expect expected[] = { { u"40", 43, 57, 158 }, { u"100.0", 151, 59, 158 }, { u"2", 210, 38, 158 },
        { u"95.0", 248, 36, 158 }, { u"3  箇所", 284, 75, 170 }, { u"7.5  %", 284, 75, 145 },
        { u"2  箇所", 359, 68, 170 }, { u"5.0  %", 359, 68, 145 }, { u"5  箇所", 427, 67, 170 },
        { u"12.5  %", 427, 67, 145 }, { u"合格", 494, 41, 100 } };
    for (const Expect& e : expected) {
        const CanvasCall* call = text(paper, QString::fromStdU16String(e.text));
        ASSERT_NE(call, nullptr) << QString::fromStdU16String(e.text).toStdString();
        // The height is exact, but the centre is allowed 1 mm, because the width of a text depends
        // on the font metrics and on rounding to dots.
        EXPECT_NEAR(call->y1, e.y * kUnit, 1e-9);
        EXPECT_NEAR(centreMm(paper, *call), (e.left + e.width / 2.0) * kUnit, 1.0);
    }
    EXPECT_NE(text(paper, QStringLiteral("No.7 - 1")), nullptr);
    EXPECT_NE(text(paper, QStringLiteral("合計")), nullptr);

    // Kinds on two lines, data-number lists by their length.
    auto& page = report.results.summaryPages[0];
    storeSummaryCell(report.results, 0, 0, 0, u"クレーンガーター");
    // Lists of four, five and nine numbers, one for each way of showing them: on one line, on two
    // lines, and cut short.
    page.dataNoList[1].set(u"1,2,3,4");
    page.dataNoList[2].set(u"1,2,3,4,5");
    page.dataNoList[3].set(u"11,12,13,14,15,16,17,18,19");
    RecordingCanvas screen = RecordingCanvas::screen();
    // Draws the stored page as it is, so the kind and the lists written by hand above appear on
    // the canvas.
    paintSummarySheet(report, screen, 0);
    const CanvasCall* crane = text(screen, QStringLiteral("クレーン"));
    const CanvasCall* girder = text(screen, QStringLiteral("ガーター"));
    ASSERT_TRUE(crane && girder);
    EXPECT_NEAR(girder->y1 - crane->y1, 9 * kUnit, 1e-9);
    EXPECT_NE(text(screen, QStringLiteral("1,2,3,4")), nullptr);
    // Five numbers: the first four on the row's first line, the fifth 10 units below.
    bool secondLine = false;
    // Rows 1 and 2 both draw "1,2,3,4", so a single search could find the wrong one. Each such
    // text is tried, and one of them must have a "5" exactly 10 units below it.
    for (const CanvasCall& first : screen.calls(CanvasOp::Text)) {
        if (first.text != QStringLiteral("1,2,3,4"))
            continue;
        for (const CanvasCall& call : screen.calls(CanvasOp::Text))
            secondLine = secondLine
                || (call.text == QStringLiteral("5") && std::abs(call.y1 - first.y1 - 10 * kUnit) < 1e-9);
    }
    EXPECT_TRUE(secondLine);
    // Nine numbers don't fit: the text stops after seven characters, even in the middle of a
    // number, and ends with two dots.
    EXPECT_NE(text(screen, QStringLiteral("11,12,1・・")), nullptr);
}

// Two locations of one member, one of them without a verdict. The overall figures are left out,
// but the member's own line is still drawn with its count of 2.
TEST(SummaryPainter, NoOverallTableWhileAVerdictIsMissing)
{
    InspectionReport report;
    setRow(report, 0, 0, 0, u"C1", u"合格");
    setRow(report, 0, 0, 2, u"C1", u"");
    RecordingCanvas paper(600);
    paintSummarySheet(report, paper, 0);
    EXPECT_FALSE(report.results.summaryComplete);
    EXPECT_EQ(text(paper, QStringLiteral("100.0")), nullptr);
    EXPECT_NE(text(paper, QStringLiteral("C1")), nullptr);
    EXPECT_NE(text(paper, QStringLiteral("2")), nullptr); // 検査対象箇所 of C1
}

TEST(ResultsListPainter, CellsCentredHeadingAndLongTextsCut)
{
    InspectionReport report;
    addResultsPage(report.results);
    setRow(report, 1, 1, 39, u"C12", u"合格");
    report.results.resultsPages[1].frames[1][39][kFloorColumn].set(u"ABCDEFGHIJKLMNO");
    RecordingCanvas paper(600);
    // True because a second page exists. The return value drives the printing loop, so the last
    // page must give false.
    EXPECT_TRUE(paintResultsListSheet(report, paper, 0));
    // Removes the texts of the first sheet, which could otherwise satisfy the searches meant for
    // the second one.
    paper.clear();
    EXPECT_FALSE(paintResultsListSheet(report, paper, 1));
    EXPECT_NE(text(paper, QStringLiteral("No.8 - 2")), nullptr);
    EXPECT_NE(text(paper, QStringLiteral("超音波探傷検査結果一覧表 2")), nullptr);
    const CanvasCall* member = text(paper, QStringLiteral("C12"));
    ASSERT_NE(member, nullptr);
    // The last row of the frame: 128 + 39 × 15 = 713, and the text starts 3 units below the top of
    // its row.
    EXPECT_NEAR(member->y1, (128 + 39 * 15 + 3) * kUnit, 1e-9);
    // 291 and 348 are the member column's edges, 51 and 108, moved by 240 to the right frame.
    EXPECT_NEAR(centreMm(paper, *member), (291 + 348) / 2.0 * kUnit, 1.0);
    // The floor cell is 28 units wide: the long text is cut to fit it.
    for (const CanvasCall& call : paper.calls(CanvasOp::Text)) {
        if (call.text.startsWith(QStringLiteral("ABC"))) {
            EXPECT_LT(call.text.size(), 15);
            // The width is compared in dots, the unit in which p1 and p2 are recorded, so the 28
            // units are converted first.
            EXPECT_LE(call.p2.x() - call.p1.x(), paper.unitsToDots(28));
        }
    }
    EXPECT_NE(text(paper, QStringLiteral("40")), nullptr); // row numbers every fifth row
}

namespace {

/// Number 4 with five rows: a group of three, a range of rows 2..4 with its sum and verdict.
InspectionReport flawFixture()
{
    InspectionReport report;
    for (int i = 0; i < 5; ++i)
        addRecord(report, 4, u"16", u"1000", formatString(u"%d", 10 * i), u"5", u"10", u"10");
    // Taken only after all five inserts, so none of them can move the records away from under it.
    auto& r = report.results.flawRecords;
    // Gives the group numbers 1, 1, 1, 2, 3: the first three rows form one group and the last two
    // stand alone.
    for (int i = 0; i < 5; ++i)
        r[i].groupNo = i < 3 ? 1 : i - 1;
    r[0].groupCount = 3;
    r[0].texts[17].set(u"30");
    // Ranges count the rows of a data number from 1 and are kept on their first row. Row 1 is a
    // range by itself, rows 2 to 4 form the second, and row 5 is in none.
    r[0].setRange(1, 1);
    r[1].setRange(2, 4);
    // The sum is held as a number and, in column 18, as the text that gets drawn; the fixture has
    // to set both.
    r[1].sumLength = 40;
    r[1].texts[18].set(u"40");
    r[1].texts[19].set(u"不合格");
    return report;
}

} // namespace

TEST(FlawRecordPainter, MergedCellsBracketAndPageOffset)
{
    InspectionReport report = flawFixture();
    RecordingCanvas screen = RecordingCanvas::screen();
    EXPECT_FALSE(paintFlawRecordSheet(report, screen, 0));
    const int top = 465;
    const CanvasCall* eval = text(screen, QStringLiteral("30"));
    ASSERT_NE(eval, nullptr);
    // Three rows of 20 units are 60 high, so the middle is 30 below the top, and the text starts 4
    // units above it.
    EXPECT_NEAR(eval->y1, (top + 30 - 4) * kUnit, 1e-9); // centred over three rows
    const CanvasCall* sum = text(screen, QStringLiteral("40"));
    ASSERT_NE(sum, nullptr);
    // The second range starts one row further down, hence the extra 20; it is three rows high as
    // well.
    EXPECT_NEAR(sum->y1, (top + 20 + 30 - 4) * kUnit, 1e-9);
    const CanvasCall* verdict = text(screen, QStringLiteral("不合格"));
    ASSERT_NE(verdict, nullptr);
    EXPECT_NEAR(verdict->y1, (top + 20 + 30 - 3) * kUnit, 1e-9);
    // No line of the evaluation column between rows 1..3; none in the sum column inside 2..4.
    int evalSegments = 0, sumSegments = 0, bracket = 0;
    for (const CanvasCall& line : screen.calls(CanvasOp::Line)) {
        // Keeps only the horizontal lines strictly inside the fifteen rows. The outer borders are
        // left out, so an unmerged column would have 14 segments.
        if (line.y1 != line.y2 || line.y1 <= top || line.y1 >= top + 15 * 20)
            continue;
        if (line.x1 == 450 && line.x2 == 475)
            ++evalSegments;
        if (line.x1 == 475 && line.x2 == 530)
            ++sumSegments;
        if (line.x1 == 478)
            ++bracket;
    }
    // A cell merged over three rows loses the two lines inside it, in both columns.
    EXPECT_EQ(evalSegments, 14 - 2);
    EXPECT_EQ(sumSegments, 14 - 2);
    EXPECT_EQ(bracket, 2);
    // The range ordinal beside the data number: 1 on row 1, 2 on rows 2..4.
    int ordinals = 0;
    // Texts are recorded in millimetres, so both limits are converted. The limit on x keeps out a
    // "2" drawn in the columns further right.
    for (const CanvasCall& call : screen.calls(CanvasOp::Text))
        ordinals += call.text == QStringLiteral("2") && call.y1 > top * kUnit && call.x1 < 55 * kUnit ? 1 : 0;
    EXPECT_EQ(ordinals, 3);
    EXPECT_NE(text(screen, QStringLiteral("探傷記録")), nullptr);
    EXPECT_NE(text(screen, QStringLiteral("Σe: 欠陥総和")), nullptr);

    // Later sheets: the header 360 higher and no band.
    for (int i = 0; i < 20; ++i)
        addRecord(report, 5, u"16", u"1000", u"0", u"5", u"10", u"10");
    // Needed before painting, as the inserts alone don't split the rows over the sheets. The
    // twenty rows of number 5 then start on the second one.
    repaginateFlawRecords(report.results);
    RecordingCanvas second = RecordingCanvas::screen();
    EXPECT_FALSE(paintFlawRecordSheet(report, second, 1));
    EXPECT_EQ(text(second, QStringLiteral("探傷記録")), nullptr);
    EXPECT_NE(text(second, QStringLiteral("No.9 - 2")), nullptr);
    const CanvasCall* five = text(second, QStringLiteral("5"));
    ASSERT_NE(five, nullptr);
    // The first row of a later sheet starts at 465 - 360 = 105 and is 20 units high, so the number
    // must lie between 105 and 125.
    EXPECT_GT(five->y1, 105 * kUnit);
    EXPECT_LT(five->y1, 125 * kUnit);
}

namespace {

// Finds the shape with the given index among those of one kind that have a visible fill, counting
// from 0 in drawing order. Outlines with a transparent fill are passed over.
const CanvasCall* filledRect(const RecordingCanvas& canvas, CanvasOp op, int index)
{
    int seen = 0;
    for (const CanvasCall& call : canvas.calls()) {
        // The counter stands last in the condition, so it goes up only for calls that match the
        // kind and the fill.
        if (call.op == op && call.fill.alpha() != 0 && seen++ == index)
            return &call;
    }
    return nullptr;
}

} // namespace

// Both flaws lie at half of their weld length and are a tenth of it long, so in the relative mode
// they look alike and in the absolute mode only the shorter weld changes.
TEST(DefectDiagramPainter, BothModesTicksAndThePosition)
{
    InspectionReport report;
    addRecord(report, 1, u"20", u"300", u"150", u"5", u"10", u"30");
    addRecord(report, 2, u"20", u"1200", u"600", u"5", u"10", u"120");
    for (int absolute : { 0, 1 }) {
        report.weldLengthAbsolute = absolute;
        RecordingCanvas screen = RecordingCanvas::screen();
        EXPECT_FALSE(paintDefectDiagramSheet(report, screen, 0));
        const CanvasCall* bar300 = filledRect(screen, CanvasOp::Rect, 0);
        const CanvasCall* bar1200 = filledRect(screen, CanvasOp::Rect, 1);
        ASSERT_TRUE(bar300 && bar1200);
        EXPECT_EQ(bar1200->x1, 350);
        // The plan starts at x 180 and is 340 wide. Relative: 340 × 150 / 300 = 170, so the bar
        // starts at 350. Absolute: the width stands for 1200, so 340 × 150 / 1200 = 42.5, cut to
        // 42.
        EXPECT_EQ(bar300->x1, absolute ? 180 + 42 : 350);
        // The length follows the same scales: 340 × 30 / 300 = 34, and 340 × 30 / 1200 = 8.5, cut
        // to 8.
        EXPECT_EQ(bar300->x2 - bar300->x1, absolute ? 8 : 34);
        // t = 20, k = 10, d = 5: 26 units below B + 30; the circle centre at x 111.
        EXPECT_EQ(bar300->y1 + 2, 94 + 30 + 26);
        const CanvasCall* circle = filledRect(screen, CanvasOp::Ellipse, 0);
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ((circle->x1 + circle->x2) / 2, 111);
        EXPECT_EQ((circle->y1 + circle->y2) / 2, 94 + 30 + 26);
    }
}

// Four records for the special cases: a short and a long weld, one without thickness, and one
// without weld length. Row 2 of number 7 lies in both ranges, which gives the label "7-1,2".
TEST(DefectDiagramPainter, TickLabelsDottedLinesAndTexts)
{
    InspectionReport report;
    addRecord(report, 7, u"20", u"450", u"0", u"5", u"10", u"20");
    addRecord(report, 7, u"20", u"1500", u"280", u"5", u"10", u"20");
    addRecord(report, 7, u"0", u"450", u"0", u"5", u"10", u"20");
    addRecord(report, 8, u"20", u"0", u"0", u"5", u"10", u"20");
    report.results.flawRecords[0].setRange(1, 2);
    report.results.flawRecords[1].setRange(2, 3);
    report.results.flawRecords[0].texts[kFlawVerdict].set(u"合格");
    RecordingCanvas screen = RecordingCanvas::screen();
    paintDefectDiagramSheet(report, screen, 0);
    int upward = 0, dotted = 0;
    for (const CanvasCall& call : screen.calls()) {
        // Escapement is given in tenths of a degree, so 900 is text running upwards, as the tick
        // labels do.
        if (call.op == CanvasOp::Text && call.escapement == 900)
            ++upward;
        if (call.op == CanvasOp::Line && call.dotted)
            ++dotted;
    }
    // The weld of 450 is marked every 50 up to 400, nine labels and then its end; the one of 1500
    // every 100 up to 1400, fifteen and its end.
    EXPECT_EQ(upward, 10 + 16); // 0..400 and 450; 0..1400 and 1500; no plan without weld length
    EXPECT_EQ(dotted, 36);
    EXPECT_NE(text(screen, QStringLiteral("データNo. 7-1")), nullptr);
    EXPECT_NE(text(screen, QStringLiteral("データNo. 7-1,2")), nullptr);
    EXPECT_NE(text(screen, QStringLiteral("判定= ")), nullptr); // never judged
    EXPECT_EQ(text(screen, QStringLiteral("判定= 不合格")), nullptr);
    // The record without thickness has its texts but no plan: three bars, not four.
    EXPECT_EQ(filledRect(screen, CanvasOp::Rect, 2), nullptr);
    EXPECT_NE(text(screen, QStringLiteral("開先形状= 1   t= 0mm")), nullptr);

    RecordingCanvas paper(600);
    paintDefectDiagramSheet(report, paper, 0);
    EXPECT_NE(text(paper, QStringLiteral("データNo. 7")), nullptr);
    // The range numbers belong to the screen; on paper the data number stands alone.
    EXPECT_EQ(text(paper, QStringLiteral("データNo. 7-1,2")), nullptr);
    EXPECT_NE(text(paper, QStringLiteral("判定= 合格")), nullptr);
    const CanvasCall* groove = text(paper, QStringLiteral("開先形状= 1   t= 20mm"));
    ASSERT_NE(groove, nullptr);
    EXPECT_NEAR(groove->x1, 16.3, 1e-9);
    EXPECT_NEAR(groove->y1, (94 + 101) * kUnit, 1e-9);
}

// Five diagrams fit on a sheet, so 5 and 6 are the two sides of the limit. No records at all still
// make one sheet, which says that there were none.
TEST(DefectDiagramPainter, SheetsOfNoFiveAndSixRecords)
{
    for (int records : { 0, 5, 6 }) {
        InspectionReport report;
        for (int i = 0; i < records; ++i)
            addRecord(report, i + 1, u"20", u"300", u"10", u"5", u"10", u"20");
        const int sheets = reportSheetCount(report, PageDefectDiagrams);
        EXPECT_EQ(sheets, records == 6 ? 2 : 1) << records;
        RecordingCanvas paper(600);
        // One canvas collects all the sheets. Each call must say that more follow except the last,
        // in step with the count of the print table.
        for (int n = 0; n < sheets; ++n)
            EXPECT_EQ(paintDefectDiagramSheet(report, paper, n), n + 1 < sheets);
        const bool none = records == 0;
        EXPECT_EQ(text(paper, QStringLiteral("記録に残す欠陥のきずはありませんでした。")) != nullptr, none);
        if (none) {
            // The empty sheet keeps its five places, each with the captions but without values.
            EXPECT_EQ(paper.texts().count(QStringLiteral("開先形状=      t= ")), 5);
            EXPECT_NEAR(
                text(paper, QStringLiteral("記録に残す欠陥のきずはありませんでした。"))->x1, 74.1, 1e-9);
        }
    }
}

TEST(ResultSheetCounts, ThePrintTableCountsEveryResultPage)
{
    InspectionReport report;
    for (int r = 0; r < 27; ++r)
        setRow(report, 0, 0, r % 40, formatString(u"M%d", r), u"合格");
    addResultsPage(report.results);
    // i / 8 makes two data numbers with eight rows each.
    for (int i = 0; i < 16; ++i)
        addRecord(report, 1 + i / 8, u"20", u"300", u"10", u"5", u"10", u"20");
    repaginateFlawRecords(report.results);
    // No.7 never shown: its sheets are counted from No.8 all the same.
    EXPECT_TRUE(report.results.summaryPages.empty());
    EXPECT_EQ(reportSheetCount(report, PageSummary), 2);
    EXPECT_EQ(reportSheetCount(report, PageResultsList), 2);
    // The first sheet has 15 rows and the rows of a number stay together, so the second number
    // moves on as a whole.
    EXPECT_EQ(reportSheetCount(report, PageFlawRecords), 2); // 8 + 8 > 15
    // Sixteen records at five to a sheet: three full sheets and one with a single diagram.
    EXPECT_EQ(reportSheetCount(report, PageDefectDiagrams), 4);
}

TEST(JudgementTextPrint, LinesGoOnOverFurtherSheets)
{
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("行 %1").arg(i);
    const QString report = lines.join(QStringLiteral("\r\n"));
    RecordingCanvas first(600);
    EXPECT_TRUE(paintJudgementTextSheet(report, first, 0));
    // Sixty lines were given, so a count equal to the limit shows that the sheet was filled and
    // then stopped.
    EXPECT_EQ(first.texts().size(), kJudgementLinesPerSheet);
    const CanvasCall* line1 = text(first, QStringLiteral("行 1"));
    ASSERT_NE(line1, nullptr);
    EXPECT_NEAR(line1->x1, 20 * kUnit, 1e-9);
    // The second line of the sheet: lines start at 20 units and are 14 apart.
    EXPECT_NEAR(line1->y1, 34 * kUnit, 1e-9);
    EXPECT_EQ(line1->face, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(line1->weight, 700);
    RecordingCanvas second(600);
    EXPECT_FALSE(paintJudgementTextSheet(report, second, 1));
    EXPECT_EQ(second.texts(), (QStringList { "行 55", "行 56", "行 57", "行 58", "行 59" }));
    // A further sheet starts at the same height as the first, not where the previous one ended.
    EXPECT_NEAR(text(second, QStringLiteral("行 55"))->y1, 20 * kUnit, 1e-9);
}
