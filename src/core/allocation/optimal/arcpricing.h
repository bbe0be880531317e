// Pricing of cutting patterns inside the branch-and-price tree: a longest path through the arc-flow
// graph of one stock kind. A pattern is read with its pieces in model order (longest first), each
// piece an arc from the position where it starts; the tree branches on the flow of such arcs, and
// the duals of those branching rows become values on the arcs. A dynamic programme over the exact
// load of a pattern (one pass per item of a binary splitting of the bounds, each keeping one bit
// per position for the way back) keeps the pricing exact and its memory small.
#pragma once

#include "core/allocation/optimal/boundedknapsack.h"

#include <cstdint>
#include <map>
#include <vector>

namespace varnholt::optimal {

/// One arc of the arc-flow graph: a piece of `type` cut from `position` (model units) on a bar of
/// stock kind `stock`.
struct PatternArc {
    int stock = 0;
    int type = 0;
    std::int64_t position = 0;
    auto operator<=>(const PatternArc&) const = default;
};

/// The arcs of a pattern of stock kind `stock`: its pieces in ascending type order, each from the
/// position where the previous ones end.
std::vector<PatternArc> arcsOf(
    int stock, const PatternCounts& counts, const std::vector<std::int64_t>& weight);

class ArcPricing {
public:
    struct Found {
        double value = 0.0; ///< sum of the piece values and the arc values of the pattern
        PatternCounts counts;
    };

    /// Best patterns of one stock kind within `capacity`: piece values `value` (types of no value are
    /// left out only when neither arcs nor a least load can make them count), at most `bound`
    /// pieces of each type,
    /// plus `arcValue` for each arc of the pattern (arcs of this stock kind only). Returns up to
    /// `limit` patterns of distinct lengths of at least `minLoad` whose value exceeds `threshold`,
    /// best first.
    std::vector<Found> price(int stock, std::int64_t capacity, std::int64_t minLoad,
        const std::vector<std::int64_t>& weight, const std::vector<double>& value,
        const std::vector<int>& bound, const std::map<PatternArc, double>& arcValue, double threshold,
        int limit);

private:
    struct Item {
        int type;
        int count; ///< copies of the type that the item stands for
    };
    std::vector<Item> m_items;
    std::vector<double> m_table; // per position: best value of a pattern ending there
    std::vector<double> m_gain; // per position: the value of the item in hand ending there
    std::vector<std::uint64_t> m_taken; // per item, one bit per position: the item ends there
};

} // namespace varnholt::optimal
