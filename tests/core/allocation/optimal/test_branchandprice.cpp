// Branch-and-price: the arc pricing against enumeration, and proofs that need the tree (optimum
// above the rounded LP bound) checked against an exhaustive search; the time limit's plan and bound.
#include "core/allocation/optimal/achievablecosts.h"
#include "core/allocation/optimal/arcfixing.h"
#include "core/allocation/optimal/arcpricing.h"
#include "core/allocation/optimal/binbounds.h"
#include "core/allocation/optimal/branchandprice.h"
#include "core/allocation/optimal/cuttingstock.h"
#include "core/allocation/optimal/packingheuristics.h"
#include "core/allocation/optimal/packingmodel.h"
#include "planchecks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

using namespace varnholt::optimal;
using varnholt::optimal::testing::exhaustiveBins;
using varnholt::optimal::testing::expectValidPlan;

// Every pattern within the bounds and the capacity (the empty one too), with its load.
void forEachPattern(const std::vector<std::int64_t>& weight, const std::vector<int>& bound, std::int64_t capacity,
    const std::function<void(const PatternCounts&, std::int64_t load)>& visit)
{
    // The counts are shared by all levels of the recursion, one level per type. With weights 5 and
    // 3, bounds 1 and 2 and capacity 8 it visits five patterns, with loads 0, 3, 6, 5 and 8; 5 + 3
    // + 3 is cut off.
    const std::size_t types = weight.size();
    std::vector<int> counts(types, 0);
    std::function<void(std::size_t, std::int64_t)> enumerate = [&](std::size_t t, std::int64_t load) {
        if (t == types) {
            PatternCounts pattern;
            for (std::size_t u = 0; u < types; ++u) {
                // Types that are not used are left out and the others stay in ascending order, so
                // the empty pattern arrives as an empty list.
                if (counts[u] > 0) {
                    pattern.emplace_back(static_cast<int>(u), counts[u]);
                }
            }
            visit(pattern, load);
            return;
        }
        // The weights are positive, so the first count that passes the capacity ends the loop:
        // larger ones cannot fit either.
        for (int n = 0; n <= bound[t] && load + n * weight[t] <= capacity; ++n) {
            counts[t] = n;
            enumerate(t + 1, load + n * weight[t]);
        }
        counts[t] = 0;
    };
    enumerate(0, 0);
}

