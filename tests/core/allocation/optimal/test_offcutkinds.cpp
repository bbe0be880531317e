// Plans on offcuts as stock kinds next to the candidate lengths: the least new steel first, then
// the least offcut steel, checked against an exhaustive search and on perfect fills of many
// pieces; bars emptied into the room left on others; the time limit and the cancel flag on this
// path; the totals that bars can make.
#include "../jobbuilder.h"
#include "core/allocation/optimal/achievablecosts.h"
#include "core/allocation/optimal/optimalplan.h"
#include "core/allocation/optimal/supplyfill.h"
#include "planchecks.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <utility>

namespace {

using namespace varnholt;
using optimal::testing::expectValidPlan;

struct Steel {
    double fresh = 0; // new bars
    double offcuts = 0; // offcuts cut, whole
    bool operator<(const Steel& o) const
    {
        return fresh != o.fresh ? fresh < o.fresh : offcuts < o.offcuts;
    }
};

// The best plan by exhaustive search (no kerf, no trims): each piece, longest first, goes into an
// open bar or opens an offcut not yet cut or a new bar of a candidate.
Steel exhaustiveBest(std::vector<double> pieces, const std::vector<double>& offcuts,
    const std::vector<double>& candidates)
{
    std::sort(pieces.rbegin(), pieces.rend());
    Steel best { 1e300, 1e300 };
    std::vector<std::pair<double, double>> bars; // length, load
    std::vector<bool> cut(offcuts.size(), false);
    std::function<void(std::size_t, Steel)> place = [&](std::size_t i, Steel steel) {
        if (!(steel < best))
            return;
        if (i == pieces.size()) {
            best = steel;
            return;
        }
        // Bars of equal length and load, and uncut offcuts of equal room, are tried once.
        std::vector<std::pair<double, double>> tried;
        for (std::size_t b = 0; b < bars.size(); ++b) {
            if (bars[b].second + pieces[i] <= bars[b].first
                && std::find(tried.begin(), tried.end(), bars[b]) == tried.end()) {
                tried.push_back(bars[b]);
                bars[b].second += pieces[i];
                place(i + 1, steel);
                bars[b].second -= pieces[i];
            }
        }
        auto open = [&](double length, Steel more) {
            bars.emplace_back(length, pieces[i]);
            place(i + 1, more);
            bars.pop_back();
        };
        std::vector<double> opened;
        for (std::size_t k = 0; k < offcuts.size(); ++k) {
            if (!cut[k] && pieces[i] <= offcuts[k]
                && std::find(opened.begin(), opened.end(), offcuts[k]) == opened.end()) {
                opened.push_back(offcuts[k]);
                cut[k] = true;
                open(offcuts[k], { steel.fresh, steel.offcuts + offcuts[k] });
                cut[k] = false;
            }
        }
        for (double L : candidates) {
            if (pieces[i] <= L)
                open(L, { steel.fresh + L, steel.offcuts });
        }
    };
    place(0, {});
    return best;
}

Steel steelOf(const optimal::CuttingStockResult& r, std::size_t offcutCount)
{
    Steel steel;
    for (const optimal::CutBar& bar : r.bars)
        (static_cast<std::size_t>(bar.stock) < offcutCount ? steel.offcuts : steel.fresh) += bar.stockLength;
    return steel;
}

optimal::CuttingStockInput inputOf(const AllocationJob& job, const std::vector<optimal::StockKind>& kinds)
{
    optimal::CuttingStockInput input;
    input.rules = { job.kerf, job.headTrim, job.tailTrim };
    for (const Piece& piece : job.pieces)
        input.pieces.push_back({ piece.length, 1 });
    for (const optimal::StockKind& kind : kinds) {
        input.stockLengths.push_back(kind.length);
        input.stockSupply.push_back(kind.supply);
        input.stockCosts.push_back(kind.cost);
    }
    return input;
}

// Seeds 1-16: seven pieces of lengths all their own. Seeds 17-32: ten pieces of three lengths and
// offcuts of two rooms, so that the columns of a length are taken many times over.
void drawCase(std::uint32_t seed, std::vector<double>& pieces, std::vector<double>& offcuts)
{
    std::mt19937 random(seed);
    if (seed <= 16) {
        for (int i = 0; i < 7; ++i)
            pieces.push_back(500 + 100.0 * static_cast<double>(random() % 30));
        const int offcutCount = 2 + static_cast<int>(random() % 4);
        for (int k = 0; k < offcutCount; ++k)
            offcuts.push_back(1000 + 10.0 * static_cast<double>(random() % 300));
        return;
    }
    std::vector<double> lengths, rooms;
    for (int i = 0; i < 3; ++i)
        lengths.push_back(500 + 100.0 * static_cast<double>(random() % 30));
    for (int k = 0; k < 2; ++k)
        rooms.push_back(1000 + 10.0 * static_cast<double>(random() % 300));
    for (int i = 0; i < 10; ++i)
        pieces.push_back(lengths[random() % lengths.size()]);
    const int offcutCount = 2 + static_cast<int>(random() % 4);
    for (int k = 0; k < offcutCount; ++k)
        offcuts.push_back(rooms[random() % rooms.size()]);
}

TEST(OffcutKinds, LeastNewSteelThenLeastOffcutSteelAsTheExhaustiveSearchFinds)
{
    for (std::uint32_t seed = 1; seed <= 32; ++seed) {
        std::vector<double> pieces, offcuts;
        drawCase(seed, pieces, offcuts);
        const std::vector<double> candidates
            = seed % 2 ? std::vector<double> { 6000 } : std::vector<double> { 4000, 5500 };
        AllocationJob job;
        varnholt::testing::fillJob(job, 0, 0, 0, pieces);
        const std::vector<optimal::StockKind> kinds = offcutKinds(offcuts, candidates);
        const optimal::CuttingStockResult r = solveOptimalPlanOnKinds(job, kinds, { 10.0 });
        expectValidPlan(inputOf(job, kinds), r);
        std::vector<int> cuts(offcuts.size(), 0);
        for (const optimal::CutBar& bar : r.bars) {
            if (static_cast<std::size_t>(bar.stock) < offcuts.size())
                EXPECT_LE(++cuts[static_cast<std::size_t>(bar.stock)], 1) << "seed " << seed;
        }
        const Steel found = steelOf(r, offcuts.size());
        const Steel optimum = exhaustiveBest(pieces, offcuts, candidates);
        EXPECT_DOUBLE_EQ(found.fresh, optimum.fresh) << "seed " << seed;
        EXPECT_DOUBLE_EQ(found.offcuts, optimum.offcuts) << "seed " << seed;
        EXPECT_TRUE(r.provenOptimal) << "seed " << seed;
    }
}

TEST(OffcutKinds, AnOffcutThatSavesNoNewBarIsLeftUncut)
{
    // One new bar holds everything; cutting the offcut too would save no new steel.
    AllocationJob job;
    varnholt::testing::fillJob(job, 0, 0, 0, { 2000, 2000 });
    const optimal::CuttingStockResult r = solveOptimalPlanOnKinds(job, offcutKinds({ 2500 }, { 6000 }), { 10.0 });
    ASSERT_TRUE(r.solved) << r.error;
    // Either the offcut takes a piece and a bar the other (new steel 6000 in both), or one bar
    // takes both: the latter cuts no offcut.
    EXPECT_EQ(r.barCount, 1);
    EXPECT_EQ(r.steelTotal, 6000);
    EXPECT_TRUE(r.provenOptimal);
}

TEST(OffcutKinds, WeightsKeepEveryStockLengthCallerUnchanged)
{
    // Without costs the objective is the steel: the offcut is cut as any other bar of its length.
    AllocationJob job;
    varnholt::testing::fillJob(job, 0, 0, 0, { 2000, 2000 });
    const optimal::CuttingStockResult plain = solveOptimalPlanOnKinds(job, { { 6000, -1 }, { 2500, 1 } });
    ASSERT_TRUE(plain.solved);
    EXPECT_EQ(plain.costTotal, plain.steelTotal);
    EXPECT_EQ(plain.steelTotal, 6000);
    // Weighted so, an offcut worth far less than a new bar: both offcuts are cut first.
    varnholt::testing::fillJob(job, 0, 0, 0, { 2400, 2400, 2400, 2400 });
    const optimal::CuttingStockResult weighted
        = solveOptimalPlanOnKinds(job, offcutKinds({ 2500, 2500 }, { 6000 }), { 10.0 });
    ASSERT_TRUE(weighted.solved);
    EXPECT_EQ(weighted.barCount, 3);
    EXPECT_EQ(weighted.steelTotal, 11000);
    EXPECT_TRUE(weighted.provenOptimal);
}

TEST(OffcutKinds, OffcutsAloneHoldTheJobOrSayWhyNot)
{
    AllocationJob job;
    varnholt::testing::fillJob(job, 0, 0, 0, { 1500, 1500, 1000, 900 });
    // Of 2500 + 2400 and 2500 + 3000 the first cuts the least offcut steel.
    const std::vector<optimal::StockKind> kinds = offcutKinds({ 3000, 2500, 2400 }, {});
    const optimal::CuttingStockResult r = solveOptimalPlanOnKinds(job, kinds, { 10.0 });
    expectValidPlan(inputOf(job, kinds), r);
    EXPECT_EQ(r.steelTotal, 4900);
    EXPECT_TRUE(r.provenOptimal);
    varnholt::testing::fillJob(job, 0, 0, 0, { 2000, 2000, 2000, 2000 });
    const optimal::CuttingStockResult none = solveOptimalPlanOnKinds(job, kinds, { 10.0 });
    EXPECT_FALSE(none.solved);
    EXPECT_FALSE(none.error.empty());
}

TEST(OffcutKinds, PerfectFillsOfManyPiecesAreFoundAndProven)
{
    // Offcuts and new bars each filled exactly by the pieces drawn for them: no plan takes less
    // new steel than the pieces leave over the offcuts, and such a plan cuts every offcut, whole.
    // Lengths of 100 mm steps give many types of a few pieces each, as a shop's list does.
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        std::mt19937 random(seed);
        auto fill = [&](int room, std::vector<double>& pieces) {
            while (room > 0) {
                const int most = std::min(room, 3000) / 100;
                const int length = 100 * (most <= 5 ? most : 5 + static_cast<int>(random() % (most - 4)));
                pieces.push_back(length);
                room -= length;
            }
        };
        std::vector<double> pieces, offcuts;
        for (int k = 0; k < 12; ++k) {
            offcuts.push_back(1500 + 100.0 * static_cast<double>(random() % 50));
            fill(static_cast<int>(offcuts.back()), pieces);
        }
        const int newBars = 15;
        for (int b = 0; b < newBars; ++b)
            fill(9000, pieces);
        AllocationJob job;
        varnholt::testing::fillJob(job, 0, 0, 0, pieces);
        const std::vector<optimal::StockKind> kinds = offcutKinds(offcuts, { 9000 });
        const optimal::CuttingStockResult r = solveOptimalPlanOnKinds(job, kinds, { 30.0 });
        expectValidPlan(inputOf(job, kinds), r);
        const Steel found = steelOf(r, offcuts.size());
        EXPECT_EQ(found.fresh, 9000.0 * newBars) << "seed " << seed;
        double offcutSteel = 0;
        for (double room : offcuts)
            offcutSteel += room;
        EXPECT_EQ(found.offcuts, offcutSteel) << "seed " << seed;
        EXPECT_TRUE(r.provenOptimal) << "seed " << seed;
        EXPECT_TRUE(r.lpComplete) << "seed " << seed;
        EXPECT_LE(r.lpBound, r.costTotal * (1 + 1e-9)) << "seed " << seed;
    }
}

