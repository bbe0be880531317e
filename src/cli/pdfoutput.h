// PDF output of varnholt-cli: the cutting instructions of a plan and printed member lists, drawn by
// the same page painters as the program's printouts, on a display-less Qt application.
#pragma once

#include "cli/commands.h"
#include "core/allocation/printout/planbars.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace varnholt {
struct AllocationJob;
}

namespace varnholt::cli {

/// The line of the allocate command's usage text that describes --pdf.
extern const char* const kPdfUsage;

/// Removes "--pdf FILE" from `args`; the file when it was given. An option without a file leaves
/// an empty text, which the writers refuse.
std::optional<std::string> takePdfOption(Arguments& args);

/// Writes the cutting instructions of the job's current plan to `path` (A4 landscape), the
/// `remnants` cut from the inventory first. Returns the exit code: 0, or 1 with a message on `err`
/// when the file cannot be written.
int writePlanPdf(
    const AllocationJob& job, const std::string& path, std::ostream& err, std::vector<PlanBar> remnants = {});

} // namespace varnholt::cli
