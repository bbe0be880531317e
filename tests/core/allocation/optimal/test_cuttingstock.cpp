// The optimiser: valid plans under every combination of kerf and trims, the fewest bars where the
// default plan wastes one, bounds and optimality flags, mixed stock lengths and refusals.
#include "core/allocation/optimal/cuttingstock.h"
#include "planchecks.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using namespace varnholt::optimal;
using varnholt::optimal::testing::expectValidPlan;

// The brace initialisation depends on the member order pieces, rules, stock lengths. Pieces and
// stock are taken by value and moved on, so a caller's own vectors stay intact.
CuttingStockInput job(std::vector<PieceDemand> pieces, CutRules rules, std::vector<double> stock)
{
    return CuttingStockInput { std::move(pieces), rules, std::move(stock) };
}

// Deterministic on every platform (the standard distributions are not).
std::vector<PieceDemand> randomPieces(
    std::uint32_t seed, int rows, int minLength, int maxLength, int maxQuantity)
{
    // Each row takes exactly two draws, length first and then quantity. Changing the number or
    // order of draws changes every job made from a seed, including those whose expected results
    // depend on that seed.
    std::mt19937 random(seed);
    std::vector<PieceDemand> pieces;
    for (int i = 0; i < rows; ++i) {
        // Both ends of the range can occur: 300 to 2900 gives a remainder of 0 to 2600. The
        // maximum must not be below the minimum, and the same length may turn up in several rows.
        const int length
            = minLength + static_cast<int>(random() % static_cast<std::uint32_t>(maxLength - minLength + 1));
        const int quantity = 1 + static_cast<int>(random() % static_cast<std::uint32_t>(maxQuantity));
        pieces.push_back({ static_cast<double>(length), quantity });
    }
    return pieces;
}

TEST(CuttingStock, SixMetrePiecesOfOneMetreTakeOneBarWithoutKerf)
{
    const CuttingStockInput input = job({ { 1000, 6 } }, { 0, 0, 0 }, { 6000 });
    const CuttingStockResult r = solveCuttingStock(input);
    expectValidPlan(input, r);
    EXPECT_EQ(r.barCount, 1);
    EXPECT_TRUE(r.provenOptimal);
    // With a single stock length the lower bound counts bars; with mixed lengths, further down, it
    // is in millimetres of steel.
    EXPECT_EQ(r.lowerBound, 1);
}

TEST(CuttingStock, LastPieceMayEndAtTheBarEndOnlyWithoutTailTrim)
{
    const CuttingStockInput free = job({ { 4000, 1 }, { 1998, 1 } }, { 2, 0, 0 }, { 6000 });
    EXPECT_EQ(solveCuttingStock(free).barCount, 1);
    const CuttingStockInput trimmed = job({ { 4000, 1 }, { 1998, 1 } }, { 2, 0, 1 }, { 6000 });
    const CuttingStockResult r = solveCuttingStock(trimmed);
    expectValidPlan(trimmed, r);
    // A tail trim of only 1 mm costs a whole bar, since the last piece now needs a kerf too: 4000
    // + 2 + 1998 + 2 + 1 = 6003.
    EXPECT_EQ(r.barCount, 2);
    EXPECT_TRUE(r.provenOptimal);
}

// Random jobs under every kind of rule set: each plan is checked bar by bar.
TEST(CuttingStock, PlansFitEveryBarUnderEveryRuleSet)
{
    // Even the longest random piece, 2900, fits both stock lengths under each of these sets, so no
    // job may be refused.
    const CutRules ruleSets[] = {
        { 0, 0, 0 },
        { 2, 0, 0 },
        { 3.2, 0, 0 },
        { 2, 50, 0 },
        { 2, 0, 30 },
        { 5, 50, 10 },
        { 0.5, 12.5, 7.5 },
    };
    std::uint32_t seed = 7;
    for (const CutRules& rules : ruleSets) {
        for (double stock : { 6000.0, 9000.0 }) {
            // The seed moves on with each job, so the rule sets are tried on different piece
            // lists. Inserting a set shifts the lists of those after it.
            const CuttingStockInput input = job(randomPieces(seed++, 25, 300, 2900, 8), rules, { stock });
            const CuttingStockResult r = solveCuttingStock(input, { 0.5 });
            SCOPED_TRACE(::testing::Message() << "kerf " << rules.kerf << " head " << rules.headTrim
                                              << " tail " << rules.tailTrim << " on " << stock);
            expectValidPlan(input, r);
        }
    }
}

