// Moving the selection of the result pages.
#include "core/report/results/cellnavigation.h"

#include "core/report/results/resultslistops.h"

namespace varnholt {

// Computes the next selected cell for the results list, the flaw records and the summary, each
// from the current cell and without changing it. Forward arrows in the results list are left to
// nextResultsCell, while backward ones are worked out here. In the flaw and summary functions
// direction 0 moves along the row and any other value moves down.
ResultsSelection resultsArrow(const ResultsSelection& at, Arrow arrow)
{
    switch (arrow) {
    case Arrow::Right:
        return nextResultsCell(at, 0);
    case Arrow::Down:
        return nextResultsCell(at, 1);
    case Arrow::Left:
    case Arrow::Up:
        break;
    }
    ResultsSelection next = at;
    // Stepping back from the first cell lands on the last cell of the other frame, overriding the
    // row and column already wrapped.
    const auto otherFrameEnd = [&] {
        next.side = at.side == 0 ? 1 : 0;
        next.row = kResultsRows - 1;
        next.column = kResultsColumns - 1;
    };
    // Left runs back through rows, Up through columns: from row 3, column 0 Left gives row 2, last
    // column; from row 0, column 3 Up gives the last row, column 2.
    if (arrow == Arrow::Left) {
        if (--next.column < 0) {
            next.column = kResultsColumns - 1;
            if (--next.row < 0)
                otherFrameEnd();
        }
    } else if (--next.row < 0) {
        next.row = kResultsRows - 1;
        if (--next.column < 0)
            otherFrameEnd();
    }
    return next;
}

namespace {

/// The column after `column` when moving on through the row: d and k are skipped, L wraps to the
/// groove shape, the verdict to the data number.
int followingFlawColumn(int column)
{
    switch (column) {
    case 12:
        return 15;
    case 16:
        return 5;
    case 19:
        return 0;
    default:
        return column + 1;
    }
}

} // namespace

ResultsSelection nextFlawCell(
    const ResultsSelection& at, int direction, int pageRows, const std::array<bool, 3>& fixed)
{
    ResultsSelection next = at;
    // A page without rows counts as one row, so row 0 stays a valid target.
    if (pageRows < 1)
        pageRows = 1;
    if (direction == 0) {
        // Column 16 continues at column 5 of the next row; on the last row it returns to column 5
        // of the same row.
        if (at.column == 16) {
            next.column = 5;
            if (at.row + 1 < pageRows)
                next.row = at.row + 1;
        } else {
            next.column = followingFlawColumn(at.column);
            if (at.column == 19) {
                next.column = 0;
                next.row = at.row + 1 < pageRows ? at.row + 1 : 0;
            }
        }
        // Fixed columns among 5 to 7 are passed over; with all three fixed, a move to 5 ends on 8.
        while (next.column >= 5 && next.column <= 7 && fixed[static_cast<std::size_t>(next.column - 5)])
            ++next.column;
        return next;
    }
    if (++next.row >= pageRows) {
        next.row = 0;
        next.column = followingFlawColumn(at.column);
    }
    return next;
}

ResultsSelection nextSummaryCell(const ResultsSelection& at, int direction, int memberRows)
{
    ResultsSelection next = at;
    const int lastMember = memberRows - 1;
    // Rows 0 to memberRows - 1 are members and the totals row follows them: with 10 members it is
    // row 10.
    const int totals = memberRows;
    if (direction == 0) {
        if (at.column == 0) {
            next.column = 7;
        } else if (at.column >= kSummaryColumns - 1) {
            // After the last member's final column comes column 2 of the totals row; the end of
            // the totals row leads back to row 0, column 0.
            if (at.row == lastMember) {
                next.row = totals;
                next.column = 2;
            } else {
                next.row = at.row >= totals ? 0 : at.row + 1;
                next.column = 0;
            }
        } else {
            ++next.column;
        }
        return next;
    }
    // Column 0 runs down the member rows only and then jumps to column 7 at the top; other columns
    // include the totals row.
    if (at.column == 0) {
        if (at.row >= lastMember) {
            next.row = 0;
            next.column = 7;
        } else {
            ++next.row;
        }
        return next;
    }
    if (at.row >= totals) {
        next.row = 0;
        next.column = at.column + 1 >= kSummaryColumns ? 0 : at.column + 1;
    } else {
        ++next.row;
    }
    return next;
}

} // namespace varnholt
