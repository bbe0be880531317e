// Restricted master problem on CLP.
#include "core/allocation/optimal/patternmaster.h"

#include <ClpSimplex.hpp>
#include <algorithm>

namespace varnholt::optimal {

PatternMaster::PatternMaster(int rowCount, std::vector<double> costs)
    : m_lp(std::make_unique<ClpSimplex>())
    , m_costs(std::move(costs))
{
    m_lp->setLogLevel(0);
    m_lp->scaling(0); // small integer coefficients; rescaling at every solve costs more than it gives
    m_lp->resize(rowCount, 0);
    for (int r = 0; r < rowCount; ++r) {
        m_lp->setRowLower(r, 0.0);
        m_lp->setRowUpper(r, COIN_DBL_MAX);
    }
    m_lp->setOptimizationDirection(1.0);
}

PatternMaster::~PatternMaster() = default;

bool PatternMaster::addPattern(const Pattern& pattern)
{
    if (pattern.counts.empty() || !m_known.insert(pattern).second) {
        return false;
    }
    std::vector<int> rows;
    std::vector<double> elements;
    for (const auto& [t, n] : pattern.counts) {
        rows.push_back(t);
        elements.push_back(static_cast<double>(n));
    }
    const double cost = pattern.stock < 0 ? 0.0 : m_costs[static_cast<std::size_t>(pattern.stock)];
    m_lp->addColumn(static_cast<int>(rows.size()), rows.data(), elements.data(), 0.0, COIN_DBL_MAX, cost);
    m_patterns.push_back(pattern);
    return true;
}

void PatternMaster::setDemand(int type, double pieces)
{
    m_lp->setRowLower(type, pieces);
    m_demandChanged = true;
}

bool PatternMaster::solve()
{
    // New columns keep the basis primal feasible (primal simplex); changed demands keep it dual
    // feasible (dual simplex).
    if (m_solvedOnce && m_demandChanged) {
        m_lp->dual();
    } else {
        m_lp->primal();
    }
    m_solvedOnce = true;
    m_demandChanged = false;
    if (!m_lp->isProvenOptimal()) {
        m_lp->primal();
    }
    return m_lp->isProvenOptimal();
}

double PatternMaster::objective() const
{
    return m_lp->objectiveValue();
}

std::vector<double> PatternMaster::duals() const
{
    const double* d = m_lp->dualRowSolution();
    std::vector<double> out(d, d + m_lp->numberRows());
    for (double& v : out) {
        v = std::max(v, 0.0);
    }
    return out;
}

std::vector<double> PatternMaster::values() const
{
    const double* x = m_lp->primalColumnSolution();
    return std::vector<double>(x, x + m_lp->numberColumns());
}

} // namespace varnholt::optimal
