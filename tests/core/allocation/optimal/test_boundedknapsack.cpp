// The pricing knapsack against brute force: best values for every capacity (in the fixed-point
// table and in the exact one), and patterns that respect the bounds and the capacity and are
// worth what they claim.
#include "core/allocation/optimal/boundedknapsack.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using namespace varnholt::optimal;

double bruteBest(const std::vector<std::int64_t>& w, const std::vector<double>& v, const std::vector<int>& b,
    std::int64_t capacity)
{
    double best = 0;
    std::function<void(std::size_t, std::int64_t, double)> visit
        = [&](std::size_t t, std::int64_t room, double value) {
              if (t == w.size()) {
                  best = std::max(best, value);
                  return;
              }
              for (int n = 0; n <= b[t] && n * w[t] <= room; ++n) {
                  visit(t + 1, room - n * w[t], value + n * std::max(v[t], 0.0));
              }
          };
    visit(0, capacity, 0);
    return best;
}

TEST(BoundedKnapsack, MatchesBruteForceOnSmallInstances)
{
    std::mt19937 random(5);
    for (int round = 0; round < 60; ++round) {
        const std::size_t types = 1 + random() % 6;
        std::vector<std::int64_t> w;
        std::vector<double> v;
        std::vector<int> b;
        for (std::size_t t = 0; t < types; ++t) {
            // Weights below 8 take the scalar path, larger ones the wide one.
            w.push_back(round % 2 ? 1 + random() % 7 : 1 + random() % 40);
            v.push_back(static_cast<double>(random() % 1000) / 997.0 - 0.1);
            b.push_back(static_cast<int>(random() % 4));
        }
        // Some tables span several words of the taken bits.
        const std::int64_t capacity = static_cast<std::int64_t>(random() % (round % 3 ? 130 : 400));
        BoundedKnapsack knapsack;
        knapsack.solve(w, v, b, capacity);
        const std::vector<double> exact = exactKnapsackValues(w, v, b, capacity);
        ASSERT_EQ(exact.size(), static_cast<std::size_t>(capacity) + 1);
        for (std::int64_t c = 0; c <= capacity; c += 7) {
            const double expected = bruteBest(w, v, b, c);
            ASSERT_NEAR(knapsack.best(c), expected, 1e-9) << "round " << round << " capacity " << c;
            // The exact table has no fixed-point slack: it is the optimum to the last digits.
            EXPECT_NEAR(exact[static_cast<std::size_t>(c)], expected, 1e-13 * std::max(1.0, expected))
                << "round " << round << " capacity " << c;
            // The bound the column generation divides by: never below the optimum, barely above.
            EXPECT_GE(knapsack.upperBound(c), expected - 1e-12);
            EXPECT_LE(knapsack.upperBound(c), expected + 1e-6);
            for (const BoundedKnapsack::Found& found : knapsack.patterns(c, expected * 0.8, 5)) {
                std::int64_t weight = 0;
                double value = 0;
                for (const auto& [t, n] : found.counts) {
                    EXPECT_GT(n, 0);
                    EXPECT_LE(n, b[static_cast<std::size_t>(t)]);
                    weight += n * w[static_cast<std::size_t>(t)];
                    value += n * v[static_cast<std::size_t>(t)];
                }
                EXPECT_LE(weight, c);
                EXPECT_NEAR(value, found.value, 1e-9);
                EXPECT_GT(found.value, expected * 0.8 - 1e-12);
            }
        }
    }
}

TEST(BoundedKnapsack, PatternsOfEqualValueAndDifferentLoadsAreAllOffered)
{
    // The longest piece alone and the middle one alone are worth the same: both are offered,
    // fullest first, though the best value within the capacity rises only once.
    BoundedKnapsack knapsack;
    knapsack.solve({ 40, 30, 20 }, { 1.0, 1.0, 0.3 }, { 1, 1, 1 }, 45);
    const auto found = knapsack.patterns(45, 0.9, 10);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].counts, (PatternCounts { { 0, 1 } }));
    EXPECT_EQ(found[1].counts, (PatternCounts { { 1, 1 } }));
    EXPECT_DOUBLE_EQ(found[1].value, 1.0);
}

TEST(BoundedKnapsack, WeightlessItemsAreAlwaysTaken)
{
    BoundedKnapsack knapsack;
    knapsack.solve({ 0, 5 }, { 0.25, 1.0 }, { 3, 1 }, 4);
    EXPECT_DOUBLE_EQ(knapsack.best(4), 0.75);
    const auto found = knapsack.patterns(4, 0.5, 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].counts, (PatternCounts { { 0, 3 } }));
}

} // namespace
