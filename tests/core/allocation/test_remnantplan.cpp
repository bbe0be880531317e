// Remnants filled by the default rule before new bars: longest first, an exact fit used, a remnant
// too short for every piece left uncut, the rest planned on the candidates, and the whole remnant
// counted as used steel.
#include "core/allocation/planner.h"
#include "core/allocation/remnantplan.h"
#include "jobbuilder.h"

#include <gtest/gtest.h>

using namespace varnholt;
using varnholt::testing::fillJob;

TEST(RemnantPlan, RemnantsLongestFirstEachFilledLikeABarTheRestLeftForNewBars)
{
    AllocationJob job;
    fillJob(job, 2, 0, 0, { 3000, 2500, 2000, 1200, 900 });
    job.candidates[0] = 6000;
    // R2 holds 3000 + kerf + 2500 + kerf = 5504 of 5600; R1 takes 2000 exactly at its end; R3 is
    // shorter than every piece still free and stays uncut.
    const RemnantPlan plan
        = planRemnants(job, { { u"R1", 2500, 2000 }, { u"R2", 6000, 5600 }, { u"R3", 1000, 800 } });
    ASSERT_EQ(plan.cuts.size(), 2u);
    EXPECT_EQ(plan.cuts[0].remnant.number, u"R2");
    EXPECT_EQ(plan.cuts[0].pieces, (std::vector<std::size_t> { 0, 1 }));
    EXPECT_DOUBLE_EQ(plan.cuts[0].used, 5504);
    EXPECT_DOUBLE_EQ(plan.cuts[0].left(), 96);
    EXPECT_EQ(plan.cuts[1].remnant.number, u"R1");
    EXPECT_EQ(plan.cuts[1].pieces, (std::vector<std::size_t> { 2 }));
    EXPECT_DOUBLE_EQ(plan.cuts[1].used, 2000) << "an exact fit needs no kerf behind it";
    EXPECT_DOUBLE_EQ(plan.cuts[1].left(), 0);
    EXPECT_DOUBLE_EQ(plan.remnantSteel(), 7600) << "a remnant that is cut counts whole";
    EXPECT_EQ(plan.rest, (std::vector<std::size_t> { 3, 4 }));

    AllocationJob rest = restJob(job, plan);
    EXPECT_EQ(rest.pieceCount, 2);
    EXPECT_EQ(rest.kerf, 2);
    const CandidateEvaluation evaluation = evaluateCandidates(rest);
    ASSERT_EQ(evaluation.results.size(), 1u);
    EXPECT_EQ(evaluation.results[0].barCount, 1) << "1200 and 900 on one new 6 m bar";
}

TEST(RemnantPlan, TrimsApplyAndNoRemnantsLeavesEveryPiece)
{
    AllocationJob job;
    fillJob(job, 2, 10, 10, { 1000, 1000 });
    // Head trim 10 + kerf, a piece and its kerf, and the tail trim with its kerf: 2026 mm for two
    // pieces, 1014 + 1002 + 12 for the second; 2025 holds only one.
    const RemnantPlan one = planRemnants(job, { { u"A", 3000, 2025 } });
    ASSERT_EQ(one.cuts.size(), 1u);
    EXPECT_EQ(one.cuts[0].pieces.size(), 1u);
    EXPECT_EQ(one.rest.size(), 1u);
    const RemnantPlan two = planRemnants(job, { { u"A", 3000, 2026 } });
    ASSERT_EQ(two.cuts.size(), 1u);
    EXPECT_EQ(two.cuts[0].pieces.size(), 2u);

    const RemnantPlan none = planRemnants(job, {});
    EXPECT_TRUE(none.cuts.empty());
    EXPECT_EQ(none.rest, (std::vector<std::size_t> { 0, 1 }));
}
