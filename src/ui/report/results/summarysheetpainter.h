// The printed form of the summary (No.7), for the screen, the printer and the command line.
#pragma once

namespace varnholt {

struct InspectionReport;
class PageCanvas;

/// Draws No.7 sheet n (0-based) from the summary as it stands (rebuild it first: prepareSummary,
/// or the page's activation): heading, on the first sheet the overall table, the member header,
/// rows and totals. True when a further sheet follows.
bool paintSummarySheet(const InspectionReport& report, PageCanvas& canvas, int n);

} // namespace varnholt
