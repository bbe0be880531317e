// Exact fill: the plans it returns hold every piece within the bars asked for, a search run to its
// end agrees with an exhaustive one, and plans of exactly full bars are found where first-fit is
// off the bound.
#include "core/allocation/optimal/binbounds.h"
#include "core/allocation/optimal/exactfill.h"
#include "core/allocation/optimal/packingheuristics.h"
#include "core/allocation/optimal/packingmodel.h"
#include "planchecks.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <vector>

namespace {

using namespace varnholt::optimal;
using varnholt::optimal::testing::exhaustiveBins;

// One stock kind of `capacity`; the piece types are the distinct items, longest first.
PackingModel modelOf(std::vector<int> items, std::int64_t capacity)
{
    std::map<int, int, std::greater<>> counts;
    for (int item : items) {
        ++counts[item];
    }
    PackingModel model;
    for (const auto& [w, n] : counts) {
        model.weight.push_back(w);
        model.demand.push_back(n);
    }
    model.capacity = { capacity };
    model.cost = { static_cast<double>(capacity) };
    return model;
}

// The plan holds exactly the pieces, each bar within the capacity, in at most `bars` bars.
void expectPlanOf(const PackingModel& model, const std::vector<int>& pieces, const ModelPlan& plan, int bars)
{
    EXPECT_LE(static_cast<int>(plan.size()), bars);
    std::vector<int> cut(pieces.size(), 0);
    for (const ModelBar& bar : plan) {
        EXPECT_EQ(bar.stock, 0);
        std::int64_t load = 0;
        for (int t : bar.types) {
            ++cut[static_cast<std::size_t>(t)];
            load += model.weight[static_cast<std::size_t>(t)];
        }
        EXPECT_EQ(load, bar.load);
        EXPECT_LE(load, model.capacity[0]);
    }
    EXPECT_EQ(cut, pieces);
}

TEST(ExactFill, RunToItsEndAgreesWithExhaustiveSearch)
{
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        std::vector<int> items;
        const int count = 6 + static_cast<int>(random() % 5);
        for (int i = 0; i < count; ++i) {
            items.push_back(15 + static_cast<int>(random() % 60));
        }
        const PackingModel model = modelOf(items, 100);
        const int optimum = exhaustiveBins(items, 100);

        const ExactFillResult enough = fillExactly(model, 0, model.demand, optimum, 1'000'000);
        ASSERT_TRUE(enough.plan) << "seed " << seed;
        expectPlanOf(model, model.demand, *enough.plan, optimum);

        const ExactFillResult fewer = fillExactly(model, 0, model.demand, optimum - 1, 1'000'000);
        EXPECT_FALSE(fewer.plan) << "seed " << seed;
        EXPECT_TRUE(fewer.complete) << "seed " << seed;
    }
}

TEST(ExactFill, StepLimitEndsTheSearchWithoutAClaim)
{
    // Pieces of 3 leave room in every bar of 10: six bars cannot hold twenty of them, though the
    // lengths add up to six bars exactly.
    const PackingModel model = modelOf(std::vector<int>(20, 3), 10);
    const ExactFillResult cut = fillExactly(model, 0, model.demand, 6, 2);
    EXPECT_FALSE(cut.plan);
    EXPECT_FALSE(cut.complete);
    const ExactFillResult settled = fillExactly(model, 0, model.demand, 6, 1'000'000);
    EXPECT_FALSE(settled.plan);
    EXPECT_TRUE(settled.complete);
    const ExactFillResult seven = fillExactly(model, 0, model.demand, 7, 1'000'000);
    ASSERT_TRUE(seven.plan);
    expectPlanOf(model, model.demand, *seven.plan, 7);
}

TEST(ExactFill, FindsTripletPlansOfFullBars)
{
    // Bars of 1000 each cut into three pieces of 250 to 500, as in the triplet benchmarks.
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        std::mt19937 random(seed);
        std::vector<int> items;
        const int bars = 20;
        for (int b = 0; b < bars; ++b) {
            const int first = 380 + static_cast<int>(random() % 110);
            const int second = 250 + static_cast<int>(random() % std::max(1, 500 - first));
            items.insert(items.end(), { first, second, 1000 - first - second });
        }
        const PackingModel model = modelOf(items, 1000);
        ASSERT_EQ(martelloTothBound(model.weight, model.demand, 1000), bars);
        const ExactFillResult r = fillExactly(model, 0, model.demand, bars, 1'000'000);
        ASSERT_TRUE(r.plan) << "seed " << seed;
        expectPlanOf(model, model.demand, *r.plan, bars);
    }
}

TEST(ExactFill, PricedSearchTakesOnlyBarsWithinTheReducedCostBudget)
{
    // The only plan in two bars: 6+4 and 5+5. Priced so that 6+4 costs 0.1 more than its pieces.
    const PackingModel model = modelOf({ 6, 5, 5, 4 }, 10);
    const FillPrices tight { { 0.7, 0.5, 0.2 }, 0.05 };
    const ExactFillResult none
        = fillExactly(model, 0, model.demand, 2, 1000, FillClock::time_point::max(), &tight);
    EXPECT_FALSE(none.plan);
    EXPECT_TRUE(none.complete);
    const FillPrices enough { { 0.7, 0.5, 0.2 }, 0.1 };
    const ExactFillResult found
        = fillExactly(model, 0, model.demand, 2, 1000, FillClock::time_point::max(), &enough);
    ASSERT_TRUE(found.plan);
    expectPlanOf(model, model.demand, *found.plan, 2);
}

TEST(ExactFill, CompletionGivesBackFixedBarsThatWasteTooMuch)
{
    // 6+3 leaves room a plan of two full bars cannot spare: it is undone into 6+4 and 7+3.
    const PackingModel model = modelOf({ 7, 6, 4, 3 }, 10);
    const ModelPlan fixed { { 0, { 1, 3 }, 9 } };
    const std::vector<int> residual { 1, 0, 1, 0 };
    const ExactFillResult two = completeExactly(model, 0, fixed, residual, 2, 1000);
    ASSERT_TRUE(two.plan);
    expectPlanOf(model, model.demand, *two.plan, 2);
    EXPECT_FALSE(completeExactly(model, 0, fixed, residual, 1, 1000).plan);

    // Full fixed bars stay as they are.
    const ModelPlan full { { 0, { 0, 3 }, 10 } };
    const ExactFillResult kept = completeExactly(model, 0, full, { 0, 1, 1, 0 }, 2, 1000);
    ASSERT_TRUE(kept.plan);
    expectPlanOf(model, model.demand, *kept.plan, 2);
    EXPECT_EQ(kept.plan->front().types, (std::vector<int> { 0, 3 }));
}

} // namespace
