// Where the selection of a result page goes next: after a value is stored (direction right or
// down) and with the arrow buttons of the No.8 input window.
#pragma once

#include "core/report/results/resultsdata.h"

#include <array>

namespace varnholt {

enum class Arrow { Left, Right, Up, Down };

/// The arrow buttons "←", "→", "↑", "↓" of the No.8 input window.
ResultsSelection resultsArrow(const ResultsSelection& at, Arrow arrow);

/// No.9, after storing: `at` holds column and row on the shown page; pageRows is the number of rows
/// the page holds (15 on the first page, 33 later); fixed[i] tells whether the "固定" box of column
/// 5 + i is ticked.
ResultsSelection nextFlawCell(
    const ResultsSelection& at, int direction, int pageRows, const std::array<bool, 3>& fixed);

/// No.7, after storing: `at` holds column and row; memberRows is 20 on the first page, 26 later
/// (the totals row follows).
ResultsSelection nextSummaryCell(const ResultsSelection& at, int direction, int memberRows);

} // namespace varnholt
