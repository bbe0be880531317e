// Optimal plans written into an allocation job: the ordinary plan invariants that the result view,
// the manual editor and the printouts rely on.
#include "../jobbuilder.h"
#include "core/allocation/optimal/optimalplan.h"
#include "core/allocation/planedits.h"
#include "core/allocation/planner.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

using namespace varnholt;

// Judges a plan by the job's own records alone, so it holds for a plan from whatever planner. It
// returns void because the ASSERT macros need that; a failed ASSERT leaves this helper, while the
// calling test runs on.
void expectOrdinaryPlan(const AllocationJob& job)
{
    ASSERT_EQ(job.barCount, static_cast<std::int64_t>(job.bars.size()));
    for (std::size_t i = 0; i < job.bars.size(); ++i) {
        // With three bars, index 0 must hold number 3 and index 2 number 1.
        EXPECT_EQ(job.bars[i].number, job.barCount - static_cast<std::int64_t>(i)) << "bars are newest first";
    }
    std::set<std::int64_t> sequences;
    for (const Piece& piece : job.pieces) {
        EXPECT_EQ(piece.placed, 1);
        EXPECT_GE(piece.barNumber, 1);
        EXPECT_LE(piece.barNumber, job.barCount);
        sequences.insert(piece.sequence);
    }
    // The set drops duplicates, so equal sizes mean distinct sequences. Together with a smallest
    // value of 1 and a largest of n, that leaves exactly 1 to n: for 1, 2, 2, 4 the set has three
    // entries against four pieces, and the check fails.
    EXPECT_EQ(sequences.size(), job.pieces.size());
    if (!job.pieces.empty()) {
        EXPECT_EQ(*sequences.begin(), 1);
        EXPECT_EQ(*sequences.rbegin(), static_cast<std::int64_t>(job.pieces.size()));
    }
    const auto byBar = piecesByBar(job);
    for (std::size_t k = 0; k < byBar.size(); ++k) {
        // Entry k of byBar belongs to bar number k + 1, whereas job.bars runs the other way, so
        // the bar is looked up by number and not by index.
        const StockBar* bar = findBar(job, static_cast<std::int64_t>(k) + 1);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->count, static_cast<std::int64_t>(byBar[k].size()));
        for (std::size_t slot = 0; slot < byBar[k].size(); ++slot) {
            EXPECT_EQ(job.pieces[byBar[k][slot]].position, static_cast<std::int64_t>(slot));
        }
        // The room may fall below 0 by less than a kerf only (a last piece without its kerf).
        EXPECT_GT(bar->room(), -job.kerf - 1e-9) << "bar " << k + 1;
        // A tail trim has to stay free in full: with 15 the room must be at least 15, so the
        // allowance of a missing last kerf no longer applies. The 1e-9 absorbs rounding.
        if (job.tailTrim > 0) {
            EXPECT_GE(bar->room(), job.tailTrim - 1e-9) << "bar " << k + 1;
        }
    }
}

TEST(OptimalPlan, BecomesAnOrdinaryPlanOfTheJob)
{
    AllocationJob job;
    job.kerf = 2;
    job.headTrim = 20;
    job.tailTrim = 15;
    expandPieces(job,
        varnholt::testing::memberRows(
            { { u"A", 2400, 7 }, { u"B", 1750, 9 }, { u"C", 990, 12 }, { u"D", 3100, 3 } }));
    const optimal::CuttingStockResult r = solveOptimalPlan(job, { 6000 });
    ASSERT_TRUE(r.solved);
    applyOptimalPlan(job, r);
    EXPECT_EQ(job.barCount, r.barCount);
    expectOrdinaryPlan(job);
    for (const StockBar& bar : job.bars) {
        EXPECT_EQ(bar.length, 6000);
    }
}

TEST(OptimalPlan, SavesTheBarTheDefaultPlanWastes)
{
    AllocationJob job;
    // Six pieces of 1000 without kerf or trims fill 6000 to the last millimetre, so a single bar
    // is enough.
    varnholt::testing::fillJob(job, 0, 0, 0, { 1000, 1000, 1000, 1000, 1000, 1000 });
    job.candidates = { 6000 };
    const CandidateEvaluation evaluation = evaluateCandidates(job);
    // Pins the baseline: the gain checked below only means something while the default plan takes
    // two bars.
    EXPECT_EQ(evaluation.results[0].barCount, 2);
    const optimal::CuttingStockResult r = solveOptimalPlan(job, { 6000 });
    applyOptimalPlan(job, r);
    EXPECT_EQ(job.barCount, 1);
    expectOrdinaryPlan(job);
    EXPECT_DOUBLE_EQ(job.bars[0].used, 6000);
}

