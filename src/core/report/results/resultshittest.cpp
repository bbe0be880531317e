// Hit tests of the result pages.
#include "core/report/results/resultshittest.h"

#include <iterator>

namespace varnholt {

namespace {

/// The number of inner column edges (all but the first and last) at or left of x.
template <std::size_t N> int columnAt(const int (&edges)[N], int x)
{
    int column = 0;
    for (std::size_t i = 1; i + 1 < N; ++i) {
        if (edges[i] <= x)
            ++column;
    }
    return column;
}

} // namespace

ResultsSelection hitResultsCell(int x, int y)
{
    using namespace resultsgeometry;
    ResultsSelection hit;
    int side = 0;
    if (x >= kFrameLeft + kRightFrameShift) {
        side = 1;
        x -= kRightFrameShift;
    }
    const int bottom = kRowsTop + kResultsRows * kRowHeight;
    if (x < kFrameLeft || x >= kFrameRight || y < kRowsTop || y >= bottom)
        return hit;
    hit.side = side;
    hit.column = columnAt(kColumnEdges, x);
    hit.row = (y - kRowsTop) / kRowHeight;
    return hit;
}

ResultsSelection hitFlawCell(int page, int x, int y)
{
    using namespace flawgeometry;
    ResultsSelection hit;
    if (x >= 450)
        x = 440;
    const int top = rowsTop(page);
    const int bottom = top + pageRows(page) * kRowHeight;
    if (x < 40 || x > 530 || y < top || y >= bottom)
        return hit;
    // The first column edge of the hit test is 65, not the table's 55: a click on the left part of
    // the 部材No. cell still selects the data number.
    constexpr int kEdges[]
        = { 0, 65, 92, 115, 138, 161, 181, 201, 230, 255, 280, 305, 330, 355, 380, 405, 425, 9999 };
    hit.column = columnAt(kEdges, x);
    hit.row = (y - top) / kRowHeight;
    return hit;
}

ResultsSelection hitSummaryCell(int page, int x, int y)
{
    using namespace summarygeometry;
    ResultsSelection hit;
    const int top = rowsTop(page);
    if (x < kColumnEdges[0] || x >= kColumnEdges[kSummaryColumns] || y < top || y >= kTotalsBottom)
        return hit;
    if (y >= kTotalsTop && x < kColumnEdges[2])
        return hit; // the "合計" label
    const int memberRows = page == 0 ? kFirstSummaryMemberRows : kLaterSummaryMemberRows;
    int row = (y - top) / kRowHeight;
    // The totals row stands at a fixed height under the member rows.
    if (y >= kTotalsTop)
        row = memberRows;
    else if (row >= memberRows)
        return hit;
    hit.column = columnAt(kColumnEdges, x);
    hit.row = row;
    return hit;
}

} // namespace varnholt
