// The optimiser over the model: a heuristic first plan, Gilmore–Gomory column generation for the
// LP bound, then integer plans from the generated patterns by rounding and diving with further
// column generation, until the plan meets the bound or the time is up.
#pragma once

#include "core/allocation/optimal/achievablecosts.h"
#include "core/allocation/optimal/packingheuristics.h"
#include "core/allocation/optimal/packingmodel.h"
#include "core/allocation/optimal/patternmaster.h"
#include "core/allocation/optimal/subsetsum.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace varnholt::optimal {

struct SearchOutcome {
    ModelPlan plan;
    double cost = 0.0; ///< sum of the bar lengths of the plan (mm)
    double lpBound = 0.0; ///< LP relaxation value (mm of steel); a valid bound even when cut short
    double lowerBound = 0.0; ///< lpBound and the simple bounds rounded up to a reachable total (mm)
    bool lpComplete = false; ///< the column generation proved the LP optimum
    bool proven = false; ///< cost equals lowerBound (only claimed for an exact model)
};

class PatternSearch {
public:
    PatternSearch(const PackingModel& model, std::chrono::steady_clock::time_point deadline);
    ~PatternSearch();

    /// Runs the search; the model must have at least one piece and every piece must fit some bar.
    SearchOutcome run();
    /// A flag that ends the search as the deadline does once it is set.
    void setCancel(const std::atomic<bool>* cancel) { m_cancel = cancel; }

private:
    using Clock = std::chrono::steady_clock;

    bool timeUp() const { return (m_cancel && m_cancel->load()) || Clock::now() >= m_deadline; }
    double roundUp(double steel) const { return m_costs->roundUp(steel); }
    bool closed() const;
    /// The heuristic plan the search starts from.
    ModelPlan firstPlan(const std::vector<int>& demand) const;
    /// Keeps the plan when it is the best so far; false when it needs more bars than there are.
    bool offer(ModelPlan plan);
    void startMaster();
    void seedColumns(const std::vector<int>& demand);
    /// The usable unlimited kind that offers the most room per unit of cost; -1 for none.
    int mostRoomPerCost() const;
    /// With limited kinds: columns of full bars of the most efficient unlimited kind, appended.
    void addFillColumns(const std::vector<int>& demand, std::vector<Pattern>& seeds);
    /// Column generation on the current demands, at most `maxRounds` pricing rounds; returns false
    /// when the solver failed or the time ran out.
    bool generateColumns(const std::vector<int>& demand, bool root, int maxRounds);
    /// With limited kinds, further columns of unlimited kind `stock` for a pricing round: each the
    /// best at `prices` for the pieces the ones before it leave, kept while it prices out at the
    /// master's `duals`. Returns how many were added.
    int addComplementary(const std::vector<int>& demand, const std::vector<double>& prices,
        const std::vector<double>& duals, int stock);
    /// Raises the bounds by the supply bound at prices proportional to the pieces' weights.
    void boundByWeight(const std::vector<int>& demand);
    /// Raises the bounds by the supply bound with exact knapsack values, at the LP's duals and at
    /// the prices of the best bound so far.
    void settleBound(const std::vector<int>& demand, const std::vector<double>& duals);
    /// supplyBound() with the knapsack values exact (0 when the table would take too long).
    double exactSupplyBound(const std::vector<int>& demand, const std::vector<double>& prices) const;
    /// Lagrangian bound (in the LP's cost units) at the covering prices the knapsack was last
    /// solved for, with the limited kinds' supplies in it.
    double supplyBound(const std::vector<int>& demand, const std::vector<double>& prices) const;
    /// The same with the best value of a pattern within each stock kind's capacity given.
    double supplyBoundAt(const std::vector<int>& demand, const std::vector<double>& prices,
        const std::function<double(std::size_t)>& valueWithin) const;
    void roundAndRepair(const std::vector<int>& demand, const ModelPlan& fixed);
    void dive();
    /// CBC on the patterns generated so far, for the time that is left. With `allPatterns` (every
    /// pattern of the model is a column) a completed search also settles the lower bound.
    void solveInteger(bool allPatterns = false);
    /// Adds every maximal pattern of every usable stock length as a column, when there are at most
    /// `limit` of them and the time allows; returns whether the set is complete.
    bool addAllPatterns(std::size_t limit);
    /// Plans the remainder bar by bar, each filled by a knapsack as full as the pieces allow; empty
    /// when the remainder is too large or the time ran out.
    ModelPlan fillByKnapsack(std::vector<int> residual, double heuristicCost);

    const PackingModel& m_model;
    Clock::time_point m_started;
    Clock::time_point m_deadline;
    const std::atomic<bool>* m_cancel = nullptr; ///< set by another thread to end the search
    double m_scale = 1.0; // LP costs are the bar lengths divided by this
    std::unique_ptr<AchievableCosts> m_costs;
    std::unique_ptr<PatternMaster> m_master;
    BoundedKnapsack m_knapsack;
    SubsetSum m_fill;
    std::int64_t m_maxCapacity = 0;
    std::vector<bool> m_usable;

    ModelPlan m_best;
    double m_bestCost = 0.0;
    double m_bound = 0.0; // rounded global lower bound (mm)
    double m_lpBound = 0.0; // best LP bound seen at the root (mm)
    bool m_lpComplete = false;
    std::vector<double> m_boundPrices; // piece prices of the best root bound with limited kinds
    bool m_limitedPriced = false; // the root pricing takes in the limited kinds (see generateColumns)
    bool m_stopAtBound = true; // the root column generation ends once the LP cannot raise the bound
    double m_stepBound = 0.0; // best LP bound (mm) of the last column generation's demands
    std::int64_t m_exactFillSteps = 0; // steps the exact fill took so far
    Clock::duration m_lastSolve {}; // how long the master's last solve took
};

} // namespace varnholt::optimal
