// Optimal plans of an allocation job: the optimiser run on the job's pieces, and its result written
// into the job as an ordinary plan, so that the result view, the manual editor and the printouts
// show it like the default plan.
#pragma once

#include "core/allocation/allocationjob.h"
#include "core/allocation/optimal/cuttingstock.h"

#include <vector>

namespace varnholt {

/// Plans the job's pieces (job.pieces, with the job's kerf and trims) on the given stock lengths:
/// with one length the fewest bars, with several the least steel. The job is not changed; the
/// pieces of the result's bars are indices into job.pieces. When the time limit cuts the search
/// short, the plan is never worse than the default plan of any usable one of these lengths.
optimal::CuttingStockResult solveOptimalPlan(const AllocationJob& job,
    const std::vector<double>& stockLengths, const optimal::OptimalOptions& options = {});

/// The same over stock kinds that may be limited: remnants from the inventory (each kind a length
/// and the bars of it in stock) next to standard lengths (supply -1). The plan takes the least
/// steel and never more bars of a kind than it has; the bars' `stock` indices name the kinds.
/// Kinds of supply 0 are not used. Fails (solved false, with the message in `error`) when no plan
/// was found within the supply, which cannot happen while one kind that every piece fits is
/// unlimited. The default-plan guarantee applies to the unlimited kinds.
optimal::CuttingStockResult solveOptimalPlanOnKinds(const AllocationJob& job,
    const std::vector<optimal::StockKind>& kinds, const optimal::OptimalOptions& options = {});

/// Stock kinds for a plan on offcuts: each offcut a kind of one bar (of its room), then the
/// candidate lengths, as many as wanted. The costs rank the plans by the steel of new bars first
/// and then by the steel of the offcuts cut (an offcut cut counts whole): an offcut weighs so
/// little that all of them together weigh less than the smallest difference in new steel. The
/// job's trims apply to every bar, offcuts too: give a job without trims when the rooms already
/// allow for them.
std::vector<optimal::StockKind> offcutKinds(
    const std::vector<double>& offcuts, const std::vector<double>& candidates);

/// Every total of these kinds' costs (a cost of 0 standing for the length) is a multiple of this
/// (mm; lengths are kept to 0.001 mm).
double costStep(const std::vector<optimal::StockKind>& kinds);

/// The same with the new bars given as kinds: a new bar may be planned as a bar of another length
/// (one without trims that offers its pieces the same room, say) at the cost of its own length.
std::vector<optimal::StockKind> kindsWithOffcuts(
    const std::vector<double>& offcuts, const std::vector<optimal::StockKind>& newBars);

/// Makes `result` (from solveOptimalPlan on the same pieces) the job's plan: the previous plan is
/// reset, the result's bars become bars 1, 2, ... in order, and each piece gets its bar, its slot
/// from the head of the bar and its sequence number (1 .. pieceCount, bar by bar). Leaves
/// `selected` to the caller.
void applyOptimalPlan(AllocationJob& job, const optimal::CuttingStockResult& result);

} // namespace varnholt
