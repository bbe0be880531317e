// The optimal plans of `varnholt-cli allocate --optimal [--mixed]`: for every candidate the fewest
// bars with their bound and optimality, or one plan mixing the candidate lengths, with the steel
// saved against the default plan; as text or JSON.
#pragma once

#include "cli/allocateoutput.h"
#include "cli/commands.h"
#include "core/allocation/allocationjob.h"
#include "core/allocation/planner.h"
#include "core/allocation/remnantoptimal.h"

#include <chrono>
#include <optional>
#include <ostream>

namespace varnholt::cli {

struct OptimalRequest {
    bool optimal = false; ///< --optimal (also implied by --mixed)
    bool mixed = false; ///< --mixed: one plan over all candidate lengths
    double timeLimit = 10.0; ///< --time-limit: seconds for the whole command
    /// When the whole command must end: the start of the command plus the time limit.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    /// Remnants the plans may cut first (the job then holds the pieces the default rule leaves
    /// over), and the remnant plan in use, which becomes the one of the plan reported.
    const RemnantOffer* remnants = nullptr;
    RemnantPlan* remnantPlan = nullptr;
};

/// Usage lines of the two options.
extern const char* const kOptimalUsage;

/// Takes --optimal and --mixed out of the arguments (the other options are parsed as usual).
OptimalRequest takeOptimalOptions(Arguments& args);

/// Plans the expanded job optimally after the default evaluation, makes the optimal plan of the
/// proposed candidate (or of `candidate` when given and usable; the mixed plan with --mixed) the
/// job's plan and writes the report. Returns the exit code.
int writeOptimalReport(std::ostream& out, std::ostream& err, AllocationJob& job,
    const CandidateEvaluation& evaluation, const OptimalRequest& request, std::optional<int> candidate,
    bool json, const JsonFields& extra = {});

} // namespace varnholt::cli
