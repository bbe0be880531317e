// Sheet counts of the result pages.
#include "core/report/results/resultssheets.h"

#include "core/report/results/summaryops.h"

#include <algorithm>

namespace varnholt {

void prepareSummary(ResultsData& data)
{
    // The shown page and the selection belong to the window; a rebuild for paper keeps them.
    const int shown = data.summaryShownPage;
    rebuildSummary(data);
    computeSummaryTotals(data);
    if (shown < static_cast<int>(data.summaryPages.size()))
        data.summaryShownPage = shown;
}

int summarySheetCount(const ResultsData& data)
{
    return std::max<int>(1, static_cast<int>(data.summaryPages.size()));
}

int resultsSheetCount(const ResultsData& data)
{
    return std::max<int>(1, static_cast<int>(data.resultsPages.size()));
}

int flawSheetCount(const ResultsData& data)
{
    return flawPageCount(data);
}

} // namespace varnholt
