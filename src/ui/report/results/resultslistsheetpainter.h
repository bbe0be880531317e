// The printed form of the results list (No.8), for the screen, the printer and the command line.
#pragma once

namespace varnholt {

struct InspectionReport;
class PageCanvas;

/// Draws No.8 sheet n (0-based): heading, both frames with their headers and cells. True when a
/// further sheet follows.
bool paintResultsListSheet(const InspectionReport& report, PageCanvas& canvas, int n);

} // namespace varnholt