// Compares the pricing with a plain enumeration on small random cases. A pattern is worth its
// pieces plus the values of the arcs it uses, and its load must lie between the least load and the
// capacity.
TEST(ArcPricing, FindsTheBestPatternWithArcValuesAndALeastLoad)
{
    // The seed is the whole description of a case, so the number in a failure message is enough to
    // repeat it.
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        std::mt19937 random(seed);
        // Short pieces on short bars, and from seed 26 long pieces (the vector passes) taken
        // several times, with arcs on the positions their patterns reach.
        const bool wide = seed > 25;
        const std::size_t types = 2 + random() % 4;
        std::vector<std::int64_t> weight;
        std::vector<double> value;
        std::vector<int> bound;
        for (std::size_t t = 0; t < types; ++t) {
            // Weights run from 3 to 12 on the short bars and from 8 to 57 on the wide ones.
            weight.push_back((wide ? 8 : 3) + static_cast<std::int64_t>(random() % (wide ? 50 : 10)));
            // Pieces of no value fill patterns up to the least load.
            value.push_back(random() % 3 == 0 ? 0.0 : static_cast<double>(random() % 100) / 10.0);
            bound.push_back(1 + static_cast<int>(random() % (wide ? 5 : 3)));
        }
        // Heaviest first, the order in which the arc positions below add up. Values and bounds are
        // not moved along: they are random, so it does not matter which weight they end up with.
        std::sort(weight.rbegin(), weight.rend());
        const std::int64_t capacity = wide ? 60 + static_cast<std::int64_t>(random() % 140)
                                           : 12 + static_cast<std::int64_t>(random() % 20);
        // Odd seeds ask for no least load. Even seeds ask for one within 7 units of the capacity,
        // which some sets of pieces cannot reach at all.
        const std::int64_t minLoad = seed % 2 ? 0 : capacity - static_cast<std::int64_t>(random() % 8);
        std::map<PatternArc, double> arcValue;
        for (int k = 0; k < (wide ? 8 : 4); ++k) {
            const int type = static_cast<int>(random() % types);
            std::int64_t position = 0;
            // Adds up to two pieces of each earlier type, so the arc begins where a pattern could
            // really place this type. A position drawn at random would seldom be reached with
            // weights this large.
            for (int u = 0; wide && u < type; ++u) {
                position += weight[static_cast<std::size_t>(u)] * static_cast<std::int64_t>(random() % 3);
            }
            if (!wide) {
                // On the short bars a position from 0 to 11 is hit often enough without such care.
                position = static_cast<std::int64_t>(random() % 12);
            }
            // Arc values run from -3.0 to 2.9, so an arc can spoil a pattern as well as favour it.
            // An arc drawn twice keeps the later value.
            arcValue[{ 0, type, position }] = static_cast<double>(random() % 60) / 10.0 - 3.0;
        }
        // The value by definition, taken from the finished pattern. It serves both to find the
        // true best and to check what each returned pattern claims.
        auto valueOf = [&](const PatternCounts& counts) {
            double v = 0.0;
            for (const auto& [t, n] : counts) {
                v += value[static_cast<std::size_t>(t)] * n;
            }
            for (const PatternArc& arc : arcsOf(0, counts, weight)) {
                auto it = arcValue.find(arc);
                // An arc without an entry adds nothing.
                v += it == arcValue.end() ? 0.0 : it->second;
            }
            return v;
        };

        // Every pattern within the bounds, its value counted arc by arc.
        double best = -1e30;
        // The best starts far below zero because negative arcs and a least load can make even the
        // best allowed pattern worth less than nothing.
        forEachPattern(weight, bound, capacity, [&](const PatternCounts& pattern, std::int64_t load) {
            if (load >= minLoad) {
                best = std::max(best, valueOf(pattern));
            }
        });

        ArcPricing pricing;
        const auto found = pricing.price(0, capacity, minLoad, weight, value, bound, arcValue, -1e30, 5);
        // No pattern reached the least load, so the pricing must return none. For example, single
        // pieces of 12 and 10 reach at most 22, short of a least load of 28.
        if (best <= -1e29) {
            EXPECT_TRUE(found.empty()) << "seed " << seed;
            continue;
        }
        ASSERT_FALSE(found.empty()) << "seed " << seed;
        // The best pattern has to come first. Only its value is compared, since several patterns
        // may be worth the same.
        EXPECT_NEAR(found.front().value, best, 1e-9) << "seed " << seed;
        // The other patterns need not be the best, but each has to respect the bounds and both
        // load limits and be worth what it says.
        for (const auto& f : found) {
            std::int64_t load = 0;
            for (const auto& [t, n] : f.counts) {
                EXPECT_LE(n, bound[static_cast<std::size_t>(t)]) << "seed " << seed;
                load += weight[static_cast<std::size_t>(t)] * n;
            }
            EXPECT_LE(load, capacity) << "seed " << seed;
            EXPECT_GE(load, minLoad) << "seed " << seed;
            EXPECT_NEAR(f.value, valueOf(f.counts), 1e-9) << "seed " << seed;
        }
    }
}

