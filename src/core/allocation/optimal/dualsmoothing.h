// Dual smoothing for column generation: the pricing is done at a point between the master's duals
// and the duals of the best Lagrangian bound found so far (the stability centre), which damps the
// oscillation of the master's duals and so saves pricing rounds. When the point's best pattern does
// not price out at the master's duals, the point moves towards the master's duals, and reaches them
// after a few such rounds, where the pricing is exact again.
#pragma once

#include "core/allocation/optimal/boundedknapsack.h"

#include <limits>
#include <vector>

namespace varnholt::optimal {

class DualSmoothing {
public:
    /// `weight`: the share of the centre in the first point of a round, in [0, 1); 0 prices at the
    /// master's duals only.
    explicit DualSmoothing(double weight);

    /// Starts a pricing round after the master was solved.
    void startRound() { m_misprices = 0; }
    /// The point's pricing found no column for the master: the next point lies closer to its duals.
    void mispriced() { ++m_misprices; }

    /// The point at which to price, given the master's duals.
    std::vector<double> point(const std::vector<double>& duals);
    /// Whether the last point is the master's duals themselves.
    bool atMaster() const { return m_atMaster; }

    /// The Lagrangian bound of the last point: it becomes the centre when it beats the centre's.
    void offer(const std::vector<double>& point, double bound);

private:
    double m_weight = 0.0;
    std::vector<double> m_center;
    double m_centerBound = -std::numeric_limits<double>::infinity();
    int m_misprices = 0;
    bool m_atMaster = true;
};

/// The value of a pattern's pieces at the given piece prices.
double patternValue(const PatternCounts& counts, const std::vector<double>& prices);

/// The value of the demanded pieces at the given prices (the dual objective without further rows).
double dualValue(const std::vector<int>& demand, const std::vector<double>& prices);

} // namespace varnholt::optimal
