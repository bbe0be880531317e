// Column generation with rounding and diving.
#include "core/allocation/optimal/patternsearch.h"

#include "core/allocation/optimal/binbounds.h"
#include "core/allocation/optimal/branchandprice.h"
#include "core/allocation/optimal/dualsmoothing.h"
#include "core/allocation/optimal/exactfill.h"
#include "core/allocation/optimal/patterninteger.h"
#include "core/allocation/optimal/patternplans.h"
#include "core/allocation/optimal/supplyfill.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace varnholt::optimal {

namespace {

constexpr double wholeTolerance = 1e-6;
// Pricing rounds per step of a dive: the dive needs a good LP, not the exact optimum.
constexpr int diveRounds = 4;
// Largest remainder (in bars of the longest stock length) that the knapsack fill plans.
constexpr double maxFillBars = 150;
// Most patterns the exact search over every pattern takes on.
constexpr std::size_t maxCompletePatterns = 20000;
// Steps of the exact fill after a rounding, and in all: some tens of milliseconds, or a few
// tenths of a second where a plan at the bound has every bar full (the search prunes best there,
// and no heuristic is likely to find such a plan by chance).
constexpr std::int64_t exactFillSteps = 200000;
constexpr std::int64_t exactFillBudget = 500000;
constexpr std::int64_t fullBarsFillBudget = 20000000;
// Share of the stability centre in the point where a pricing round starts.
constexpr double smoothingWeight = 0.7;
// Columns of an unlimited kind that a pricing round with limited kinds adds, each for the pieces
// the ones before it leave.
constexpr int complementaryColumns = 10;
// The LP counts as solved once the bound is this close to the master's value (relative).
constexpr double lpGapTolerance = 1e-7;
// Most cells of the exact knapsack table that settles the LP bound (some hundredths of a second:
// it does not look at the clock or the cancel flag).
constexpr double maxExactCells = 5e7;

// The pattern taken off the residual as often as all of its pieces are left (once at least).
void takeAsOftenAsLeft(const PatternCounts& counts, std::vector<int>& residual)
{
    int copies = std::numeric_limits<int>::max();
    for (const auto& [t, n] : counts) {
        copies = std::min(copies, residual[static_cast<std::size_t>(t)] / n);
    }
    copies = std::max(copies, 1);
    for (const auto& [t, n] : counts) {
        int& left = residual[static_cast<std::size_t>(t)];
        left = std::max(0, left - copies * n);
    }
}

} // namespace

PatternSearch::PatternSearch(const PackingModel& model, Clock::time_point deadline)
    : m_model(model)
    , m_started(Clock::now())
    , m_deadline(deadline)
{
}

PatternSearch::~PatternSearch() = default;

ModelPlan PatternSearch::firstPlan(const std::vector<int>& demand) const
{
    // With the time already up one quick packing per stock length, not the best of several: the
    // default plan still stands in when it is better. Limited kinds keep every heuristic, as a
    // packing on too few bars is no plan.
    return heuristicPlan(m_model, demand, m_usable, !limitedSupply(m_model) && timeUp());
}

bool PatternSearch::closed() const
{
    return !m_best.empty() && m_bestCost <= m_bound + 1e-7 * std::max(1.0, m_bound);
}

bool PatternSearch::offer(ModelPlan plan)
{
    if (!downsizeBars(m_model, plan)) {
        return false;
    }
    std::erase_if(plan, [](const ModelBar& bar) { return bar.types.empty(); });
    if (limitedSupply(m_model)) {
        emptyBars(m_model, plan);
    }
    const double cost = planCost(m_model, plan);
    if (m_best.empty() || cost < m_bestCost - 1e-9 * std::max(1.0, cost)) {
        m_best = std::move(plan);
        m_bestCost = cost;
    }
    return true;
}

