// Reduced-cost fixing on the arcs of the arc-flow graph. With z the value of an optimal LP over
// every pattern and π its duals, a plan costs at least z plus the reduced costs of its bars; a plan
// better than the incumbent therefore uses no pattern whose reduced cost exceeds the gap between
// the incumbent less one bar and z, and no arc that only such patterns hold. The pricing of the
// tree then leaves those arcs out, which tightens every node's LP without a row in the master.
#pragma once

#include "core/allocation/optimal/arcpricing.h"

#include <cstdint>
#include <vector>

namespace varnholt::optimal {

/// The arcs of stock kind `stock` (bars of `capacity`, cost `cost` in the LP's units) that every
/// pattern holding them prices above `gap`: reduced cost = cost less the values `value` of its
/// pieces, at most `bound` pieces of each type. Arcs that no pattern holds are not listed. Empty
/// when the graph is too large to tabulate.
std::vector<PatternArc> arcsAboveGap(int stock, std::int64_t capacity,
    const std::vector<std::int64_t>& weight, const std::vector<double>& value, const std::vector<int>& bound,
    double cost, double gap);

} // namespace varnholt::optimal