// An arc may be fixed when even the best pattern through it costs more than the gap allows. The
// test finds that best pattern by enumeration and demands the same set of arcs, neither more nor
// fewer.
TEST(ArcFixing, FixesExactlyTheArcsOfPatternsPricedAboveTheGap)
{
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
        std::mt19937 random(seed);
        const std::size_t types = 2 + random() % 4;
        std::vector<std::int64_t> weight;
        std::vector<double> value;
        std::vector<int> bound;
        for (std::size_t t = 0; t < types; ++t) {
            weight.push_back(3 + static_cast<std::int64_t>(random() % 10));
            value.push_back(static_cast<double>(random() % 50) / 100.0);
            bound.push_back(1 + static_cast<int>(random() % 3));
        }
        // As in the pricing test, the weights are put heaviest first before any arc is derived
        // from them.
        std::sort(weight.rbegin(), weight.rend());
        const std::int64_t capacity = 12 + static_cast<std::int64_t>(random() % 20);
        const double gap = static_cast<double>(random() % 40) / 100.0;

        // The best value of any pattern through each arc, pattern by pattern.
        std::map<PatternArc, double> best;
        forEachPattern(weight, bound, capacity, [&](const PatternCounts& pattern, std::int64_t) {
            double v = 0.0;
            for (const auto& [t, n] : pattern) {
                v += value[static_cast<std::size_t>(t)] * n;
            }
            for (const PatternArc& arc : arcsOf(0, pattern, weight)) {
                // The first pattern through an arc creates the entry, and later ones only raise
                // it.
                auto [it, added] = best.emplace(arc, v);
                it->second = std::max(it->second, v);
            }
        });
        std::set<PatternArc> expected;
        for (const auto& [arc, v] : best) {
            // With a gap of 0.30, an arc whose best pattern is worth 0.65 is expected, because 1.0
            // - 0.65 = 0.35. One with 0.75 stays free at 0.25. The small margin keeps an arc that
            // lies exactly on the gap.
            if (1.0 - v > gap + 1e-6) {
                expected.insert(arc);
            }
        }
        // The 1.0 is the same bar cost from which the values are subtracted above; the two must
        // change together.
        const std::vector<PatternArc> found = arcsAboveGap(0, capacity, weight, value, bound, 1.0, gap);
        EXPECT_EQ(std::set<PatternArc>(found.begin(), found.end()), expected) << "seed " << seed;
        // The set above hides repeated arcs, so the count is compared too.
        EXPECT_EQ(found.size(), expected.size()) << "seed " << seed;
    }
}

// One bin packing case with every piece listed singly, the form the exhaustive search takes. The
// solver gets the same pieces grouped by length.
struct GapCase {
    int capacity;
    std::vector<int> items;
};

// Instances whose optimum is one bar above the rounded-up LP bound.
const GapCase kGapCases[] = {
    { 30, { 17, 17, 16, 16, 16, 15, 15, 15, 10, 10, 10, 10, 10, 6, 6, 6 } },
    { 100, { 52, 52, 49, 49, 49, 36, 36, 36, 36, 36, 36, 28, 28, 28, 28, 28, 24, 24, 24 } },
    { 1000, { 519, 519, 519, 519, 492, 492, 492, 307, 307, 307, 307, 282, 282, 282, 231, 231, 231 } },
    // The same on a bar of a hundred thousand units: a pricing table too large for a table per type.
    { 100000,
        { 51903, 51903, 51903, 51903, 49207, 49207, 49207, 30701, 30701, 30701, 30701, 28209, 28209, 28209,
            23102, 23102, 23102 } },
};

// Groups equal pieces into one row with a quantity. The rows come out shortest first because the
// map is sorted: the first case becomes 6 x 3, 10 x 5, 15 x 3, 16 x 3 and 17 x 2.
CuttingStockInput binPacking(const GapCase& c)
{
    std::map<int, int> counts;
    for (int item : c.items) {
        ++counts[item];
    }
    CuttingStockInput input;
    for (const auto& [length, quantity] : counts) {
        input.pieces.push_back({ static_cast<double>(length), quantity });
    }
    input.stockLengths = { static_cast<double>(c.capacity) };
    return input;
}

// Runs the complete solver on cases where rounding up the LP bound is not enough, so that only a
// search can close the last bar.
TEST(BranchAndPrice, ProvesOptimaAboveTheRoundedLpBound)
{
    for (const GapCase& c : kGapCases) {
        const int optimum = exhaustiveBins(c.items, c.capacity);
        const CuttingStockInput input = binPacking(c);
        const CuttingStockResult r = solveCuttingStock(input, { 10.0 });
        expectValidPlan(input, r);
        // The LP bound is compared next, which makes sense only if the LP was solved to the end.
        ASSERT_TRUE(r.lpComplete) << c.capacity;
        // Checks the case rather than the solver: if the rounded bound met the optimum, the proof
        // would need no tree. The small amount taken off keeps a bound such as 8.0000000001 from
        // being rounded up to 9.
        EXPECT_LT(std::ceil(r.lpBound - 1e-9), optimum) << "not a case for the tree: " << c.capacity;
        EXPECT_EQ(r.barCount, optimum) << c.capacity;
        EXPECT_TRUE(r.provenOptimal) << c.capacity;
        EXPECT_EQ(r.lowerBound, optimum) << c.capacity;
    }
}