SearchOutcome PatternSearch::run()
{
    const std::size_t types = m_model.weight.size();
    const std::size_t stocks = m_model.capacity.size();
    const std::vector<int>& demand = m_model.demand;
    m_usable.assign(stocks, false);
    double bestRatio = 0.0; // capacity per mm of steel of the most efficient stock length
    double cheapest = 0.0;
    for (std::size_t j = 0; j < stocks; ++j) {
        m_usable[j] = m_model.capacity[j] >= 0 && m_model.cost[j] > 0.0
            && supplyOf(m_model, static_cast<int>(j)) != 0;
        if (m_usable[j]) {
            m_maxCapacity = std::max(m_maxCapacity, m_model.capacity[j]);
            bestRatio = std::max(bestRatio, static_cast<double>(m_model.capacity[j]) / m_model.cost[j]);
            cheapest = cheapest == 0.0 ? m_model.cost[j] : std::min(cheapest, m_model.cost[j]);
            m_scale = std::max(m_scale, m_model.cost[j]);
        }
    }

    offer(firstPlan(demand));
    if (limitedSupply(m_model)) {
        // Offcuts: the heuristics above pack on one kind at a time and use few of them.
        if (ModelPlan filled = fillLimitedFirst(m_model, m_usable, demand, {}, m_fill); !filled.empty()) {
            offer(std::move(filled));
        }
    }
    std::vector<double> usableCosts;
    for (std::size_t j = 0; j < stocks; ++j) {
        if (m_usable[j]) {
            usableCosts.push_back(m_model.cost[j]);
        }
    }
    m_costs = std::make_unique<AchievableCosts>(usableCosts, m_bestCost + 1.0);

    // The material bound: all pieces laid end to end on the most efficient stock length.
    double totalWeight = 0.0;
    for (std::size_t t = 0; t < types; ++t) {
        totalWeight += static_cast<double>(m_model.weight[t]) * demand[t];
    }
    const double material = bestRatio > 0.0 ? totalWeight / bestRatio : 0.0;
    m_bound = roundUp(std::max(material, cheapest));
    m_lpBound = material;
    if (std::count(m_usable.begin(), m_usable.end(), true) == 1 && m_model.exact) {
        // One bar length: a quick combinatorial bound, often enough to prove the first plan.
        const auto j
            = static_cast<std::size_t>(std::find(m_usable.begin(), m_usable.end(), true) - m_usable.begin());
        const double bars
            = static_cast<double>(martelloTothBound(m_model.weight, demand, m_model.capacity[j]));
        m_bound = std::max(m_bound, bars * m_model.cost[j]);
    }
    if (limitedSupply(m_model)) {
        boundByWeight(demand);
    }

    // No stage starts once the time is up: the first plan is kept.
    if (!closed() && !timeUp()) {
        startMaster();
        generateColumns(demand, true, std::numeric_limits<int>::max());
        if (!closed() && m_master->optimal()) {
            roundAndRepair(demand, {}); // also when the time is up: the LP in hand rounds cheaply
        }
        if (!closed() && !timeUp() && m_master->optimal()) {
            dive();
        }
        if (!closed() && !timeUp() && BranchAndPrice::suits(m_model, m_usable)) {
            BranchAndPrice tree(
                m_model, m_usable, *m_costs, m_deadline, [this](ModelPlan plan) { offer(std::move(plan)); },
                [this] { return m_bestCost; });
            tree.setCancel(m_cancel);
            const TreeOutcome outcome = tree.run(m_master->patterns(), m_bound);
            m_bound = std::max(m_bound, std::min(outcome.bound, m_bestCost));
        }
        if (!closed() && !timeUp()) {
            solveInteger();
        }
        // The generated patterns may lack the ones the best plan needs (mixed lengths above all).
        // Small jobs have few patterns in all: with every one of them a column, CBC is exact.
        if (!closed() && !timeUp() && addAllPatterns(maxCompletePatterns)) {
            solveInteger(true);
        }
    }

    if (!m_lpComplete && !timeUp()) {
        // The plan is settled, but the LP value is reported too: finish the root LP when that is
        // cheap next to the search (a tenth of its time); otherwise only the bound is reported.
        const auto now = Clock::now();
        const Clock::time_point limit = m_deadline;
        m_deadline = std::min(m_deadline, now + (now - m_started) / 10 + std::chrono::milliseconds(20));
        if (!m_master) {
            startMaster();
        }
        // Only the time limit stops a solve: one started here may end past the tenth.
        m_master->setDeadline(limit);
        m_stopAtBound = false;
        generateColumns(demand, true, std::numeric_limits<int>::max());
    }

    if (limitedSupply(m_model) && closed()) {
        // Closed on a bound a hair below the plan (a dive's plan, say): the exact bound decides.
        settleBound(demand, m_boundPrices);
    }

    SearchOutcome outcome;
    outcome.plan = m_best;
    outcome.cost = m_bestCost;
    outcome.lpBound = m_lpBound;
    outcome.lowerBound = m_bound;
    outcome.lpComplete = m_lpComplete;
    outcome.proven = closed();
    return outcome;
}

