// Remnants filled as full as the pieces allow, so that the least piece length is left for new
// bars: the plan that the optimal plans with remnants start from.
#pragma once

#include "core/allocation/allocationjob.h"
#include "core/allocation/remnantplan.h"

#include <optional>
#include <vector>

namespace varnholt {

/// Fills `remnants` (their `remaining` the room as planSupply hands it to planRemnants: each piece
/// takes its length and a kerf, the last one may end at the very end) from the expanded job's
/// pieces. Each remnant in turn takes the set of pieces that fills its room best; the remnants
/// are taken shortest first and longest first, and `defaultPlan` (the default rule on the same
/// remnants) competes too. Of the three, the plan that leaves the least piece length for new bars
/// wins, then the one that cuts the least remnant steel (a remnant cut counts whole), then the
/// default plan.
RemnantPlan fillRemnants(
    const AllocationJob& job, const std::vector<Remnant>& remnants, const RemnantPlan& defaultPlan);

/// The remnants of an optimal run: of the fills (shortest first, longest first) those no worse
/// than `defaultPlan` on every candidate of the job that the default rule with `defaultPlan` can
/// use (the default rule on the pieces a fill leaves over takes less new steel, or as much and no
/// more remnant steel), the one whose best candidate takes the least new steel, then the least
/// remnant steel; `defaultPlan` when there is none. As the optimiser never does worse than the
/// default rule on the same pieces, the optimal plans are then never worse than the default rule
/// with the remnants.
RemnantPlan optimalRemnantPlan(
    const AllocationJob& job, const std::vector<Remnant>& remnants, const RemnantPlan& defaultPlan);

/// The length of the pieces the plan puts on remnants (mm).
double piecesOnRemnants(const AllocationJob& job, const RemnantPlan& plan);

} // namespace varnholt
