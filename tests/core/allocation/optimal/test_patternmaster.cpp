// The pattern master started from a basis of the past: after other demands, new columns and
// purged ones in between, the solve still reaches the LP optimum. Columns added in one block are
// those added one by one; a solve past the deadline stops without an optimum.
#include "core/allocation/optimal/patternmaster.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace varnholt::optimal;

TEST(PatternMaster, ABasisOfThePastStillLeadsToTheOptimum)
{
    // Pieces of 5, 4 and 3 on bars of 10: demands 4, 3 and 5.
    PatternMaster master(3, { 1.0 });
    const std::vector<int> demand { 4, 3, 5 };
    for (int t = 0; t < 3; ++t) {
        master.setDemand(t, demand[static_cast<std::size_t>(t)]);
    }
    const std::vector<Pattern> first { { 0, { { 0, 2 } } }, { 0, { { 1, 2 } } }, { 0, { { 2, 3 } } },
        { 0, { { 0, 1 }, { 1, 1 } } } };
    for (const Pattern& p : first) {
        master.addPattern(p);
    }
    ASSERT_TRUE(master.solve());
    const PatternMaster::Basis early = master.basis();

    const std::vector<Pattern> later { { 0, { { 0, 1 }, { 2, 1 } } }, { 0, { { 1, 1 }, { 2, 2 } } },
        { 0, { { 1, 2 } } } };
    for (const Pattern& p : later) {
        master.addPattern(p);
    }
    master.setDemand(2, 1);
    ASSERT_TRUE(master.solve());
    const PatternMaster::Basis other = master.basis();
    master.setDemand(2, 5);
    ASSERT_TRUE(master.solve());
    const double optimum = master.objective();
    master.purge(0.3); // may drop columns the early basis holds

    for (const PatternMaster::Basis* basis : { &early, &other }) {
        master.setDemand(2, 2);
        ASSERT_TRUE(master.solve());
        master.setDemand(2, 5);
        master.setBasis(*basis);
        ASSERT_TRUE(master.solve());
        EXPECT_NEAR(master.objective(), optimum, 1e-9);
    }
}

} // namespace

namespace {

TEST(PatternMaster, ColumnsAddedInOneBlockMatchThoseAddedOneByOneAndAPassedDeadlineStopsTheSolve)
{
    // Pieces of 5, 4 and 3 on bars of 10 (a supply row of 6 bars) and of 8: demands 4, 3 and 5.
    const std::vector<Pattern> patterns { { 0, { { 0, 2 } } }, { 1, { { 1, 2 } } }, { 0, { { 2, 3 } } },
        { 0, { { 0, 1 }, { 1, 1 } } }, { 0, { { 0, 2 } } }, { -1, { { 0, -1 }, { 1, 1 } } },
        { 1, { { 2, 2 } } }, { 0, {} } };
    auto master = [] {
        auto m = std::make_unique<PatternMaster>(3, std::vector<double> { 1.0, 0.8 });
        m->setSupply(0, 6);
        for (int t = 0; t < 3; ++t) {
            m->setDemand(t, std::vector<int> { 4, 3, 5 }[static_cast<std::size_t>(t)]);
        }
        return m;
    };
    const auto single = master();
    std::size_t added = 0;
    for (const Pattern& p : patterns) {
        added += single->addPattern(p) ? 1 : 0;
    }
    const auto block = master();
    EXPECT_EQ(block->addPattern(patterns[1]), true);
    EXPECT_EQ(block->addPatterns(patterns), added - 1) << "known and empty patterns are skipped";
    ASSERT_TRUE(single->solve());
    ASSERT_TRUE(block->solve());
    EXPECT_NEAR(block->objective(), single->objective(), 1e-9);
    EXPECT_EQ(block->supplyDuals(), single->supplyDuals());

    const auto late = master();
    late->addPatterns(patterns);
    late->setDeadline(std::chrono::steady_clock::now() - std::chrono::seconds(1));
    EXPECT_FALSE(late->solve());
    EXPECT_FALSE(late->optimal());
}

} // namespace
