// The drawing and hit-test data of the result pages: cells under a point, the merged cells and range
// ordinals of No.9, the No.10 diagrams, sheet counts, and the record list kept paginated by No.8.
#include "core/report/results/diagramgeometry.h"
#include "core/report/results/flawsheetrows.h"
#include "core/report/results/judgement.h"
#include "core/report/results/resultshittest.h"
#include "core/report/results/resultslistops.h"
#include "core/report/results/resultssheets.h"
#include "core/report/results/summaryops.h"
#include "resultsfixture.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

using testing::addIndications;
using testing::Indication;
using testing::setResultsRow;

// Checks how the result pages turn list rows and flaw records into something to draw, and how a
// point on a page is turned back into a cell. The hit tests use points just inside and just
// outside the edges; the others look at merged cells, pixel positions, texts and sheet counts.
// Flaw records reach their sheets through pagination, so tests that fill page 1 by hand call
// repaginateFlawRecords before asking for pages. The list operations in the last tests keep the
// pages current by themselves, and the summary is rebuilt from the list.
struct Hit {
    int x, y;
    int side, column, row;
};

TEST(ResultsHitTest, ResultsListFramesAndTheirEdges)
{
    // The frames cover x 51 to 277 and 291 to 517, and the gap between them is a miss. The 40 rows
    // are 15 pixels high from y 128: (143 − 128) / 15 gives row 1, (727 − 128) / 15 gives row 39,
    // and 728 is already outside.
    const Hit cases[] = {
        { 51, 128, 0, 0, 0 },
        { 50, 128, -1, -1, 0 },
        { 107, 140, 0, 0, 0 },
        { 108, 143, 0, 1, 1 },
        { 277, 727, 0, 5, 39 },
        { 278, 200, -1, -1, 0 },
        { 290, 200, -1, -1, 0 },
        { 291, 128, 1, 0, 0 },
        { 517, 727, 1, 5, 39 },
        { 518, 300, -1, -1, 0 },
        { 100, 127, -1, -1, 0 },
        { 100, 728, -1, -1, 0 },
        { 476, 142, 1, 5, 0 },
    };
    for (const Hit& c : cases) {
        const ResultsSelection hit = hitResultsCell(c.x, c.y);
        EXPECT_EQ(hit.side, c.side) << c.x << "," << c.y;
        // A miss is recognised by side -1, so column and row are compared for hits alone.
        if (c.side >= 0) {
            EXPECT_EQ(hit.column, c.column) << c.x << "," << c.y;
            EXPECT_EQ(hit.row, c.row) << c.x << "," << c.y;
        }
    }
}

TEST(ResultsHitTest, FlawTableRightColumnsAndPageOneOffset)
{
    struct FlawHit {
        int page, x, y, column, row;
    };
    // On page 0 the table starts at y 465 and has 15 rows of 20 pixels, on page 1 it starts at 105
    // and has 33; both end at 764. So (500 − 465) / 20 gives row 1, and (764 − 105) / 20 gives row
    // 32.
    const FlawHit cases[] = {
        { 0, 40, 465, 0, 0 },
        { 0, 39, 465, -1, 0 },
        { 0, 68, 475, 1, 0 },
        { 0, 449, 480, 16, 0 },
        { 0, 450, 480, 16, 0 },
        { 0, 529, 764, 16, 14 },
        { 0, 100, 464, -1, 0 },
        { 0, 100, 765, -1, 0 },
        { 1, 100, 105, 2, 0 },
        { 1, 100, 764, 2, 32 },
        { 1, 100, 104, -1, 0 },
        { 0, 424, 500, 15, 1 },
        { 0, 425, 500, 16, 1 },
    };
    for (const FlawHit& c : cases) {
        const ResultsSelection hit = hitFlawCell(c.page, c.x, c.y);
        // This table has a single frame, so a miss shows in the column, not in the side.
        EXPECT_EQ(hit.column, c.column) << c.page << ":" << c.x << "," << c.y;
        if (c.column >= 0)
            EXPECT_EQ(hit.row, c.row) << c.page << ":" << c.x << "," << c.y;
    }
}

