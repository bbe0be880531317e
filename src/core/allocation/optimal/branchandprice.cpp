// Depth-first branch-and-price on arc flows.
#include "core/allocation/optimal/branchandprice.h"

#include "core/allocation/optimal/arcfixing.h"
#include "core/allocation/optimal/exactfill.h"
#include "core/allocation/optimal/patternplans.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace varnholt::optimal {

namespace {

constexpr double flowTolerance = 1e-6;
// Largest pricing table (positions × pieces, a bit each) the tree takes on: some 12 MB, and a few
// tens of milliseconds a pricing round.
constexpr double maxTableCells = 1e8;
// Columns added per stock kind and pricing round.
constexpr int columnsPerRound = 6;
// Largest residual (in bars of the longest stock kind) that the rounding fills bar by bar.
constexpr double maxFillBars = 40;
// The master is thinned out above this many columns (plus a few per row), of those whose reduced
// cost is above this share of a bar.
constexpr std::size_t purgeAbove = 1000;
constexpr double purgeReducedCost = 0.02;
// The value a fixed arc adds to a pattern in the pricing: far below any bar's.
constexpr double fixedArcValue = -1e6;
// Most steps of the dive at a node, and how often a node dives (every so many branched nodes):
// each step solves the LP again, and the tree's own order dives already.
constexpr int diveSteps = 12;
constexpr int diveEvery = 16;
// Steps of the exact fill at a node, and the most pieces left by the rounding that it takes on
// (in the tree it is a quick try, not a search).
constexpr std::int64_t exactFillSteps = 20000;
constexpr std::int64_t exactFillPerNode = 2000;
constexpr int maxExactFillPieces = 60;
constexpr int maxPricedFillPieces = 400;

int piecesIn(const std::vector<int>& residual)
{
    int n = 0;
    for (int d : residual) {
        n += std::max(d, 0);
    }
    return n;
}

} // namespace

BranchAndPrice::BranchAndPrice(const PackingModel& model, const std::vector<bool>& usable,
    const AchievableCosts& costs, Clock::time_point deadline, std::function<void(ModelPlan)> offer,
    std::function<double()> incumbent)
    : m_model(model)
    , m_usable(usable)
    , m_costs(costs)
    , m_deadline(deadline)
    , m_offer(std::move(offer))
    , m_incumbent(std::move(incumbent))
{
    for (std::size_t j = 0; j < model.cost.size(); ++j) {
        if (usable[j]) {
            m_scale = std::max(m_scale, model.cost[j]);
            m_maxCapacity = std::max(m_maxCapacity, model.capacity[j]);
            m_stock = static_cast<int>(j);
            ++m_stocks;
        }
    }
    for (std::size_t t = 0; t < model.weight.size(); ++t) {
        m_totalWeight += static_cast<double>(model.weight[t]) * std::max(model.demand[t], 0);
    }
}

BranchAndPrice::~BranchAndPrice() = default;

bool BranchAndPrice::suits(const PackingModel& model, const std::vector<bool>& usable)
{
    double pieces = 0.0;
    for (int d : model.demand) {
        pieces += std::max(d, 0);
    }
    double cells = 0.0;
    for (std::size_t j = 0; j < model.capacity.size(); ++j) {
        if (usable[j]) {
            cells += static_cast<double>(model.capacity[j] + 1) * pieces;
        }
    }
    return model.exact && cells <= maxTableCells;
}

bool BranchAndPrice::beaten(double bound) const
{
    const double best = m_incumbent();
    return m_costs.roundUp(bound) >= best - 1e-7 * std::max(1.0, best);
}

