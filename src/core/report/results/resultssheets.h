// How many sheets each result page prints, and the summary made ready for printing or counting.
#pragma once

#include "core/report/results/resultsdata.h"

namespace varnholt {

/// Rebuilds the summary from the results list and its totals, as showing the page does, but
/// without the message: printing and counting always see the counts of the current list.
void prepareSummary(ResultsData& data);

/// Sheets of No.7 (after prepareSummary), No.8, No.9 and No.10; each at least 1.
int summarySheetCount(const ResultsData& data);
int resultsSheetCount(const ResultsData& data);
int flawSheetCount(const ResultsData& data);

} // namespace varnholt