TEST(ResultsHitTest, SummaryRowsTotalsAndTheTotalsLabel)
{
    struct SummaryHit {
        int page, x, y, column, row;
    };
    // On page 0 twenty rows of 21 pixels start at y 292: (711 − 292) / 21 gives row 19. The totals
    // follow as row 20 from y 712 to 732, and their label, left of x 174, is not a cell. The table
    // of page 1 starts higher, so y 304 is row 0 on the first page but row 6 on the second.
    const SummaryHit cases[] = {
        { 0, 376, 304, 7, 0 },
        { 0, 43, 292, 0, 0 },
        { 0, 42, 292, -1, 0 },
        { 0, 100, 291, -1, 0 },
        { 0, 534, 711, 11, 19 },
        { 0, 100, 712, -1, 0 },
        { 0, 173, 732, -1, 0 },
        { 0, 174, 712, 2, 20 },
        { 0, 200, 733, -1, 0 },
        { 1, 376, 166, 7, 0 },
        { 1, 376, 304, 7, 6 },
        { 1, 300, 720, 6, 26 },
        { 0, 535, 300, -1, 0 },
    };
    for (const SummaryHit& c : cases) {
        const ResultsSelection hit = hitSummaryCell(c.page, c.x, c.y);
        EXPECT_EQ(hit.column, c.column) << c.page << ":" << c.x << "," << c.y;
        if (c.column >= 0)
            EXPECT_EQ(hit.row, c.row) << c.page << ":" << c.x << "," << c.y;
    }
}

/// A judged number 4 of five indications: a group of three (rows 1..3), two more apart.
ResultsData judgedFive()
{
    // The first values 0, 15 and 30 lie close together, while 400 and 750 are far from them and
    // from each other. That is what makes one group of three and two single rows.
    ResultsData data = testing::judgedReportFixture(4, 16,
        { { 0, 10, 10, 20 }, { 15, 10, 10, 20 }, { 30, 10, 10, 20 }, { 400, 10, 10, 20 },
            { 750, 10, 10, 20 } });
    // EXPECT is used because the ASSERT macros of gtest return without a value and do not compile
    // in a function that returns one.
    EXPECT_FALSE(judgeDataNo(data, 4).has_value());
    return data;
}

TEST(FlawSheetRows, GroupAndRangeSpansWithOrdinals)
{
    const ResultsData data = judgedFive();
    // The spans below build on this group, so the test stops here if the judgement grouped the
    // rows differently.
    ASSERT_EQ(data.flawRecords[0].groupCount, 3);
    const auto rows = flawSheetRows(data, 0);
    ASSERT_EQ(rows.size(), 5u);
    // The first row of a merged cell carries its height in rows, the rows it covers carry 0, and a
    // row standing alone carries 1.
    EXPECT_EQ(rows[0].evalSpan, 3);
    EXPECT_EQ(rows[1].evalSpan, 0);
    EXPECT_EQ(rows[2].evalSpan, 0);
    EXPECT_EQ(rows[3].evalSpan, 1);
    // Whatever the ranges are, every row has an ordinal and spans never overlap.
    int covered = 0;
    // covered counts the rows still lying under an earlier sum cell. A span of 3 sets it to 2, so
    // the next two rows have to report 0.
    for (const FlawSheetRow& r : rows) {
        EXPECT_GE(r.rangeOrdinal, 1);
        if (covered > 0) {
            EXPECT_EQ(r.sumSpan, 0);
            --covered;
        }
        if (r.sumSpan > 1)
            covered = r.sumSpan - 1;
    }
}