void PatternSearch::startMaster()
{
    std::vector<double> costs;
    for (double c : m_model.cost) {
        costs.push_back(c / m_scale);
    }
    m_master = std::make_unique<PatternMaster>(static_cast<int>(m_model.weight.size()), costs);
    m_master->setDeadline(m_deadline);
    for (std::size_t j = 0; j < m_model.capacity.size(); ++j) {
        if (supplyOf(m_model, static_cast<int>(j)) >= 0) {
            m_master->setSupply(static_cast<int>(j), supplyOf(m_model, static_cast<int>(j)));
        }
    }
    seedColumns(m_model.demand);
}

void PatternSearch::seedColumns(const std::vector<int>& demand)
{
    std::vector<Pattern> seeds;
    for (const ModelBar& bar : m_best) {
        seeds.push_back({ bar.stock, countsOf(bar) });
    }
    // Exchanges between neighbours in length.
    std::vector<int> order;
    for (std::size_t t = 0; t < demand.size(); ++t) {
        order.push_back(static_cast<int>(t));
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return m_model.weight[static_cast<std::size_t>(a)] > m_model.weight[static_cast<std::size_t>(b)];
    });
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        seeds.push_back({ -1, { { order[i], -1 }, { order[i + 1], 1 } } });
    }
    // One column of each type alone on each stock length keeps every demand coverable. Limited
    // kinds (many remnants) add such columns only for the types no unlimited kind holds: the
    // pricing finds their good patterns, and thousands of poor ones only slow the LP down.
    std::vector<bool> unlimitedFits(demand.size(), false);
    for (std::size_t j = 0; j < m_model.capacity.size(); ++j) {
        for (std::size_t t = 0; t < demand.size(); ++t) {
            unlimitedFits[t] = unlimitedFits[t]
                || (m_usable[j] && supplyOf(m_model, static_cast<int>(j)) < 0
                    && m_model.weight[t] <= m_model.capacity[j]);
        }
    }
    for (std::size_t j = 0; j < m_model.capacity.size(); ++j) {
        if (!m_usable[j]) {
            continue;
        }
        const bool limited = supplyOf(m_model, static_cast<int>(j)) >= 0;
        for (std::size_t t = 0; t < demand.size(); ++t) {
            const std::int64_t w = m_model.weight[t];
            if (demand[t] <= 0 || w > m_model.capacity[j] || (limited && unlimitedFits[t])) {
                continue;
            }
            const std::int64_t fit = w <= 0 ? demand[t] : m_model.capacity[j] / w;
            const int n = static_cast<int>(std::min<std::int64_t>(fit, demand[t]));
            seeds.push_back({ static_cast<int>(j), { { static_cast<int>(t), n } } });
        }
    }
    if (limitedSupply(m_model)) {
        addFillColumns(demand, seeds);
    }
    m_master->addPatterns(seeds);
}

int PatternSearch::mostRoomPerCost() const
{
    int stock = -1;
    double ratio = 0.0;
    for (std::size_t j = 0; j < m_model.capacity.size(); ++j) {
        if (m_usable[j] && supplyOf(m_model, static_cast<int>(j)) < 0) {
            const double r = static_cast<double>(m_model.capacity[j]) / m_model.cost[j];
            if (stock < 0 || r > ratio) {
                stock = static_cast<int>(j);
                ratio = r;
            }
        }
    }
    return stock;
}

void PatternSearch::addFillColumns(const std::vector<int>& demand, std::vector<Pattern>& seeds)
{
    // Bars of the unlimited kind that holds the most per unit of cost, each filled as full as the
    // pieces left allow and taken as often as they allow: with the prices by weight (the LP's own
    // where full bars can be had) these are the patterns the LP wants, and pricing them one round
    // at a time takes long on a master started from the first plan.
    const int stock = mostRoomPerCost();
    if (stock < 0) {
        return;
    }
    const std::int64_t capacity = m_model.capacity[static_cast<std::size_t>(stock)];
    std::vector<int> residual = demand;
    for (std::size_t k = 0; k < 2 * demand.size() && !nothingLeft(residual) && !timeUp(); ++k) {
        m_fill.solve(m_model.weight, residual, capacity);
        const std::int64_t load = m_fill.best(capacity);
        if (load <= 0) {
            break;
        }
        PatternCounts counts = m_fill.counts(load);
        takeAsOftenAsLeft(counts, residual);
        seeds.push_back({ stock, std::move(counts) });
    }
}

