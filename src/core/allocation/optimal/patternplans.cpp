// Patterns and plans.
#include "core/allocation/optimal/patternplans.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace varnholt::optimal {

// Turns the columns of an LP solution into bars and plans whatever demand is left. The functions
// share a residual, the pieces still wanted per type, which is indexed like the model's weights.
// takeRoundedDown draws whole copies of the columns from it through takeFromResidual, and
// fillBarsByKnapsack can then pack the remainder. residualCostBound tells beforehand how little
// that remainder could cost.
PatternCounts countsOf(const ModelBar& bar)
{
    // The map sorts by type, so bars with the same pieces in another order give equal patterns, as
    // the master's duplicate check needs. Types 2, 0, 2 become (0,1), (2,2).
    std::map<int, int> counts;
    for (int t : bar.types) {
        ++counts[t];
    }
    return PatternCounts(counts.begin(), counts.end());
}

ModelBar takeFromResidual(const PackingModel& model, const Pattern& pattern, std::vector<int>& residual)
{
    ModelBar bar { pattern.stock, {}, 0 };
    for (const auto& [t, n] : pattern.counts) {
        const std::int64_t w = model.weight[static_cast<std::size_t>(t)];
        for (int i = 0; i < n; ++i) {
            int take = residual[static_cast<std::size_t>(t)] > 0 ? t : -1;
            for (std::size_t u = 0; take < 0 && u < residual.size(); ++u) {
                if (residual[u] > 0 && model.weight[u] <= w
                    && (take < 0 || model.weight[u] > model.weight[static_cast<std::size_t>(take)])) {
                    take = static_cast<int>(u);
                }
            }
            // A piece without a taker just leaves its room unused. The bar may come back empty,
            // which callers must check.
            if (take < 0) {
                continue;
            }
            --residual[static_cast<std::size_t>(take)];
            bar.types.push_back(take);
            bar.load += model.weight[static_cast<std::size_t>(take)];
        }
    }
    return bar;
}

void takeRoundedDown(const PackingModel& model, const std::vector<Pattern>& patterns,
    const std::vector<double>& x, double tolerance, std::vector<int>& residual, ModelPlan& plan)
{
    for (std::size_t c = 0; c < x.size(); ++c) {
        if (patterns[c].stock < 0) {
            continue;
        }
        // With a tolerance of 1e-6 a value of 2.9999995 gives 3 copies, while 2.4 gives 2.
        const int copies = static_cast<int>(std::floor(x[c] + tolerance));
        for (int k = 0; k < copies; ++k) {
            ModelBar bar = takeFromResidual(model, patterns[c], residual);
            if (bar.types.empty()) {
                // An empty bar took nothing, so the residual is unchanged and further copies would
                // be empty as well.
                break;
            }
            plan.push_back(std::move(bar));
        }
    }
}

bool nothingLeft(const std::vector<int>& residual)
{
    // Negative entries count as met, and an empty residual as nothing left.
    return std::all_of(residual.begin(), residual.end(), [](int d) { return d <= 0; });
}

double residualCostBound(
    const PackingModel& model, const std::vector<bool>& usable, const std::vector<int>& residual)
{
    double length = 0.0;
    for (std::size_t t = 0; t < residual.size(); ++t) {
        length += static_cast<double>(model.weight[t]) * std::max(residual[t], 0);
    }
    double perUnit = -1.0;
    int kinds = 0;
    std::size_t only = 0;
    for (std::size_t j = 0; j < model.capacity.size(); ++j) {
        if (usable[j] && model.capacity[j] > 0) {
            const double ratio = model.cost[j] / static_cast<double>(model.capacity[j]);
            perUnit = perUnit < 0 ? ratio : std::min(perUnit, ratio);
            only = j;
            ++kinds;
        }
    }
    if (kinds == 0) {
        // Without a usable kind there is no price to go by, and 0 is a bound on any cost.
        return 0.0;
    }
    if (kinds == 1) {
        // Whole bars, with a little slack for rounding in the division.
        const double bars = std::ceil(length / static_cast<double>(model.capacity[only]) - 1e-9);
        return std::max(bars, 0.0) * model.cost[only];
    }
    return length * perUnit;
}

// Works on its own copy of the residual. At least one kind must be usable, at a cost above 0, or
// no stock is chosen.
ModelPlan fillBarsByKnapsack(
    const PackingModel& model, const std::vector<bool>& usable, std::vector<int> residual, SubsetSum& table)
{
    std::int64_t maxCapacity = 0;
    for (std::size_t j = 0; j < model.capacity.size(); ++j) {
        if (usable[j]) {
            maxCapacity = std::max(maxCapacity, model.capacity[j]);
        }
    }
    ModelPlan plan;
    while (!nothingLeft(residual)) {
        // Fill the stock length that holds the most per mm of steel as full as the pieces allow.
        table.solve(model.weight, residual, maxCapacity);
        int stock = -1;
        double bestRatio = -1.0;
        for (std::size_t j = 0; j < model.capacity.size(); ++j) {
            if (usable[j]) {
                // The table is solved once for the largest capacity and read for each shorter one.
                // A fill of 5900 at cost 6000 (0.983) beats 7000 at cost 7500 (0.933); on a tie
                // the earlier kind stays.
                const double ratio = static_cast<double>(table.best(model.capacity[j])) / model.cost[j];
                if (ratio > bestRatio) {
                    bestRatio = ratio;
                    stock = static_cast<int>(j);
                }
            }
        }
        const PatternCounts counts
            = table.counts(table.best(model.capacity[static_cast<std::size_t>(stock)]));
        ModelBar bar { stock, {}, 0 };
        for (const auto& [t, n] : counts) {
            // Never takes more than is left, so the residual cannot fall below 0.
            const int take = std::min(n, residual[static_cast<std::size_t>(t)]);
            residual[static_cast<std::size_t>(t)] -= take;
            bar.types.insert(bar.types.end(), static_cast<std::size_t>(take), t);
            bar.load += model.weight[static_cast<std::size_t>(t)] * take;
        }
        if (bar.types.empty()) {
            // Only weightless pieces are left: they fit any bar.
            for (std::size_t t = 0; t < residual.size(); ++t) {
                bar.types.insert(
                    bar.types.end(), static_cast<std::size_t>(std::max(residual[t], 0)), static_cast<int>(t));
                // Clearing the residual ends the loop, which would otherwise meet the same empty
                // fill again.
                residual[t] = 0;
            }
        }
        plan.push_back(std::move(bar));
    }
    return plan;
}

} // namespace varnholt::optimal
