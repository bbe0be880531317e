// The elementary operations on the plan of an allocation job.
#include "core/allocation/allocationjob.h"

#include <algorithm>

namespace varnholt {

int candidateCount(const AllocationJob& job)
{
    // The bound is tested first, so with all 14 slots filled the loop ends without reading past
    // the array. Slots { 12000, 0, 9000 } count as 1.
    int count = 0;
    while (count < kCandidateSlots && job.candidates[static_cast<std::size_t>(count)] > 0)
        ++count;
    return count;
}

double requiredLength(const AllocationJob& job)
{
    const double n = static_cast<double>(job.pieces.size());
    // The head trim costs a cut of its own. Three pieces totalling 6000 with kerf 2 and trims of
    // 10 need 6 + 6000 + 12 + 10 = 6028 mm.
    const double head = job.headTrim > 0 ? job.headTrim + job.kerf : 0.0;
    return n * job.kerf + pieceTotal(job) + head + job.tailTrim;
}

double pieceTotal(const AllocationJob& job)
{
    double sum = 0;
    for (const Piece& piece : job.pieces)
        sum += piece.length;
    return sum;
}

void resetPlan(AllocationJob& job)
{
    for (Piece& piece : job.pieces) {
        piece.placed = 0;
        piece.barNumber = 0;
        piece.position = 0;
        piece.sequence = 0;
        piece.freeX = 0;
        piece.freeY = 0;
    }
    job.bars.clear();
    // clear() alone keeps the capacity; this asks for the memory to be given back as well.
    job.bars.shrink_to_fit();
    job.barCount = 0;
}

std::int64_t barIndex(const AllocationJob& job, std::int64_t number)
{
    const auto size = static_cast<std::int64_t>(job.bars.size());
    // In a plan bars[i] has the number size - i; look there first, then search.
    std::int64_t guess = size - number;
    if (guess >= 0 && guess < size && job.bars[static_cast<std::size_t>(guess)].number == number)
        return guess;
    for (std::int64_t i = 0; i < size; ++i) {
        if (job.bars[static_cast<std::size_t>(i)].number == number)
            return i;
    }
    return -1;
}

StockBar* findBar(AllocationJob& job, std::int64_t number)
{
    std::int64_t index = barIndex(job, number);
    return index < 0 ? nullptr : &job.bars[static_cast<std::size_t>(index)];
}

const StockBar* findBar(const AllocationJob& job, std::int64_t number)
{
    std::int64_t index = barIndex(job, number);
    return index < 0 ? nullptr : &job.bars[static_cast<std::size_t>(index)];
}

std::vector<std::vector<std::size_t>> piecesByBar(const AllocationJob& job)
{
    // Sized by the highest number rather than barCount, so a gap in the numbering just leaves an
    // empty entry.
    std::int64_t highest = 0;
    for (const StockBar& bar : job.bars)
        highest = std::max(highest, bar.number);
    std::vector<std::vector<std::size_t>> slots(static_cast<std::size_t>(highest));
    for (std::size_t i = 0; i < job.pieces.size(); ++i) {
        const Piece& piece = job.pieces[i];
        if (piece.placed && piece.barNumber >= 1 && piece.barNumber <= highest)
            slots[static_cast<std::size_t>(piece.barNumber - 1)].push_back(i);
    }
    // Pieces were collected in list order; this puts them in slot order.
    for (auto& bar : slots) {
        std::stable_sort(bar.begin(), bar.end(),
            [&job](std::size_t a, std::size_t b) { return job.pieces[a].position < job.pieces[b].position; });
    }
    return slots;
}

StockBar& appendBar(AllocationJob& job, double length)
{
    std::int64_t newest = 0;
    for (const StockBar& bar : job.bars)
        newest = std::max(newest, bar.number);
    StockBar bar;
    bar.number = newest + 1;
    bar.length = length;
    // Inserting at the front shifts every bar, so pointers and references from earlier findBar()
    // or appendBar() calls must not be used afterwards.
    job.bars.insert(job.bars.begin(), bar);
    job.barCount = static_cast<std::int64_t>(job.bars.size());
    return job.bars.front();
}

void placePiece(AllocationJob& job, StockBar& bar, Piece& piece)
{
    const double p = piece.length;
    piece.placed = 1;
    piece.barNumber = bar.number;
    piece.position = bar.count;
    if (bar.count == 0)
        bar.used = job.headTrim > 0 ? job.headTrim + job.kerf : 0.0;
    // The comparison is exact. On a 12000 mm bar with no trims and kerf 2, a 6000 piece makes used
    // 6002; a 5998 piece then fills the bar and used becomes 12000, not 12002.
    if (job.tailTrim == 0 && bar.length == p + bar.used)
        bar.used = p + bar.used;
    else
        bar.used = p + job.kerf + bar.used;
    ++bar.count;
}

} // namespace varnholt