bool PatternSearch::generateColumns(const std::vector<int>& demand, bool root, int maxRounds)
{
    for (std::size_t t = 0; t < demand.size(); ++t) {
        m_master->setDemand(static_cast<int>(t), demand[t]);
    }
    const std::size_t stocks = m_model.capacity.size();
    const int usableCount = static_cast<int>(std::count(m_usable.begin(), m_usable.end(), true));
    const int perStock = std::max(2, 12 / std::max(1, usableCount));
    // Smoothing prices at a point between the master's duals and those of the best bound so far;
    // with supply rows that bound has the supplies in it.
    const bool limited = limitedSupply(m_model);
    DualSmoothing smoothing(smoothingWeight);
    m_stepBound = 0.0;
    // With limited kinds the root LP is first settled on the unlimited kinds alone: their patterns
    // set the prices of the pieces, and at those prices the limited kinds (a bar or two each) price
    // in few rounds, where pricing all kinds from the start takes hundreds of rounds of a column
    // or two per kind.
    bool unlimitedOnly = limited && root && !m_limitedPriced;
    for (int round = 0;; ++round) {
        // The solver cannot be stopped midway: a solve that would end past the deadline (as long
        // as the last one) is not started.
        const auto before = Clock::now();
        if (round > 0 && before + m_lastSolve > m_deadline) {
            return false;
        }
        if (!m_master->solve()) {
            return false;
        }
        m_lastSolve = Clock::now() - before;
        if (round >= maxRounds) {
            return true;
        }
        const double z = m_master->objective() * m_scale;
        const std::vector<double> duals = m_master->duals();
        // A limited kind's row dual (never positive) raises the value a new bar of it must have:
        // a remnant already used up in the LP is worth a column only when it beats that.
        const std::vector<double> supplyDuals = m_master->supplyDuals();
        int added = 0;
        for (smoothing.startRound(); added == 0; smoothing.mispriced()) {
            const std::vector<double> prices = smoothing.point(duals);
            m_knapsack.solve(m_model.weight, prices, demand, m_maxCapacity);
            double theta = 0.0; // largest value per unit of cost over the stock lengths
            for (std::size_t j = 0; j < stocks; ++j) {
                if (m_usable[j]) {
                    const double c = m_model.cost[j] / m_scale;
                    theta = std::max(theta, m_knapsack.upperBound(m_model.capacity[j]) / c);
                }
            }
            // Farley's bound: the prices scaled by 1 / theta are feasible for the full LP (at the
            // master's duals, whose value is z, theta is at least 1 but for rounding). Supply rows
            // enter the bound of their own.
            double lb = 0.0;
            if (limited) {
                lb = supplyBound(demand, prices) * m_scale;
            } else if (smoothing.atMaster()) {
                lb = theta > 1.0 ? z / theta : z;
            } else if (theta > 0.0) {
                lb = dualValue(demand, prices) * m_scale / theta;
            }
            smoothing.offer(prices, lb);
            m_stepBound = std::max(m_stepBound, lb);
            if (root) {
                if (limited && lb > m_lpBound) {
                    m_boundPrices = prices;
                }
                m_lpBound = std::max(m_lpBound, lb);
                m_bound = std::max(m_bound, roundUp(lb));
                // The bound is a bound on the LP too: once it meets the master's value, the LP is
                // solved (the supply bound gets there before the pricing runs dry).
                if (limited && z - m_lpBound <= lpGapTolerance * std::max(1.0, z)) {
                    m_lpComplete = true;
                    m_limitedPriced = true;
                    settleBound(demand, duals);
                    return true;
                }
                // Once the bound has reached the rounded LP value, more columns cannot raise it.
                if (m_stopAtBound && (closed() || roundUp(z) <= m_bound + 1e-7 * std::max(1.0, m_bound))) {
                    if (limited && closed()) {
                        settleBound(demand, duals);
                    }
                    return true;
                }
            }
            int bestUnlimited = -1; // the unlimited kind of the most value per unit of cost
            double bestRatio = 0.0;
            for (std::size_t j = 0; j < stocks; ++j) {
                if (!m_usable[j] || (unlimitedOnly && supplyOf(m_model, static_cast<int>(j)) >= 0)) {
                    continue;
                }
                if (limited && supplyOf(m_model, static_cast<int>(j)) < 0) {
                    const double ratio = m_knapsack.best(m_model.capacity[j]) / m_model.cost[j];
                    if (bestUnlimited < 0 || ratio > bestRatio) {
                        bestUnlimited = static_cast<int>(j);
                        bestRatio = ratio;
                    }
                }
                const double c = m_model.cost[j] / m_scale - supplyDuals[j];
                const double threshold = c * (1.0 + 1e-9) + 1e-9;
                const double floor = smoothing.atMaster() ? threshold : -1.0;
                for (auto& found : m_knapsack.patterns(m_model.capacity[j], floor, perStock)) {
                    // Columns are kept only when they price out at the master's own duals.
                    if (patternValue(found.counts, duals) > threshold) {
                        added += m_master->addPattern({ static_cast<int>(j), std::move(found.counts) });
                    }
                }
            }
            if (limited && added > 0 && bestUnlimited >= 0) {
                added += addComplementary(demand, prices, duals, bestUnlimited);
            }
            if (added == 0 && smoothing.atMaster() && unlimitedOnly) {
                unlimitedOnly = false; // settled: now the limited kinds, at the same duals
                m_limitedPriced = true;
                continue;
            }
            if (added == 0 && smoothing.atMaster()) {
                if (root) {
                    m_lpComplete = true;
                    if (limited) {
                        settleBound(demand, duals);
                    }
                }
                return true;
            }
            if (added == 0 && timeUp()) {
                return false; // a large table may take a while: no further point after the time
            }
        }
        if (timeUp()) {
            return false;
        }
    }
}

