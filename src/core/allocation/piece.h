// One physical member to be cut; a member row of quantity q gives q pieces.
#pragma once

#include "core/common/heapbalance.h"

#include <cstdint>
#include <string>

namespace varnholt {

/// Longest mark a piece keeps (units).
inline constexpr std::size_t kPieceMarkLength = 10;

struct Piece : HeapCounted<Piece> {
    double length = 0; ///< mm
    int placed = 0; ///< 1 while the piece lies on a bar
    std::int64_t barNumber = 0; ///< number of its bar, 0 when not placed
    std::int64_t position = 0; ///< 0-based slot on its bar, counted from the head
    std::u16string mark; ///< at most kPieceMarkLength units
    std::int64_t sequence = 0; ///< 1-based visiting order of the last successful placement pass
    double freeX = 0; ///< mm; where the manual editor shows a piece that lies on no bar
    double freeY = 0;
};

} // namespace varnholt