TreeOutcome BranchAndPrice::run(const std::vector<Pattern>& columns, double rootBound)
{
    TreeOutcome outcome;
    std::vector<double> costs;
    for (double c : m_model.cost) {
        costs.push_back(c / m_scale);
    }
    m_master = std::make_unique<PatternMaster>(static_cast<int>(m_model.weight.size()), costs);
    for (std::size_t t = 0; t < m_model.demand.size(); ++t) {
        m_master->setDemand(static_cast<int>(t), m_model.demand[t]);
    }
    for (std::size_t j = 0; j < m_model.capacity.size(); ++j) {
        if (supplyOf(m_model, static_cast<int>(j)) >= 0) {
            m_master->setSupply(static_cast<int>(j), supplyOf(m_model, static_cast<int>(j)));
        }
    }
    for (const Pattern& p : columns) {
        if (p.stock >= -1) {
            m_master->addPattern(p);
        }
    }

    std::vector<Node> stack { Node { {}, rootBound, nullptr } };
    while (!stack.empty()) {
        if (timeUp()) {
            // The open nodes bound what is left of the search.
            double bound = m_incumbent();
            for (const Node& node : stack) {
                bound = std::min(bound, node.bound);
            }
            outcome.bound = std::max(rootBound, bound);
            return outcome;
        }
        Node node = std::move(stack.back());
        stack.pop_back();
        if (beaten(node.bound)) {
            continue;
        }
        ++outcome.nodes;
        std::vector<Node> children;
        if (solveNode(node, children) == Result::Stopped) {
            stack.push_back(std::move(node));
            continue;
        }
        for (Node& child : children) {
            stack.push_back(std::move(child));
        }
    }
    outcome.exhausted = true;
    outcome.bound = m_incumbent();
    return outcome;
}

BranchAndPrice::Result BranchAndPrice::solveNode(const Node& node, std::vector<Node>& children)
{
    // Columns pile up over the nodes and every simplex iteration prices them all: drop those far
    // from being used (the pricing finds them again when they are wanted).
    if (m_master->patterns().size() > purgeAbove + 4 * m_model.weight.size()) {
        m_master->purge(purgeReducedCost);
    }
    m_master->clearArcBounds();
    for (const ArcBound& b : node.bounds) {
        m_master->setArcBounds(b.arc, b.lower, b.upper, m_model.weight);
    }
    if (node.basis) {
        // After a subtree or a dive the master's last basis lies far from this node's LP.
        m_master->setBasis(*node.basis);
    }
    double bound = node.bound;
    bool pruned = false;
    if (!generate(bound, pruned)) {
        return pruned ? Result::Pruned : Result::Stopped;
    }
    if (m_master->artificialInUse()) {
        return Result::Pruned; // no real patterns meet the branch's rows
    }
    if (node.bounds.empty() && m_rootDuals.empty()) {
        m_rootDuals = m_master->duals();
        m_rootValue = m_master->objective();
    }
    fixArcs();
    roundNode({}, m_model.demand, bound);
    if (beaten(bound)) {
        return Result::Pruned;
    }

    // Arc flows of the LP solution; the most fractional arc is branched on (the earliest position
    // among equals, which splits the tree most evenly).
    const std::vector<double> x = m_master->values();
    const std::vector<Pattern>& patterns = m_master->patterns();
    std::map<PatternArc, double> flow;
    for (std::size_t c = 0; c < x.size(); ++c) {
        if (patterns[c].stock < 0 || x[c] <= flowTolerance) {
            continue;
        }
        for (const PatternArc& arc : arcsOf(patterns[c].stock, patterns[c].counts, m_model.weight)) {
            flow[arc] += x[c];
        }
    }
    const PatternArc* pick = nullptr;
    double pickFraction = 0.0;
    for (const auto& [arc, f] : flow) {
        const double up = f - std::floor(f);
        const double fraction = std::min(up, 1.0 - up);
        if (up > flowTolerance && up < 1.0 - flowTolerance && fraction > pickFraction + 1e-9) {
            pick = &arc;
            pickFraction = fraction;
        }
    }
    if (!pick) {
        // Whole arc flows: they decompose into whole bars at the LP's cost.
        m_offer(decompose(flow));
        return Result::Settled;
    }
    const double f = flow[*pick];
    Node down = node, up = node;
    down.basis = up.basis = std::make_shared<const PatternMaster::Basis>(m_master->basis());
    down.bounds.push_back({ *pick, -1e30, std::floor(f) });
    up.bounds.push_back({ *pick, std::ceil(f), 1e30 });
    down.bound = up.bound = bound;
    children.push_back(std::move(down));
    children.push_back(std::move(up)); // explored first: it leads towards a plan
    if (++m_branched % diveEvery == 0) {
        diveNode(bound);
    }
    return Result::Branched;
}

