// Fast packing heuristics over the model: first-fit and best-fit decreasing, and the bar downsizing
// of mixed plans. They give the optimiser its first plan, and often already a provably optimal one.
#pragma once

#include "core/allocation/optimal/packingmodel.h"

#include <cstdint>
#include <vector>

namespace varnholt::optimal {

/// One bar of a plan in model terms: its stock length (index) and its piece types.
struct ModelBar {
    int stock = 0;
    std::vector<int> types;
    std::int64_t load = 0;
};

using ModelPlan = std::vector<ModelBar>;

/// First-fit decreasing on bars of one stock length. Every type with a demand must fit the bar.
ModelPlan firstFitDecreasing(const PackingModel& model, const std::vector<int>& demand, int stock);

/// Best-fit decreasing on bars of one stock length.
ModelPlan bestFitDecreasing(const PackingModel& model, const std::vector<int>& demand, int stock);

/// Gives every bar the cheapest stock length whose capacity holds its load and of which bars are
/// left (the fullest bars choose first). Returns false when some bar found none.
bool downsizeBars(const PackingModel& model, ModelPlan& plan);

/// Sum of the costs of the bars' stock lengths.
double planCost(const PackingModel& model, const ModelPlan& plan);

/// Best plan found by the heuristics for the stock lengths allowed by `allowed` (one flag per stock
/// length); pieces too long for a stock length go to bars of the longest one. Empty when no piece
/// can be planned on the allowed lengths. `firstFitOnly` leaves out the slower best fit.
ModelPlan heuristicPlan(const PackingModel& model, const std::vector<int>& demand,
    const std::vector<bool>& allowed, bool firstFitOnly = false);

} // namespace varnholt::optimal
