// Limited kinds filled first.
#include "core/allocation/optimal/supplyfill.h"

#include "core/allocation/optimal/patternplans.h"

#include <algorithm>

namespace varnholt::optimal {

ModelPlan fillBarsInTurn(
    const PackingModel& model, std::vector<int>& residual, const std::vector<int>& bars, SubsetSum& table)
{
    ModelPlan plan;
    for (int stock : bars) {
        if (nothingLeft(residual)) {
            break;
        }
        const std::int64_t capacity = model.capacity[static_cast<std::size_t>(stock)];
        if (capacity <= 0) {
            continue;
        }
        table.solve(model.weight, residual, capacity);
        const std::int64_t load = table.best(capacity);
        if (load <= 0) {
            continue;
        }
        ModelBar bar { stock, {}, 0 };
        for (const auto& [t, n] : table.counts(load)) {
            const int take = std::min(n, residual[static_cast<std::size_t>(t)]);
            residual[static_cast<std::size_t>(t)] -= take;
            bar.types.insert(bar.types.end(), static_cast<std::size_t>(take), t);
            bar.load += model.weight[static_cast<std::size_t>(t)] * take;
        }
        plan.push_back(std::move(bar));
    }
    return plan;
}

namespace {

ModelPlan fillInOrder(const PackingModel& model, const std::vector<bool>& usable, std::vector<int> residual,
    const std::vector<int>& bars, SubsetSum& table)
{
    ModelPlan plan = fillBarsInTurn(model, residual, bars, table);
    if (!nothingLeft(residual)) {
        std::vector<bool> unlimited(usable.size(), false);
        for (std::size_t j = 0; j < usable.size(); ++j) {
            unlimited[j] = usable[j] && supplyOf(model, static_cast<int>(j)) < 0;
        }
        ModelPlan rest = heuristicPlan(model, residual, unlimited);
        if (rest.empty()) {
            return {};
        }
        plan.insert(plan.end(), rest.begin(), rest.end());
    }
    return plan;
}

} // namespace

ModelPlan fillLimitedFirst(const PackingModel& model, const std::vector<bool>& usable,
    const std::vector<int>& residual, const ModelPlan& taken, SubsetSum& table)
{
    std::vector<int> left(model.capacity.size(), 0);
    for (std::size_t j = 0; j < left.size(); ++j) {
        left[j] = usable[j] ? std::max(supplyOf(model, static_cast<int>(j)), 0) : 0;
    }
    for (const ModelBar& bar : taken) {
        int& n = left[static_cast<std::size_t>(bar.stock)];
        n = std::max(n - 1, 0);
    }
    std::vector<int> bars; // one entry per limited bar left, largest first
    for (std::size_t j = 0; j < left.size(); ++j) {
        if (model.capacity[j] > 0) {
            bars.insert(bars.end(), static_cast<std::size_t>(left[j]), static_cast<int>(j));
        }
    }
    std::stable_sort(bars.begin(), bars.end(), [&](int a, int b) {
        return model.capacity[static_cast<std::size_t>(a)] > model.capacity[static_cast<std::size_t>(b)];
    });
    ModelPlan best = fillInOrder(model, usable, residual, bars, table);
    std::reverse(bars.begin(), bars.end());
    ModelPlan other = fillInOrder(model, usable, residual, bars, table);
    if (best.empty() || (!other.empty() && planCost(model, other) < planCost(model, best))) {
        best = std::move(other);
    }
    return best;
}

} // namespace varnholt::optimal
