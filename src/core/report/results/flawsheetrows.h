// What the No.9 sheet draws per row beyond the texts: the merged cells of the evaluation length
// (column 17) and of the sum and verdict (columns 18 and 19), and the range ordinal shown beside
// the data number.
#pragma once

#include "core/report/results/resultsdata.h"

#include <vector>

namespace varnholt {

struct FlawSheetRow {
    long record = -1; ///< index into flawRecords
    /// Rows covered by column 17 from this row (1 = its own cell, 0 = covered by a row above).
    int evalSpan = 1;
    /// Rows covered by columns 18 and 19 from this row (1 = own cell, 0 = covered by a row above).
    int sumSpan = 1;
    /// The sum cell shows its bracket (a merged range of more than one row).
    bool bracket = false;
    /// Range ordinal k beside the data number (0 = none shown).
    int rangeOrdinal = 0;
    /// The row's range starts at the last row of the previous range: k - 1 is shown too.
    bool chained = false;
};

/// The range ordinal k of record `index` (the number of range starts of its data number up to and
/// including it) and whether its range starts on the last row of the previous range. k is 0 when
/// its data number has a single row or the record lies in no range.
struct RangeOrdinal {
    int k = 0;
    bool chained = false;
};
RangeOrdinal rangeOrdinalOf(const ResultsData& data, std::size_t index);

/// The rows of No.9 page `page` (0-based), top to bottom. Merged cells never reach past the page.
std::vector<FlawSheetRow> flawSheetRows(const ResultsData& data, int page);

} // namespace varnholt