int PatternSearch::addComplementary(const std::vector<int>& demand, const std::vector<double>& prices,
    const std::vector<double>& duals, int stock)
{
    // The best pattern at the prices is taken as often as the pieces allow, and the next one is
    // priced on what is left, and so on: patterns that complement each other, as a plan would use
    // them, where the best few of one table differ in a piece or two.
    const auto j = static_cast<std::size_t>(stock);
    const double threshold = (m_model.cost[j] / m_scale) * (1.0 + 1e-9) + 1e-9;
    std::vector<int> residual = demand;
    std::vector<Pattern> found;
    for (int k = 0; k < complementaryColumns; ++k) {
        if (k > 0) {
            m_knapsack.solve(m_model.weight, prices, residual, m_model.capacity[j]);
        }
        std::vector<BoundedKnapsack::Found> best = m_knapsack.patterns(m_model.capacity[j], -1.0, 1);
        if (best.empty() || patternValue(best.front().counts, duals) <= threshold) {
            break;
        }
        PatternCounts& counts = best.front().counts;
        takeAsOftenAsLeft(counts, residual);
        found.push_back({ stock, std::move(counts) });
    }
    return static_cast<int>(m_master->addPatterns(found));
}

void PatternSearch::boundByWeight(const std::vector<int>& demand)
{
    // The pieces priced by their weight at the unlimited kind that holds the most per unit of cost:
    // no unlimited bar is then worth more than it costs, and the supply bound counts what the
    // limited bars hold at most. Where those can be filled full, as pieces of many lengths allow,
    // this is the LP's value already, before any column is generated.
    const int stock = mostRoomPerCost();
    if (stock < 0) {
        return;
    }
    const auto j = static_cast<std::size_t>(stock);
    const double ratio = static_cast<double>(m_model.capacity[j]) / (m_model.cost[j] / m_scale);
    if (!(ratio > 0.0)) {
        return;
    }
    std::vector<double> prices(demand.size());
    for (std::size_t t = 0; t < prices.size(); ++t) {
        prices[t] = static_cast<double>(m_model.weight[t]) / ratio;
    }
    m_knapsack.solve(m_model.weight, prices, demand, m_maxCapacity);
    const double lb = supplyBound(demand, prices) * m_scale;
    if (lb > m_lpBound) {
        m_boundPrices = prices;
    }
    m_lpBound = std::max(m_lpBound, lb);
    m_bound = std::max(m_bound, roundUp(lb));
    if (closed()) {
        settleBound(demand, prices); // the search ends here: the bound must hold to the last digits
    }
}