TEST(FlawSheetRows, ARangeOfRowsTwoToFourAndAChainedRange)
{
    ResultsData data;
    addIndications(data, 7, 16, { {}, {}, {}, {}, {} });
    // Each row is a group of its own, which leaves the ranges as the one thing that merges cells
    // here.
    for (int i = 0; i < 5; ++i)
        data.flawRecords[i].groupNo = i + 1;
    // Ranges: 1..1, 2..4 (sum 30), 4..5 chained on the last row of the previous range.
    data.flawRecords[0].setRange(1, 1);
    // The bounds are row numbers counted from one within the data number, and they are set on the
    // record where the range starts. Row 4 closes this range and opens the next.
    data.flawRecords[1].setRange(2, 4);
    data.flawRecords[1].sumLength = 30;
    data.flawRecords[3].setRange(4, 5);
    data.flawRecords[3].sumLength = 20;
    const auto rows = flawSheetRows(data, 0);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].sumSpan, 1);
    EXPECT_EQ(rows[1].sumSpan, 2); // ends above row 4, which starts its own range
    EXPECT_TRUE(rows[1].bracket);
    EXPECT_EQ(rows[2].sumSpan, 0);
    EXPECT_EQ(rows[3].sumSpan, 2);
    EXPECT_EQ(rows[4].sumSpan, 0);
    // Row 4 lies in two ranges and takes the ordinal of the one it starts, 3.
    const int ordinals[] = { 1, 2, 2, 3, 3 };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rows[i].rangeOrdinal, ordinals[i]) << i;
    // Chained marks the rows of a range that begins on the last row of the one before. Range 2..4
    // follows 1..1 without sharing a row, so row 3 is not chained.
    EXPECT_FALSE(rows[2].chained);
    EXPECT_TRUE(rows[3].chained);
    EXPECT_TRUE(rows[4].chained);

    // No ranges (never judged), or a single row: no ordinal.
    ResultsData plain;
    addIndications(plain, 3, 16, { {}, {} });
    addIndications(plain, 5, 16, { {} });
    // Index 2 is the single record of number 5, behind the two of number 3. Even with a range set,
    // a number with one row gets no ordinal.
    plain.flawRecords[2].setRange(1, 1);
    for (const FlawSheetRow& r : flawSheetRows(plain, 0))
        EXPECT_EQ(r.rangeOrdinal, 0);
}

TEST(FlawSheetRows, MergedCellsStopAtTheEndOfTheSheet)
{
    ResultsData data;
    addIndications(data, 1, 16, std::vector<Indication>(14));
    addIndications(data, 2, 16, std::vector<Indication>(40));
    // Page 1 holds 15 rows, so 14 leave one slot, which is not used to begin a number of 40 rows.
    // Those take the 33 rows of page 2 and 7 of page 3.
    repaginateFlawRecords(data);
    // Number 2 starts page 2 and runs over into page 3; a group of all 40 rows.
    std::size_t first = 0, last = 0;
    // The result is a half-open index range: last is one past the final record of number 2.
    flawRecordsOf(data, 2, first, last);
    // The group's size stands on its first record alone, while the loop below gives each of its
    // records the group number.
    data.flawRecords[first].groupCount = 40;
    for (std::size_t i = first; i < last; ++i)
        data.flawRecords[i].groupNo = 1;
    const auto page2 = flawSheetRows(data, 1);
    ASSERT_EQ(page2.size(), 33u);
    // The span is cut from 40 to the 33 rows that the sheet has.
    EXPECT_EQ(page2[0].evalSpan, 33);
    const auto page3 = flawSheetRows(data, 2);
    ASSERT_EQ(page3.size(), 7u);
    // The merged cell does not resume on page 3: the row there does not carry the group's size and
    // gets a cell of its own.
    EXPECT_EQ(page3[0].evalSpan, 1);
}

/// A record of a given thickness, weld length, X, d, k and L.
ResultsData diagramFixture(const std::vector<std::vector<std::u16string>>& rows)
{
    ResultsData data;
    // Each inner list needs six strings, because v[0] to v[5] are read without a check.
    for (const auto& v : rows) {
        // The numbers run from 1 in the order given, so the index of a record equals its place in
        // the list; the tests rely on this.
        const std::size_t i = insertFlawRecord(data, static_cast<int>(data.flawRecords.size()) + 1);
        auto& t = data.flawRecords[i].texts;
        t[kFlawGroove].set(u"1");
        t[kFlawThickness].set(v[0]);
        t[kFlawWeldLength].set(v[1]);
        t[kFlawX].set(v[2]);
        t[kFlawDepth].set(v[3]);
        t[kFlawOffset].set(v[4]);
        t[kFlawLength].set(v[5]);
    }
    return data;
}

