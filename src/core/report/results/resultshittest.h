// Which cell of a result page a point in page units falls on: the two frames of the results list
// (No.8), the flaw record table (No.9) and the member and totals rows of the summary (No.7).
#pragma once

#include "core/report/results/resultsdata.h"

namespace varnholt {

/// No.8: side 0 or 1, column 0..5 and row 0..39 of the point; side -1 outside both frames.
ResultsSelection hitResultsCell(int x, int y);

/// No.9 on page `page` (0-based): column 0..16 and row on the page; column -1 outside the table.
/// A point right of the last input column (x 450 and more) selects column 16.
ResultsSelection hitFlawCell(int page, int x, int y);

/// No.7 on page `page` (0-based): column 0..11 and row 0.. (the totals row included); column -1
/// outside the rows or on the "合計" label.
ResultsSelection hitSummaryCell(int page, int x, int y);

/// Table geometry in page units, shared by the hit tests and the painters.
namespace resultsgeometry {
inline constexpr int kFrameLeft = 51;
inline constexpr int kFrameRight = 278;
inline constexpr int kRightFrameShift = 240;
inline constexpr int kColumnEdges[kResultsColumns + 1] = { 51, 108, 136, 162, 199, 236, 278 };
inline constexpr int kHeaderTop = 92;
inline constexpr int kHeaderMiddle = 111;
inline constexpr int kRowsTop = 128;
inline constexpr int kRowHeight = 15;
} // namespace resultsgeometry

namespace flawgeometry {
inline constexpr int kColumnEdges[kFlawColumns + 1] = { 30, 55, 92, 115, 138, 161, 181, 201, 230, 255, 280,
    305, 330, 355, 380, 405, 425, 450, 475, 500, 530 };
inline constexpr int kFirstHeaderTop = 405;
inline constexpr int kLaterHeaderTop = 45;
inline constexpr int kRowsBelowHeader = 60;
inline constexpr int kRowHeight = 20;
/// The top of the header on a page (0-based).
inline constexpr int headerTop(int page)
{
    return page == 0 ? kFirstHeaderTop : kLaterHeaderTop;
}
inline constexpr int rowsTop(int page)
{
    return headerTop(page) + kRowsBelowHeader;
}
inline constexpr int pageRows(int page)
{
    return page == 0 ? kFirstFlawPageRows : kLaterFlawPageRows;
}
} // namespace flawgeometry

namespace summarygeometry {
inline constexpr int kColumnEdges[kSummaryColumns + 1]
    = { 43, 82, 174, 205, 236, 267, 298, 360, 395, 430, 465, 500, 535 };
inline constexpr int kRowHeight = 21;
inline constexpr int kFirstRowsTop = 292;
inline constexpr int kLaterRowsTop = 166;
inline constexpr int kTotalsTop = 712;
inline constexpr int kTotalsBottom = 733;
inline constexpr int rowsTop(int page)
{
    return page == 0 ? kFirstRowsTop : kLaterRowsTop;
}
} // namespace summarygeometry

} // namespace varnholt