// Runs the tree without the heuristics of the full solver. The test plays the part of the caller:
// it keeps the best plan, takes new ones through a callback and tells the tree the current best
// cost.
TEST(BranchAndPrice, TreeAloneFindsAndProvesTheOptimum)
{
    for (const GapCase& c : kGapCases) {
        const CuttingStockInput input = binPacking(c);
        std::vector<double> lengths;
        std::vector<int> demand;
        // The rows of the input are shortest first, so they are read backwards to give the model
        // its lengths longest first.
        for (auto it = input.pieces.rbegin(); it != input.pieces.rend(); ++it) {
            lengths.push_back(it->length);
            demand.push_back(it->quantity);
        }
        const PackingModel model = buildPackingModel(lengths, demand, {}, input.stockLengths);
        const std::vector<bool> usable { true };
        const double bar = static_cast<double>(c.capacity);
        // The costs must reach past the starting plan. The largest case has 19 pieces, so one bar
        // per piece stays well below 100 bars.
        const AchievableCosts costs({ bar }, bar * 100);

        // Start from one bar per piece, the worst plan there is, and only single-type columns.
        ModelPlan best;
        // Each entry is a bar of stock 0 with one piece and that piece's weight as its load.
        for (std::size_t t = 0; t < demand.size(); ++t) {
            for (int k = 0; k < demand[t]; ++k) {
                best.push_back({ 0, { static_cast<int>(t) }, model.weight[t] });
            }
        }
        double bestCost = planCost(model, best);
        int offers = 0;
        // Takes the plan by value, so it can be checked first and then moved into the incumbent
        // without a copy.
        auto offer = [&](ModelPlan plan) {
            ++offers;
            // Every plan the tree hands out covers the demand with bars that fit.
            std::vector<int> cut(demand.size(), 0);
            for (const ModelBar& b : plan) {
                std::int64_t load = 0;
                for (int t : b.types) {
                    ++cut[static_cast<std::size_t>(t)];
                    load += model.weight[static_cast<std::size_t>(t)];
                }
                EXPECT_LE(load, model.capacity[0]);
            }
            for (std::size_t t = 0; t < demand.size(); ++t) {
                // Covering the demand is enough here: a plan that cuts a length more often than
                // wanted is accepted.
                EXPECT_GE(cut[t], demand[t]);
            }
            // The cost is read before the plan is moved away, since a moved-from plan has no
            // reliable content.
            if (planCost(model, plan) < bestCost) {
                bestCost = planCost(model, plan);
                best = std::move(plan);
            }
        };
        std::vector<Pattern> columns;
        // One pattern per length with a single piece. These are enough to cover any demand, so the
        // tree has a feasible start but has to price every useful pattern itself.
        for (std::size_t t = 0; t < demand.size(); ++t) {
            columns.push_back({ 0, { { static_cast<int>(t), 1 } } });
        }
        // The deadline is a point in time, so building the tree counts against it as well. The
        // best cost is passed as a function, so an improvement made by the callback is seen at the
        // next query.
        BranchAndPrice tree(model, usable, costs, std::chrono::steady_clock::now() + std::chrono::seconds(10),
            offer, [&] { return bestCost; });
        const TreeOutcome outcome = tree.run(columns, bar);
        const int optimum = exhaustiveBins(c.items, c.capacity);
        EXPECT_TRUE(outcome.exhausted) << c.capacity;
        // More than one node shows that the search really branched and the optimum was not settled
        // at the root.
        EXPECT_GT(outcome.nodes, 1) << c.capacity;
        EXPECT_GT(offers, 0);
        // Exact comparison is fine for these costs: they are sums of whole bar lengths, which a
        // double holds without rounding.
        EXPECT_EQ(bestCost, optimum * bar) << c.capacity;
        EXPECT_EQ(outcome.bound, optimum * bar) << c.capacity;
    }
}

