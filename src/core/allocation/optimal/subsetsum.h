// The loads that pieces can make up exactly, as bit sets over the capacity: what fills a bar as
// full as the pieces allow, 64 loads to a machine word.
#pragma once

#include "core/allocation/optimal/boundedknapsack.h"

#include <cstdint>
#include <vector>

namespace varnholt::optimal {

class SubsetSum {
public:
    /// The loads up to `maxCapacity` made of at most `bound[t]` pieces of `weight[t]` (weightless
    /// types and those of no bound are left out).
    void solve(
        const std::vector<std::int64_t>& weight, const std::vector<int>& bound, std::int64_t maxCapacity);

    /// The largest load within `capacity` (0 when no piece fits).
    std::int64_t best(std::int64_t capacity) const;

    /// The pieces of a load that solve() found (empty for 0).
    PatternCounts counts(std::int64_t load) const;

private:
    struct Item {
        int type;
        int count;
        std::int64_t weight;
    };

    std::vector<Item> m_items;
    std::vector<std::uint64_t> m_reach; // every load made up so far
    std::vector<std::uint64_t> m_first; // per item, the loads it made up first
    std::size_t m_words = 0;
    std::int64_t m_capacity = 0;
};

} // namespace varnholt::optimal
