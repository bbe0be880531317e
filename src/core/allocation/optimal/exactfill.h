// Exact fill: packs pieces into a given number of bars of one stock kind, so that the bars together
// leave no more room unused than that many bars must. When the number is the lower bound and the
// bound leaves little or no room (every bar full, as in plans of triplets), the greedy heuristics
// and the LP's rounding rarely hit such a plan by chance; a depth-first search over the bars, each
// opened with the longest piece left and completed as full as the room allowed, finds it quickly.
#pragma once

#include "core/allocation/optimal/packingheuristics.h"
#include "core/allocation/optimal/packingmodel.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace varnholt::optimal {

struct ExactFillResult {
    std::optional<ModelPlan> plan; ///< the pieces in at most the bars asked for, when found
    bool complete = false; ///< the search ran to its end: without a plan, none exists
    std::int64_t steps = 0; ///< steps taken
};

using FillClock = std::chrono::steady_clock;

/// Values of the piece types against a bar's cost of 1 (the duals of an LP), and how much the
/// bars' reduced costs (1 less their pieces' values) may add up to in all: only bars that an LP
/// of value near the bound prices well are tried.
struct FillPrices {
    std::vector<double> value;
    double budget = 0.0;
};

/// Packs `pieces` (per type) into at most `bars` bars of stock kind `stock`, trying at most
/// `nodeLimit` steps and not past `deadline`.
ExactFillResult fillExactly(const PackingModel& model, int stock, const std::vector<int>& pieces, int bars,
    std::int64_t nodeLimit, FillClock::time_point deadline = FillClock::time_point::max(),
    const FillPrices* prices = nullptr);

/// Completes the bars `fixed` (of stock kind `stock`, holding all pieces wanted but `residual`) to
/// a plan of at most `bars` bars. Fixed bars that leave more room unused than such a plan can
/// afford go back to the residual, fullest kept first.
ExactFillResult completeExactly(const PackingModel& model, int stock, ModelPlan fixed,
    std::vector<int> residual, int bars, std::int64_t nodeLimit,
    FillClock::time_point deadline = FillClock::time_point::max(), const FillPrices* prices = nullptr);

} // namespace varnholt::optimal
