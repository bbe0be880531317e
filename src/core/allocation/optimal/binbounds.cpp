// The L2 bound.
#include "core/allocation/optimal/binbounds.h"

#include <algorithm>
#include <set>

namespace varnholt::optimal {

std::int64_t martelloTothBound(
    const std::vector<std::int64_t>& weight, const std::vector<int>& demand, std::int64_t capacity)
{
    if (capacity <= 0) {
        return 0;
    }
    // For a threshold k (0 <= k <= capacity / 2): pieces longer than capacity - k each need a bar
    // of their own, as do those longer than half a bar; the pieces of at least k fit only into the
    // room the half-bar pieces leave, and what does not fits needs further bars.
    std::set<std::int64_t> thresholds { 0 };
    for (std::size_t t = 0; t < weight.size(); ++t) {
        if (demand[t] > 0 && weight[t] <= capacity / 2) {
            thresholds.insert(weight[t]);
        }
    }
    std::int64_t best = 0;
    for (std::int64_t k : thresholds) {
        std::int64_t alone = 0, half = 0, halfLoad = 0, small = 0;
        for (std::size_t t = 0; t < weight.size(); ++t) {
            const std::int64_t n = std::max(demand[t], 0);
            const std::int64_t w = weight[t];
            if (w > capacity - k) {
                alone += n;
            } else if (2 * w > capacity) {
                half += n;
                halfLoad += n * w;
            } else if (w >= k) {
                small += n * w;
            }
        }
        const std::int64_t room = half * capacity - halfLoad;
        const std::int64_t over = small - room;
        const std::int64_t extra = over > 0 ? (over + capacity - 1) / capacity : 0;
        best = std::max(best, alone + half + extra);
    }
    return best;
}

} // namespace varnholt::optimal
