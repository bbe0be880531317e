// The summary (No.7): rebuilding the member rows from No.8, the counts, the totals rows and the
// overall figures of page 1.
#include "core/report/results/summaryops.h"
#include "resultsfixture.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

using testing::setResultsRow;

// Checks how rows of the results list are grouped into summary rows per member, then counted,
// totalled and turned into the overall figures. Data flows one way: fillRows puts rows into a
// ResultsData, rebuildSummary derives the summary pages, computeSummaryTotals fills the totals
// rows, and overallFigures reads the outcome. The tests keep that order and run the totals again
// after an inspector's entry changes. rebuildSummary returns a message only when something is
// missing, so an empty result means success.
const ResultCell& summaryCell(const ResultsData& data, int page, int row, int column)
{
    return data.summaryPages.at(page).cells[row][column];
}

/// Rows of No.8 page 1 left frame (then right frame) with member, verdict and data number.
void fillRows(ResultsData& data, const std::vector<std::array<std::u16string, 3>>& rows)
{
    // Only page index 0 is filled, so the list may hold at most two frames' worth of rows, 2 *
    // kResultsRows. Each entry is ordered member, verdict, data number, while setResultsRow takes
    // the data number before the verdict; hence the index order 0, 2, 1 below.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int side = static_cast<int>(i) / kResultsRows;
        const int row = static_cast<int>(i) % kResultsRows;
        setResultsRow(data, 0, side, row, rows[i][0], rows[i][2], rows[i][1]);
    }
}

TEST(SummaryRebuild, CountsEveryLocationUnderItsMember)
{
    ResultsData data;
    // The third row has no member number and therefore still belongs to C1, which gives C1 three
    // locations and G2 one.
    fillRows(data,
        { { u"C1", u"合格", u"" }, { u"C1", u"合格", u"1" }, { u"", u"不合格", u"2" },
            { u"G2", u"合格", u"" } });
    ASSERT_FALSE(rebuildSummary(data));
    EXPECT_TRUE(data.summaryComplete);
    ASSERT_EQ(data.summaryPages.size(), 1u);
    const auto& c1 = data.summaryPages[0].cells[0];
    EXPECT_EQ(c1[1].str(), u"C1");
    EXPECT_EQ(c1[2].str(), u"3"); // 検査対象箇所
    EXPECT_EQ(c1[3].str(), u"3"); // 検査実施箇所
    // Of the two 合格 rows of C1 only the one with data number 1 is counted here; the 不合格 row with
    // number 2 goes to the next column.
    EXPECT_EQ(c1[4].str(), u"1"); // 合格傷: 合格 with a data number only
    EXPECT_EQ(c1[5].str(), u"1"); // 不合格傷
    EXPECT_EQ(c1[6].str(), u"1");
    EXPECT_EQ(data.summaryPages[0].dataNoList[0].str(), u"1,2");
    const auto& g2 = data.summaryPages[0].cells[1];
    EXPECT_EQ(g2[1].str(), u"G2");
    EXPECT_EQ(g2[2].str(), u"1");
    // A member that has locations shows a zero count as "0", whereas the row after the last member
    // stays blank.
    EXPECT_EQ(g2[4].str(), u"0");
    EXPECT_TRUE(data.summaryPages[0].cells[2][1].empty());
}

TEST(SummaryRebuild, RowsBeforeTheFirstMemberNumberFormOneMemberWithAnEmptyNumber)
{
    ResultsData data;
    fillRows(data, { { u"", u"合格", u"" }, { u"", u"合格", u"" }, { u"C1", u"合格", u"" } });
    ASSERT_FALSE(rebuildSummary(data));
    // The two leading rows without a number are not dropped and do not join C1: they become
    // summary row 0 with a count of 2, and C1 follows in row 1.
    EXPECT_TRUE(summaryCell(data, 0, 0, 1).empty());
    EXPECT_EQ(summaryCell(data, 0, 0, 2).str(), u"2");
    EXPECT_EQ(summaryCell(data, 0, 1, 1).str(), u"C1");
    EXPECT_EQ(summaryCell(data, 0, 1, 2).str(), u"1");
    EXPECT_TRUE(summaryCell(data, 0, 2, 2).empty());
}

