// Between patterns and plans: the counts of a bar, and a pattern's pieces taken off what is still
// wanted.
#pragma once

#include "core/allocation/optimal/packingheuristics.h"
#include "core/allocation/optimal/patternmaster.h"
#include "core/allocation/optimal/subsetsum.h"

#include <vector>

namespace varnholt::optimal {

/// The (type, count) pairs of a bar's pieces.
PatternCounts countsOf(const ModelBar& bar);

/// The pieces of a pattern taken off the residual demand. A piece no longer wanted gives way to the
/// longest wanted piece that is not longer (the exchange columns of the master price exactly this),
/// so the bar still fits; pieces with nothing left to stand in for are dropped.
ModelBar takeFromResidual(const PackingModel& model, const Pattern& pattern, std::vector<int>& residual);

/// The LP's columns rounded down (within `tolerance` of the next whole number counts as whole),
/// each copy taken off the residual and appended to the plan; a copy that finds nothing left
/// ends its column.
void takeRoundedDown(const PackingModel& model, const std::vector<Pattern>& patterns,
    const std::vector<double>& x, double tolerance, std::vector<int>& residual, ModelPlan& plan);

/// Plans the residual bar by bar, each bar of the stock kind that holds the most per mm of steel
/// and filled by a knapsack as full as the pieces allow (one knapsack per bar: for small remainders).
ModelPlan fillBarsByKnapsack(
    const PackingModel& model, const std::vector<bool>& usable, std::vector<int> residual, SubsetSum& table);

/// A lower bound on the cost of any bars that hold the residual: its length at the least cost per
/// unit of capacity, in whole bars when only one stock kind is usable.
double residualCostBound(
    const PackingModel& model, const std::vector<bool>& usable, const std::vector<int>& residual);

/// Whether no piece is wanted any more.
bool nothingLeft(const std::vector<int>& residual);

} // namespace varnholt::optimal