TEST(OffcutKinds, BarsWhosePiecesFitTheRoomLeftElsewhereLeaveThePlan)
{
    // Types 0-3 weigh 3000, 2000, 1000 and 500; kind 0 is a new bar of 6000, kinds 1 and 2 are
    // offcuts of 2500 and 1200, one bar each.
    optimal::PackingModel model;
    model.weight = { 3000, 2000, 1000, 500 };
    model.demand = { 9, 9, 9, 9 };
    model.capacity = { 6000, 2500, 1200 };
    model.cost = { 6000, 100, 50 };
    model.supply = { -1, 1, 1 };
    struct Case {
        const char* what;
        optimal::ModelPlan plan;
        std::size_t bars;
    };
    auto bar = [&](int stock, std::vector<int> types) {
        std::int64_t load = 0;
        for (int t : types)
            load += model.weight[static_cast<std::size_t>(t)];
        return optimal::ModelBar { stock, std::move(types), load };
    };
    const Case cases[] = {
        { "the offcut's piece fits the new bar's room", { bar(0, { 0, 1 }), bar(2, { 2 }) }, 1 },
        { "the offcut's piece is longer than any room", { bar(0, { 0, 1 }), bar(1, { 1 }) }, 2 },
        { "the offcut's pieces fit two rooms between them",
            { bar(0, { 0, 1 }), bar(0, { 0, 1, 3 }), bar(1, { 2, 3 }) }, 2 },
        { "a nearly empty new bar gives up its piece", { bar(0, { 3 }), bar(0, { 0, 1 }) }, 1 },
        { "full bars stay", { bar(0, { 0, 0 }), bar(1, { 1, 3 }) }, 2 },
    };
    for (const Case& c : cases) {
        optimal::ModelPlan plan = c.plan;
        optimal::emptyBars(model, plan);
        EXPECT_EQ(plan.size(), c.bars) << c.what;
        std::vector<int> before, after;
        for (const optimal::ModelBar& b : c.plan)
            before.insert(before.end(), b.types.begin(), b.types.end());
        std::vector<int> used(model.capacity.size(), 0);
        for (const optimal::ModelBar& b : plan) {
            after.insert(after.end(), b.types.begin(), b.types.end());
            std::int64_t load = 0;
            for (int t : b.types)
                load += model.weight[static_cast<std::size_t>(t)];
            EXPECT_EQ(b.load, load) << c.what;
            EXPECT_LE(b.load, model.capacity[static_cast<std::size_t>(b.stock)]) << c.what;
            ++used[static_cast<std::size_t>(b.stock)];
        }
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << c.what;
        EXPECT_LE(used[1], 1) << c.what;
        EXPECT_LE(used[2], 1) << c.what;
    }
}

