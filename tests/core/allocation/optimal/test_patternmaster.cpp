// The pattern master started from a basis of the past: after other demands, new columns and
// purged ones in between, the solve still reaches the LP optimum.
#include "core/allocation/optimal/patternmaster.h"

#include <gtest/gtest.h>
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