TEST(DiagramGeometry, PercentAndAbsoluteScales)
{
    // The plan runs from x 180 to 520, 340 pixels. In percent mode X 150 of 300 is half of it, 180
    // + 170 = 350, and a length of 30 is a tenth, 34 pixels. The second weld is four times as long
    // with the same proportions, so its picture is identical.
    const ResultsData data = diagramFixture(
        { { u"20", u"300", u"150", u"5", u"10", u"30" }, { u"20", u"1200", u"600", u"5", u"10", u"120" } });
    for (std::size_t i = 0; i < 2; ++i) {
        const DiagramGeometry g = diagramGeometry(data, i, static_cast<int>(i), false);
        ASSERT_TRUE(g.drawn);
        EXPECT_EQ(g.weldEndX, 520) << i;
        EXPECT_EQ(g.barX, 350) << i;
        EXPECT_EQ(g.barLength, 34) << i;
    }
    // In absolute mode the longer weld in the data sets the scale, so one diagram depends on the
    // other records: 300 / 1200 × 340 is 85 pixels.
    const DiagramGeometry shortWeld = diagramGeometry(data, 0, 0, true);
    EXPECT_EQ(shortWeld.scale, 1200);
    EXPECT_EQ(shortWeld.weldEndX, 180 + 85); // a quarter of the plan
    EXPECT_EQ(diagramGeometry(data, 1, 1, true).weldEndX, 520);
}

TEST(DiagramGeometry, TicksDottedLinesAndThePosition)
{
    const ResultsData data = diagramFixture(
        { { u"20", u"450", u"100", u"5", u"10", u"20" }, { u"20", u"1500", u"100", u"5", u"10", u"20" } });
    const DiagramGeometry g450 = diagramGeometry(data, 0, 0, false);
    // The tick step grows with the weld length: 50 for 450, but 100 for 1500.
    EXPECT_EQ(g450.step, 50);
    ASSERT_EQ(g450.ticks.size(), 10u); // 0..400, then the closing 450
    EXPECT_EQ(g450.ticks.back().value, 450);
    EXPECT_EQ(g450.ticks.back().x, 520);
    EXPECT_EQ(g450.dottedX.size(), 36u); // 44 tens below 450, less the 8 ticks
    const DiagramGeometry g1500 = diagramGeometry(data, 1, 1, false);
    EXPECT_EQ(g1500.step, 100);
    // The hundreds from 0 to 1400 make 15 ticks, and the closing 1500 is the sixteenth. At this
    // step no dotted lines are drawn between them.
    EXPECT_EQ(g1500.ticks.size(), 16u);
    EXPECT_TRUE(g1500.dottedX.empty());

    // t = 20, k = 10, d = 5: 26 units below B + 30, the circle at x 111.
    EXPECT_EQ(g450.barY, g450.base + 30 + 26);
    // The bar in the plan and the circle in the section show the same flaw, so they share one
    // height.
    EXPECT_EQ(g450.circleY, g450.base + 30 + 26);
    EXPECT_EQ(g450.circleX, 111);
    // Slot 1 lies 140 pixels below slot 0, whose base is 94.
    EXPECT_EQ(g1500.base, 94 + 140);
    // The two surfaces are 59 pixels apart, which stands for the thickness of 20.
    EXPECT_EQ(g450.surfaceY, (std::vector<int> { g450.base + 30, g450.base + 89 }));
}