AllocationJob largeJob(std::vector<optimal::StockKind>& kinds)
{
    std::mt19937 random(7);
    std::vector<double> pieces, offcuts;
    for (int i = 0; i < 600; ++i)
        pieces.push_back(300 + static_cast<double>(random() % 2700));
    for (int k = 0; k < 40; ++k)
        offcuts.push_back(1000 + static_cast<double>(random() % 7000));
    AllocationJob job;
    varnholt::testing::fillJob(job, 2, 0, 0, pieces);
    kinds = offcutKinds(offcuts, { 9000 });
    return job;
}

TEST(OffcutKinds, TheTimeLimitAndTheCancelFlagEndTheRun)
{
    std::vector<optimal::StockKind> kinds;
    const AllocationJob job = largeJob(kinds);
    optimal::OptimalOptions options;
    options.timeLimitSeconds = 0.1;
    const optimal::CuttingStockResult limited = solveOptimalPlanOnKinds(job, kinds, options);
    expectValidPlan(inputOf(job, kinds), limited);
    // Generous against slow builds (sanitizers, two cores); a run past its limit takes far longer.
    EXPECT_LT(limited.seconds, 5.0);
    if (!limited.provenOptimal)
        EXPECT_TRUE(limited.timeLimitReached);

    const std::atomic<bool> cancel { true };
    options.timeLimitSeconds = 600;
    options.cancel = &cancel;
    const optimal::CuttingStockResult cancelled = solveOptimalPlanOnKinds(job, kinds, options);
    expectValidPlan(inputOf(job, kinds), cancelled);
    EXPECT_LT(cancelled.seconds, 5.0);
}

TEST(AchievableCosts, RoundsUpToTotalsThatWholeBarsMake)
{
    const optimal::AchievableCosts two({ 3, 5 }, 20);
    EXPECT_EQ(two.roundUp(1), 3);
    EXPECT_EQ(two.roundUp(4), 5);
    EXPECT_EQ(two.roundUp(7), 8);
    // From 8 on every total is reachable, also beyond the limit asked for.
    EXPECT_EQ(two.roundUp(1e6 + 0.5), 1e6 + 1);
    const optimal::AchievableCosts one({ 9000 }, 30000);
    EXPECT_EQ(one.roundUp(9001), 18000);
    EXPECT_EQ(one.roundUp(27000), 27000);
    // Many different lengths, as offcuts have: tabulated quickly, every total reachable soon.
    std::vector<double> many;
    for (int k = 0; k < 60; ++k)
        many.push_back(1000 + 137 * k);
    const optimal::AchievableCosts offcuts(many, 4e7);
    EXPECT_EQ(offcuts.roundUp(1), 1000);
    EXPECT_EQ(offcuts.roundUp(3.4e7 + 0.5), 3.4e7 + 1);
}

} // namespace