void PatternSearch::settleBound(const std::vector<int>& demand, const std::vector<double>& duals)
{
    // At the prices of the best bound so far, and at the LP's duals (which may price the limited
    // kinds worse) unless that already proves the plan. The search counts a plan a hair above the
    // bound as proven; the result does not when offcuts weigh little.
    const std::vector<double> boundPrices = m_boundPrices;
    for (const std::vector<double>* prices : { &boundPrices, &duals }) {
        if (m_bestCost - m_bound <= 1e-11 * m_bestCost || prices->size() != demand.size() || timeUp()) {
            continue;
        }
        const double lb = exactSupplyBound(demand, *prices) * m_scale;
        m_lpBound = std::max(m_lpBound, lb);
        m_bound = std::max(m_bound, roundUp(lb));
    }
}

double PatternSearch::exactSupplyBound(
    const std::vector<int>& demand, const std::vector<double>& prices) const
{
    // As supplyBound, with exact knapsack values: it meets the LP value to the last digits, where
    // the table's fixed point leaves it a hair below. Offcuts weigh so little that a plan at the
    // LP value is proven only so.
    double cells = 0.0; // the exact table's work: its items times its capacity
    for (std::size_t t = 0; t < demand.size(); ++t) {
        cells += demand[t] > 0 ? std::log2(1.0 + demand[t]) + 1.0 : 0.0;
    }
    if (cells * static_cast<double>(m_maxCapacity + 1) > maxExactCells) {
        return 0.0;
    }
    const std::vector<double> best = exactKnapsackValues(m_model.weight, prices, demand, m_maxCapacity);
    auto valueWithin = [&](std::size_t j) {
        return best[static_cast<std::size_t>(std::min(m_model.capacity[j], m_maxCapacity))] * (1.0 + 1e-12);
    };
    return supplyBoundAt(demand, prices, valueWithin) * (1.0 - 1e-12);
}

double PatternSearch::supplyBound(const std::vector<int>& demand, const std::vector<double>& prices) const
{
    return supplyBoundAt(
        demand, prices, [this](std::size_t j) { return m_knapsack.upperBound(m_model.capacity[j]); });
}

double PatternSearch::supplyBoundAt(const std::vector<int>& demand, const std::vector<double>& prices,
    const std::function<double(std::size_t)>& valueWithin) const
{
    // For any plan x: cost(x) >= prices / theta . demand + the sum over the patterns of x of their
    // reduced cost at prices / theta. Theta makes every pattern of an unlimited kind price out at
    // no less than 0; a limited kind's patterns add at least its supply times its least reduced
    // cost (when negative).
    const std::size_t stocks = m_model.capacity.size();
    double theta = 0.0;
    for (std::size_t j = 0; j < stocks; ++j) {
        if (m_usable[j] && supplyOf(m_model, static_cast<int>(j)) < 0) {
            theta = std::max(theta, valueWithin(j) / (m_model.cost[j] / m_scale));
        }
    }
    if (!(theta > 0.0)) {
        theta = 1.0;
    }
    double bound = dualValue(demand, prices) / theta;
    for (std::size_t j = 0; j < stocks; ++j) {
        const int supply = supplyOf(m_model, static_cast<int>(j));
        if (m_usable[j] && supply > 0) {
            bound += supply * std::min(0.0, m_model.cost[j] / m_scale - valueWithin(j) / theta);
        }
    }
    return std::max(bound, 0.0);
}