TEST(SummaryRebuild, TheTwentyFirstMemberStartsPageTwo)
{
    ResultsData data;
    std::vector<std::array<std::u16string, 3>> rows;
    // Every row has its own number, so 21 rows make 21 members. Page 1 has room for 20 of them in
    // rows 0 to 19, because row 20 holds its totals.
    for (int i = 1; i <= 21; ++i)
        rows.push_back({ formatString(u"C%d", i), u"合格", u"" });
    fillRows(data, rows);
    ASSERT_FALSE(rebuildSummary(data));
    ASSERT_EQ(data.summaryPages.size(), 2u);
    EXPECT_EQ(summaryCell(data, 0, 19, 1).str(), u"C20");
    EXPECT_TRUE(summaryCell(data, 0, 20, 1).empty()); // the totals row
    EXPECT_EQ(summaryCell(data, 1, 0, 1).str(), u"C21");
    computeSummaryTotals(data);
    // Totals are formed per page and not carried forward: 20 locations on page 1, and 1 on page 2,
    // whose totals row is 26.
    EXPECT_EQ(summaryCell(data, 0, 20, 2).str(), u"20");
    EXPECT_EQ(summaryCell(data, 1, 26, 2).str(), u"1");
    EXPECT_EQ(summaryTotalsRow(1), 26);
}

TEST(SummaryRebuild, AMissingVerdictIsReportedAndKeepsTheDataNumbersAndOverallTableOut)
{
    ResultsData data;
    // The C2 row at index 2 has no verdict. The message counts from one, so it names row 3 of the
    // left frame on page 1, and the unjudged C3 in the right frame goes unmentioned because the
    // first gap found is the one reported.
    fillRows(data, { { u"C1", u"合格", u"" }, { u"C1", u"不合格", u"4" }, { u"C2", u"", u"" } });
    setResultsRow(data, 0, 1, 0, u"C3", u"", u""); // also unjudged, but later in the walk
    const auto message = rebuildSummary(data);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text,
        u"このページは全ての合否判定が済んでいなければなりません。\r\n[ 8.結果一覧表 ] "
        u"の1ページ左枠3行目の判定が済んでいません。");
    EXPECT_EQ(message->caption, u"ERROR");
    EXPECT_EQ(message->icon, MessageIcon::Warning);
    EXPECT_FALSE(data.summaryComplete);
    EXPECT_TRUE(summaryCell(data, 0, 0, 6).empty());
    EXPECT_TRUE(data.summaryPages[0].dataNoList[0].empty());
    EXPECT_EQ(summaryCell(data, 0, 0, 5).str(), u"1"); // counts are still formed
    computeSummaryTotals(data);
    // Computing the totals does not bring the overall table back: while a verdict is missing, the
    // figures stay hidden.
    EXPECT_FALSE(overallFigures(data).shown);
}

TEST(SummaryRebuild, InspectorEntriesFollowTheirMemberAndLeaveWithIt)
{
    ResultsData data;
    fillRows(data, { { u"C1", u"合格", u"" }, { u"C2", u"合格", u"" } });
    ASSERT_FALSE(rebuildSummary(data));
    // Entries go to both members: columns 0 and 7 for C2 in row 1, column 11 for C1 in row 0. The
    // different rows show later whether an entry follows its member or merely its position.
    ASSERT_TRUE(storeSummaryCell(data, 0, 1, 0, u"柱"));
    ASSERT_TRUE(storeSummaryCell(data, 0, 1, 7, u"4/12"));
    ASSERT_TRUE(storeSummaryCell(data, 0, 0, 11, u"否"));
    EXPECT_FALSE(storeSummaryCell(data, 0, 0, 2, u"9")); // counted from No.8
    // C2 now comes first; C1 is renamed.
    data.resultsPages[0].frames[0][0][kMemberColumn].set(u"C2");
    data.resultsPages[0].frames[0][1][kMemberColumn].set(u"C1b");
    // The second rebuild matches the old entries by member number. C2 moves from row 1 to row 0
    // and brings 柱 and 4/12 along; C1b matches no earlier member, so the 否 stored for C1 is gone.
    ASSERT_FALSE(rebuildSummary(data));
    EXPECT_EQ(summaryCell(data, 0, 0, 1).str(), u"C2");
    EXPECT_EQ(summaryCell(data, 0, 0, 0).str(), u"柱");
    EXPECT_EQ(summaryCell(data, 0, 0, 7).str(), u"4/12");
    EXPECT_EQ(summaryCell(data, 0, 1, 1).str(), u"C1b");
    EXPECT_TRUE(summaryCell(data, 0, 1, 11).empty());
}