// Random pieces of 22 to 59 on bars of 100, at most four to a bar. The search starts from one bar
// per piece, so its incumbent improves along the way and the fixing is repeated with ever smaller
// gaps.
TEST(BranchAndPrice, TreeFromTheWorstPlanMeetsTheExhaustiveOptimum)
{
    // As the incumbent improves, the tree fixes more arcs: none that the optimum needs.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        std::vector<int> items;
        // Sorted from the longest down, so the lengths can go into the model in the order of the
        // map.
        std::map<int, int, std::greater<>> counts;
        for (int i = 0; i < 16; ++i) {
            items.push_back(22 + static_cast<int>(random() % 38));
            ++counts[items.back()];
        }
        std::vector<double> lengths;
        std::vector<int> demand;
        for (const auto& [length, n] : counts) {
            lengths.push_back(length);
            demand.push_back(n);
        }
        const PackingModel model = buildPackingModel(lengths, demand, {}, { 100.0 });
        // Sixteen pieces cost at most 1600 at one bar each, and the limit lies just above at 1601.
        const AchievableCosts costs({ 100.0 }, 100.0 * static_cast<double>(items.size()) + 1.0);
        ModelPlan best;
        std::vector<Pattern> columns;
        for (std::size_t t = 0; t < demand.size(); ++t) {
            for (int k = 0; k < demand[t]; ++k) {
                best.push_back({ 0, { static_cast<int>(t) }, model.weight[t] });
            }
            columns.push_back({ 0, { { static_cast<int>(t), 1 } } });
        }
        double bestCost = planCost(model, best);
        auto offer = [&](ModelPlan plan) {
            std::vector<int> cut(demand.size(), 0);
            for (const ModelBar& b : plan) {
                std::int64_t load = 0;
                for (int t : b.types) {
                    ++cut[static_cast<std::size_t>(t)];
                    load += model.weight[static_cast<std::size_t>(t)];
                }
                EXPECT_LE(load, model.capacity[0]) << "seed " << seed;
            }
            // Stricter than in the test before: every length must be cut exactly as often as
            // wanted.
            EXPECT_EQ(cut, demand) << "seed " << seed;
            if (planCost(model, plan) < bestCost) {
                bestCost = planCost(model, plan);
                best = std::move(plan);
            }
        };
        const std::vector<bool> usable { true };
        BranchAndPrice tree(model, usable, costs, std::chrono::steady_clock::now() + std::chrono::seconds(10),
            offer, [&] { return bestCost; });
        const TreeOutcome outcome = tree.run(columns, 100.0);
        const int optimum = exhaustiveBins(items, 100);
        // If the time ran out, the two comparisons below would say nothing about the search, so
        // this failure shows the reason first.
        EXPECT_TRUE(outcome.exhausted) << "seed " << seed;
        EXPECT_EQ(bestCost, optimum * 100.0) << "seed " << seed;
        // The bound has to meet the optimum as well. A tree that found the best plan but cut off
        // its proof wrongly would show here.
        EXPECT_EQ(outcome.bound, optimum * 100.0) << "seed " << seed;
    }
}

// With no time at all the solver still has to return a complete plan. The optimum must lie between
// its bound and its bar count, whichever of the two is off.
TEST(BranchAndPrice, TimeLimitKeepsTheIncumbentAndAValidBound)
{
    for (const GapCase& c : kGapCases) {
        const CuttingStockInput input = binPacking(c);
        const CuttingStockResult r = solveCuttingStock(input, { 0.0 });
        expectValidPlan(input, r);
        const int optimum = exhaustiveBins(c.items, c.capacity);
        EXPECT_LE(r.lowerBound, optimum) << c.capacity;
        EXPECT_GE(r.barCount, optimum) << c.capacity;
        // The limit counts as reached only when the proof is missing: a case proven without any
        // search does not report it.
        EXPECT_EQ(r.timeLimitReached, !r.provenOptimal) << c.capacity;
    }
}