TEST(CuttingStock, HalfAndTenthMillimetresArePlannedExactly)
{
    // 2000.5 + 2000.5 + 1999 = 6000 exactly, and 1000.1 × 5 + 999.5 = 6000 exactly.
    const CuttingStockInput halves = job({ { 2000.5, 2 }, { 1999, 1 } }, { 0, 0, 0 }, { 6000 });
    const CuttingStockResult h = solveCuttingStock(halves);
    expectValidPlan(halves, h);
    EXPECT_EQ(h.barCount, 1);
    EXPECT_TRUE(h.exactModel);
    const CuttingStockInput tenths = job({ { 1000.1, 5 }, { 999.5, 1 } }, { 0, 0, 0 }, { 6000 });
    const CuttingStockResult t = solveCuttingStock(tenths);
    expectValidPlan(tenths, t);
    // 1000.1 has no exact binary value, but in tenths the bar is full to the unit: 5 × 10001 +
    // 9995 = 60000. Losing one unit to rounding would cost a second bar.
    EXPECT_EQ(t.barCount, 1);
    EXPECT_TRUE(t.provenOptimal);
}

TEST(CuttingStock, LengthsWithoutWholeUnitsStillGiveValidPlans)
{
    const CuttingStockInput input
        = job({ { 1000.0 / 3.0, 40 }, { 2000.0 / 7.0, 30 } }, { 1.0 / 3.0, 0, 0 }, { 6000 });
    const CuttingStockResult r = solveCuttingStock(input);
    expectValidPlan(input, r);
    // Rounding may cost some steel, so only the validity of the plan and the cleared flag are
    // checked, not the number of bars.
    EXPECT_FALSE(r.exactModel);
}

// A Scholl-like hard instance: the heuristics alone miss the optimum that the LP bound proves.
TEST(CuttingStock, BoundsAndProvenFlagAreConsistentWhenCutShort)
{
    // A maximum quantity of 1 makes each row a single piece. Between 20000 and 35000 long, at most
    // five go on a bar.
    const CuttingStockInput input = job(randomPieces(11, 120, 20000, 35000, 1), { 0, 0, 0 }, { 100000 });
    const CuttingStockResult quick = solveCuttingStock(input, { 0.0 });
    expectValidPlan(input, quick);
    const CuttingStockResult full = solveCuttingStock(input, { 5.0 });
    expectValidPlan(input, full);
    EXPECT_FALSE(quick.provenOptimal);
    // This needs a job on which the first run misses the optimum. If the quick plan gets better
    // and already reaches it, this check and the unproven flag above fail, and another seed is
    // needed.
    EXPECT_LT(full.barCount, quick.barCount);
    EXPECT_TRUE(full.provenOptimal);
    EXPECT_GE(full.lowerBound, quick.lowerBound);
    // Bars are whole, so the lower bound may be the LP bound rounded up, but never a full bar or
    // more above it.
    EXPECT_GT(full.lpBound, full.lowerBound - 1);
}