void PatternSearch::roundAndRepair(const std::vector<int>& demand, const ModelPlan& fixed)
{
    std::vector<int> residual = demand;
    ModelPlan plan = fixed;
    takeRoundedDown(m_model, m_master->patterns(), m_master->values(), wholeTolerance, residual, plan);
    if (!nothingLeft(residual) && std::count(m_usable.begin(), m_usable.end(), true) == 1) {
        // Completed to the bound itself, the plan is proven at once.
        const auto stock
            = static_cast<int>(std::find(m_usable.begin(), m_usable.end(), true) - m_usable.begin());
        const double cost = m_model.cost[static_cast<std::size_t>(stock)];
        const int bars = static_cast<int>(std::llround(m_bound / cost));
        std::int64_t load = 0;
        for (std::size_t t = 0; t < m_model.weight.size(); ++t) {
            load += m_model.weight[t] * m_model.demand[t];
        }
        const std::int64_t budget = load == bars * m_model.capacity[static_cast<std::size_t>(stock)]
            ? fullBarsFillBudget
            : exactFillBudget;
        if (bars < std::llround(m_bestCost / cost) && m_exactFillSteps < budget) {
            const ExactFillResult exact = completeExactly(m_model, stock, plan, residual, bars,
                std::min(exactFillSteps, budget - m_exactFillSteps), m_deadline);
            m_exactFillSteps += exact.steps;
            if (exact.plan) {
                offer(*exact.plan);
                return;
            }
        }
    }
    if (!nothingLeft(residual) && limitedSupply(m_model)) {
        ModelPlan filled = fillLimitedFirst(m_model, m_usable, residual, plan, m_fill);
        if (!filled.empty()) {
            ModelPlan both = plan;
            both.insert(both.end(), filled.begin(), filled.end());
            offer(std::move(both));
        }
    }
    if (!nothingLeft(residual)) {
        ModelPlan rest = heuristicPlan(m_model, residual, m_usable);
        // The fill costs a knapsack per bar: only when it may give a better plan than both the
        // heuristics and the best so far (with one stock kind no bar is shortened afterwards, so
        // the bars in hand count at their cost).
        const double restBound = residualCostBound(m_model, m_usable, residual);
        const double restCost = planCost(m_model, rest);
        const bool oneKind = std::count(m_usable.begin(), m_usable.end(), true) == 1;
        const bool mayImprove = restCost > restBound + 1e-9 * std::max(1.0, restCost)
            && (m_best.empty() || !oneKind
                || planCost(m_model, plan) + restBound < m_bestCost - 1e-9 * std::max(1.0, m_bestCost));
        ModelPlan filled = mayImprove ? fillByKnapsack(residual, restCost) : ModelPlan {};
        if (!filled.empty()) {
            ModelPlan both = plan;
            both.insert(both.end(), filled.begin(), filled.end());
            offer(std::move(both));
        }
        plan.insert(plan.end(), rest.begin(), rest.end());
    }
    offer(std::move(plan));
}

ModelPlan PatternSearch::fillByKnapsack(std::vector<int> residual, double heuristicCost)
{
    // One knapsack per bar, so only for small remainders.
    if (heuristicCost > maxFillBars * m_scale || timeUp()) {
        return {};
    }
    return fillBarsByKnapsack(m_model, m_usable, std::move(residual), m_fill);
}

void PatternSearch::dive()
{
    // Two dives: the first fixes every column at its whole part at once, the second only the
    // column of the largest value, which is slower but closer to the LP.
    for (int strategy = 0; strategy < 2 && !closed() && !timeUp(); ++strategy) {
        std::vector<int> residual = m_model.demand;
        ModelPlan fixed;
        if (strategy > 0 && !generateColumns(residual, false, diveRounds)) {
            return;
        }
        while (!closed() && !timeUp()) {
            const std::vector<double> x = m_master->values();
            const std::vector<Pattern>& patterns = m_master->patterns();
            std::vector<std::pair<std::size_t, int>> picks;
            std::size_t largest = x.size();
            for (std::size_t c = 0; c < x.size(); ++c) {
                if (patterns[c].stock < 0) {
                    continue;
                }
                if (x[c] > 1e-9 && (largest == x.size() || x[c] > x[largest])) {
                    largest = c;
                }
                if (strategy == 0 && x[c] >= 1.0 - wholeTolerance) {
                    picks.emplace_back(c, static_cast<int>(std::floor(x[c] + wholeTolerance)));
                }
            }
            if (largest == x.size()) {
                break;
            }
            if (picks.empty()) {
                picks.emplace_back(largest, 1);
            }
            const std::size_t fixedBefore = fixed.size();
            for (const auto& [c, copies] : picks) {
                for (int k = 0; k < copies; ++k) {
                    ModelBar bar = takeFromResidual(m_model, patterns[c], residual);
                    if (bar.types.empty()) {
                        break;
                    }
                    fixed.push_back(std::move(bar));
                }
            }
            if (nothingLeft(residual)) {
                offer(fixed);
                break;
            }
            if (fixed.size() == fixedBefore) {
                break; // nothing wanted is left in the LP's columns
            }
            if (!generateColumns(residual, false, diveRounds)) {
                break;
            }
            roundAndRepair(residual, fixed);
            if (closed()) {
                break;
            }
            const double fixedCost = planCost(m_model, fixed);
            const double reach = roundUp(fixedCost + m_stepBound);
            if (reach >= m_bestCost - 1e-7 * std::max(1.0, m_bestCost)) {
                break; // this dive cannot beat the plan in hand
            }
        }
    }
}

