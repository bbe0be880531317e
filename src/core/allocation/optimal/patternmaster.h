// The restricted master problem of the pattern formulation: minimise the cost of the bars used,
// with one covering row per piece type and one column per cutting pattern, solved by the COIN-OR
// simplex (CLP). Columns are added as the pricing finds them; demands can be lowered for diving.
#pragma once

#include "core/allocation/optimal/arcpricing.h"
#include "core/allocation/optimal/boundedknapsack.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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
    /// Which columns and rows were basic after a solve, to start a later solve from there.
    struct Basis {
        std::vector<std::uint64_t> basicColumns; ///< column ids, ascending
        std::vector<unsigned char> rowStatus; ///< per row of the time
    };

    /// The stock of the artificial columns that keep the rows of branches and supplies feasible.
    static constexpr int artificialStock = -2;

    /// `rowCount` piece types; `costs` per stock length (already scaled for the solver).
    PatternMaster(int rowCount, std::vector<double> costs);
    ~PatternMaster();
    PatternMaster(const PatternMaster&) = delete;
    PatternMaster& operator=(const PatternMaster&) = delete;

    /// Adds a pattern unless it is already a column; returns whether it was added.
    bool addPattern(const Pattern& pattern);
    /// Adds the patterns that are not yet columns in one block (far cheaper than one by one for
    /// many); returns how many were added.
    std::size_t addPatterns(const std::vector<Pattern>& patterns);

    /// Sets the number of pieces of a type that the columns must cover.
    void setDemand(int type, double pieces);

    /// Bounds the flow of an arc (the columns whose pattern holds the arc) to [lower, upper]; the row
    /// is made on first use and stays, free, when the bounds are lifted by clearArcBounds().
    /// `weight` (per type) places the pieces of a pattern on the arcs.
    void setArcBounds(
        const PatternArc& arc, double lower, double upper, const std::vector<std::int64_t>& weight);
    void clearArcBounds();

    /// Limits the bars of a stock length (a row: the columns of that length at most `bars`).
    void setSupply(int stock, double bars);

    /// Re-optimises; false when the solver did not reach an optimum (also when it was stopped at
    /// the deadline: its values are then not to be used).
    bool solve();
    /// Whether the last solve reached an optimum.
    bool optimal() const { return m_optimal; }
    /// Solves stop once this time has passed.
    void setDeadline(std::chrono::steady_clock::time_point deadline) { m_deadline = deadline; }
    /// The basis of the last solve.
    Basis basis() const;
    /// The next solve starts from `basis` (a search tree's node from its parent's): columns added
    /// since are nonbasic, rows added since basic; the solver mends a basis that lost columns.
    void setBasis(const Basis& basis);
    /// Whether the solver keeps its work areas and factorization between solves (the default).
    void setKeepWorkAreas(bool keep) { m_keepWorkAreas = keep; }

    double objective() const;
    /// Duals of the covering rows (never negative).
    std::vector<double> duals() const;
    /// Duals of the bounded arcs (rows with bounds in force only), and of the supply rows per
    /// stock length (0 where unlimited; never positive).
    std::map<PatternArc, double> arcDuals() const;
    std::vector<double> supplyDuals() const;
    /// Removes the nonbasic pattern columns whose reduced cost exceeds `minReducedCost` (after a
    /// solve), so that a long search keeps its LP small; returns how many went.
    std::size_t purge(double minReducedCost);
    /// Removes the pattern columns whose pieces weigh less than `minLoad` in all.
    std::size_t dropLighter(std::int64_t minLoad, const std::vector<std::int64_t>& weight);
    /// Removes the columns of the given indices (ascending); returns how many went.
    std::size_t dropColumns(const std::vector<int>& sortedColumns);
    /// Whether an artificial column is in the solution: the rows cannot be met by real patterns.
    bool artificialInUse() const;
    std::vector<double> values() const;
    const std::vector<Pattern>& patterns() const { return m_patterns; }

private:
    /// The rows and elements of a pattern's column, appended.
    void appendColumn(const Pattern& pattern, std::vector<int>& rows, std::vector<double>& elements);
    double costOf(const Pattern& pattern) const;
    int rowOf(const PatternArc& arc, const std::vector<std::int64_t>& weight);
    void addArtificial(int row, double element);

    std::unique_ptr<ClpSimplex> m_lp;
    int m_rowCount = 0;
    std::vector<int> m_supplyRow; // per stock length, -1 when unlimited
    std::map<PatternArc, int> m_arcRow;
    std::set<PatternArc> m_boundedArcs;
    std::vector<std::int64_t> m_weight; // for the arcs of new columns
    std::vector<double> m_costs;
    std::vector<Pattern> m_patterns;
    std::vector<std::uint64_t> m_columnIds; // per column, never reused
    std::uint64_t m_nextId = 0;
    std::set<Pattern> m_known;
    bool m_solvedOnce = false;
    bool m_keepWorkAreas = true;
    bool m_demandChanged = false;
    bool m_optimal = false;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
};

} // namespace varnholt::optimal