bool BranchAndPrice::generate(double& bound, bool& pruned)
{
    const std::size_t stocks = m_model.capacity.size();
    for (;;) {
        const std::int64_t minLoad = leastLoad();
        if (minLoad > m_maxCapacity) {
            pruned = true; // no plan can beat the incumbent
            return false;
        }
        if (minLoad > m_droppedBelow) {
            // Columns too light for a better plan only weaken the LP.
            m_master->dropLighter(minLoad, m_model.weight);
            m_droppedBelow = minLoad;
        }
        if (!m_master->solve()) {
            return false;
        }
        const double z = m_master->objective() * m_scale;
        const std::vector<double> duals = m_master->duals();
        const std::map<PatternArc, double> arcDuals = m_master->arcDuals();
        const std::vector<double> supplyDuals = m_master->supplyDuals();
        // Lagrangian (Farley) bound: with r the least reduced cost per unit of cost of any pattern,
        // no plan of this node costs less than z / (1 - r).
        double r = 0.0;
        int added = 0;
        for (std::size_t j = 0; j < stocks; ++j) {
            if (!m_usable[j]) {
                continue;
            }
            const double c = m_model.cost[j] / m_scale;
            // A limited length's row dual (never positive) raises the value a new bar must have.
            const double threshold = c - supplyDuals[j];
            const auto found = priceUnfixed(static_cast<int>(j), minLoad, duals, arcDuals);
            if (found.empty()) {
                continue;
            }
            r = std::min(r, (threshold - found.front().value) / c);
            for (const auto& candidate : found) {
                if (candidate.value > threshold * (1.0 + 1e-9) + 1e-9) {
                    added += m_master->addPattern({ static_cast<int>(j), candidate.counts }) ? 1 : 0;
                }
            }
        }
        bound = std::max(bound, m_costs.roundUp(z / (1.0 - r)));
        if (beaten(bound)) {
            pruned = true;
            return false;
        }
        if (added == 0) {
            bound = std::max(bound, m_costs.roundUp(z));
            return true;
        }
        if (timeUp()) {
            return false;
        }
    }
}

std::int64_t BranchAndPrice::leastLoad() const
{
    // With one stock kind a plan that beats the incumbent has at least one bar fewer, so the room
    // its bars leave unused, all together and so each one, is at most what that many bars of
    // capacity hold beyond the pieces. Only patterns that full can be in such a plan: the pricing
    // seeks no others (for plans of exactly full bars, only those).
    if (m_stocks != 1 || limitedSupply(m_model)) {
        return 0;
    }
    const double bars = std::round(m_incumbent() / m_model.cost[static_cast<std::size_t>(m_stock)]) - 1.0;
    const double unused = bars * static_cast<double>(m_maxCapacity) - m_totalWeight;
    return unused < 0 ? m_maxCapacity + 1 : m_maxCapacity - static_cast<std::int64_t>(unused);
}

void BranchAndPrice::fixArcs()
{
    // The root's LP over every pattern (of the least load) and its duals; fixed again whenever the
    // incumbent improved, as the gap narrows.
    const double best = m_incumbent();
    if (m_stocks != 1 || limitedSupply(m_model) || m_rootDuals.empty() || best >= m_fixedFor) {
        return;
    }
    m_fixedFor = best;
    const auto stock = static_cast<std::size_t>(m_stock);
    const double bars = std::round(best / m_model.cost[stock]);
    // Each bar's reduced cost is only known to the solver's tolerance.
    const double gap = bars - 1.0 - m_rootValue + 1e-8 * bars;
    const std::vector<PatternArc> fixed = arcsAboveGap(m_stock, m_model.capacity[stock], m_model.weight,
        m_rootDuals, m_model.demand, m_model.cost[stock] / m_scale, gap);
    m_fixedArcs = std::set<PatternArc>(fixed.begin(), fixed.end());
    std::erase_if(m_avoided, [&](const PatternArc& arc) { return !m_fixedArcs.count(arc); });
    // Columns on fixed arcs leave the master too (they only weaken the nodes' LPs), unless a type
    // would be left without a column to cover it.
    const std::vector<Pattern>& patterns = m_master->patterns();
    std::vector<int> drop;
    std::vector<bool> covered(m_model.weight.size(), false);
    for (std::size_t c = 0; c < patterns.size(); ++c) {
        if (patterns[c].stock < 0) {
            continue;
        }
        const std::vector<PatternArc> arcs = arcsOf(patterns[c].stock, patterns[c].counts, m_model.weight);
        if (std::any_of(
                arcs.begin(), arcs.end(), [&](const PatternArc& a) { return m_fixedArcs.count(a) > 0; })) {
            drop.push_back(static_cast<int>(c));
        } else {
            for (const auto& [t, n] : patterns[c].counts) {
                covered[static_cast<std::size_t>(t)] = true;
            }
        }
    }
    for (std::size_t t = 0; t < covered.size(); ++t) {
        if (!covered[t] && m_model.demand[t] > 0) {
            return;
        }
    }
    m_master->dropColumns(drop);
}

