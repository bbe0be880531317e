// The integer program over the generated patterns, solved by COIN-OR CBC: the last resort of the
// search when rounding and diving have not met the bound.
#pragma once

#include "core/allocation/optimal/patternmaster.h"

#include <vector>

namespace varnholt::optimal {

/// Whole numbers of bars per pattern that cover `demand` at a cost below `cutoff` (in the units of
/// `costs`, one per stock length), within `seconds`. Exchange columns (stock -1) are left out.
/// Empty when CBC found no such plan in time. `finished`, when given, tells whether CBC completed
/// its search, so that the plan returned is the best over these patterns or none beats the cutoff.
/// `supply` limits the bars per stock length (-1 or no entry: unlimited).
std::vector<int> solvePatternInteger(const std::vector<Pattern>& patterns, const std::vector<double>& costs,
    const std::vector<int>& demand, double cutoff, double seconds, bool* finished = nullptr,
    const std::vector<int>& supply = {});

} // namespace varnholt::optimal
