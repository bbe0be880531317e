// The choice among optimal plans: one search per usable candidate, the least steel proposed with
// the longer candidate on equal steel, unusable candidates left unsolved, and the mixed plan.
#include "../jobbuilder.h"
#include "core/allocation/optimal/optimalchoice.h"
#include "core/allocation/optimal/optimalplan.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>

using namespace varnholt;
using varnholt::testing::fillJob;

namespace {

CandidateEvaluation evaluate(AllocationJob& job, std::initializer_list<double> candidates)
{
    std::size_t slot = 0;
    for (double length : candidates)
        job.candidates[slot++] = length;
    return evaluateCandidates(job);
}

} // namespace

TEST(OptimalChoice, LeastSteelIsProposedAndTheLongerWinsOnEqualSteel)
{
    // Four 3 m pieces without kerf: one 12 m bar or two 6 m bars, 12 m of steel either way; 2 m
    // holds no piece.
    AllocationJob job;
    fillJob(job, 0, 0, 0, { 3000, 3000, 3000, 3000 });
    const CandidateEvaluation evaluation = evaluate(job, { 12000, 6000, 2000 });
    const OptimalChoice choice = chooseOptimalPlan(job, evaluation, {});
    ASSERT_TRUE(choice.solved) << choice.error;
    ASSERT_EQ(choice.candidates.size(), 3u);
    EXPECT_EQ(choice.proposed, 0);
    EXPECT_FALSE(choice.mixed);
    EXPECT_EQ(choice.candidates[0].result.barCount, 1);
    EXPECT_EQ(choice.candidates[1].result.barCount, 2);
    EXPECT_DOUBLE_EQ(choice.candidates[1].result.steelTotal, 12000);
    EXPECT_TRUE(choice.candidates[0].result.provenOptimal);
    EXPECT_FALSE(choice.candidates[2].usable);
    EXPECT_FALSE(choice.candidates[2].result.solved) << "an unusable candidate is not searched";
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(choice.candidates[k].defaultBars, evaluation.results[k].barCount);
        EXPECT_DOUBLE_EQ(choice.candidates[k].defaultSteel, evaluation.results[k].steelTotal);
        EXPECT_DOUBLE_EQ(choice.candidates[k].saving(),
            evaluation.results[k].steelTotal - choice.candidates[k].result.steelTotal);
    }
    EXPECT_DOUBLE_EQ(choice.defaultProposedSteel,
        evaluation.results[static_cast<std::size_t>(evaluation.proposed)].steelTotal);
    EXPECT_EQ(choice.proposedPlan(), &choice.candidates[0].result);
    EXPECT_TRUE(job.bars.empty()) << "the job's plan is left to the caller";
}

TEST(OptimalChoice, OptimalBeatsTheDefaultRuleWhereItCan)
{
    // 4.5 m and 1.5 m pieces on 6 m bars with a 2 mm kerf: the default rule puts the long pieces
    // first and needs a bar more than the pairs of one long and one short piece.
    AllocationJob job;
    fillJob(job, 2, 0, 0, { 4500, 4500, 4500, 1490, 1490, 1490 });
    const CandidateEvaluation evaluation = evaluate(job, { 6000 });
    const OptimalChoice choice = chooseOptimalPlan(job, evaluation, {});
    ASSERT_TRUE(choice.solved);
    ASSERT_EQ(choice.candidates.size(), 1u);
    EXPECT_EQ(choice.candidates[0].result.barCount, 3);
    EXPECT_LE(choice.candidates[0].result.steelTotal, choice.candidates[0].defaultSteel);
}

TEST(OptimalChoice, MixedPlanGivesItsBoundsInSteel)
{
    AllocationJob job;
    fillJob(job, 0, 0, 0, { 3000, 3000, 3000 });
    const CandidateEvaluation single = evaluate(job, { 6000 });
    const OptimalChoice choice = chooseOptimalPlan(job, single, { true });
    ASSERT_TRUE(choice.solved);
    ASSERT_TRUE(choice.mixed);
    EXPECT_TRUE(choice.candidates.empty());
    EXPECT_DOUBLE_EQ(choice.mixed->steelTotal, 12000);
    EXPECT_DOUBLE_EQ(choice.mixed->lowerBound, 12000) << "two bars, counted as 12 m of steel";
    EXPECT_EQ(choice.proposedPlan(), &*choice.mixed);

    // 9 m and 6 m together: one bar of each holds the 3 m pieces with no loss.
    AllocationJob both;
    fillJob(both, 0, 0, 0, { 3000, 3000, 3000, 3000, 3000 });
    const OptimalChoice mixed = chooseOptimalPlan(both, evaluate(both, { 9000, 6000 }), { true });
    ASSERT_TRUE(mixed.mixed);
    EXPECT_DOUBLE_EQ(mixed.mixed->steelTotal, 15000);
}

