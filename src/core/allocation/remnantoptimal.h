// Optimal plans that cut remnants from the inventory first: the remnants are stock of one bar each
// next to new bars, and the plan takes the least steel of new bars, then the least remnant steel
// (a remnant cut counts whole).
#pragma once

#include "core/allocation/allocationjob.h"
#include "core/allocation/optimal/cuttingstock.h"
#include "core/allocation/remnantplan.h"

#include <vector>

namespace varnholt {

/// The remnants an optimal run may cut.
struct RemnantOffer {
    const AllocationJob* job = nullptr; ///< the whole expanded job (kerf, trims, candidates)
    std::vector<Remnant> rooms; ///< each remnant with its room for the cut (supplyRooms)
    RemnantPlan byDefault; ///< the default rule on them; the candidates were evaluated on its rest
};

/// A plan of the whole job: the remnants cut, and the new bars for the pieces left over.
struct RemnantOptimalPlan {
    RemnantPlan remnants; ///< pieces are indices into the whole job
    /// The new bars, their pieces indices into restJob(whole job, remnants).pieces. The figures
    /// (bars, steel, pieces, loss) are those of the new bars; the bounds are bounds on the new bars
    /// (in bars for one length, in steel for several), and proven means that no plan takes less
    /// new steel, nor as much and less remnant steel.
    optimal::CuttingStockResult newBars;
};

/// The stock kinds of the search over remnants and new bars together, for piecesWithKerf(job): each
/// room a kind of one bar, then each new length as a bar without trims that offers its pieces the
/// room the job's trims leave, at the cost of its own length.
std::vector<optimal::StockKind> jointKinds(
    const AllocationJob& job, const std::vector<double>& rooms, const std::vector<double>& lengths);

/// The least new steel, then the least remnant steel, on the given new lengths (one candidate, or
/// all of them for a mix). Two plans compete: `filled` (the remnants as optimalRemnantPlan fills
/// them) with its rest planned optimally, and the optimiser over the remnants and the new lengths
/// together. The plan is never worse than `filled` with the default plan of any usable length.
RemnantOptimalPlan solveWithRemnants(const RemnantOffer& offer, const RemnantPlan& filled,
    const std::vector<double>& lengths, const optimal::OptimalOptions& options);

} // namespace varnholt