TEST(CuttingStock, MixedLengthsMinimiseSteel)
{
    // 7900 fits only the 8 m bar, 4900 best a 5 m bar: 13000 mm mixed against 16000 mm on 8 m bars.
    const CuttingStockInput input = job({ { 7900, 1 }, { 4900, 1 } }, { 0, 0, 0 }, { 8000, 5000 });
    const CuttingStockResult r = solveCuttingStock(input);
    expectValidPlan(input, r);
    EXPECT_EQ(r.steelTotal, 13000);
    EXPECT_TRUE(r.provenOptimal);
    // The bound must reach 13000 although the pieces add up to only 12800, because only whole bars
    // can be bought.
    EXPECT_EQ(r.lowerBound, 13000);

    // On equal steel either plan is optimal: two 5900 pieces on 12 m or on two 6 m bars.
    const CuttingStockInput even = job({ { 5900, 2 } }, { 2, 0, 0 }, { 12000, 6000 });
    // Both pieces fit the 12 m bar, 5900 + 2 + 5900 = 11802, so the number of bars is left open
    // and only the steel is checked.
    const CuttingStockResult e = solveCuttingStock(even);
    expectValidPlan(even, e);
    EXPECT_EQ(e.steelTotal, 12000);
    EXPECT_TRUE(e.provenOptimal);
}

TEST(CuttingStock, MixedPlanOfAShopListIsNoWorseThanAnySingleLength)
{
    // No piece is longer than 5900, so each single-length job below can be solved, even on 6000.
    const CuttingStockInput mixed
        = job(randomPieces(3, 40, 300, 5900, 20), { 2, 0, 0 }, { 12000, 9000, 7500, 6000 });
    const CuttingStockResult r = solveCuttingStock(mixed);
    expectValidPlan(mixed, r);
    for (double stock : mixed.stockLengths) {
        const CuttingStockInput single = job(mixed.pieces, mixed.rules, { stock });
        const CuttingStockResult s = solveCuttingStock(single);
        expectValidPlan(single, s);
        // A plan on one length is also a valid plan of the mixed job, so having more lengths to
        // choose from must not cost steel.
        EXPECT_LE(r.steelTotal, s.steelTotal + 1e-6) << stock;
        EXPECT_LE(r.lowerBound, s.steelTotal + 1e-6) << stock;
    }
}

// The least steel of a small mixed job by trying every grouping of its pieces, each group on the
// cheapest length it fits.
double leastSteelByBruteForce(const CuttingStockInput& input)
{
    std::vector<double> lengths;
    for (const PieceDemand& p : input.pieces)
        lengths.insert(lengths.end(), static_cast<std::size_t>(p.quantity), p.length);
    // Gives the shortest stock length that holds the group, or -1 if none does.
    auto cost = [&](const std::vector<double>& group) {
        double best = -1;
        for (double L : input.stockLengths) {
            if (varnholt::optimal::testing::fitsBar(input.rules, L, group) && (best < 0 || L < best))
                best = L;
        }
        return best;
    };
    double best = -1;
    std::vector<std::vector<double>> groups;
    // Piece i joins each open group in turn, then starts one of its own, so each grouping comes up
    // exactly once. Three pieces give 5 groupings, seven give 877 and eight 4140, which is why the
    // jobs must stay small.
    std::function<void(std::size_t)> place = [&](std::size_t i) {
        if (i == lengths.size()) {
            double total = 0;
            for (const auto& group : groups)
                total += cost(group);
            if (best < 0 || total < best)
                best = total;
            return;
        }
        // Groups are reached by index because deeper calls append to the vector and may move its
        // contents; a reference held across the call could dangle.
        for (std::size_t g = 0; g < groups.size(); ++g) {
            groups[g].push_back(lengths[i]);
            // A group that fits no bar will not fit with more pieces either, so the branch ends
            // here.
            if (cost(groups[g]) > 0)
                place(i + 1);
            groups[g].pop_back();
        }
        // A new group is not checked, so each piece must fit some stock length by itself;
        // otherwise its -1 would enter the total.
        groups.push_back({ lengths[i] });
        place(i + 1);
        groups.pop_back();
    };
    place(0);
    return best;
}

