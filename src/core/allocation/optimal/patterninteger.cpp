// Integer plans over the pattern set with CBC.
#include "core/allocation/optimal/patterninteger.h"

#include <CbcModel.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>
#include <cmath>

namespace varnholt::optimal {

// Sets up a covering program with one whole-number column per pattern, the bars cut to it, and
// minimises their total cost. The result has one entry per pattern, in the order of `patterns`.
std::vector<int> solvePatternInteger(const std::vector<Pattern>& patterns, const std::vector<double>& costs,
    const std::vector<int>& demand, double cutoff, double seconds, bool* finished,
    const std::vector<int>& supply)
{
    // Set first, so that the early return below also reports an unfinished search.
    if (finished) {
        *finished = false;
    }
    if (seconds <= 0.0) {
        return {};
    }
    // Covering rows, then one row per limited stock length.
    std::vector<int> supplyRow(costs.size(), -1);
    int rows = static_cast<int>(demand.size());
    for (std::size_t j = 0; j < supply.size() && j < costs.size(); ++j) {
        if (supply[j] >= 0) {
            // Supply rows follow the demand rows. With 3 types and supply {-1, 4, -1, 2}, lengths
            // 1 and 3 get rows 3 and 4.
            supplyRow[j] = rows++;
        }
    }
    CoinPackedMatrix matrix(true, 0, 0); // column ordered
    // Fixing the row count up front keeps a row for a type that no pattern contains, matching the
    // bounds below.
    matrix.setDimensions(rows, 0);
    std::vector<int> columnOf; // pattern index of each column
    std::vector<double> objective, lower, upper;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const Pattern& pattern = patterns[p];
        if (pattern.stock < 0) {
            continue;
        }
        std::vector<int> index;
        std::vector<double> value;
        for (const auto& [t, n] : pattern.counts) {
            index.push_back(t);
            value.push_back(n);
        }
        if (const int row = supplyRow[static_cast<std::size_t>(pattern.stock)]; row >= 0) {
            index.push_back(row);
            // Each bar cut to the pattern uses up one bar of its length.
            value.push_back(1.0);
        }
        matrix.appendCol(static_cast<int>(index.size()), index.data(), value.data());
        columnOf.push_back(static_cast<int>(p));
        objective.push_back(costs[static_cast<std::size_t>(pattern.stock)]);
        lower.push_back(0.0);
        upper.push_back(COIN_DBL_MAX);
    }
    std::vector<double> rowLower(demand.begin(), demand.end());
    // No upper bound: a plan may cut more pieces of a type than wanted.
    std::vector<double> rowUpper(demand.size(), COIN_DBL_MAX);
    // Bounds are appended in the same order of lengths in which the rows were numbered above; the
    // two loops must stay in step.
    for (std::size_t j = 0; j < supplyRow.size(); ++j) {
        if (supplyRow[j] >= 0) {
            rowLower.push_back(-COIN_DBL_MAX);
            rowUpper.push_back(supply[j]);
        }
    }

    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(
        matrix, lower.data(), upper.data(), objective.data(), rowLower.data(), rowUpper.data());
    for (int c = 0; c < static_cast<int>(columnOf.size()); ++c) {
        // Must come before the CbcModel is built, as that works on its own copy of the solver.
        solver.setInteger(c);
    }
    CbcModel model(solver);
    model.setLogLevel(0);
    model.messageHandler()->setLogLevel(0);
    model.setMaximumSeconds(seconds);
    model.setCutoff(cutoff);
    model.branchAndBound();
    if (finished) {
        // Status 0: the search ran to its end (not stopped by the time limit or by difficulties).
        *finished = model.status() == 0;
    }
    const double* x = model.bestSolution();
    // The cost is checked again, so that a plan merely equal to the cutoff is not returned.
    if (!x || model.getObjValue() >= cutoff) {
        return {};
    }
    std::vector<int> copies(patterns.size(), 0);
    for (std::size_t c = 0; c < columnOf.size(); ++c) {
        // CBC's values are whole only within a tolerance: 2.9999999 must become 3, where
        // truncation would lose a bar. Patterns left out above keep 0.
        copies[static_cast<std::size_t>(columnOf[c])] = static_cast<int>(std::lround(x[c]));
    }
    return copies;
}

} // namespace varnholt::optimal
