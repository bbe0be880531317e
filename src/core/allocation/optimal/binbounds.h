// Lower bounds on the number of bars of one capacity that pieces need, cheap enough to check before
// any LP: Martello and Toth's L2, which counts the pieces too long to share a bar with each other
// and the room left beside them for the shorter ones.
#pragma once

#include <cstdint>
#include <vector>

namespace varnholt::optimal {

/// At least this many bars of `capacity` hold the pieces (`weight` and `demand` per type, every
/// weight at most the capacity).
std::int64_t martelloTothBound(
    const std::vector<std::int64_t>& weight, const std::vector<int>& demand, std::int64_t capacity);

} // namespace varnholt::optimal