TEST(DiagramGeometry, BadNumbersDrawNoPlanOrStayInTheSlot)
{
    const ResultsData data = diagramFixture({
        { u"0", u"300", u"10", u"5", u"10", u"20" }, // no thickness
        { u"20", u"0", u"0", u"5", u"10", u"20" }, // no weld length
        { u"20", u"999999999999999", u"1e300", u"-1e300", u"-99999", u"1e300" },
        { u"0.5", u"300", u"10", u"5", u"10", u"20" },
        { u"20", u"300", u"", u"5", u"10", u"20" },
    });
    // Zero is not the one value that prevents a diagram: a thickness of 0.5 and an empty X do so
    // as well.
    EXPECT_FALSE(diagramGeometry(data, 0, 0, false).drawn);
    EXPECT_FALSE(diagramGeometry(data, 1, 1, false).drawn);
    EXPECT_FALSE(diagramGeometry(data, 3, 3, false).drawn);
    EXPECT_FALSE(diagramGeometry(data, 4, 4, false).drawn);
    // Huge and negative values still give a diagram, but each position is held inside the slot so
    // that it cannot run into its neighbours.
    const DiagramGeometry huge = diagramGeometry(data, 2, 2, false);
    ASSERT_TRUE(huge.drawn);
    // Without a cap, a weld of 999999999999999 in steps of 100 would need about ten million
    // million ticks. The one extra is the closing tick.
    EXPECT_LE(huge.ticks.size(), static_cast<std::size_t>(kDiagramMaxTicks + 1));
    const int top = diagramSlotTop(2), bottom = top + kDiagramSlotHeight;
    EXPECT_GT(huge.barY, top + 19);
    EXPECT_LT(huge.barY, bottom);
    // The radius is part of the limit, so the rim of the circle stays inside and not just its
    // centre.
    EXPECT_GE(huge.circleY - kDiagramCircleRadius, top + 19);
    EXPECT_LE(huge.circleX + kDiagramCircleRadius, 170);
    EXPECT_LE(huge.barX + huge.barLength, 520);
    // In absolute mode the thickness-free record still has no plan; the huge weld sets the scale.
    EXPECT_FALSE(diagramGeometry(data, 0, 0, true).drawn);
}

TEST(DiagramGeometry, TextsOnScreenAndPaper)
{
    ResultsData data;
    addIndications(data, 7, 16, { { 0, 10, 10, 20 }, { 280, 10, 10, 20 }, { 500, 10, 10, 20 } });
    data.flawRecords[0].setRange(1, 2);
    // Row 2 closes the first range and opens the second, so its screen text lists both ordinals,
    // "7-1,2", while row 1 reads "7-1". On paper the bare number is used.
    data.flawRecords[1].setRange(2, 3);
    // The paper takes its verdict from this text. The screen takes it from the group fields, which
    // are not yet set for the row looked at next.
    data.flawRecords[0].texts[kFlawVerdict].set(u"不合格");
    const DiagramGeometry never = diagramGeometry(data, 1, 1, false);
    EXPECT_EQ(never.screenTexts.dataNo, u"データNo. 7-1,2");
    EXPECT_EQ(never.screenTexts.verdict, u"判定= "); // never judged
    EXPECT_EQ(never.paperTexts.dataNo, u"データNo. 7");
    EXPECT_EQ(never.screenTexts.member, u"部材番号 C1,2F,N,BU");
    EXPECT_EQ(never.screenTexts.groove, u"開先形状= 1   t= 16mm");
    EXPECT_EQ(diagramGeometry(data, 0, 0, false).screenTexts.dataNo, u"データNo. 7-1");
    EXPECT_EQ(diagramGeometry(data, 0, 0, false).paperTexts.verdict, u"判定= 不合格");
    // The group number marks the row as judged; groupPassed then chooses between 合格 and 不合格.
    data.flawRecords[1].groupNo = 2;
    data.flawRecords[1].groupPassed = 1;
    EXPECT_EQ(diagramGeometry(data, 1, 1, false).screenTexts.verdict, u"判定= 合格");
    data.flawRecords[1].groupPassed = 0;
    EXPECT_EQ(diagramGeometry(data, 1, 1, false).screenTexts.verdict, u"判定= 不合格");
}

