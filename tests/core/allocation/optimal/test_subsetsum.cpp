// The bar-filling subset sums against brute force: the fullest load within every capacity, and
// pieces that make it up exactly within their bounds.
#include "core/allocation/optimal/subsetsum.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using namespace varnholt::optimal;

// Walks through every combination of counts, type by type, and keeps the largest load reached. It
// is exponential in the number of types, so the tests keep types and bounds small.
std::int64_t bruteBest(const std::vector<std::int64_t>& w, const std::vector<int>& b, std::int64_t capacity)
{
    std::int64_t best = 0;
    std::function<void(std::size_t, std::int64_t)> visit = [&](std::size_t t, std::int64_t load) {
        if (t == w.size()) {
            best = std::max(best, load);
            return;
        }
        // A count of 0 always passes, since the load so far is within the capacity, so each branch
        // reaches the end and is recorded.
        for (int n = 0; n <= b[t] && load + n * w[t] <= capacity; ++n) {
            visit(t + 1, load + n * w[t]);
        }
    };
    visit(0, 0);
    return best;
}

TEST(SubsetSum, FullestLoadsMatchBruteForce)
{
    std::mt19937 random(11);
    for (int round = 0; round < 80; ++round) {
        const std::size_t types = 1 + random() % 6;
        std::vector<std::int64_t> w;
        std::vector<int> b;
        for (std::size_t t = 0; t < types; ++t) {
            // Weights within a word, across words and weightless ones, on tables of one to
            // several words.
            w.push_back(round % 3 == 0 ? random() % 8 : 1 + random() % (round % 2 ? 60 : 200));
            b.push_back(static_cast<int>(random() % 5));
        }
        const std::int64_t capacity = static_cast<std::int64_t>(random() % (round % 2 ? 64 : 700));
        SubsetSum sums;
        sums.solve(w, b, capacity);
        // One solve has to answer for every smaller capacity too. Below 40 the step is 1 and each
        // capacity is tried; at 699 it is 18, which keeps the brute force affordable.
        for (std::int64_t c = 0; c <= capacity; c += 1 + capacity / 40) {
            const std::int64_t expected = bruteBest(w, b, c);
            ASSERT_EQ(sums.best(c), expected) << "round " << round << " capacity " << c;
            std::int64_t load = 0;
            // Asks for the load reached, not for c, because c itself may not be a sum of the
            // weights.
            for (const auto& [t, n] : sums.counts(expected)) {
                EXPECT_GT(n, 0);
                EXPECT_LE(n, b[static_cast<std::size_t>(t)]);
                EXPECT_GT(w[static_cast<std::size_t>(t)], 0);
                load += n * w[static_cast<std::size_t>(t)];
            }
            EXPECT_EQ(load, expected) << "round " << round << " capacity " << c;
        }
    }
}

TEST(SubsetSum, NothingFitsGivesAnEmptyLoad)
{
    SubsetSum sums;
    // The 70 exceeds the capacity of 64 and the weightless type adds nothing, so the best load is
    // 0 and neither type may be listed.
    sums.solve({ 70, 0 }, { 2, 3 }, 64);
    EXPECT_EQ(sums.best(64), 0);
    EXPECT_TRUE(sums.counts(0).empty());
}

} // namespace
