// The summary (No.7): rebuilt from the results list each time it is shown, with the page totals and
// the overall figures of page 1.
#pragma once

#include "core/report/results/resultsdata.h"
#include "core/report/results/resultsmessage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// The first No.8 row in use without a verdict, as "%dページ%s%d行目"; nothing when every verdict is set.
std::optional<std::u16string> findUnjudgedResultsRow(const ResultsData& data);

/// Rebuilds the member rows and their counts from No.8; the inspector's columns follow their member.
/// Sets summaryComplete and returns the message when a verdict is missing.
std::optional<ResultsMessage> rebuildSummary(ResultsData& data);

/// Index of the totals row of a page (0-based page): 20 on the first page, 26 on later ones.
int summaryTotalsRow(int page);

/// Recomputes the totals row of every page.
void computeSummaryTotals(ResultsData& data);

/// The overall table of page 1.
struct OverallFigures {
    bool shown = false; ///< only when every verdict is set and there is at least one location
    int targets = 0; ///< A
    int inspected = 0; ///< B
    int allowed = 0; ///< G
    int failed = 0; ///< F
    int appearanceFailures = 0; ///< V
    std::u16string targetsText, inspectedText, inspectionRateText, failedText, passRateText;
    std::u16string allowedCountText, allowedRateText, failedCountText, failedRateText, totalCountText,
        totalRateText;
    std::u16string appearanceText, buttJointText;
};

/// The overall figures over the totals rows of all pages (computeSummaryTotals first).
OverallFigures overallFigures(const ResultsData& data);

/// The lines in which a member's data-number list is drawn: up to four numbers on one line, five to
/// eight on two (the first four, then the rest), nine or more as its first seven characters and "・・".
std::vector<std::u16string> dataNoListLines(std::u16string_view list);

/// The lines in which a member kind is drawn: the long kinds on two lines, any other text on one.
std::vector<std::u16string> memberKindLines(std::u16string_view kind);

/// Stores an inspector's cell (columns 0 and 7..11); false for the columns counted from No.8.
bool storeSummaryCell(ResultsData& data, int page, int row, int column, std::u16string_view text);

} // namespace varnholt