// Least steel over stock kinds of limited supply by exhaustive search: each piece, longest first,
// goes into an open bar or opens a bar of a kind that has bars left. -1 when none fits.
double exhaustiveSteel(std::vector<int> items, const std::vector<StockKind>& kinds)
{
    // Long pieces first leave few places to choose from at the top of the search, which keeps it
    // short.
    std::sort(items.rbegin(), items.rend());
    double best = -1;
    std::vector<std::pair<std::size_t, int>> bars; // kind, load
    std::vector<int> used(kinds.size(), 0);
    std::function<void(std::size_t, double)> place = [&](std::size_t i, double steel) {
        // Steel only grows on the way down, so a branch that already costs as much as the best
        // plan cannot beat it. A negative best means that no plan has been found yet.
        if (best >= 0 && steel >= best) {
            return;
        }
        if (i == items.size()) {
            best = steel;
            return;
        }
        for (std::size_t b = 0; b < bars.size(); ++b) { // by index: deeper calls add bars
            if (bars[b].second + items[i] <= kinds[bars[b].first].length) {
                bars[b].second += items[i];
                place(i + 1, steel);
                bars[b].second -= items[i];
            }
        }
        // A negative supply means no limit. For two pieces of 3900 with unlimited 6000 bars and
        // one 4000 bar, the search first finds 6000 + 6000 = 12000 and then 6000 + 4000 = 10000.
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            if (items[i] <= kinds[k].length && (kinds[k].supply < 0 || used[k] < kinds[k].supply)) {
                ++used[k];
                bars.emplace_back(k, items[i]);
                place(i + 1, steel + kinds[k].length);
                bars.pop_back();
                // The count and the open bar are taken back before the next kind is tried. The
                // steel needs no such step, as it is passed by value.
                --used[k];
            }
        }
    };
    place(0, 0.0);
    return best;
}

// A standard length without limit and one or two remnant lengths of up to two bars each.
std::vector<StockKind> randomKinds(std::mt19937& random)
{
    // The unlimited length comes first, at index 0. The tests rely on it: it holds every piece
    // they draw, so a plan always exists.
    std::vector<StockKind> kinds { { 6000, -1 } };
    const int remnants = 1 + static_cast<int>(random() % 2);
    for (int k = 0; k < remnants; ++k) {
        // Remnants are 2000 to 5500 mm long in steps of 500. Their supply can be 0, so a kind that
        // is listed but must not be used occurs too. Values inside braces are evaluated from left
        // to right, so a seed gives the same kinds everywhere.
        kinds.push_back({ 2000 + 500.0 * static_cast<double>(random() % 8), static_cast<int>(random() % 3) });
    }
    return kinds;
}

// Runs the complete solver on seven random pieces. Seven keep the exhaustive search affordable,
// although it has to try every kind for each new bar.
TEST(BranchAndPrice, MixedLengthsAndLimitedSupplyMeetTheExhaustiveOptimum)
{
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        const std::vector<StockKind> kinds = randomKinds(random);
        std::vector<int> items;
        CuttingStockInput input;
        for (int i = 0; i < 7; ++i) {
            items.push_back(800 + static_cast<int>(random() % 3200));
            // Each piece gets its own row even if a length occurs twice, so the solver also has to
            // cope with equal rows.
            input.pieces.push_back({ static_cast<double>(items.back()), 1 });
        }
        for (const StockKind& kind : kinds) {
            // Lengths and supplies are matched by index and must be filled together.
            input.stockLengths.push_back(kind.length);
            input.stockSupply.push_back(kind.supply);
        }
        const CuttingStockResult r = solveCuttingStock(input, { 10.0 });
        expectValidPlan(input, r);
        // The plan check covers loads and quantities but not the supply, so the bars of each kind
        // are counted here.
        std::vector<int> used(kinds.size(), 0);
        for (const CutBar& bar : r.bars) {
            ++used[static_cast<std::size_t>(bar.stock)];
        }
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            if (kinds[k].supply >= 0) {
                EXPECT_LE(used[k], kinds[k].supply) << "seed " << seed << " kind " << k;
            }
        }
        // The steel is compared and not the bars, because different plans can use the same amount.
        EXPECT_DOUBLE_EQ(r.steelTotal, exhaustiveSteel(items, kinds)) << "seed " << seed;
        EXPECT_TRUE(r.provenOptimal) << "seed " << seed;
    }
}

