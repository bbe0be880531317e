// The two plan edits of the manual editor.
#pragma once

#include "core/allocation/allocationjob.h"

#include <cstdint>

namespace varnholt {

/// Takes a placed piece off `bar`: the piece is unplaced (barNumber 0, position 0), the bar's count
/// falls by 1 and its used by kerf + length, and the pieces behind it move down one slot.
/// A piece that is not placed is left alone.
void removePiece(AllocationJob& job, StockBar& bar, Piece& piece);

/// Puts `piece` on `bar` at `slot` (clamped to 0 .. count): the pieces from that slot on move up
/// one, the piece is placed there (freeX = freeY = 0), the bar's count grows by 1 and its used by
/// length + kerf. The caller has tested the fit.
void insertPiece(AllocationJob& job, StockBar& bar, Piece& piece, std::int64_t slot);

} // namespace varnholt
