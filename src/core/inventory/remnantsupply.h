// The remnants of a stock file offered to an allocation: each with its room for the cut by the usage
// registration's rules, so that every cut planned is one the registration accepts, and the usage rows
// that write the cuts back.
#pragma once

#include "core/allocation/printout/planbars.h"
#include "core/allocation/remnantplan.h"
#include "core/inventory/stockfile.h"
#include "core/inventory/stockfileparts.h"

#include <string>
#include <vector>

namespace varnholt {

/// A remnant as the stock file holds it. Its room for the cut follows the usage registration:
/// a piece not cut yet loses the head trim and a kerf first, every part takes its length and a
/// kerf, and the tail trim stays on.
struct StockedRemnant {
    Remnant remnant; ///< remaining: the stock file's remaining length
    double start = 0; ///< what the first cut takes before the first part (head trim and kerf, or 0)
};

struct RemnantSupply {
    FileStamp stamp; ///< of the stock file as read
    std::vector<StockedRemnant> remnants; ///< in list order
};

/// The stock pieces as remnants of the job (its head trim and kerf on a piece not cut yet).
std::vector<StockedRemnant> stockedRemnants(
    const AllocationJob& job, const std::vector<RemainingPiece>& pieces);

/// The remnants with their room for the cut by the registration's rules, as the default rule and
/// solveWithRemnants take them: each part its length and a kerf, the last may end at the end.
std::vector<Remnant> supplyRooms(const AllocationJob& job, const RemnantSupply& supply);

/// The remnants filled by the default rule, each with its room by the registration's rules.
RemnantPlan planSupply(const AllocationJob& job, const RemnantSupply& supply);

/// The remnant of the supply that `cut` is of.
const StockedRemnant& stockedRemnant(const RemnantSupply& supply, const RemnantCut& cut);

/// What the cut takes from the stock file's remaining length.
double takenBy(const AllocationJob& job, const RemnantSupply& supply, const RemnantCut& cut);

/// The line of a remnant cut: "端材 %s %.1lfm 残り長 %.0lf", each piece as "  %s %.1lf", then
/// "  残り %.0lf" (the new remaining length of the stock file).
std::u16string remnantCutLine(const AllocationJob& job, const RemnantSupply& supply, const RemnantCut& cut);

/// The remnants cut as the cutting instructions print them: each of its remaining length in the
/// stock file, its first cut's start, its pieces and what the cut takes.
std::vector<PlanBar> remnantPlanBars(
    const AllocationJob& job, const RemnantSupply& supply, const RemnantPlan& plan);

/// A length as the usage list holds it: whole millimetres without decimals.
std::u16string usageLengthText(double mm);

/// The parts of every remnant cut as usage rows (mark, length, 製番 `jobNumber`), for
/// registerPiecesPartsInFile with the job's trims.
std::vector<PieceParts> remnantCutParts(
    const AllocationJob& job, const RemnantPlan& plan, const std::u16string& jobNumber);

/// The job's trims as the registration takes them.
Trims jobTrims(const AllocationJob& job);

} // namespace varnholt