// Runs the tree without the full solver on several bar lengths, some with a limited supply. The
// starting plan uses only the unlimited length, so any saving from remnants must come out of the
// search.
TEST(BranchAndPrice, TreeAloneMixesLengthsWithinTheirSupply)
{
    int branched = 0;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        std::mt19937 random(seed);
        const std::vector<StockKind> kinds = randomKinds(random);
        std::vector<int> items;
        std::map<int, int, std::greater<>> counts;
        for (int i = 0; i < 11; ++i) {
            items.push_back(800 + static_cast<int>(random() % 3200));
            ++counts[items.back()];
        }
        std::vector<double> lengths, stockLengths;
        std::vector<int> demand;
        for (const auto& [length, n] : counts) {
            lengths.push_back(length);
            demand.push_back(n);
        }
        std::vector<bool> usable;
        std::vector<double> usableLengths;
        for (const StockKind& kind : kinds) {
            stockLengths.push_back(kind.length);
            // A kind without bars stays in the model, so the indexes of lengths, supplies and
            // flags still agree. The flag keeps it out of the search, and its length is left out
            // of the possible costs.
            usable.push_back(kind.supply != 0);
            if (kind.supply != 0) {
                usableLengths.push_back(kind.length);
            }
        }
        PackingModel model = buildPackingModel(lengths, demand, {}, stockLengths);
        for (const StockKind& kind : kinds) {
            // The model is built from lengths and demand alone, so the supply is added here, one
            // entry per stock length in the same order.
            model.supply.push_back(kind.supply);
        }
        // Eleven pieces at one 6000 bar each cost 66000, so the limit of 66001 includes the
        // starting plan.
        const AchievableCosts costs(usableLengths, 6000.0 * static_cast<double>(items.size()) + 1.0);

        // One bar of the unlimited length per piece; plans go through the bar downsizing as the
        // search's own do, and only those within the supply are kept.
        ModelPlan best;
        for (std::size_t t = 0; t < demand.size(); ++t) {
            for (int k = 0; k < demand[t]; ++k) {
                best.push_back({ 0, { static_cast<int>(t) }, model.weight[t] });
            }
        }
        double bestCost = planCost(model, best);
        auto offer = [&](ModelPlan plan) {
            // This can change the bars of the plan, so it has to come before the loads, the supply
            // and the cost are checked. A plan it turns down is ignored and leaves the incumbent
            // as it was.
            if (!downsizeBars(model, plan)) {
                return;
            }
            std::vector<int> cut(demand.size(), 0), used(kinds.size(), 0);
            for (const ModelBar& b : plan) {
                std::int64_t load = 0;
                for (int t : b.types) {
                    ++cut[static_cast<std::size_t>(t)];
                    load += model.weight[static_cast<std::size_t>(t)];
                }
                // The capacity is that of the bar's own kind, because a bar may just have been
                // moved to a shorter one.
                EXPECT_LE(load, model.capacity[static_cast<std::size_t>(b.stock)]) << "seed " << seed;
                ++used[static_cast<std::size_t>(b.stock)];
            }
            for (std::size_t k = 0; k < kinds.size(); ++k) {
                EXPECT_TRUE(kinds[k].supply < 0 || used[k] <= kinds[k].supply) << "seed " << seed;
            }
            EXPECT_EQ(cut, demand) << "seed " << seed;
            if (planCost(model, plan) < bestCost) {
                bestCost = planCost(model, plan);
                best = std::move(plan);
            }
        };
        std::vector<Pattern> columns;
        // One pattern for each usable kind and each length that fits it. Pieces are shorter than
        // 4000 mm, so the 6000 bar gives every length at least one pattern.
        for (std::size_t j = 0; j < kinds.size(); ++j) {
            for (std::size_t t = 0; t < demand.size() && usable[j]; ++t) {
                if (model.weight[t] <= model.capacity[j]) {
                    columns.push_back({ static_cast<int>(j), { { static_cast<int>(t), 1 } } });
                }
            }
        }
        BranchAndPrice tree(model, usable, costs, std::chrono::steady_clock::now() + std::chrono::seconds(10),
            offer, [&] { return bestCost; });
        // The tree gets 0.0 here where the tests with a single length pass the bar length.
        const TreeOutcome outcome = tree.run(columns, 0.0);
        const double optimum = exhaustiveSteel(items, kinds);
        // Single cases may be settled at the root, so the branching is counted over all seeds and
        // checked once at the end.
        branched += outcome.nodes > 1 ? 1 : 0;
        EXPECT_TRUE(outcome.exhausted) << "seed " << seed;
        EXPECT_DOUBLE_EQ(bestCost, optimum) << "seed " << seed;
        EXPECT_DOUBLE_EQ(outcome.bound, optimum) << "seed " << seed;
    }
    // Without this the test could pass without ever branching, should the random cases become too
    // easy.
    EXPECT_GT(branched, 0) << "no case needed the tree";
}

