// The choice among optimal plans that the batch command and the allocation windows share: every
// usable candidate solved with the fewest bars (the default plan kept where it is not beaten), the
// least steel proposed (the longer candidate on equal steel), or one plan mixing all candidate
// lengths; with each candidate's default and optimal figures.
#pragma once

#include "core/allocation/allocationjob.h"
#include "core/allocation/optimal/cuttingstock.h"
#include "core/allocation/planner.h"
#include "core/allocation/remnantoptimal.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace varnholt {

/// One candidate stock length: its default plan's figures and, when usable, its optimal plan.
struct OptimalCandidate {
    double length = 0;
    bool usable = false;
    std::int64_t defaultBars = 0;
    double defaultSteel = 0;
    optimal::CuttingStockResult result; ///< the optimal plan (usable candidates only)
    /// With remnants offered: the remnants the plan cuts; `result` then holds the new bars, its
    /// pieces indices into restJob(whole job, *remnants).pieces.
    std::optional<RemnantPlan> remnants;

    /// Steel the optimal plan saves against this candidate's default plan.
    double saving() const { return defaultSteel - result.steelTotal; }
};

struct OptimalChoiceRequest {
    bool mixed = false; ///< one plan over all candidate lengths instead of one per candidate
    /// When every search must have ended (the plans found by then are kept, marked unproven).
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    /// Set by another thread: every search ends as at the deadline with the plan in hand.
    const std::atomic<bool>* cancel = nullptr;
    /// Told before each search: the candidate about to be solved (-1 for the mix) and the
    /// candidates finished so far.
    std::function<void(int next, const std::vector<OptimalCandidate>& done)> progress;
    /// Remnants the plans may cut first; the job and evaluation are then those of the pieces the
    /// default rule leaves over (offer->byDefault).
    const RemnantOffer* remnants = nullptr;
};

struct OptimalChoice {
    bool solved = true; ///< false when a search failed; `error` says why
    std::string error;
    /// Per-candidate choice: one entry per candidate of the default evaluation, in its order.
    std::vector<OptimalCandidate> candidates;
    int proposed = -1; ///< the usable candidate with the least steel (the longer on equal steel)
    /// Mixed choice: the plan over all candidate lengths. With a single candidate its bounds are
    /// given in steel (mm) as well, like those of a true mix.
    std::optional<optimal::CuttingStockResult> mixed;
    std::optional<RemnantPlan> mixedRemnants; ///< the remnants the mixed plan cuts, when offered
    bool cutShort = false; ///< the deadline ended a search before its plan was proven
    double defaultProposedSteel = 0; ///< steel of the default plan the default evaluation proposes

    /// The proposed plan: the mixed one, or that of the proposed candidate (nullptr when none).
    const optimal::CuttingStockResult* proposedPlan() const;
};

/// Solves the expanded job's candidates (those of `evaluation`, made by evaluateCandidates on it)
/// as `request` asks. The deadline is shared out evenly among the searches still to run. The job
/// is not changed; applyOptimalPlan makes a chosen plan the job's plan.
OptimalChoice chooseOptimalPlan(
    const AllocationJob& job, const CandidateEvaluation& evaluation, const OptimalChoiceRequest& request);

} // namespace varnholt
