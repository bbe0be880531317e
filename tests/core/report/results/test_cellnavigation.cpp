// Where the selection of the result pages moves after storing and with the arrow buttons.
#include "core/report/results/cellnavigation.h"

#include <gtest/gtest.h>
#include <tuple>

namespace varnholt {
namespace {

auto cellOf(const ResultsSelection& s)
{
    return std::make_tuple(s.side, s.column, s.row);
}

TEST(CellNavigation, ResultsListArrowsWrapThroughRowsColumnsAndFrames)
{
    const struct {
        ResultsSelection from;
        Arrow arrow;
        ResultsSelection to;
    } moves[] = {
        { { 0, 3, 5 }, Arrow::Left, { 0, 2, 5 } },
        { { 0, 0, 5 }, Arrow::Left, { 0, 5, 4 } },
        { { 1, 0, 0 }, Arrow::Left, { 0, 5, 39 } },
        { { 0, 0, 0 }, Arrow::Left, { 1, 5, 39 } },
        { { 0, 3, 5 }, Arrow::Up, { 0, 3, 4 } },
        { { 0, 3, 0 }, Arrow::Up, { 0, 2, 39 } },
        { { 0, 0, 0 }, Arrow::Up, { 1, 5, 39 } },
        { { 0, 5, 39 }, Arrow::Right, { 1, 0, 0 } },
        { { 1, 5, 39 }, Arrow::Down, { 0, 0, 0 } },
    };
    for (const auto& m : moves)
        EXPECT_EQ(cellOf(resultsArrow(m.from, m.arrow)), cellOf(m.to));
}

TEST(CellNavigation, FlawRecordsSkipComputedAndFixedColumns)
{
    const struct {
        ResultsSelection from;
        int direction, pageRows;
        std::array<bool, 3> fixed;
        int column, row;
    } moves[] = {
        { { -1, 12, 3 }, 0, 15, {}, 15, 3 }, // after W: region (d and k are computed)
        { { -1, 16, 3 }, 0, 15, {}, 5, 4 }, // after L: groove shape of the next row
        { { -1, 16, 14 }, 0, 15, {}, 5, 14 }, // ... of the same row on the page's last row
        { { -1, 16, 3 }, 0, 15, { true, false, false }, 6, 4 }, // fixed groove shape skipped
        { { -1, 16, 3 }, 0, 33, { true, true, true }, 8, 4 },
        { { -1, 19, 32 }, 0, 33, {}, 0, 0 },
        { { -1, 9, 3 }, 1, 15, {}, 9, 4 },
        { { -1, 12, 14 }, 1, 15, {}, 15, 0 },
        { { -1, 16, 32 }, 1, 33, {}, 5, 0 },
        { { -1, 19, 14 }, 1, 15, {}, 0, 0 },
    };
    for (const auto& m : moves) {
        const ResultsSelection to = nextFlawCell(m.from, m.direction, m.pageRows, m.fixed);
        EXPECT_EQ(std::make_tuple(to.column, to.row), std::make_tuple(m.column, m.row))
            << m.from.column << "/" << m.from.row << " dir " << m.direction;
    }
}

TEST(CellNavigation, SummaryGoesFromKindToDatesAndOnToTheTotalsRow)
{
    const struct {
        int column, row, direction, memberRows;
        int toColumn, toRow;
    } moves[] = {
        { 0, 3, 0, 20, 7, 3 },
        { 8, 3, 0, 20, 9, 3 },
        { 11, 3, 0, 20, 0, 4 },
        { 11, 19, 0, 20, 2, 20 }, // after the last member row: the totals row
        { 11, 25, 0, 26, 2, 26 },
        { 0, 19, 1, 20, 7, 0 }, // kind column: no totals
        { 7, 19, 1, 20, 7, 20 },
        { 7, 20, 1, 20, 8, 0 },
        { 11, 26, 1, 26, 0, 0 },
    };
    for (const auto& m : moves) {
        const ResultsSelection to = nextSummaryCell({ -1, m.column, m.row }, m.direction, m.memberRows);
        EXPECT_EQ(std::make_tuple(to.column, to.row), std::make_tuple(m.toColumn, m.toRow))
            << m.column << "/" << m.row << " dir " << m.direction;
    }
}

} // namespace
} // namespace varnholt
