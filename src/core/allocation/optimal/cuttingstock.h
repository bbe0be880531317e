// Optimal cutting plans: the fewest bars of one stock length, or the least steel over several
// candidate lengths, for pieces cut under the fit rules of a bar. Reports the LP lower bound and
// whether the plan is proven optimal.
#pragma once

#include "core/allocation/optimal/cutrules.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace varnholt::optimal {

struct PieceDemand {
    double length = 0.0; ///< mm
    int quantity = 0;
};

struct CuttingStockInput {
    std::vector<PieceDemand> pieces;
    CutRules rules;
    /// Candidate stock lengths (mm). With one length the plan minimises the number of bars; with
    /// several it may mix them and minimises the steel (the sum of the bar lengths).
    std::vector<double> stockLengths;
    /// Bars to be had of each stock length, by the same index (remnants in stock, say); -1, or no
    /// entry, for as many as wanted. The plan never takes more.
    std::vector<int> stockSupply;
    /// What a bar of each stock length costs in the objective, by the same index; 0, or no entry,
    /// for its length. Offcuts in stock, say, weigh far less than new bars.
    std::vector<double> stockCosts;
};

/// A stock length and how many bars of it there are (-1: as many as wanted).
struct StockKind {
    double length = 0.0; ///< mm
    int supply = -1;
    /// What one bar costs in the objective; 0 for its length.
    double cost = 0.0;
};

struct OptimalOptions {
    double timeLimitSeconds = 2.0;
    /// When set, the search also ends at this moment (a limit shared by several calls).
    std::optional<std::chrono::steady_clock::time_point> deadline;
    /// Steel of the default plan per stock length when the caller already has it (0: unknown):
    /// the default plan is then planned again only when it beats the optimiser's plan.
    std::vector<double> defaultSteel;
    /// When set by another thread, the search ends as at the deadline (the plan in hand is kept).
    const std::atomic<bool>* cancel = nullptr;
};

struct CutBar {
    int stock = 0; ///< index into stockLengths
    double stockLength = 0.0; ///< mm
    std::vector<int> pieces; ///< indices into CuttingStockInput::pieces, from the head of the bar
};

struct CuttingStockResult {
    bool solved = false;
    std::string error; ///< why there is no plan (bad input, a piece that fits no bar)
    std::vector<CutBar> bars;
    int barCount = 0;
    double steelTotal = 0.0; ///< sum of the bar lengths (mm)
    double costTotal = 0.0; ///< sum of the bar costs (the steel when no costs were given)
    double pieceTotal = 0.0; ///< sum of the piece lengths (mm)
    /// The bounds are in the unit of the objective: bars for one stock length, the bar costs (mm of
    /// steel when no costs were given) for several.
    double lpBound = 0.0; ///< value of the LP relaxation (or a valid bound on it when cut short)
    double lowerBound = 0.0; ///< no plan can do better: lpBound rounded up to a reachable value
    bool lpComplete = false; ///< the LP relaxation was solved to optimality
    bool provenOptimal = false;
    bool timeLimitReached = false; ///< the time ran out before the plan was proven
    bool exactModel = true; ///< lengths were expressed exactly in whole units for the search
    double seconds = 0.0;
};

/// Solves the cutting problem. Pieces with a quantity of 0 or less are ignored. Fails (solved false)
/// on a negative length, kerf, no stock length, a piece that fits no stock length, or when the
/// limited supply holds no plan that the search found.
CuttingStockResult solveCuttingStock(const CuttingStockInput& input, const OptimalOptions& options = {});

} // namespace varnholt::optimal