// 300 pieces of 700-5000 mm, kerf 2: too many for a search to end at once.
AllocationJob threeHundredPieces()
{
    AllocationJob job;
    std::vector<double> pieces;
    for (int i = 0; i < 300; ++i)
        pieces.push_back(700 + (i * 7919) % 4300);
    fillJob(job, 2, 0, 0, pieces);
    return job;
}

TEST(OptimalChoice, CancelEndsEverySearchWithAPlanNoWorseThanTheDefaultAndTellsProgress)
{
    AllocationJob job = threeHundredPieces();
    const CandidateEvaluation evaluation = evaluate(job, { 12000, 9000, 6000 });
    std::atomic<bool> cancel { true };
    std::vector<int> told;
    OptimalChoiceRequest request;
    request.cancel = &cancel;
    request.progress = [&](int next, const std::vector<OptimalCandidate>& done) {
        EXPECT_EQ(done.size(), told.size()) << "the candidates finished before the next";
        told.push_back(next);
    };
    const OptimalChoice choice = chooseOptimalPlan(job, evaluation, request);
    ASSERT_TRUE(choice.solved) << choice.error;
    EXPECT_EQ(told, (std::vector<int> { 0, 1, 2 }));
    for (const OptimalCandidate& c : choice.candidates) {
        ASSERT_TRUE(c.result.solved);
        EXPECT_LE(c.result.steelTotal, c.defaultSteel);
        EXPECT_TRUE(c.result.provenOptimal || c.result.timeLimitReached);
    }
}

TEST(OptimalChoice, ADeadlinePassedBeforeTheSearchStillGivesValidPlansMarkedCutShort)
{
    AllocationJob job = threeHundredPieces();
    const CandidateEvaluation evaluation = evaluate(job, { 12000, 9000, 6000 });
    for (const bool mixed : { false, true }) {
        SCOPED_TRACE(mixed ? "mixed" : "per candidate");
        OptimalChoiceRequest request;
        request.mixed = mixed;
        request.deadline = std::chrono::steady_clock::now() - std::chrono::seconds(1);
        const OptimalChoice choice = chooseOptimalPlan(job, evaluation, request);
        ASSERT_TRUE(choice.solved) << choice.error;
        EXPECT_TRUE(choice.cutShort);
        std::vector<const optimal::CuttingStockResult*> plans;
        if (mixed) {
            ASSERT_TRUE(choice.mixed);
            plans.push_back(&*choice.mixed);
            EXPECT_LE(choice.mixed->steelTotal, choice.defaultProposedSteel);
        }
        for (const OptimalCandidate& c : choice.candidates) {
            EXPECT_LE(c.result.steelTotal, c.defaultSteel) << c.length;
            plans.push_back(&c.result);
        }
        for (const optimal::CuttingStockResult* plan : plans) {
            ASSERT_TRUE(plan->solved);
            // The first plan may meet the simple bounds; otherwise it is marked as cut short.
            EXPECT_NE(plan->provenOptimal, plan->timeLimitReached);
            // Every piece on exactly one bar, and every bar holds its pieces with the kerfs.
            std::vector<int> placed(static_cast<std::size_t>(job.pieceCount), 0);
            for (const optimal::CutBar& bar : plan->bars) {
                double used = 0;
                for (int index : bar.pieces) {
                    ++placed[static_cast<std::size_t>(index)];
                    used += job.pieces[static_cast<std::size_t>(index)].length;
                }
                used += 2.0 * static_cast<double>(bar.pieces.size() - 1);
                EXPECT_LE(used, bar.stockLength);
            }
            EXPECT_EQ(std::count(placed.begin(), placed.end(), 1), static_cast<long>(job.pieceCount));
        }
    }
}