TEST(ResultSheets, CountsOfEveryResultPage)
{
    ResultsData data;
    // Without a single record there is still one sheet, not zero.
    EXPECT_EQ(diagramSheetCount(data), 1);
    for (int records : { 5, 6, 10, 11 }) {
        ResultsData d;
        addIndications(d, 1, 16, std::vector<Indication>(static_cast<std::size_t>(records)));
        // Five diagrams fit a sheet, so 5 records need one, 6 and 10 need two, and 11 need three.
        // The last sheet takes the rest: 11 − 2 × 5 leaves one.
        EXPECT_EQ(diagramSheetCount(d), (records + 4) / 5) << records;
        EXPECT_EQ(diagramSheet(d, diagramSheetCount(d) - 1, false).size(),
            static_cast<std::size_t>(records - (diagramSheetCount(d) - 1) * 5));
    }
    EXPECT_EQ(resultsSheetCount(data), 1);
    EXPECT_EQ(flawSheetCount(data), 1);
    EXPECT_EQ(summarySheetCount(data), 1);

    // The summary is counted from the list as it stands, without showing its page first.
    for (int r = 0; r < 21; ++r)
        setResultsRow(data, 0, 0, r, formatString(u"C%d", r + 1), {}, u"合格");
    // The list has 21 passed members, one more than the 20 rows of a summary page, so a second
    // sheet is needed.
    prepareSummary(data);
    EXPECT_EQ(summarySheetCount(data), 2);
    // Row index 20 holds the totals of this page. It counts the 20 members shown above it and not
    // the twenty-first, which is on the next page.
    EXPECT_EQ(data.summaryPages[0].cells[20][2].str(), u"20");
    EXPECT_TRUE(overallFigures(data).shown);
}

TEST(ResultsListRecords, EveryChangeOfTheRecordListRepaginates)
{
    ResultsData data;
    // Number 1 with 14 rows fills page 1 but one row; a new number 2 then starts page 2 at once.
    setResultsRow(data, 0, 0, 0, u"C1", u"1");
    addIndications(data, 1, 16, std::vector<Indication>(14));
    repaginateFlawRecords(data);
    setResultsRow(data, 0, 0, 1, u"C2");
    // No call of repaginateFlawRecords follows; storing the number has to bring the pages up to
    // date by itself.
    ASSERT_TRUE(storeResultsCell(data, 0, 0, 1, kDataNoColumn, u"2").done());
    ASSERT_EQ(data.flawRecords.size(), 15u);
    int page = 0, row = 0;
    // Index 14 is the one record of number 2, the fifteenth row and so the last slot of page 1.
    flawPagePosition(data, 14, page, row);
    EXPECT_EQ(page, 0); // 15 rows fit page 1
    setResultsRow(data, 0, 0, 2, u"C3");
    ASSERT_TRUE(storeResultsCell(data, 0, 0, 2, kDataNoColumn, u"3").done());
    // The record of number 3 is the sixteenth and opens the second page at row 0.
    flawPagePosition(data, 15, page, row);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(row, 0);
    // Number 1 leaves: 2 and 3 move up to page 1.
    ASSERT_TRUE(storeResultsCell(data, 0, 0, 0, kDataNoColumn, u"", true).done());
    EXPECT_EQ(flawPageCount(data), 1);
}

