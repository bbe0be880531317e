// The result pages in the JSON of varnholt-cli report: the summary (No.7) as it is printed, with
// its totals and overall figures, and the geometry of every defect diagram (No.10).
#pragma once

#include <ostream>

namespace varnholt {
struct InspectionReport;
}

namespace varnholt::cli {

class JsonWriter;

/// Writes the members "summary" and "diagrams" into the open object. The summary is rebuilt from
/// No.8 first, as printing does.
void writeResultsJson(JsonWriter& json, InspectionReport& report);

/// The message of an incomplete No.7 on `err` (printing goes on, the command still succeeds).
void reportIncompleteSummary(const InspectionReport& report, std::ostream& err);

} // namespace varnholt::cli
