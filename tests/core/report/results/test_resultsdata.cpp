// The result lists: record order, sub numbers, No.9 pagination, the same-as-above rule and the
// No.7 to No.9 file sections, including damaged section data.
#include "core/report/results/resultsdata.h"
#include "resultsfixture.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace varnholt {
namespace {

using testing::addIndications;
using testing::setResultsRow;

// Reduces the list to its data numbers, so one vector comparison checks both the order and the
// number of records.
std::vector<int> dataNumbers(const ResultsData& data)
{
    std::vector<int> out;
    for (const auto& r : data.flawRecords)
        out.push_back(r.dataNo);
    return out;
}

// Sub numbers in list order. They restart at 1 for each data number, so 1, 3, 3, 5, 9 gives 1, 1,
// 2, 1, 1.
std::vector<int> subNumbers(const ResultsData& data)
{
    std::vector<int> out;
    for (const auto& r : data.flawRecords)
        out.push_back(r.subNo);
    return out;
}

TEST(FlawRecordList, InsertKeepsNumbersAscendingAndEqualNumbersInEntryOrder)
{
    ResultsData data;
    insertFlawRecord(data, 5);
    insertFlawRecord(data, 3);
    // The 3 was entered after the 5 but sorts before it, so it sits at index 0 here.
    data.flawRecords[0].texts[10].set(u"first 3");
    // The returned index holds only until the next insertion. The 1 added below goes to the front
    // and moves this record from index 1 to 2.
    const std::size_t second = insertFlawRecord(data, 3);
    data.flawRecords[second].texts[10].set(u"second 3");
    EXPECT_EQ(insertFlawRecord(data, 1), 0u); // smaller than all: first
    insertFlawRecord(data, 9);
    EXPECT_EQ(dataNumbers(data), (std::vector<int> { 1, 3, 3, 5, 9 }));
    EXPECT_EQ(subNumbers(data), (std::vector<int> { 1, 1, 2, 1, 1 }));
    EXPECT_EQ(data.flawRecords[1].texts[10].str(), u"first 3");
    EXPECT_EQ(data.flawRecords[2].texts[10].str(), u"second 3");
}

TEST(FlawRecordList, RemoveOneRecordRenumbersAndRemoveAllTakesEveryRecord)
{
    ResultsData data;
    for (int n : { 2, 2, 2, 4 })
        insertFlawRecord(data, n);
    // The arguments are data number, then sub number. Taking out the middle of three closes the
    // gap, so the former 2-3 becomes 2-2.
    removeFlawRecords(data, 2, 2);
    EXPECT_EQ(dataNumbers(data), (std::vector<int> { 2, 2, 4 }));
    EXPECT_EQ(subNumbers(data), (std::vector<int> { 1, 2, 1 }));
    // Sub number 0 stands for every record of the data number.
    removeFlawRecords(data, 2, 0);
    EXPECT_EQ(dataNumbers(data), (std::vector<int> { 4 }));
    removeFlawRecords(data, 7, 1); // nothing of 7: no change
    EXPECT_EQ(dataNumbers(data), (std::vector<int> { 4 }));
}

// One list layout and the page breaks expected from it. The cases rely on 15 rows for the first
// page and 33 for each later one.
struct PaginationCase {
    const char* name;
    std::vector<int> runs; // rows per data number, in order
    std::vector<int> breaksAfter; // 1-based row positions with pageBreakAfter
    int pages;
};

class Repagination : public ::testing::TestWithParam<PaginationCase> { };

TEST_P(Repagination, KeepsEachDataNumberOnOnePage)
{
    const PaginationCase& c = GetParam();
    ResultsData data;
    int n = 1;
    // The first run gets data number 1, the next 2 and so on, so each run is one block that should
    // stay together.
    for (int run : c.runs) {
        for (int i = 0; i < run; ++i)
            insertFlawRecord(data, n);
        ++n;
    }
    // The guard is for the Empty case, where front() on an empty list would be undefined. No case
    // expects a break after row 1, so a flag that survives repagination shows up in the
    // comparison.
    if (!data.flawRecords.empty())
        data.flawRecords.front().pageBreakAfter = 1; // stale flags are cleared first
    repaginateFlawRecords(data);
    std::vector<int> breaks;
    for (std::size_t i = 0; i < data.flawRecords.size(); ++i) {
        // The flag sits on the last record before the break, and i + 1 turns its index into the
        // 1-based position used by breaksAfter.
        if (data.flawRecords[i].pageBreakAfter)
            breaks.push_back(static_cast<int>(i) + 1);
    }
    EXPECT_EQ(breaks, c.breaksAfter);
    EXPECT_EQ(flawPageCount(data), c.pages);
}

// 10 + 6 rows exceed 15, so the second run moves to page 2. A page that is exactly full needs no
// flag, because the row limit ends it. In 15, 30, 4 the second page would need 34 rows, hence the
// break after 45. A run of 40 fits on no page: it starts a fresh one and spills 7 rows onto page
// 3, where the run of 2 follows. An empty list still counts as one page.
INSTANTIATE_TEST_SUITE_P(Runs, Repagination,
    ::testing::Values(PaginationCase { "TenThenSixStartsPageTwo", { 10, 6 }, { 10 }, 2 },
        PaginationCase { "FifteenFillsPageOneWithoutFlag", { 15, 3 }, {}, 2 },
        PaginationCase { "LaterPagesHoldThirtyThree", { 15, 30, 4 }, { 45 }, 3 },
        PaginationCase { "LongRunStartsFreshPageAndRunsOver", { 5, 40, 2 }, { 5 }, 3 },
        PaginationCase { "LongRunFromTheStart", { 20 }, {}, 2 }, PaginationCase { "Empty", {}, {}, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlawRecordList, PagePositionsFollowTheRowLimitsAndFlags)
{
    ResultsData data;
    for (int i = 0; i < 10; ++i)
        insertFlawRecord(data, 1);
    for (int i = 0; i < 40; ++i)
        insertFlawRecord(data, 2);
    repaginateFlawRecords(data);
    // Page 1: the ten rows of 1; page 2: 33 rows of 2; page 3: the other 7.
    EXPECT_EQ(flawRecordAt(data, 0, 9), 9);
    // Page 1 has room for 15 rows, but the break after the tenth record leaves the rest blank,
    // which is reported as -1.
    EXPECT_EQ(flawRecordAt(data, 0, 10), -1);
    EXPECT_EQ(flawRecordAt(data, 1, 0), 10);
    EXPECT_EQ(flawRecordAt(data, 1, 32), 42);
    EXPECT_EQ(flawRecordAt(data, 2, 6), 49);
    EXPECT_EQ(flawRecordAt(data, 2, 7), -1);
    int page = 0, row = 0;
    // The reverse lookup: 10 records on page 1 and 33 on page 2 come first, so index 43 opens page
    // 2 (counted from 0) at row 0.
    flawPagePosition(data, 43, page, row);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(row, 0);
}

TEST(CellKey, EmptyCellsTakeTheNearestValueAboveExceptTheLocationSymbol)
{
    ResultsData data;
    // Fills page 0, frame 1, row index 2. The floor 2F and direction N expected below come from
    // the fixture's defaults.
    setResultsRow(data, 0, 1, 2, u"C1");
    auto& frame = data.resultsPages[0].frames[1];
    frame[3][kLocationColumn].set(u"RL"); // row 4: only the symbol
    EXPECT_EQ(cellKey(data, 0, 1, 3, kMemberColumn), u"C1");
    EXPECT_EQ(cellKey(data, 0, 1, 3, kFloorColumn), u"2F");
    EXPECT_EQ(cellKey(data, 0, 1, 3, kDirectionColumn), u"N");
    // Row index 3 directly above holds RL, yet the location symbol is not inherited.
    EXPECT_EQ(cellKey(data, 0, 1, 4, kLocationColumn), u"");
    EXPECT_EQ(cellKey(data, 0, 1, 1, kMemberColumn), u""); // nothing above
    EXPECT_EQ(cellKey(data, 0, 0, 3, kMemberColumn), u""); // other frame
    EXPECT_EQ(cellKey(data, 3, 0, 0, kMemberColumn), u""); // no such page
    EXPECT_TRUE(frame[3][kMemberColumn].empty()); // never filled in
}

TEST(ResultCells, HoldAtMostFifteenCharacters)
{
    // Of the 18 characters the first 15 stay. The excess is cut off, not rejected.
    ResultCell cell(u"0123456789ABCDEFGH");
    EXPECT_EQ(cell.str(), u"0123456789ABCDE");
}

// ---- File sections --------------------------------------------------------------------------

std::vector<UtPair> pairsOf(const std::string& bytes)
{
    std::istringstream in(bytes);
    UtPairReader reader(in);
    std::vector<UtPair> pairs;
    UtPair pair;
    while (reader.next(pair))
        pairs.push_back(pair);
    return pairs;
}

std::string sectionBytes(const ResultsData& data)
{
    std::ostringstream out;
    writeResultsSections(out, data);
    return out.str();
}

// Runs the full reading sequence: clear, feed the pairs in file order, then finish. The order of
// the pairs matters, since a No.9 text pair carries no data number and needs a record read before
// it.
ResultsData readBack(const std::string& bytes)
{
    ResultsData data;
    clearResults(data);
    for (const UtPair& pair : pairsOf(bytes))
        readResultsPair(data, pair);
    finishReadingResults(data);
    return data;
}

TEST(ResultsSections, TwoResultsPagesWrite960CellPairsAfterTheCount)
{
    ResultsData data;
    data.resultsPages.resize(2);
    const auto pairs = pairsOf(sectionBytes(data));
    int countPairs = 0, cellPairs = 0;
    for (const auto& p : pairs) {
        if (p.page == 8 && p.kind == 0) {
            ++countPairs;
            EXPECT_EQ(p.value, u"2");
        } else if (p.page == 8) {
            ++cellPairs;
        }
    }
    EXPECT_EQ(countPairs, 1);
    // 2 pages x 2 frames x 40 rows x 6 columns. Empty cells are written too, as nothing was filled
    // in here.
    EXPECT_EQ(cellPairs, 960);
    // Order: page 1, left frame, row 0, columns 0..5, then row 1 ...
    ASSERT_GE(pairs.size(), 9u);
    EXPECT_EQ(pairs[0].page, 7); // the No.7 count comes first
    // The two counts take pairs 0 and 1, so cells start at pair 2. The column is in the top byte
    // of the index, the row in the next and the frame in the one below. Pair 3 is therefore column
    // 1 of row 0, and pair 8 (2 + 6 columns) is column 0 of row 1.
    EXPECT_EQ(pairs[3].index, 1 * 16777216);
    EXPECT_EQ(pairs[8].index, 65536);
}

TEST(ResultsSections, SummaryWritesOnlyTheInspectorAndMemberColumns)
{
    ResultsData data;
    data.summaryPages.resize(1);
    // Fills every column of the row, so a column missing from the output was left out by the
    // writer and not merely empty.
    for (int c = 0; c < kSummaryColumns; ++c)
        data.summaryPages[0].cells[3][c].set(formatString(u"v%d", c));
    const auto pairs = pairsOf(sectionBytes(data));
    int summaryCells = 0;
    for (const auto& p : pairs) {
        if (p.page != 7 || p.kind == 0)
            continue;
        ++summaryCells;
        const int column = p.index / 16777216;
        EXPECT_TRUE(column <= 1 || column >= 7) << column;
        EXPECT_EQ(p.index % 256, 7);
    }
    // 27 rows with columns 0, 1 and 7 to 11, empty cells included.
    EXPECT_EQ(summaryCells, 27 * 7);
    const ResultsData back = readBack(sectionBytes(data));
    EXPECT_EQ(back.summaryPages[0].cells[3][8].str(), u"v8");
    EXPECT_TRUE(back.summaryPages[0].cells[3][2].empty());
}

TEST(ResultsSections, RoundTripKeepsOrderJudgementFieldsAndPageBreaksByteForByte)
{
    ResultsData data;
    data.resultsPages.resize(3);
    setResultsRow(data, 2, 1, 39, u"G12", u"7-2", u"不合格");
    addIndications(data, 7, 16, { { 100, 12 }, { 20, 8 }, { 60, 30 } });
    addIndications(data, 3, 30, { { 5, 10 } });
    // Taken after both addIndications calls, because data number 3 sorts in front of the three
    // records of 7. Index 2 is thus the second record of 7, the one with 20 and 8.
    FlawRecord& r = data.flawRecords[2];
    r.groupNo = 2;
    r.groupCount = 3;
    r.evalLength = 41.5;
    r.sumLength = 123.25;
    r.setRange(2, 3);
    r.groupPassed = 1;
    r.pageBreakAfter = 1;
    r.texts[17].set(u"42");
    r.texts[18].set(u"123");
    r.texts[19].set(u"不合格");
    // A signed 32-bit read could not hold this value, so it checks that the range is written and
    // parsed as unsigned.
    data.flawRecords.back().setRange(65535, 65535); // the range word above 2^31
    data.summaryPages.resize(2);
    data.summaryPages[1].cells[26][11].set(u"否");

    const std::string bytes = sectionBytes(data);
    const ResultsData back = readBack(bytes);
    // Writing the data again covers all the written fields at once. The single checks below catch
    // what a byte comparison can't: a field missing from both outputs.
    EXPECT_EQ(sectionBytes(back), bytes);
    ASSERT_EQ(back.flawRecords.size(), 4u);
    EXPECT_EQ(back.flawRecords[2].texts[10].str(), u"20");
    EXPECT_EQ(back.flawRecords[2].evalLength, 41.5);
    EXPECT_EQ(back.flawRecords[2].rangeLast(), 3u);
    EXPECT_EQ(back.flawRecords[3].range, data.flawRecords[3].range);
    EXPECT_EQ(back.resultsPages.size(), 3u);
    EXPECT_EQ(back.resultsPages[2].frames[1][39][kDataNoColumn].str(), u"7-2");
}

// What kind and index mean depends on the page number. Kind 0 is a count for 7 and 8 and a record
// header for 9, with the data number as index. Otherwise kind is the 1-based page for 7 and 8, and
// for 9 the index selects the text.
UtPair pair(int page, int kind, int index, std::u16string value)
{
    return { page, kind, index, std::move(value) };
}

TEST(ResultsSections, PairsThatAddressNothingAreSkipped)
{
    ResultsData data;
    clearResults(data);
    readResultsPair(data, pair(9, 1, 3, u"before any record"));
    readResultsPair(data, pair(8, 1, 0, u"no page yet"));
    readResultsPair(data, pair(7, 1, 7, u"no page yet"));
    // From here one results page exists, so the following pairs fail on their own page, side, row
    // or column and not for want of a page.
    readResultsPair(data, pair(8, 0, 0, u"1"));
    readResultsPair(data, pair(8, 2, 0, u"page 2 missing"));
    readResultsPair(data, pair(8, 1, 2 * 256, u"side 2"));
    readResultsPair(data, pair(8, 1, 40 * 65536, u"row 41"));
    readResultsPair(data, pair(8, 1, 6 * 16777216, u"column 6"));
    readResultsPair(data, pair(8, 1, -5, u"negative"));
    // The one valid cell: last row, right frame, last column. Its 20 characters are cut to 15.
    readResultsPair(data, pair(8, 1, 39 * 65536 + 256 + 5 * 16777216, u"12345678901234567890"));
    // The header still creates record 4 with sub number 1, although its last field is unreadable.
    readResultsPair(data, pair(9, 0, 4, u"1 0 0 0 0 0 x"));
    readResultsPair(data, pair(9, 1, 20, u"index 20"));
    readResultsPair(data, pair(9, 1, -1, u"index -1"));
    // The count is limited to kMaxResultPages. Taken literally it would ask for two billion pages.
    readResultsPair(data, pair(7, 0, 0, u"2000000000"));
    finishReadingResults(data);

    ASSERT_EQ(data.resultsPages.size(), 1u);
    const auto& page = data.resultsPages[0];
    int filled = 0;
    for (const auto& frame : page.frames)
        for (const auto& row : frame)
            for (const auto& cell : row)
                filled += cell.empty() ? 0 : 1;
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(page.frames[1][39][5].str(), u"123456789012345");
    ASSERT_EQ(data.flawRecords.size(), 1u);
    EXPECT_EQ(data.flawRecords[0].dataNo, 4);
    EXPECT_EQ(data.flawRecords[0].subNo, 1);
    for (const auto& text : data.flawRecords[0].texts)
        EXPECT_TRUE(text.empty());
    EXPECT_EQ(data.summaryPages.size(), static_cast<std::size_t>(kMaxResultPages));
}

TEST(ResultsSections, AnUnreadableNumberLeavesTheLaterFieldsAsTheyWere)
{
    ResultsData data;
    clearResults(data);
    // Fields are read from left to right and reading stops at the x, so the 9 after it is not
    // taken for a later field.
    readResultsPair(data, pair(9, 0, 2, u"5 3 x 9"));
    ASSERT_EQ(data.flawRecords.size(), 1u);
    EXPECT_EQ(data.flawRecords[0].subNo, 5);
    EXPECT_EQ(data.flawRecords[0].groupNo, 3);
    EXPECT_EQ(data.flawRecords[0].groupCount, 0);
    EXPECT_EQ(data.flawRecords[0].range, 0u);
}

TEST(ResultsSections, AFileWithoutResultsListStillHasOnePage)
{
    const ResultsData back = readBack({});
    EXPECT_EQ(back.resultsPages.size(), 1u);
    EXPECT_TRUE(back.flawRecords.empty());
    EXPECT_TRUE(back.summaryPages.empty());
}

TEST(ResultsSections, RandomPairsNeverReachOutsideTheLists)
{
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(2024);
    ResultsData data;
    clearResults(data);
    std::uniform_int_distribution<int> page(6, 10), small(-2, 45), wide(-3, 1 << 30);
    for (int i = 0; i < 4000; ++i) {
        // The remainder keeps the sign of small's negative values, so kinds from -2 to 3 occur.
        const int k = small(random) % 4;
        // Mixes indexes over the whole packed range with small ones that hit or just miss a valid
        // row (-2 to 45 against 40 rows) or vary only the low byte.
        const int index = (i % 3 == 0) ? wide(random) : small(random) * ((i % 5) ? 65536 : 1);
        std::u16string value(static_cast<std::size_t>(small(random) + 2), u'x');
        // Runs of x are no number, so without this no count would ever create pages for the cell
        // pairs to land in.
        if (k == 0 && i % 7 == 0)
            value = u"3";
        readResultsPair(data, pair(page(random), k, index, value));
    }
    finishReadingResults(data);
    EXPECT_LE(data.resultsPages.size(), static_cast<std::size_t>(kMaxResultPages));
    EXPECT_LE(data.summaryPages.size(), static_cast<std::size_t>(kMaxResultPages));
    // Headers arrive with random data numbers, yet the finished list must be ascending. Starting
    // at 1 also keeps an empty list from being indexed.
    for (std::size_t i = 1; i < data.flawRecords.size(); ++i)
        EXPECT_LE(data.flawRecords[i - 1].dataNo, data.flawRecords[i].dataNo);
    // Everything read can be written again.
    EXPECT_FALSE(sectionBytes(data).empty());
}

} // namespace
} // namespace varnholt
