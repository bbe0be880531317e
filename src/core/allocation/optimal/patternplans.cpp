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

} // namespace varnholt::optimal
