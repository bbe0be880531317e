// Rounds a lower bound on the steel of a plan up to the next total that bars of the candidate
// lengths can actually make (for one length: the next whole number of bars).
#pragma once

#include <cstdint>
#include <vector>

namespace varnholt::optimal {

class AchievableCosts {
public:
    /// `costs`: the bar lengths; `limit`: the largest total that will be asked about.
    AchievableCosts(const std::vector<double>& costs, double limit);

    /// Smallest total of whole bars that is at least `value` (less a small tolerance). Returns
    /// `value` itself when the totals could not be tabulated.
    double roundUp(double value) const;

private:
    double m_unit = 0.0; // common divisor of the costs; 0 when not tabulated
    std::vector<bool> m_reachable; // per multiple of m_unit
    std::vector<std::int64_t> m_next; // next reachable multiple at or above an index
    bool m_saturated = false; // every multiple beyond the table is reachable
};

} // namespace varnholt::optimal