bool PatternSearch::addAllPatterns(std::size_t limit)
{
    const std::size_t types = m_model.weight.size();
    std::vector<Pattern> found;
    std::vector<int> counts(types, 0);
    std::size_t nodes = 0;
    bool complete = true;
    for (std::size_t j = 0; j < m_model.capacity.size() && complete; ++j) {
        if (!m_usable[j]) {
            continue;
        }
        // Depth-first over the types; a pattern is kept when no further wanted piece fits.
        std::function<void(std::size_t, std::int64_t)> extend = [&](std::size_t t, std::int64_t room) {
            // Large jobs have far too many patterns: give up early rather than spend the time.
            if (!complete || ++nodes > 64 * limit || (nodes % 4096 == 0 && timeUp())) {
                complete = false;
                return;
            }
            if (t == types) {
                PatternCounts pattern;
                for (std::size_t u = 0; u < types; ++u) {
                    if (counts[u] < m_model.demand[u] && m_model.weight[u] <= room) {
                        return; // not maximal
                    }
                    if (counts[u] > 0) {
                        pattern.emplace_back(static_cast<int>(u), counts[u]);
                    }
                }
                if (pattern.empty()) {
                    return;
                }
                if (found.size() >= limit) {
                    complete = false;
                    return;
                }
                found.push_back({ static_cast<int>(j), std::move(pattern) });
                return;
            }
            const std::int64_t w = m_model.weight[t];
            const std::int64_t most = std::max(0, m_model.demand[t]);
            const std::int64_t fit = w <= 0 ? most : std::min(most, room / w);
            for (std::int64_t n = fit; n >= 0 && complete; --n) {
                counts[t] = static_cast<int>(n);
                extend(t + 1, room - n * w);
            }
            counts[t] = 0;
        };
        extend(0, m_model.capacity[j]);
    }
    if (!complete) {
        return false;
    }
    for (const Pattern& pattern : found) {
        m_master->addPattern(pattern);
    }
    return true;
}

void PatternSearch::solveInteger(bool allPatterns)
{
    std::vector<double> costs;
    for (double c : m_model.cost) {
        costs.push_back(c / m_scale);
    }
    // Only plans that beat the one in hand are of interest: with one stock length one bar fewer.
    const double improvement = m_model.cost.size() == 1 ? 1.0 - 1e-6 : 1e-6;
    const double cutoff = m_bestCost / m_scale - improvement;
    const double seconds = std::chrono::duration<double>(m_deadline - Clock::now()).count();
    const std::vector<Pattern>& patterns = m_master->patterns();
    bool finished = false;
    const std::vector<int> copies
        = solvePatternInteger(patterns, costs, m_model.demand, cutoff, seconds, &finished, m_model.supply);
    const bool settled = allPatterns && finished;
    if (copies.empty()) {
        if (settled) {
            // No plan at all costs less than the cutoff.
            m_bound = std::max(m_bound, std::min(m_bestCost, roundUp(cutoff * m_scale)));
        }
        return;
    }
    std::vector<int> residual = m_model.demand;
    ModelPlan plan;
    for (std::size_t c = 0; c < copies.size(); ++c) {
        for (int k = 0; k < copies[c]; ++k) {
            ModelBar bar = takeFromResidual(m_model, patterns[c], residual);
            if (!bar.types.empty()) {
                plan.push_back(std::move(bar));
            }
        }
    }
    if (!nothingLeft(residual)) {
        ModelPlan rest = heuristicPlan(m_model, residual, m_usable);
        plan.insert(plan.end(), rest.begin(), rest.end());
    }
    const bool kept = offer(std::move(plan));
    if (settled && kept && nothingLeft(residual)) {
        // The best plan over every pattern is the best plan there is.
        m_bound = std::max(m_bound, m_bestCost);
    }
}

} // namespace varnholt::optimal