std::vector<ArcPricing::Found> BranchAndPrice::priceUnfixed(int stock, std::int64_t minLoad,
    const std::vector<double>& duals, const std::map<PatternArc, double>& arcDuals)
{
    // The pricing is told only of the fixed arcs that its best patterns ran into so far: priced
    // again until none of those it returns holds a fixed arc it was not told of. The best of them
    // then avoids every fixed arc, and is the best pattern that does.
    const auto capacity = m_model.capacity[static_cast<std::size_t>(stock)];
    for (;;) {
        std::map<PatternArc, double> values = arcDuals;
        for (const PatternArc& arc : m_avoided) {
            values[arc] += fixedArcValue;
        }
        auto found = m_pricing.price(
            stock, capacity, minLoad, m_model.weight, duals, m_model.demand, values, -1e30, columnsPerRound);
        bool more = false;
        for (const ArcPricing::Found& f : found) {
            for (const PatternArc& arc : arcsOf(stock, f.counts, m_model.weight)) {
                more = (m_fixedArcs.count(arc) && m_avoided.insert(arc).second) || more;
            }
        }
        if (!more) {
            return found;
        }
    }
}

void BranchAndPrice::diveNode(double bound)
{
    // From the node's LP over the columns in hand: the whole parts and the largest fraction fixed,
    // the LP solved again for what is left, each step rounded as a node is. The branch's rows are
    // lifted (any plan is a plan) and the demands are restored at the end.
    std::vector<int> residual = m_model.demand;
    ModelPlan fixed;
    m_master->clearArcBounds();
    for (int step = 0; step < diveSteps && !timeUp(); ++step) {
        const std::vector<double> x = m_master->values();
        const std::vector<Pattern>& patterns = m_master->patterns();
        const std::size_t before = fixed.size();
        takeRoundedDown(m_model, patterns, x, flowTolerance, residual, fixed);
        std::size_t largest = x.size();
        double largestFraction = flowTolerance;
        for (std::size_t c = 0; c < x.size(); ++c) {
            const double fraction = x[c] - std::floor(x[c] + flowTolerance);
            if (patterns[c].stock >= 0 && fraction > largestFraction) {
                largest = c;
                largestFraction = fraction;
            }
        }
        if (largest < x.size()) {
            if (ModelBar bar = takeFromResidual(m_model, patterns[largest], residual); !bar.types.empty()) {
                fixed.push_back(std::move(bar));
            }
        }
        if (nothingLeft(residual)) {
            m_offer(fixed);
            break;
        }
        if (fixed.size() == before) {
            break;
        }
        for (std::size_t t = 0; t < residual.size(); ++t) {
            m_master->setDemand(static_cast<int>(t), residual[t]);
        }
        // The LP over the columns in hand bounds nothing, but a dive that it puts at the
        // incumbent's cost is not worth following.
        if (!m_master->solve() || m_master->artificialInUse()
            || beaten(planCost(m_model, fixed) + m_master->objective() * m_scale)) {
            break;
        }
        roundNode(fixed, residual, bound);
    }
    for (std::size_t t = 0; t < m_model.demand.size(); ++t) {
        m_master->setDemand(static_cast<int>(t), m_model.demand[t]);
    }
}

