// One stock bar of a plan.
#pragma once

#include "core/common/heapbalance.h"

#include <cstdint>

namespace varnholt {

struct StockBar : HeapCounted<StockBar> {
    std::int64_t number = 0; ///< 1-based; a new bar takes the newest number + 1
    std::int64_t count = 0; ///< pieces on the bar
    double length = 0; ///< mm, the stock length
    double used = 0; ///< mm consumed: head trim with its kerf, each piece with its kerf

    /// length - used; may be negative by less than one kerf after a piece that filled the bar.
    double room() const { return length - used; }
};

} // namespace varnholt
