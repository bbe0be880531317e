// The restricted master problem of the pattern formulation: minimise the cost of the bars used,
// with one covering row per piece type and one column per cutting pattern, solved by the COIN-OR
// simplex (CLP). Columns are added as the pricing finds them; demands can be lowered for diving.
#pragma once

#include "core/allocation/optimal/boundedknapsack.h"

#include <memory>
#include <set>
#include <vector>

class ClpSimplex;

namespace varnholt::optimal {

/// A column: the pieces of one bar of a stock length. A column with stock -1 is an exchange: a
/// piece of type counts[0] (count -1) stands in for a shorter one of type counts[1] (count +1). It
/// costs nothing and keeps the duals ordered by length, which speeds up the column generation.
struct Pattern {
    int stock = 0;
    PatternCounts counts;
    auto operator<=>(const Pattern&) const = default;
};

class PatternMaster {
public:
    /// `rowCount` piece types; `costs` per stock length (already scaled for the solver).
    PatternMaster(int rowCount, std::vector<double> costs);
    ~PatternMaster();
    PatternMaster(const PatternMaster&) = delete;
    PatternMaster& operator=(const PatternMaster&) = delete;

    /// Adds a pattern unless it is already a column; returns whether it was added.
    bool addPattern(const Pattern& pattern);

    /// Sets the number of pieces of a type that the columns must cover.
    void setDemand(int type, double pieces);

    /// Re-optimises; false when the solver did not reach an optimum.
    bool solve();

    double objective() const;
    std::vector<double> duals() const;
    std::vector<double> values() const;
    const std::vector<Pattern>& patterns() const { return m_patterns; }

private:
    std::unique_ptr<ClpSimplex> m_lp;
    std::vector<double> m_costs;
    std::vector<Pattern> m_patterns;
    std::set<Pattern> m_known;
    bool m_solvedOnce = false;
    bool m_demandChanged = false;
};

} // namespace varnholt::optimal
