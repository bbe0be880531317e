// The remnants of a stock file offered to an allocation.
#include "core/inventory/remnantsupply.h"

#include "core/text/textops.h"

namespace varnholt {

// Carries stock pieces into an allocation and its cuts back out. Pieces become remnants with a
// start, supplyRooms shortens them to what the planner may fill, and the planned cuts are then
// turned into text lines, bars for printing and usage rows. A cut names its remnant by number and
// its parts by index into the job's pieces, so the job and supply that were planned with must also
// be passed to the later steps. Lengths are in millimetres throughout.
std::vector<StockedRemnant> stockedRemnants(
    const AllocationJob& job, const std::vector<RemainingPiece>& pieces)
{
    std::vector<StockedRemnant> remnants;
    for (const RemainingPiece& piece : pieces) {
        // A piece not cut yet still has its whole length; the first cut trims its head.
        const double start = piece.remainingMm == piece.lengthMm ? job.headTrim + job.kerf : 0.0;
        remnants.push_back({ { piece.managementNumber, piece.lengthMm, piece.remainingMm }, start });
    }
    return remnants;
}

std::vector<Remnant> supplyRooms(const AllocationJob& job, const RemnantSupply& supply)
{
    // A room that already holds the trims: the start, the tail trim and the kerf behind the last
    // part come off, so that a part ending at the very end still fits.
    std::vector<Remnant> remnants;
    for (const StockedRemnant& stocked : supply.remnants) {
        Remnant remnant = stocked.remnant;
        // With 6000 remaining, a start of 13, a tail trim of 20 and a kerf of 3, the room is 6000
        // - 36 = 5964. A short remnant can fall below zero and is still passed on, so the rooms
        // stay in supply order.
        remnant.remaining -= stocked.start + job.tailTrim + job.kerf;
        remnants.push_back(std::move(remnant));
    }
    return remnants;
}

RemnantPlan planSupply(const AllocationJob& job, const RemnantSupply& supply)
{
    return planRemnantRooms(job, supplyRooms(job, supply));
}

const StockedRemnant& stockedRemnant(const RemnantSupply& supply, const RemnantCut& cut)
{
    // The number is the only key, so the first remnant wins if two share it. The supply must hold
    // at least one remnant.
    for (const StockedRemnant& remnant : supply.remnants) {
        if (remnant.remnant.number == cut.remnant.number)
            return remnant;
    }
    return supply.remnants.front(); // every cut is of a remnant of the supply
}

double takenBy(const AllocationJob& job, const RemnantSupply& supply, const RemnantCut& cut)
{
    // Every part costs a kerf, the last one included: a start of 13 and parts of 1000 and 2000
    // with a kerf of 3 take 13 + 1003 + 2003 = 3019. The tail trim is not counted, as it stays on
    // the piece.
    double taken = stockedRemnant(supply, cut).start;
    for (std::size_t index : cut.pieces)
        taken += job.pieces[index].length + job.kerf;
    return taken;
}

std::u16string remnantCutLine(const AllocationJob& job, const RemnantSupply& supply, const RemnantCut& cut)
{
    // Read from the supply and not from the cut, because planning works on rooms with the trims
    // already off while this line shows the stock file's lengths.
    const Remnant& remnant = stockedRemnant(supply, cut).remnant;
    std::u16string line = formatString(
        u"端材 %s %.1lfm 残り長 %.0lf", remnant.number, remnant.length / 1000, remnant.remaining);
    for (std::size_t index : cut.pieces) {
        const Piece& piece = job.pieces[index];
        line += formatString(u"  %s %.1lf", piece.mark, piece.length);
    }
    // In the same example, a remnant with 6000 remaining is left with 2981.
    line += formatString(u"  残り %.0lf", remnant.remaining - takenBy(job, supply, cut));
    return line;
}

std::vector<PlanBar> remnantPlanBars(
    const AllocationJob& job, const RemnantSupply& supply, const RemnantPlan& plan)
{
    std::vector<PlanBar> bars;
    for (const RemnantCut& cut : plan.cuts) {
        const StockedRemnant& stocked = stockedRemnant(supply, cut);
        PlanBar& bar = bars.emplace_back();
        bar.remnant = stocked.remnant.number;
        bar.length = stocked.remnant.remaining;
        bar.start = stocked.start;
        bar.used = takenBy(job, supply, cut);
        for (std::size_t index : cut.pieces)
            bar.pieces.push_back({ job.pieces[index].mark, job.pieces[index].length, 0 });
    }
    return bars;
}

std::u16string usageLengthText(double mm)
{
    std::u16string text = formatString(u"%.1lf", mm);
    // The text is already rounded to one decimal, so 1200.5 stays "1200.5", while 1199.96 has
    // become "1200.0" and ends as "1200".
    if (text.size() > 2 && text.ends_with(u".0"))
        text.resize(text.size() - 2);
    return text;
}

std::vector<PieceParts> remnantCutParts(
    const AllocationJob& job, const RemnantPlan& plan, const std::u16string& jobNumber)
{
    std::vector<PieceParts> pieces;
    for (const RemnantCut& cut : plan.cuts) {
        // One entry per cut, keyed by the remnant's management number, so its parts are registered
        // on the piece they are cut from.
        PieceParts& piece = pieces.emplace_back();
        piece.managementNumber = cut.remnant.number;
        for (std::size_t index : cut.pieces)
            piece.parts.push_back(
                { jobNumber, job.pieces[index].mark, usageLengthText(job.pieces[index].length), {} });
    }
    return pieces;
}

Trims jobTrims(const AllocationJob& job)
{
    // Filled by position: head trim, kerf, tail trim.
    return { job.headTrim, job.kerf, job.tailTrim };
}

} // namespace varnholt
