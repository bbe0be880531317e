// Smoothed column generation: the pricing point walks back to the master's duals, and the root LP
// that the optimiser reports is the LP over every pattern.
#include "core/allocation/optimal/cuttingstock.h"
#include "core/allocation/optimal/dualsmoothing.h"
#include "core/allocation/optimal/patternmaster.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <vector>

namespace {

using namespace varnholt::optimal;

// The centre is the point whose offered bound is the best so far, and the factor 0.5 puts the
// pricing point halfway between it and the master's duals. The steps depend on their order, since
// every offer and misprice changes what the next call to point returns.
TEST(DualSmoothing, PricingPointReachesTheMasterDualsAfterMisprices)
{
    DualSmoothing smoothing(0.5);
    const std::vector<double> first { 1.0, 0.0 };
    smoothing.startRound();
    EXPECT_EQ(smoothing.point(first), first); // no centre yet
    EXPECT_TRUE(smoothing.atMaster());
    // This first offer sets the centre to { 1, 0 }, so the next round prices at 0.5 * { 1, 0 } +
    // 0.5 * { 0, 1 } = { 0.5, 0.5 }.
    smoothing.offer(first, 10.0);

    const std::vector<double> second { 0.0, 1.0 };
    smoothing.startRound();
    EXPECT_EQ(smoothing.point(second), (std::vector<double> { 0.5, 0.5 }));
    EXPECT_FALSE(smoothing.atMaster());
    smoothing.offer({ 0.5, 0.5 }, 9.0); // a weaker bound keeps the centre
    smoothing.mispriced();
    EXPECT_EQ(smoothing.point(second), second);
    EXPECT_TRUE(smoothing.atMaster());

    // A new round drops the step taken after the misprice. Getting { 0.5, 0.5 } again also proves
    // that the bound of 9 left the centre alone: a centre at { 0.5, 0.5 } would give { 0.25, 0.75
    // }.
    smoothing.startRound();
    EXPECT_EQ(smoothing.point(second), (std::vector<double> { 0.5, 0.5 }));
    // 11 beats 10, so the centre moves here, and halfway from it to { 0, 0 } is { 0.25, 0.25 }.
    smoothing.offer({ 0.5, 0.5 }, 11.0);
    smoothing.startRound();
    EXPECT_EQ(smoothing.point({ 0.0, 0.0 }), (std::vector<double> { 0.25, 0.25 }));
}

// The LP over every maximal pattern, by the same master.
double fullLp(const std::vector<std::int64_t>& weight, const std::vector<int>& demand, std::int64_t capacity)
{
    // The single stock kind costs 1, so the objective counts bars, fractions included.
    PatternMaster master(static_cast<int>(weight.size()), { 1.0 });
    for (std::size_t t = 0; t < weight.size(); ++t) {
        master.setDemand(static_cast<int>(t), demand[t]);
    }
    std::vector<int> counts(weight.size(), 0);
    std::function<void(std::size_t, std::int64_t)> visit = [&](std::size_t t, std::int64_t room) {
        if (t == weight.size()) {
            PatternCounts pattern;
            for (std::size_t u = 0; u < weight.size(); ++u) {
                // A pattern is dropped if one more piece still in demand would fit. With capacity
                // 10, weights 6 and 3 and demands 1 and 2, a lone 6 leaves room 4 and is dropped,
                // while 6+3 and 3+3 stay.
                if (counts[u] < demand[u] && weight[u] <= room) {
                    return;
                }
                if (counts[u] > 0) {
                    pattern.emplace_back(static_cast<int>(u), counts[u]);
                }
            }
            master.addPattern({ 0, pattern });
            return;
        }
        for (int n = 0; n <= demand[t] && n * weight[t] <= room; ++n) {
            counts[t] = n;
            visit(t + 1, room - n * weight[t]);
        }
        counts[t] = 0;
    };
    visit(0, capacity);
    EXPECT_TRUE(master.solve());
    return master.objective();
}

TEST(DualSmoothing, RootLpEqualsTheLpOverEveryPattern)
{
    int complete = 0;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        // Wide pieces (the vector path of the pricing) and a few short ones.
        const std::int64_t capacity = 400 + static_cast<std::int64_t>(random() % 600);
        const std::size_t types = 3 + random() % 6;
        std::vector<std::int64_t> weight;
        std::vector<int> demand;
        CuttingStockInput input;
        input.stockLengths = { static_cast<double>(capacity) };
        for (std::size_t t = 0; t < types; ++t) {
            // Wide pieces run from capacity / 8 to just under 5/8 of the capacity, 50 to 249 for a
            // bar of 400, so every piece fits a bar. Each fifth seed makes its first piece 1 to 12
            // long.
            const std::int64_t w = seed % 5 == 0 && t == 0 ? 1 + static_cast<std::int64_t>(random() % 12)
                                                           : capacity / 8
                    + static_cast<std::int64_t>(random() % static_cast<std::uint32_t>(capacity / 2));
            const int d = 1 + static_cast<int>(random() % 4);
            input.pieces.push_back({ static_cast<double>(w), d });
        }
        // The optimiser merges equal lengths: so does the reference.
        std::map<std::int64_t, int> merged;
        for (const PieceDemand& p : input.pieces) {
            merged[static_cast<std::int64_t>(p.length)] += p.quantity;
        }
        for (const auto& [w, d] : merged) {
            weight.push_back(w);
            demand.push_back(d);
        }
        const CuttingStockResult r = solveCuttingStock(input, { 10.0 });
        ASSERT_TRUE(r.solved);
        // Only a finished column generation must match the full LP; the bound below is checked for
        // every seed.
        if (r.lpComplete) {
            ++complete;
            EXPECT_NEAR(r.lpBound, fullLp(weight, demand, capacity), 1e-6) << "seed " << seed;
        }
        EXPECT_LE(r.lowerBound, r.barCount);
    }
    // Without this count the test could pass with the LP comparison skipped for every seed.
    EXPECT_GT(complete, 20);
}

} // namespace
