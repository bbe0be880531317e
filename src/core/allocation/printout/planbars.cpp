// Plan figures shared by the result view and the cutting instructions.
#include "core/allocation/printout/planbars.h"

#include "core/allocation/allocationjob.h"
#include "core/text/textops.h"

#include <algorithm>

namespace varnholt {

// Copies an allocation job into a plain picture of its bars, their pieces and the pieces not
// placed, and derives figures from it: lengths, the kerf after a piece and the usage line.
// planBars fills the picture but leaves its remnants empty; the other functions only read it.
// Lengths are compared exactly, without a tolerance, so they have to be carried over unchanged.
double PlanBars::chosenLength() const
{
    if (selected < 0 || selected >= static_cast<int>(candidates.size()))
        return 0;
    return candidates[static_cast<std::size_t>(selected)];
}

double PlanBars::longestLength() const
{
    // Candidates run longest first, so the first stands for them all.
    double longest = candidates[0];
    for (const PlanBar& bar : bars)
        longest = std::max(longest, bar.length);
    for (const PlanBar& bar : remnants)
        longest = std::max(longest, bar.length);
    return longest;
}

PlanBars planBars(const AllocationJob& job)
{
    PlanBars plan;
    plan.candidates = job.candidates;
    plan.selected = job.selected;
    plan.kerf = job.kerf;
    plan.headTrim = job.headTrim;
    plan.tailTrim = job.tailTrim;
    const std::vector<std::vector<std::size_t>> slots = piecesByBar(job);
    for (std::size_t index = 0; index < slots.size(); ++index) {
        // Slots count from 0 and bar numbers from 1, so slot 0 belongs to bar 1; a number without
        // a bar adds nothing.
        const StockBar* source = findBar(job, static_cast<std::int64_t>(index + 1));
        if (!source)
            continue;
        PlanBar bar;
        bar.number = static_cast<int>(source->number);
        bar.length = source->length;
        bar.used = source->used;
        for (std::size_t pieceIndex : slots[index]) {
            const Piece& piece = job.pieces[pieceIndex];
            bar.pieces.push_back({ piece.mark, piece.length, static_cast<int>(piece.sequence) });
        }
        plan.bars.push_back(std::move(bar));
    }
    for (const Piece& piece : job.pieces) {
        if (!piece.placed)
            plan.freePieces.push_back({ piece.mark, piece.length, static_cast<int>(piece.sequence) });
    }
    return plan;
}

double kerfAfterPiece(const PlanBars& plan, const PlanBar& bar, std::size_t slot)
{
    if (!bar.remnant.empty())
        return plan.kerf;
    const bool last = slot + 1 == bar.pieces.size();
    // Without tail trim, the last piece of a 6000 mm bar used to 6000 mm gets 0; used to 5999 mm,
    // it still gets the whole kerf.
    if (plan.tailTrim == 0 && last && bar.used == bar.length)
        return 0;
    return plan.kerf;
}

int barsOfLength(const PlanBars& plan, double length)
{
    int count = 0;
    for (const PlanBar& bar : plan.bars) {
        if (bar.length == length)
            ++count;
    }
    return count;
}

std::u16string usageText(const PlanBars& plan)
{
    std::u16string text;
    for (double length : plan.candidates) {
        // Unfilled candidate slots hold 0. Bars whose length matches no candidate do not appear in
        // the text.
        if (length <= 0)
            continue;
        const int count = barsOfLength(plan, length);
        if (count > 0)
            text += formatString(u"%.1lfm %d本  ", length / 1000.0, count);
    }
    return text;
}

} // namespace varnholt
