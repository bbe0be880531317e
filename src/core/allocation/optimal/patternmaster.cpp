// Restricted master problem on CLP.
#include "core/allocation/optimal/patternmaster.h"

#include <ClpPrimalColumnDantzig.hpp>
#include <ClpSimplex.hpp>
#include <algorithm>

namespace varnholt::optimal {

// Keeps a covering LP in CLP together with the bookkeeping that says what each of its columns
// means. The first rowCount rows belong to the piece types; rows for limited stocks and for arcs
// are appended behind them when first needed. Solver column c, m_patterns[c] and m_columnIds[c]
// describe the same column, so whatever adds or removes columns must change all three. A caller
// sets demands and supplies, solves, reads duals and values, adds the patterns it priced and
// solves again. Changes to demands, supplies, arc bounds or the basis raise m_demandChanged, which
// picks the simplex for the next solve.
PatternMaster::PatternMaster(int rowCount, std::vector<double> costs)
    : m_lp(std::make_unique<ClpSimplex>())
    , m_rowCount(rowCount)
    , m_costs(std::move(costs))
{
    m_supplyRow.assign(m_costs.size(), -1);
    m_lp->setLogLevel(0);
    {
        // Column generation adds a few columns between solves: plain Dantzig pricing restarts
        // cheaply, where steepest edge updates weights over every column at each iteration.
        ClpPrimalColumnDantzig dantzig;
        // CLP clones the rule it is given, so the local object may end with this block.
        m_lp->setPrimalColumnPivotAlgorithm(dantzig);
    }
    m_lp->scaling(0); // small integer coefficients; rescaling at every solve costs more than it gives
    m_lp->resize(rowCount, 0);
    for (int r = 0; r < rowCount; ++r) {
        // A lower bound of 0 still binds: an exchange column takes 1 from the row of its longer
        // type, so it can run only as far as other columns supply that type.
        m_lp->setRowLower(r, 0.0);
        m_lp->setRowUpper(r, COIN_DBL_MAX);
    }
    m_lp->setOptimizationDirection(1.0);
}

PatternMaster::~PatternMaster() = default;

// Appends without clearing, so that addPatterns can string many columns together. It only sees
// supply and arc rows that exist already; setSupply and rowOf enter the older columns when they
// make a row. Counts (0,2) and (3,1) on a stock whose supply row is 5 give rows 0, 3, 5 with
// elements 2, 1, 1.
void PatternMaster::appendColumn(
    const Pattern& pattern, std::vector<int>& rows, std::vector<double>& elements)
{
    for (const auto& [t, n] : pattern.counts) {
        rows.push_back(t);
        elements.push_back(static_cast<double>(n));
    }
    if (pattern.stock >= 0) {
        if (const int supply = m_supplyRow[static_cast<std::size_t>(pattern.stock)]; supply >= 0) {
            rows.push_back(supply);
            elements.push_back(1.0);
        }
        // rowOf stores m_weight before it makes the first arc row, so the weights are there
        // whenever this map is not empty.
        if (!m_arcRow.empty()) {
            // Counted per row first: an arc that a pattern holds twice becomes one element of 2,
            // not two entries for the same row.
            std::map<int, int> arcRows;
            for (const PatternArc& arc : arcsOf(pattern.stock, pattern.counts, m_weight)) {
                if (auto it = m_arcRow.find(arc); it != m_arcRow.end()) {
                    ++arcRows[it->second];
                }
            }
            for (const auto& [row, n] : arcRows) {
                rows.push_back(row);
                elements.push_back(static_cast<double>(n));
            }
        }
    }
}

// Exchanges have no stock and cost nothing. Artificial columns do not come through here;
// addArtificial sets their cost itself.
double PatternMaster::costOf(const Pattern& pattern) const
{
    return pattern.stock < 0 ? 0.0 : m_costs[static_cast<std::size_t>(pattern.stock)];
}

bool PatternMaster::addPattern(const Pattern& pattern)
{
    // The insert is test and registration in one. An empty pattern is turned away before it, so it
    // never enters m_known.
    if (pattern.counts.empty() || !m_known.insert(pattern).second) {
        return false;
    }
    std::vector<int> rows;
    std::vector<double> elements;
    appendColumn(pattern, rows, elements);
    m_lp->addColumn(
        static_cast<int>(rows.size()), rows.data(), elements.data(), 0.0, COIN_DBL_MAX, costOf(pattern));
    m_patterns.push_back(pattern);
    m_columnIds.push_back(m_nextId++);
    return true;
}

std::size_t PatternMaster::addPatterns(const std::vector<Pattern>& patterns)
{
    // The solver resizes its arrays for each column added alone.
    std::vector<CoinBigIndex> starts { 0 };
    std::vector<int> rows;
    std::vector<double> elements;
    std::vector<double> costs;
    for (const Pattern& pattern : patterns) {
        // Registering at once also catches a pattern that occurs twice within the same batch.
        if (pattern.counts.empty() || !m_known.insert(pattern).second) {
            continue;
        }
        appendColumn(pattern, rows, elements);
        // Each entry is the end of one column and the start of the next: columns of 2 and 3
        // elements give 0, 2, 5, one entry more than there are columns.
        starts.push_back(static_cast<CoinBigIndex>(rows.size()));
        costs.push_back(costOf(pattern));
        m_patterns.push_back(pattern);
        m_columnIds.push_back(m_nextId++);
    }
    if (costs.empty()) {
        return 0;
    }
    const std::vector<double> lower(costs.size(), 0.0);
    const std::vector<double> upper(costs.size(), COIN_DBL_MAX);
    m_lp->addColumns(static_cast<int>(costs.size()), lower.data(), upper.data(), costs.data(), starts.data(),
        rows.data(), elements.data());
    return costs.size();
}

// Only the lower bound moves, so covering more than the demand stays allowed. The type is used as
// the row index and must lie below rowCount.
void PatternMaster::setDemand(int type, double pieces)
{
    m_lp->setRowLower(type, pieces);
    m_demandChanged = true;
}

void PatternMaster::setSupply(int stock, double bars)
{
    // A reference, so the index assigned below lands in m_supplyRow, where appendColumn finds it
    // for later columns.
    int& row = m_supplyRow[static_cast<std::size_t>(stock)];
    if (row < 0) {
        std::vector<int> columns;
        for (std::size_t c = 0; c < m_patterns.size(); ++c) {
            if (m_patterns[c].stock == stock) {
                columns.push_back(static_cast<int>(c));
            }
        }
        const std::vector<double> ones(columns.size(), 1.0);
        row = m_lp->numberRows();
        m_lp->addRow(static_cast<int>(columns.size()), columns.data(), ones.data(), -COIN_DBL_MAX, bars);
        // The demand rows have no artificial of their own, so relief comes here: with a limit of 3
        // bars, 5 can be used while this column stands at 2.
        addArtificial(row, -1.0);
    }
    m_lp->setRowUpper(row, bars);
    m_demandChanged = true;
}

std::vector<double> PatternMaster::supplyDuals() const
{
    std::vector<double> out(m_supplyRow.size(), 0.0);
    const double* d = m_lp->dualRowSolution();
    for (std::size_t j = 0; j < m_supplyRow.size(); ++j) {
        if (m_supplyRow[j] >= 0) {
            // More supply can only lower a minimal cost, so the dual of an upper limit is at most
            // 0; a positive remainder from rounding is cut off.
            out[j] = std::min(0.0, d[m_supplyRow[j]]);
        }
    }
    return out;
}

// An element of 1 helps a row reach its lower bound, -1 helps it stay under its upper bound. With
// a dearest stock cost of 1.0 a unit costs 2000.
void PatternMaster::addArtificial(int row, double element)
{
    // Far dearer than any bar: it keeps a branch's LP feasible until the pricing has found columns
    // that meet the row, and stays in the solution only when none can.
    const double cost = 1000.0 * (1.0 + *std::max_element(m_costs.begin(), m_costs.end()));
    m_lp->addColumn(1, &row, &element, 0.0, COIN_DBL_MAX, cost);
    // The entry keeps the lists in step with the solver. It is not put into m_known, as many
    // artificial columns share this same pattern.
    m_patterns.push_back({ artificialStock, {} });
    m_columnIds.push_back(m_nextId++);
}

// Reads the reduced costs of the last solve, so it belongs before any new columns are added.
// Exchange and artificial columns stay because their stock is negative.
std::size_t PatternMaster::purge(double minReducedCost)
{
    const double* dj = m_lp->dualColumnSolution();
    std::vector<int> drop;
    for (std::size_t c = 0; c < m_patterns.size(); ++c) {
        const int column = static_cast<int>(c);
        if (m_patterns[c].stock >= 0 && dj[c] > minReducedCost
            && m_lp->getColumnStatus(column) != ClpSimplex::basic) {
            drop.push_back(column);
        }
    }
    return dropColumns(drop);
}

// Unlike purge this ignores the basis, so basic columns can go too. A load equal to minLoad is
// kept: weights 3000 and 2000 with counts 1 and 2 make 7000 and survive a limit of 7000.
std::size_t PatternMaster::dropLighter(std::int64_t minLoad, const std::vector<std::int64_t>& weight)
{
    std::vector<int> drop;
    for (std::size_t c = 0; c < m_patterns.size(); ++c) {
        if (m_patterns[c].stock < 0) {
            continue;
        }
        std::int64_t load = 0;
        for (const auto& [t, n] : m_patterns[c].counts) {
            load += weight[static_cast<std::size_t>(t)] * n;
        }
        if (load < minLoad) {
            drop.push_back(static_cast<int>(c));
        }
    }
    return dropColumns(drop);
}

// Walks the columns with one cursor into drop, which must therefore be ascending and free of
// duplicates; otherwise the lists and the solver would disagree. Dropping 1 and 3 of five columns
// makes 0, 2, 4 the new 0, 1, 2.
std::size_t PatternMaster::dropColumns(const std::vector<int>& drop)
{
    if (drop.empty()) {
        return 0;
    }
    m_lp->deleteColumns(static_cast<int>(drop.size()), drop.data());
    std::vector<Pattern> kept;
    std::vector<std::uint64_t> keptIds;
    kept.reserve(m_patterns.size() - drop.size());
    keptIds.reserve(m_patterns.size() - drop.size());
    std::size_t next = 0;
    for (std::size_t c = 0; c < m_patterns.size(); ++c) {
        if (next < drop.size() && static_cast<std::size_t>(drop[next]) == c) {
            // Forgotten here so that pricing can bring the pattern back later, then under a new
            // id.
            m_known.erase(m_patterns[c]);
            ++next;
        } else {
            kept.push_back(std::move(m_patterns[c]));
            keptIds.push_back(m_columnIds[c]);
        }
    }
    m_patterns = std::move(kept);
    m_columnIds = std::move(keptIds);
    return drop.size();
}

bool PatternMaster::artificialInUse() const
{
    const double* x = m_lp->primalColumnSolution();
    for (std::size_t c = 0; c < m_patterns.size(); ++c) {
        if (m_patterns[c].stock == artificialStock && x[c] > 1e-9) {
            return true;
        }
    }
    return false;
}

int PatternMaster::rowOf(const PatternArc& arc, const std::vector<std::int64_t>& weight)
{
    // Replaced on every call, even when the row exists, so callers must pass the same weights
    // throughout: otherwise old and new columns would be placed on arcs differently.
    m_weight = weight;
    if (auto it = m_arcRow.find(arc); it != m_arcRow.end()) {
        return it->second;
    }
    std::vector<int> columns;
    std::vector<double> elements;
    for (std::size_t c = 0; c < m_patterns.size(); ++c) {
        const Pattern& p = m_patterns[c];
        if (p.stock != arc.stock) {
            continue;
        }
        const std::vector<PatternArc> arcs = arcsOf(p.stock, p.counts, m_weight);
        const auto n = std::count(arcs.begin(), arcs.end(), arc);
        if (n > 0) {
            columns.push_back(static_cast<int>(c));
            elements.push_back(static_cast<double>(n));
        }
    }
    const int row = m_lp->numberRows();
    // Free on both sides, the row changes nothing until setArcBounds limits it. Rows are never
    // deleted here, so the stored indices stay valid while column indices shift.
    m_lp->addRow(
        static_cast<int>(columns.size()), columns.data(), elements.data(), -COIN_DBL_MAX, COIN_DBL_MAX);
    m_arcRow.emplace(arc, row);
    // One artificial for each direction, since a branch may force the flow up to a lower bound or
    // down to an upper one.
    addArtificial(row, 1.0);
    addArtificial(row, -1.0);
    return row;
}

void PatternMaster::setArcBounds(
    const PatternArc& arc, double lower, double upper, const std::vector<std::int64_t>& weight)
{
    const int row = rowOf(arc, weight);
    m_lp->setRowLower(row, lower);
    m_lp->setRowUpper(row, upper);
    m_boundedArcs.insert(arc);
    m_demandChanged = true;
}

void PatternMaster::clearArcBounds()
{
    for (const PatternArc& arc : m_boundedArcs) {
        const int row = m_arcRow.at(arc);
        m_lp->setRowLower(row, -COIN_DBL_MAX);
        m_lp->setRowUpper(row, COIN_DBL_MAX);
    }
    m_boundedArcs.clear();
    m_demandChanged = true;
}

std::map<PatternArc, double> PatternMaster::arcDuals() const
{
    std::map<PatternArc, double> out;
    const double* d = m_lp->dualRowSolution();
    for (const PatternArc& arc : m_boundedArcs) {
        // Not clamped, unlike the other duals: a lower bound in force gives a positive value, an
        // upper bound a negative one.
        out[arc] = d[m_arcRow.at(arc)];
    }
    return out;
}

bool PatternMaster::solve()
{
    if (m_deadline) {
        // Stopped midway the solver keeps a basis, not an optimum: the caller keeps its plan.
        const double left
            = std::chrono::duration<double>(*m_deadline - std::chrono::steady_clock::now()).count();
        // A deadline already past gives 0, since CLP takes a negative limit as no limit.
        m_lp->setMaximumWallSeconds(std::max(left, 0.0));
    }
    // New columns keep the basis primal feasible (primal simplex); changed demands keep it dual
    // feasible (dual simplex). The solver keeps its work areas and factorization between the many
    // small re-solves instead of building them anew each time.
    const int keepWorkAreas = m_keepWorkAreas ? 1 : 0;
    if (m_solvedOnce && m_demandChanged) {
        m_lp->dual(0, keepWorkAreas);
    } else {
        m_lp->primal(0, keepWorkAreas);
    }
    m_solvedOnce = true;
    m_demandChanged = false;
    // A solve stopped by a limit is left as it is. Any other failure, such as a dual run that lost
    // its footing after columns and demands both changed, gets a second try with the primal.
    if (!m_lp->isProvenOptimal() && !m_lp->isIterationLimitReached()) {
        m_lp->primal();
    }
    m_optimal = m_lp->isProvenOptimal();
    return m_optimal;
}

// Columns are recorded by id because removals shift their indices; rows keep their positions, so
// their order is enough.
PatternMaster::Basis PatternMaster::basis() const
{
    Basis out;
    for (std::size_t c = 0; c < m_patterns.size(); ++c) {
        if (m_lp->getColumnStatus(static_cast<int>(c)) == ClpSimplex::basic) {
            out.basicColumns.push_back(m_columnIds[c]); // ids ascend with the columns
        }
    }
    for (int r = 0; r < m_lp->numberRows(); ++r) {
        out.rowStatus.push_back(static_cast<unsigned char>(m_lp->getRowStatus(r)));
    }
    return out;
}

void PatternMaster::setBasis(const Basis& basis)
{
    double* x = m_lp->primalColumnSolution();
    for (std::size_t c = 0; c < m_patterns.size(); ++c) {
        const bool basic
            = std::binary_search(basis.basicColumns.begin(), basis.basicColumns.end(), m_columnIds[c]);
        m_lp->setColumnStatus(static_cast<int>(c), basic ? ClpSimplex::basic : ClpSimplex::atLowerBound);
        if (!basic) {
            // A nonbasic column sits at its lower bound of 0; a value left from another solve
            // would contradict the status.
            x[c] = 0.0;
        }
    }
    const double* lower = m_lp->rowLower();
    const double* upper = m_lp->rowUpper();
    for (int r = 0; r < m_lp->numberRows(); ++r) {
        // Rows made since the basis was taken start basic, which leaves them without influence
        // until the solver finds them violated.
        auto status = static_cast<std::size_t>(r) < basis.rowStatus.size()
            ? static_cast<ClpSimplex::Status>(basis.rowStatus[static_cast<std::size_t>(r)])
            : ClpSimplex::basic;
        // A row at a bound it no longer has (a branch's row lifted) becomes basic.
        if ((status == ClpSimplex::atLowerBound && lower[r] <= -COIN_DBL_MAX)
            || (status == ClpSimplex::atUpperBound && upper[r] >= COIN_DBL_MAX)) {
            status = ClpSimplex::basic;
        }
        m_lp->setRowStatus(r, status);
    }
    // The bounds may differ from those the basis was solved under, so the next solve is sent to
    // the dual simplex.
    m_demandChanged = true;
}

// In the scaled costs given to the constructor, and including the cost of artificial columns in
// use.
double PatternMaster::objective() const
{
    return m_lp->objectiveValue();
}

// Only the piece type rows, which come first; supply and arc rows have their own getters. Slightly
// negative values from rounding become 0.
std::vector<double> PatternMaster::duals() const
{
    const double* d = m_lp->dualRowSolution();
    std::vector<double> out(d, d + m_rowCount);
    for (double& v : out) {
        v = std::max(v, 0.0);
    }
    return out;
}

// In the order of patterns(), exchange and artificial columns included, so a caller that wants
// bars must skip negative stocks.
std::vector<double> PatternMaster::values() const
{
    const double* x = m_lp->primalColumnSolution();
    return std::vector<double>(x, x + m_lp->numberColumns());
}

} // namespace varnholt::optimal
