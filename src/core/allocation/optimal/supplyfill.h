// Plans on limited stock (offcuts next to standard lengths): the bars of the limited kinds that
// are left each filled as full as the pieces allow, then the rest on the unlimited kinds.
#pragma once

#include "core/allocation/optimal/packingheuristics.h"
#include "core/allocation/optimal/subsetsum.h"

#include <vector>

namespace varnholt::optimal {

/// Each bar of `bars` (stock indices) in turn takes the pieces of `residual` that fill it best; the
/// pieces taken leave `residual`. Bars that take nothing are left out of the plan.
ModelPlan fillBarsInTurn(
    const PackingModel& model, std::vector<int>& residual, const std::vector<int>& bars, SubsetSum& table);

/// Plans `residual` after the bars of `taken` (which count against the supply): the limited kinds'
/// bars left, largest first (or smallest first), each take the pieces that fill it best, then the
/// heuristics plan what is left on the unlimited kinds. Of both orders the cheaper plan; empty
/// when neither can plan every piece.
ModelPlan fillLimitedFirst(const PackingModel& model, const std::vector<bool>& usable,
    const std::vector<int>& residual, const ModelPlan& taken, SubsetSum& table);

/// Bars whose pieces all fit the room the plan's other bars have left give them up (each piece to
/// the bar of the least room that holds it) and leave the plan: the emptiest bars are tried first.
/// The plan keeps every piece and never takes more bars of a kind.
void emptyBars(const PackingModel& model, ModelPlan& plan);

} // namespace varnholt::optimal
