// Patterns and plans.
#include "core/allocation/optimal/patternplans.h"

#include <algorithm>
#include <map>

namespace varnholt::optimal {

PatternCounts countsOf(const ModelBar& bar)
{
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

bool nothingLeft(const std::vector<int>& residual)
{
    return std::all_of(residual.begin(), residual.end(), [](int d) { return d <= 0; });
}

ModelPlan fillBarsByKnapsack(const PackingModel& model, const std::vector<bool>& usable,
    std::vector<int> residual, BoundedKnapsack& table)
{
    std::int64_t maxCapacity = 0;
    for (std::size_t j = 0; j < model.capacity.size(); ++j) {
        if (usable[j]) {
            maxCapacity = std::max(maxCapacity, model.capacity[j]);
        }
    }
    std::vector<double> value(model.weight.size());
    for (std::size_t t = 0; t < value.size(); ++t) {
        value[t] = static_cast<double>(model.weight[t]);
    }
    ModelPlan plan;
    while (!nothingLeft(residual)) {
        // Fill the stock length that holds the most per mm of steel as full as the pieces allow.
        table.solve(model.weight, value, residual, maxCapacity);
        int stock = -1;
        double bestRatio = -1.0;
        for (std::size_t j = 0; j < model.capacity.size(); ++j) {
            if (usable[j]) {
                const double ratio = table.best(model.capacity[j]) / model.cost[j];
                if (ratio > bestRatio) {
                    bestRatio = ratio;
                    stock = static_cast<int>(j);
                }
            }
        }
        std::vector<BoundedKnapsack::Found> found
            = table.patterns(model.capacity[static_cast<std::size_t>(stock)], 0.0, 1);
        ModelBar bar { stock, {}, 0 };
        if (!found.empty()) {
            for (const auto& [t, n] : found.front().counts) {
                const int take = std::min(n, residual[static_cast<std::size_t>(t)]);
                residual[static_cast<std::size_t>(t)] -= take;
                bar.types.insert(bar.types.end(), static_cast<std::size_t>(take), t);
                bar.load += model.weight[static_cast<std::size_t>(t)] * take;
            }
        }
        if (bar.types.empty()) {
            // Only weightless pieces are left: they fit any bar.
            for (std::size_t t = 0; t < residual.size(); ++t) {
                bar.types.insert(
                    bar.types.end(), static_cast<std::size_t>(std::max(residual[t], 0)), static_cast<int>(t));
                residual[t] = 0;
            }
        }
        plan.push_back(std::move(bar));
    }
    return plan;
}

} // namespace varnholt::optimal