TEST(ResultsListRecords, DeletingAPageTakesItsNumbersAlongAfterAskingOnce)
{
    ResultsData data;
    data.resultsPages.resize(2);
    setResultsRow(data, 1, 0, 0, u"C1", u"3");
    setResultsRow(data, 1, 1, 5, u"C2", u"8");
    setResultsRow(data, 0, 0, 0, u"C3", u"9");
    // Number 3 gets entries, while the record of number 8 stays empty. One number with entries is
    // enough to bring up the second question, which then names both. Number 9 is on the other page
    // and is not affected.
    addIndications(data, 3, 16, { {} });
    insertFlawRecord(data, 8);
    insertFlawRecord(data, 9);
    EXPECT_EQ(deleteResultsPage(data, 1).message.text, u"現在開いているページを削除します。よろしいですか。");
    // The first true answers the question about the page, not the one about the flaw records.
    const EditResult ask = deleteResultsPage(data, 1, true);
    ASSERT_EQ(ask.status, EditStatus::NeedsConfirmation);
    EXPECT_EQ(
        ask.message.text, u"次ページの［ 探傷記録 ］の 3,8 のデータもクリアーされますがよろしいですか。");
    EXPECT_EQ(ask.message.caption, u"Warning");
    // The page is still there although its deletion was already agreed to: nothing goes until both
    // questions are answered.
    EXPECT_EQ(data.resultsPages.size(), 2u);
    ASSERT_TRUE(deleteResultsPage(data, 1, true, true).done());
    ASSERT_EQ(data.flawRecords.size(), 1u);
    EXPECT_EQ(data.flawRecords[0].dataNo, 9);

    // Numbers whose records are still empty go without the second question.
    addResultsPage(data);
    // addResultsPage has put back a page at index 1, so the row can be written there.
    setResultsRow(data, 1, 0, 0, u"C1", u"4");
    insertFlawRecord(data, 4);
    ASSERT_TRUE(deleteResultsPage(data, 1, true).done());
    // The record left over is number 9's.
    EXPECT_EQ(data.flawRecords.size(), 1u);
}

TEST(ResultsListRecords, InsertingAsksBeforeADroppedNumberTakesItsEntries)
{
    ResultsData data;
    setResultsRow(data, 0, 0, 39, u"C1", u"6");
    addIndications(data, 6, 16, { {} });
    // Two questions come in a fixed order: first the loss of the last row, then the entries of the
    // number in it. Agreeing to the first does not answer the second.
    const EditResult first = insertResultsRow(data, 0, 0, 0);
    ASSERT_EQ(first.message.buttons, MessageButtons::OkCancel);
    const EditResult second = insertResultsRow(data, 0, 0, 0, true);
    ASSERT_EQ(second.status, EditStatus::NeedsConfirmation);
    EXPECT_EQ(
        second.message.text, u"次ページの［ 探傷記録 ］の 6 のデータもクリアーされますがよろしいですか。");
    EXPECT_EQ(data.flawRecords.size(), 1u);
    // The number is still in row 39, so no row was shifted while the second question is open.
    EXPECT_EQ(data.resultsPages[0].frames[0][39][kDataNoColumn].str(), u"6");
    ASSERT_TRUE(insertResultsRow(data, 0, 0, 0, true, true).done());
    EXPECT_TRUE(data.flawRecords.empty());
}

TEST(SummaryRebuild, InspectorEntriesFollowTheirMemberByNumber)
{
    ResultsData data;
    setResultsRow(data, 0, 0, 0, u"C1", {}, u"合格");
    setResultsRow(data, 0, 0, 1, u"C2", {}, u"合格");
    // The first rebuild creates the summary rows that the two entries below are typed into.
    rebuildSummary(data);
    // Row 1 is C2 and receives the date; row 0 is C1 and receives 柱.
    storeSummaryCell(data, 0, 1, 7, u"5/10");
    storeSummaryCell(data, 0, 0, 0, u"柱");
    // C1 leaves; C2 moves up to the first row with its date; a new C3 starts empty.
    data.resultsPages[0].frames[0][0] = {};
    setResultsRow(data, 0, 0, 2, u"C3", {}, u"合格");
    rebuildSummary(data);
    EXPECT_EQ(data.summaryPages[0].cells[0][1].str(), u"C2");
    // The date moves with C2 from row 1 to row 0, while the 柱 typed for C1 does not stay behind in
    // row 0.
    EXPECT_EQ(data.summaryPages[0].cells[0][7].str(), u"5/10");
    EXPECT_TRUE(data.summaryPages[0].cells[0][0].empty());
    // C3 now has row 1, where the date was typed, and still starts empty: entries go by member,
    // not by position.
    EXPECT_EQ(data.summaryPages[0].cells[1][1].str(), u"C3");
    EXPECT_TRUE(data.summaryPages[0].cells[1][7].empty());
}

} // namespace
} // namespace varnholt
