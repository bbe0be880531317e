// Pricing of cutting patterns: a bounded knapsack over whole model units, solved by dynamic
// programming over the capacity. One table serves every stock length up to the largest capacity.
// The table holds the values in fixed point (32-bit whole numbers, eight cells to a vector
// instruction, a table that stays in the core's cache): the patterns it gives are worth their exact
// value, and the best one misses the optimum by at most a few units of the last place, which
// upperBound() accounts for.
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

    /// Value of the best pattern the table holds within `capacity` (at most the capacity given to
    /// solve()); no pattern is worth more than upperBound(), a hair above.
    double best(std::int64_t capacity) const;
    /// No pattern within `capacity` is worth more than this.
    double upperBound(std::int64_t capacity) const;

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
    double valueOf(const PatternCounts& counts) const;

    std::vector<Item> m_items;
    std::vector<double> m_typeValue; // per type, as given to solve()
    std::vector<std::int64_t> m_weight; // per type, as given to solve()
    std::vector<std::int32_t> m_table; // best value per capacity after all items, in units of 1/m_scale
    double m_scale = 1.0;
    double m_slack = 0.0; // most the fixed-point table may fall short of a pattern's value
    std::vector<std::uint64_t> m_taken; // per item, one bit per capacity
    std::size_t m_words = 0; // words of m_taken per item
    double m_freeValue = 0.0; // value of weightless items, always taken
    PatternCounts m_freeCounts;
    std::int64_t m_capacity = 0;
};

/// The best value within each capacity 0..`maxCapacity` of items of the given weights, values and
/// bounds, in double precision (no fixed-point slack): slower than the table of BoundedKnapsack,
/// for a bound that must be exact to the last digits. Types of a value of 0 or less are left out.
std::vector<double> exactKnapsackValues(const std::vector<std::int64_t>& weight,
    const std::vector<double>& value, const std::vector<int>& bound, std::int64_t maxCapacity);

} // namespace varnholt::optimal