// Small mixed jobs whose best plans need patterns the column generation does not find on its own:
// the search goes on until the plan is proven, as it has the time for.
TEST(CuttingStock, SmallMixedJobsReachTheLeastSteel)
{
    std::vector<CuttingStockInput> inputs = {
        job({ { 2050, 2 }, { 2800, 2 }, { 2700, 1 }, { 1100, 1 }, { 1900, 1 }, { 900, 1 } }, { 0, 0, 0 },
            { 5300, 4900, 2900 }),
        job({ { 1400, 1 }, { 600, 1 }, { 3500, 1 }, { 1700, 1 }, { 1600, 1 }, { 450, 1 }, { 3600, 1 },
                { 500, 1 } },
            { 150, 300, 200 }, { 5500, 4000 }),
    };
    std::mt19937 random(11);
    for (int i = 0; i < 40; ++i) {
        std::vector<double> stock;
        for (int j = 0; j < 3; ++j)
            stock.push_back(2000 + 100.0 * (random() % 40));
        // Pieces are multiples of 50 and end at least 50 below the shortest bar. For a shortest
        // bar of 2000 they run from 50 to 1950, so each fits every length, as the brute force
        // needs.
        const double shortest = *std::min_element(stock.begin(), stock.end());
        std::vector<PieceDemand> pieces;
        for (int j = 0; j < 7; ++j)
            pieces.push_back({ 50.0 * (1 + random() % static_cast<std::uint32_t>(shortest / 50 - 1)), 1 });
        inputs.push_back(job(pieces, { 5.0 * (random() % 3), 0, 0 }, stock));
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // Indexes 0 and 1 are the fixed jobs, those from 2 on the random ones.
        SCOPED_TRACE(i);
        const CuttingStockResult r = solveCuttingStock(inputs[i]);
        expectValidPlan(inputs[i], r);
        // Exact comparison works because the stock lengths are whole numbers, whose sums a double
        // holds without error.
        EXPECT_EQ(r.steelTotal, leastSteelByBruteForce(inputs[i]));
        EXPECT_TRUE(r.provenOptimal);
    }
}

TEST(CuttingStock, RefusesWhatCannotBePlanned)
{
    // Refused in turn are a negative kerf, an empty stock list, a stock length of zero and a
    // negative piece length. A quantity or piece length of zero is valid input, as the last two
    // tests show.
    EXPECT_FALSE(solveCuttingStock(job({ { 1000, 1 } }, { -1, 0, 0 }, { 6000 })).solved);
    EXPECT_FALSE(solveCuttingStock(job({ { 1000, 1 } }, { 2, 0, 0 }, {})).solved);
    EXPECT_FALSE(solveCuttingStock(job({ { 1000, 1 } }, { 2, 0, 0 }, { 0 })).solved);
    EXPECT_FALSE(solveCuttingStock(job({ { -5, 1 } }, { 2, 0, 0 }, { 6000 })).solved);
    // Head trim 50 and kerf 5 leave 5945 mm: 5946 fits no bar.
    const CuttingStockResult tooLong = solveCuttingStock(job({ { 5946, 1 } }, { 5, 50, 0 }, { 6000 }));
    EXPECT_FALSE(tooLong.solved);
    EXPECT_FALSE(tooLong.error.empty());
    // With a longer length at hand, the mixed plan puts it there.
    const CuttingStockInput mixed = job({ { 5946, 1 }, { 1000, 2 } }, { 5, 50, 0 }, { 6000, 7000 });
    expectValidPlan(mixed, solveCuttingStock(mixed));
}

TEST(CuttingStock, NothingToCutNeedsNoBar)
{
    // No demand is a solved job with an empty plan, not a refusal, and that plan counts as proven.
    const CuttingStockResult r = solveCuttingStock(job({ { 1000, 0 } }, { 2, 0, 0 }, { 6000 }));
    EXPECT_TRUE(r.solved);
    EXPECT_EQ(r.barCount, 0);
    EXPECT_TRUE(r.provenOptimal);
}

TEST(CuttingStock, PiecesOfLengthZeroTakeOnlyTheirKerf)
{
    // The three empty pieces cost 3 × 2 = 6 mm of kerf, and 6 + 5994 fills the bar exactly.
    // Charging one more kerf at the end would take a second bar.
    const CuttingStockInput input = job({ { 0, 3 }, { 5994, 1 } }, { 2, 0, 0 }, { 6000 });
    const CuttingStockResult r = solveCuttingStock(input);
    expectValidPlan(input, r);
    EXPECT_EQ(r.barCount, 1);
}

} // namespace
