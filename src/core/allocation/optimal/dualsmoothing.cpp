// Wentges smoothing of the pricing duals.
#include "core/allocation/optimal/dualsmoothing.h"

#include <algorithm>

namespace varnholt::optimal {

// The cap at 0.99 keeps each misprice's step at 0.01 or more, so enough misprices in a round
// always reach the master's duals.
DualSmoothing::DualSmoothing(double weight)
    : m_weight(std::clamp(weight, 0.0, 0.99))
{
}

std::vector<double> DualSmoothing::point(const std::vector<double>& duals)
{
    // Each misprice takes one more step of (1 - weight) towards the master's duals.
    const double share
        = m_center.size() == duals.size() ? std::max(0.0, 1.0 - (m_misprices + 1) * (1.0 - m_weight)) : 0.0;
    // With weight 0.8 the centre's share runs 0.8, 0.6, 0.4, 0.2, 0 as misprices add up; the
    // tolerance treats a rounding residue as 0.
    m_atMaster = share <= 1e-12;
    if (m_atMaster) {
        return duals;
    }
    std::vector<double> out(duals.size());
    for (std::size_t i = 0; i < duals.size(); ++i) {
        out[i] = share * m_center[i] + (1.0 - share) * duals[i];
    }
    return out;
}

void DualSmoothing::offer(const std::vector<double>& point, double bound)
{
    // Any finite first bound beats the initial minus infinity; with weight 0 the centre stays
    // empty.
    if (m_weight > 0.0 && bound > m_centerBound) {
        m_center = point;
        m_centerBound = bound;
    }
}

double patternValue(const PatternCounts& counts, const std::vector<double>& prices)
{
    double value = 0.0;
    for (const auto& [t, n] : counts) {
        value += prices[static_cast<std::size_t>(t)] * n;
    }
    return value;
}

double dualValue(const std::vector<int>& demand, const std::vector<double>& prices)
{
    double value = 0.0;
    for (std::size_t t = 0; t < demand.size(); ++t) {
        // A negative demand counts as 0, so it cannot lower the value; prices needs an entry for
        // each type.
        value += prices[t] * std::max(demand[t], 0);
    }
    return value;
}

} // namespace varnholt::optimal