TEST(BranchAndPrice, RemnantsAreTakenNoMoreThanThereAre)
{
    // The supply of 4000 mm bars and the least steel that two pieces need with it.
    struct Case {
        int remnants;
        double steel;
    };
    // Two pieces of 3900 mm: each needs a bar of its own, a 4000 mm remnant is the cheaper one.
    for (const Case c : { Case { 0, 12000 }, Case { 1, 10000 }, Case { 2, 8000 }, Case { 5, 8000 } }) {
        // The pieces come first, then default rules, the stock lengths and their supply. No
        // remnant gives 6000 + 6000 = 12000, one gives 6000 + 4000 = 10000 and two give 8000. Five
        // change nothing more, as only two bars are needed.
        CuttingStockInput input { { { 3900, 2 } }, {}, { 6000, 4000 }, { -1, c.remnants } };
        const CuttingStockResult r = solveCuttingStock(input);
        expectValidPlan(input, r);
        EXPECT_DOUBLE_EQ(r.steelTotal, c.steel) << c.remnants;
        EXPECT_TRUE(r.provenOptimal) << c.remnants;
    }
    // Only limited stock, too little of it.
    CuttingStockInput scarce { { { 3000, 3 } }, {}, { 6000 }, { 1 } };
    // One bar of 6000 holds at most two pieces of 3000, so the third has no place. The solver must
    // report this as an error and not return a partial plan.
    const CuttingStockResult r = solveCuttingStock(scarce);
    EXPECT_FALSE(r.solved);
    EXPECT_EQ(r.error, "在庫の本数では部材を割り付けられません。");
}

} // namespace

namespace {

// A lower bound may fall short of the optimum but must not exceed it, or the solver would claim
// proofs for plans that do not exist. Two cases worked out by hand are followed by random ones
// held against the exhaustive search.
TEST(BinBounds, MartelloTothBoundNeverPassesTheOptimum)
{
    // Three pieces just over half a bar and small ones that fit only beside them.
    EXPECT_EQ(martelloTothBound({ 60, 30 }, { 3, 3 }, 100), 3);
    // A piece of 45 does not fit beside one of 60, since 105 is over 100. The three long pieces
    // take three bars and the three short ones two more, which makes 5.
    EXPECT_EQ(martelloTothBound({ 60, 45 }, { 3, 3 }, 100), 5);
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        std::map<int, int> counts;
        std::vector<int> items;
        for (int i = 0; i < 9; ++i) {
            items.push_back(10 + static_cast<int>(random() % 80));
            ++counts[items.back()];
        }
        std::vector<std::int64_t> weight;
        std::vector<int> demand;
        // The map hands over the weights in ascending order, while the two cases above list the
        // heavier piece first, so both orders are tried.
        for (const auto& [w, n] : counts) {
            weight.push_back(w);
            demand.push_back(n);
        }
        // Only the upper side is checked: the bound may be weaker than the true number of bars.
        EXPECT_LE(martelloTothBound(weight, demand, 100), exhaustiveBins(items, 100)) << "seed " << seed;
    }
}

} // namespace
