// The data of the result pages of an inspection report: the summary pages (No.7), the results list
// pages (No.8) and the flaw records (No.9), the list operations that keep them consistent, and their
// sections of the report file.
#pragma once

#include "core/common/heapbalance.h"
#include "core/report/fixedtext.h"
#include "core/report/utpairs.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// A text cell of the result pages: at most 15 characters.
using ResultCell = FixedText<16>;

inline constexpr int kResultsSides = 2; ///< left frame "L" (0) and right frame "R" (1)
inline constexpr int kResultsRows = 40;
inline constexpr int kResultsColumns = 6;

/// Columns of a results list row.
enum ResultsColumn : int {
    kMemberColumn = 0, ///< 部材No.
    kFloorColumn = 1, ///< 階
    kDirectionColumn = 2, ///< 方向
    kLocationColumn = 3, ///< 部位
    kVerdictColumn = 4, ///< 合否判定
    kDataNoColumn = 5, ///< 傷のデータNo.
};

using ResultsRow = std::array<ResultCell, kResultsColumns>;
using ResultsFrame = std::array<ResultsRow, kResultsRows>;

/// One page of the results list (No.8): two frames of 40 rows of six cells.
struct ResultsListPage : HeapCounted<ResultsListPage> {
    std::array<ResultsFrame, kResultsSides> frames; ///< [side][row][column]
};

inline constexpr int kFlawColumns = 20;

/// One ultrasonic indication (a row of No.9).
struct FlawRecord : HeapCounted<FlawRecord> {
    int dataNo = 0;
    int subNo = 0; ///< 1-based position among the records of the same dataNo
    int groupNo = 0; ///< defect group; 0 = not judged
    int groupCount = 0; ///< members of the group, on its first record only
    double evalLength = 0; ///< evaluation length of the group, on its first record only
    double sumLength = 0; ///< sum over the weld-line range starting at this record
    std::uint32_t range = 0; ///< rangeFirst (low 16 bits), rangeLast (high 16 bits); 0 = no range
    int groupPassed = 0;
    std::array<ResultCell, kFlawColumns> texts;
    int pageBreakAfter = 0; ///< 1 when this record is the last row of its No.9 page

    unsigned rangeFirst() const { return range & 0xFFFFu; }
    unsigned rangeLast() const { return range >> 16; }
    void setRange(unsigned first, unsigned last) { range = (first & 0xFFFFu) | ((last & 0xFFFFu) << 16); }
};

inline constexpr int kSummaryRows = 27;
inline constexpr int kSummaryColumns = 12;
inline constexpr int kFirstSummaryMemberRows = 20; ///< page 1: rows 1..20, totals row 21
inline constexpr int kLaterSummaryMemberRows = 26; ///< later pages: rows 1..26, totals row 27

/// One page of the summary (No.7): 27 rows of 12 cells and the data-number list of each row.
struct SummaryPage : HeapCounted<SummaryPage> {
    std::array<std::array<ResultCell, kSummaryColumns>, kSummaryRows> cells;
    std::array<FixedText<64>, kSummaryRows> dataNoList; ///< not saved
};

/// The most pages a No.7 or No.8 list takes from a file (a damaged count cannot exhaust memory).
inline constexpr int kMaxResultPages = 999;

/// Rows of the first No.9 page and of every later page.
inline constexpr int kFirstFlawPageRows = 15;
inline constexpr int kLaterFlawPageRows = 33;

/// A selected cell of a page; side is used by No.8 only. side (No.8) or column -1: nothing selected.
struct ResultsSelection {
    int side = -1;
    int column = -1;
    int row = 0;
};

/// State of the No.8 duplicate check as the No.9 page last saw it.
enum class DuplicateGate { NotRun, Passed, Failed };

/// Everything the result pages keep in the report. A new report has one empty No.8 page, no No.9
/// records and no No.7 pages.
struct ResultsData {
    std::vector<SummaryPage> summaryPages;
    std::vector<ResultsListPage> resultsPages = std::vector<ResultsListPage>(1);
    std::vector<FlawRecord> flawRecords; ///< ascending dataNo, equal dataNo adjacent

    /// The explanation of the last judgement shown (not saved).
    std::u16string judgementReport;

    // Editing state (not saved).
    int summaryShownPage = 0;
    int resultsShownPage = 0;
    int flawShownPage = 0;
    int diagramShownPage = 0;
    ResultsSelection summarySelection;
    ResultsSelection resultsSelection;
    ResultsSelection flawSelection;
    int summaryDirection = 0; ///< next cell: 0 right, 1 down
    int resultsDirection = 0;
    int flawDirection = 0;
    bool lastRowsWarningShown = false;
    DuplicateGate duplicateGate = DuplicateGate::NotRun;
    /// True when the last rebuild of No.7 found every No.8 verdict set.
    bool summaryComplete = false;

    /// Reading state: index of the flaw record created by the last "9 0 N" pair, or -1.
    long readingFlawRecord = -1;
};

// ---- List operations ------------------------------------------------------------------------

/// The same-as-above rule: column 0, 1 or 2 of a row read as part of a location takes, when empty,
/// the nearest non-empty cell above it in the same column of the same frame. Column 3 (and 4, 5)
/// never inherit. page is 0-based; out-of-range positions give an empty text.
std::u16string cellKey(const ResultsData& data, int page, int side, int row, int column);

/// Creates a zero-filled record of data number `dataNo`, linked after the last record whose
/// dataNo <= dataNo, then renumbers subNo. Returns the index of the new record.
std::size_t insertFlawRecord(ResultsData& data, int dataNo);

/// subNo from the head: 1 for the first record, previous + 1 within equal dataNo, else 1.
void renumberSubNo(ResultsData& data);

/// subNo = 0: removes every record of dataNo; subNo > 0: removes the record of dataNo with that
/// subNo, then renumbers.
void removeFlawRecords(ResultsData& data, int dataNo, int subNo);

/// Sets pageBreakAfter so that the rows of one data number stay on one No.9 page. A data number
/// with more rows than a page holds starts a fresh page and runs over as many pages as it needs.
void repaginateFlawRecords(ResultsData& data);

/// Number of No.9 pages (at least 1).
int flawPageCount(const ResultsData& data);
/// Index of the record shown at (page, row) of No.9 (both 0-based), or -1 when none.
long flawRecordAt(const ResultsData& data, int page, int row);
/// The No.9 page (0-based) and row on it of record `index`.
void flawPagePosition(const ResultsData& data, std::size_t index, int& page, int& row);

/// Index range [first, last) of the records of dataNo; first == last when there are none.
void flawRecordsOf(const ResultsData& data, int dataNo, std::size_t& first, std::size_t& last);

// ---- File sections --------------------------------------------------------------------------

/// Writes the No.7, No.8 and No.9 sections in that order.
void writeResultsSections(std::ostream& out, const ResultsData& data);

/// Applies one pair whose page is 7, 8 or 9. Pairs that address nothing that exists are skipped.
void readResultsPair(ResultsData& data, const UtPair& pair);

/// Empties the three lists (the reader then rebuilds them) and resets the editing state.
void clearResults(ResultsData& data);

/// Called once after a file has been read: a report always has at least one No.8 page, and the
/// shown pages are the first ones.
void finishReadingResults(ResultsData& data);

} // namespace varnholt