TEST(OptimalPlan, MixedPlanKeepsEachBarsLengthAndStaysEditable)
{
    AllocationJob job;
    // The pieces total 20200, and no sum of 8000s and 5000s lies between that and 21000, so 21000
    // is the least steel that can hold them.
    varnholt::testing::fillJob(job, 2, 0, 0, { 7900, 4900, 4900, 2500 });
    const optimal::CuttingStockResult r = solveOptimalPlan(job, { 8000, 5000 });
    ASSERT_TRUE(r.solved);
    applyOptimalPlan(job, r);
    expectOrdinaryPlan(job);
    double steel = 0;
    for (const StockBar& bar : job.bars) {
        steel += bar.length;
    }
    EXPECT_DOUBLE_EQ(steel, r.steelTotal);
    // 7900 alone on 8 m, 4900 with 2500 on 8 m, the other 4900 on 5 m.
    EXPECT_DOUBLE_EQ(steel, 21000);

    // The manual editor's edits work on it as on any plan.
    StockBar& first = *findBar(job, 1);
    // Taken before the removal, so its size is still the old count, which is why one is subtracted
    // below.
    const auto byBar = piecesByBar(job);
    Piece& moved = job.pieces[byBar[0].front()];
    removePiece(job, first, moved);
    EXPECT_EQ(moved.placed, 0);
    EXPECT_EQ(first.count, static_cast<std::int64_t>(byBar[0].size()) - 1);
}

TEST(OptimalPlan, ReplacesAPreviousPlan)
{
    AllocationJob job;
    varnholt::testing::fillJob(job, 2, 0, 0, { 3000, 3000, 2000, 1000, 500 });
    // The pieces total 9500, too much for one bar of 6000, so this earlier plan needs at least
    // two. One bar of 12000 holds them all, so a count of 1 afterwards shows that no old bar was
    // left behind.
    planForStockLength(job, 6000);
    const optimal::CuttingStockResult r = solveOptimalPlan(job, { 12000 });
    applyOptimalPlan(job, r);
    EXPECT_EQ(job.barCount, 1);
    expectOrdinaryPlan(job);
}

} // namespace

namespace {

TEST(OptimalPlan, NeverTakesMoreBarsThanTheDefaultPlanEvenWithoutTime)
{
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        std::mt19937 random(seed);
        std::vector<double> lengths;
        // The remainder runs from 0 to 5600, giving lengths of 300 to 5900, so each piece fits on
        // a 6000 bar. The generator is used without a distribution, which keeps the numbers the
        // same on every platform.
        for (int i = 0; i < 60; ++i)
            lengths.push_back(300 + static_cast<double>(random() % 5601));
        AllocationJob job;
        varnholt::testing::fillJob(job, 2, 0, 0, lengths);
        // The limit of 0.0 leaves no time for a search, so only the bar count is compared and no
        // proof of optimality is asked for.
        const optimal::CuttingStockResult r = solveOptimalPlan(job, { 6000 }, { 0.0 });
        AllocationJob reference;
        varnholt::testing::fillJob(reference, 2, 0, 0, lengths);
        EXPECT_LE(r.barCount, planForStockLength(reference, 6000)) << "seed " << seed;
    }
}

} // namespace

namespace {

TEST(OptimalPlan, RemnantsOfTheInventoryNextToAStandardLength)
{
    AllocationJob job;
    varnholt::testing::fillJob(job, 0, 0, 0, { 3900, 3900 });
    // Two pieces of 3900 need 7800, more than either length, so each takes a bar of its own. Two
    // bars of 4000 would come to 8000 and two of 6000 to 12000; the expected 10000 therefore shows
    // that the single 4000 is used, and only once.
    const optimal::CuttingStockResult r = solveOptimalPlanOnKinds(job, { { 6000, -1 }, { 4000, 1 } });
    ASSERT_TRUE(r.solved) << r.error;
    EXPECT_EQ(r.steelTotal, 10000);
    EXPECT_TRUE(r.provenOptimal);
    applyOptimalPlan(job, r);
    std::vector<double> lengths;
    for (const StockBar& bar : job.bars)
        lengths.push_back(bar.length);
    // Sorted so that the check does not depend on which bar was numbered first.
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ(lengths, (std::vector<double> { 4000, 6000 }));
}

} // namespace