void BranchAndPrice::roundNode(ModelPlan plan, std::vector<int> residual, double bound)
{
    // The LP rounded down after the bars fixed so far, the rest packed by the heuristics.
    takeRoundedDown(m_model, m_master->patterns(), m_master->values(), flowTolerance, residual, plan);
    if (m_stocks == 1 && !nothingLeft(residual)
        && piecesIn(residual) <= (m_rootDuals.empty() ? maxExactFillPieces : maxPricedFillPieces)) {
        // Bars as few as the node's bound, if the rest can fill them: no node does better.
        const double cost = m_model.cost[static_cast<std::size_t>(m_stock)];
        const int bars = static_cast<int>(std::llround(m_costs.roundUp(bound) / cost));
        // Its steps stay a small share of the nodes' work: a few thousand per node on average.
        const std::int64_t allowance = exactFillPerNode * (m_branched + 1) - m_exactFillSteps;
        if (bars < std::llround(m_incumbent() / cost) && allowance > 0) {
            // After the root, only bars priced well by its LP: their reduced costs add up to at
            // most the bars less the root's LP value.
            std::optional<FillPrices> prices;
            if (!m_rootDuals.empty() && !limitedSupply(m_model)) {
                prices = FillPrices { m_rootDuals, bars - m_rootValue + 1e-8 * bars };
            }
            const ExactFillResult exact = completeExactly(m_model, m_stock, plan, residual, bars,
                std::min(exactFillSteps, allowance), m_deadline, prices ? &*prices : nullptr);
            m_exactFillSteps += exact.steps;
            if (exact.plan) {
                m_offer(*exact.plan);
                return;
            }
        }
    }
    if (!nothingLeft(residual)) {
        ModelPlan rest = heuristicPlan(m_model, residual, m_usable);
        // As in the root's rounding: the fill only where it may beat the heuristics and the
        // incumbent.
        const double restBound = residualCostBound(m_model, m_usable, residual);
        const double restCost = planCost(m_model, rest);
        const double best = m_incumbent();
        const bool mayImprove = restCost > restBound + 1e-9 * std::max(1.0, restCost)
            && (m_stocks != 1 || planCost(m_model, plan) + restBound < best - 1e-9 * std::max(1.0, best));
        if (mayImprove && restCost <= maxFillBars * m_scale) {
            ModelPlan filled = plan;
            ModelPlan more = fillBarsByKnapsack(m_model, m_usable, residual, m_fill);
            filled.insert(filled.end(), more.begin(), more.end());
            m_offer(std::move(filled));
        }
        plan.insert(plan.end(), rest.begin(), rest.end());
    }
    m_offer(std::move(plan));
}

ModelPlan BranchAndPrice::decompose(const std::map<PatternArc, double>& flow) const
{
    // Whole flows on every arc: follow arcs from the head of a bar while any leaves the position
    // reached; each path is a bar.
    std::map<PatternArc, int> left;
    for (const auto& [arc, f] : flow) {
        const int n = static_cast<int>(std::llround(f));
        if (n > 0) {
            left[arc] = n;
        }
    }
    std::vector<int> residual = m_model.demand;
    ModelPlan plan;
    for (std::size_t j = 0; j < m_model.capacity.size(); ++j) {
        for (;;) {
            Pattern pattern { static_cast<int>(j), {} };
            std::map<int, int> counts;
            std::int64_t at = 0;
            for (;;) {
                auto it = left.lower_bound({ static_cast<int>(j), 0, 0 });
                for (; it != left.end() && it->first.stock == static_cast<int>(j); ++it) {
                    if (it->first.position == at && it->second > 0) {
                        break;
                    }
                }
                if (it == left.end() || it->first.stock != static_cast<int>(j)) {
                    break;
                }
                --it->second;
                ++counts[it->first.type];
                at += m_model.weight[static_cast<std::size_t>(it->first.type)];
            }
            if (counts.empty()) {
                break;
            }
            pattern.counts.assign(counts.begin(), counts.end());
            ModelBar bar = takeFromResidual(m_model, pattern, residual);
            if (!bar.types.empty()) {
                plan.push_back(std::move(bar));
            }
        }
    }
    if (!nothingLeft(residual)) {
        ModelPlan rest = heuristicPlan(m_model, residual, m_usable);
        plan.insert(plan.end(), rest.begin(), rest.end());
    }
    return plan;
}

} // namespace varnholt::optimal
