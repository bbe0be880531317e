// Pricing of cutting patterns: a bounded knapsack over whole model units, solved by dynamic
// programming over the capacity. One table serves every stock length up to the largest capacity.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace varnholt::optimal {

/// Pieces of a pattern: (type, count) pairs with count > 0, by ascending type.
using PatternCounts = std::vector<std::pair<int, int>>;

class BoundedKnapsack {
public:
    struct Found {
        double value = 0.0;
        PatternCounts counts;
    };

    /// Fills the table for items of the given weights, values and bounds (types with a value of 0
    /// or less, or a bound of 0, are left out) up to `maxCapacity`.
    void solve(const std::vector<std::int64_t>& weight, const std::vector<double>& value,
        const std::vector<int>& bound, std::int64_t maxCapacity);

    /// Best value within `capacity` (at most the capacity given to solve()).
    double best(std::int64_t capacity) const;

    /// Up to `limit` distinct patterns within `capacity` whose value exceeds `threshold`, best first.
    std::vector<Found> patterns(std::int64_t capacity, double threshold, int limit) const;

private:
    struct Item {
        int type;
        int count;
        std::int64_t weight;
        double value;
    };
    PatternCounts rebuild(std::int64_t capacity) const;

    std::vector<Item> m_items;
    std::vector<double> m_table; // best value per capacity after all items
    std::vector<std::uint64_t> m_taken; // per item, one bit per capacity
    std::size_t m_words = 0; // words of m_taken per item
    double m_freeValue = 0.0; // value of weightless items, always taken
    PatternCounts m_freeCounts;
    std::int64_t m_capacity = 0;
};

} // namespace varnholt::optimal