TEST(SummaryFigures, OverallTableOfFortyLocations)
{
    ResultsData data;
    std::vector<std::array<std::u16string, 3>> rows;
    for (int i = 0; i < 40; ++i) {
        // Integer division gives ten locations to each of C1 to C4. The five rows with data
        // numbers, three passed and two failed, all fall to C1.
        const std::u16string member = formatString(u"C%d", i / 10 + 1);
        if (i < 3)
            rows.push_back({ member, u"合格", formatString(u"%d", i + 1) }); // allowed flaws
        else if (i < 5)
            rows.push_back({ member, u"不合格", formatString(u"%d", i + 1) });
        else
            rows.push_back({ member, u"合格", u"" });
    }
    fillRows(data, rows);
    ASSERT_FALSE(rebuildSummary(data));
    computeSummaryTotals(data);
    OverallFigures f = overallFigures(data);
    ASSERT_TRUE(f.shown);
    EXPECT_EQ(f.targets, 40);
    EXPECT_EQ(f.inspected, 40);
    EXPECT_EQ(f.failed, 2);
    EXPECT_EQ(f.allowed, 3);
    EXPECT_EQ(f.targetsText, u"40");
    // Rates are shares of the 40 locations with one decimal: 40/40 is 100.0, passed (40 - 2)/40 is
    // 95.0, allowed 3/40 is 7.5, failed 2/40 is 5.0, and both together 5/40 is 12.5.
    EXPECT_EQ(f.inspectionRateText, u"100.0");
    EXPECT_EQ(f.failedText, u"2");
    EXPECT_EQ(f.passRateText, u"95.0");
    EXPECT_EQ(f.allowedCountText, u"3  箇所");
    EXPECT_EQ(f.allowedRateText, u"7.5  %");
    EXPECT_EQ(f.failedCountText, u"2  箇所");
    EXPECT_EQ(f.failedRateText, u"5.0  %");
    EXPECT_EQ(f.totalCountText, u"5  箇所");
    EXPECT_EQ(f.totalRateText, u"12.5  %");
    // No appearance entry has been made yet, and blank cells count as passed.
    EXPECT_EQ(f.appearanceText, u"合格");
    EXPECT_EQ(f.buttJointText, u"40");
    EXPECT_EQ(summaryCell(data, 0, 0, 6).str(), u"1");
    EXPECT_EQ(data.summaryPages[0].dataNoList[0].str(), u"1,2,3,4,5");

    // One member failing the appearance inspection fails the whole; correcting it passes again.
    ASSERT_TRUE(storeSummaryCell(data, 0, 2, 11, u"否"));
    computeSummaryTotals(data);
    EXPECT_EQ(summaryCell(data, 0, 20, 11).str(), u"1");
    EXPECT_EQ(overallFigures(data).appearanceText, u"不合格");
    ASSERT_TRUE(storeSummaryCell(data, 0, 2, 11, u"良"));
    computeSummaryTotals(data);
    EXPECT_EQ(overallFigures(data).appearanceText, u"合格");
}

TEST(SummaryFigures, NoLocationsShowNoTable)
{
    ResultsData data;
    ASSERT_FALSE(rebuildSummary(data));
    computeSummaryTotals(data);
    EXPECT_EQ(data.summaryPages.size(), 1u);
    EXPECT_FALSE(overallFigures(data).shown);
    // Without locations the totals cell stays blank instead of showing "0", though one empty
    // summary page still exists.
    EXPECT_TRUE(summaryCell(data, 0, 20, 2).empty());
}

TEST(SummaryDrawing, DataNumberListsAndLongMemberKindsBreakIntoLines)
{
    using Lines = std::vector<std::u16string>;
    EXPECT_EQ(dataNoListLines(u""), Lines {});
    EXPECT_EQ(dataNoListLines(u"1,2,3,4"), Lines { u"1,2,3,4" });
    // Expected values with several elements need the extra parentheses, since the preprocessor
    // would otherwise split the macro arguments at the commas inside the braces.
    EXPECT_EQ(dataNoListLines(u"1,2,3,4,5"), (Lines { u"1,2,3,4", u"5" }));
    // Lines break after four entries, however long these are, so 18-2 still fits as the eighth. A
    // ninth entry would need a third line; then only the first four are shown, followed by ・・.
    EXPECT_EQ(dataNoListLines(u"11,12,13,14,15,16,17,18-2"), (Lines { u"11,12,13,14", u"15,16,17,18-2" }));
    EXPECT_EQ(dataNoListLines(u"1,2,3,4,5,6,7,8,9"), Lines { u"1,2,3,4・・" });
    EXPECT_EQ(memberKindLines(u"クレーンガーター"), (Lines { u"クレーン", u"ガーター" }));
    // The break follows the words and not a fixed width: クレーンガーター splits after four characters,
    // トラス梁 after three.
    EXPECT_EQ(memberKindLines(u"トラス梁"), (Lines { u"トラス", u"梁" }));
    EXPECT_EQ(memberKindLines(u"柱"), Lines { u"柱" });
}

} // namespace
} // namespace varnholt
