// The two plan edits of the manual editor.
#include "core/allocation/planedits.h"

#include <algorithm>

namespace varnholt {

namespace {

/// The pieces of `bar` indexed by slot (null where a slot is empty).
std::vector<Piece*> slotsOf(AllocationJob& job, const StockBar& bar)
{
    std::vector<Piece*> slots(static_cast<std::size_t>(std::max<std::int64_t>(bar.count, 0) + 1), nullptr);
    for (Piece& piece : job.pieces) {
        if (!piece.placed || piece.barNumber != bar.number || piece.position < 0)
            continue;
        auto slot = static_cast<std::size_t>(piece.position);
        if (slot >= slots.size())
            slots.resize(slot + 1, nullptr);
        slots[slot] = &piece;
    }
    return slots;
}

} // namespace

void removePiece(AllocationJob& job, StockBar& bar, Piece& piece)
{
    if (!piece.placed || piece.barNumber != bar.number)
        return;
    const auto slot = static_cast<std::size_t>(std::max<std::int64_t>(piece.position, 0));
    piece.placed = 0;
    piece.barNumber = 0;
    piece.position = 0;
    bar.count -= 1;
    bar.used -= job.kerf + piece.length;

    std::vector<Piece*> slots = slotsOf(job, bar);
    for (std::size_t next = slot + 1; next < slots.size() && slots[next]; ++next)
        slots[next]->position = static_cast<std::int64_t>(next) - 1;
}

void insertPiece(AllocationJob& job, StockBar& bar, Piece& piece, std::int64_t slot)
{
    if (piece.placed)
        return;
    slot = std::clamp<std::int64_t>(slot, 0, std::max<std::int64_t>(bar.count, 0));
    for (Piece& other : job.pieces) {
        if (other.placed && other.barNumber == bar.number && other.position >= slot)
            ++other.position;
    }
    // A bar without pieces is charged its head trim first, as the placement does; otherwise a
    // piece put on a newly added bar would hide the head trim from the room.
    if (bar.count == 0)
        bar.used = job.headTrim > 0 ? job.headTrim + job.kerf : 0.0;
    piece.placed = 1;
    piece.barNumber = bar.number;
    piece.position = slot;
    piece.freeX = 0;
    piece.freeY = 0;
    bar.count += 1;
    bar.used += piece.length + job.kerf;
}

} // namespace varnholt
