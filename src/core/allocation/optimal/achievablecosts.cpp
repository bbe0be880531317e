// Totals reachable by whole bars.
#include "core/allocation/optimal/achievablecosts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace varnholt::optimal {

// Expresses the bar lengths as multiples of a common unit and tabulates which multiples whole bars
// can make, so that roundUp is a single lookup. Lengths 5500 and 6000 give unit 500 and steps 11
// and 12; a value of 13000 is 26 units, the next reachable multiple is 33, and the result is
// 16500. If no table is built the unit stays 0 and roundUp returns its argument.
AchievableCosts::AchievableCosts(const std::vector<double>& costs, double limit)
{
    static const double scales[] = { 1, 2, 10, 100, 1000 };
    for (double s : scales) {
        bool whole = true;
        std::int64_t g = 0;
        for (double c : costs) {
            const double v = c * s;
            if (c <= 0.0 || std::abs(v - std::round(v)) > 1e-6 || v > 1e12) {
                whole = false;
                break;
            }
            g = std::gcd(g, static_cast<std::int64_t>(std::llround(v)));
        }
        if (!whole || g <= 0) {
            continue;
        }
        // Lengths 5.5 and 6 fail at scale 1 but become 11 and 12 at scale 2, which gives unit 0.5.
        const double unit = static_cast<double>(g) / s;
        std::int64_t maxCost = 0;
        for (double c : costs) {
            maxCost = std::max(maxCost, static_cast<std::int64_t>(std::llround(c / unit)));
        }
        // Multiples of the longest bar are reachable, so one such length beyond the limit is
        // enough to hold a next total for any value up to it.
        const std::int64_t size
            = static_cast<std::int64_t>(std::ceil(std::max(limit, 0.0) / unit)) + maxCost + 1;
        if (size > 50'000'000) {
            return;
        }
        m_unit = unit;
        std::vector<std::size_t> steps;
        for (double c : costs)
            steps.push_back(static_cast<std::size_t>(std::llround(c / unit)));
        std::sort(steps.begin(), steps.end());
        steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
        // From the first run of reachable totals as long as the smallest step on, every total is
        // reachable: many different lengths (offcuts) saturate early, and the table ends there.
        const std::size_t run = steps.front();
        m_reachable.assign(1, true);
        std::size_t streak = 1;
        for (std::size_t v = 1; v < static_cast<std::size_t>(size) && streak < run; ++v) {
            bool reachable = false;
            for (std::size_t step : steps) {
                if (step > v)
                    break;
                if (m_reachable[v - step]) {
                    reachable = true;
                    break;
                }
            }
            m_reachable.push_back(reachable);
            streak = reachable ? streak + 1 : 0;
        }
        m_saturated = streak >= run;
        // The extra last entry answers for positions after the last reachable one: -1 for none, or
        // the first index past a saturated table.
        m_next.assign(m_reachable.size() + 1, -1);
        if (m_saturated)
            m_next.back() = static_cast<std::int64_t>(m_reachable.size());
        // Filled from the back, since each unreachable entry copies its successor's answer.
        for (std::size_t v = m_reachable.size(); v-- > 0;) {
            m_next[v] = m_reachable[v] ? static_cast<std::int64_t>(v) : m_next[v + 1];
        }
        return;
    }
}

double AchievableCosts::roundUp(double value) const
{
    if (m_unit <= 0.0) {
        return value;
    }
    if (value <= 0.0) {
        return 0.0;
    }
    const double units = value / m_unit;
    // The tolerance keeps rounding noise from costing a whole unit: 2.0000005 units gives 2, not
    // 3.
    std::int64_t first = static_cast<std::int64_t>(std::ceil(units - 1e-6));
    if (first < 0) {
        first = 0;
    }
    if (first >= static_cast<std::int64_t>(m_reachable.size())) {
        return m_saturated ? static_cast<double>(first) * m_unit : value;
    }
    const std::int64_t next = m_next[static_cast<std::size_t>(first)];
    return next < 0 ? value : static_cast<double>(next) * m_unit;
}

} // namespace varnholt::optimal
