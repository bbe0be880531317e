// Remnants filled for an optimal plan: as full as the pieces allow, so that less is left for new
// bars than the default rule leaves; on equal pieces the least remnant steel; exact fits used,
// remnants too short for every piece left whole.
#include "core/allocation/planner.h"
#include "core/allocation/remnantfill.h"
#include "jobbuilder.h"

#include <gtest/gtest.h>
#include <random>

using namespace varnholt;
using varnholt::testing::fillJob;

namespace {

RemnantPlan fill(const AllocationJob& job, const std::vector<Remnant>& remnants)
{
    return fillRemnants(job, remnants, planRemnantRooms(job, remnants));
}

std::vector<std::u16string> cutNumbers(const RemnantPlan& plan)
{
    std::vector<std::u16string> numbers;
    for (const RemnantCut& cut : plan.cuts)
        numbers.push_back(cut.remnant.number);
    return numbers;
}

// Every piece exactly once, on a remnant it fits or in the rest.
void expectWhole(const AllocationJob& job, const RemnantPlan& plan)
{
    std::vector<int> seen(job.pieces.size(), 0);
    for (const RemnantCut& cut : plan.cuts) {
        double used = 0;
        for (std::size_t index : cut.pieces) {
            ++seen[index];
            used += job.pieces[index].length + job.kerf;
        }
        EXPECT_LE(used, cut.remnant.remaining + job.kerf + 1e-9);
        EXPECT_NEAR(cut.used, std::min(used, cut.remnant.remaining), 1e-9);
    }
    for (std::size_t index : plan.rest)
        ++seen[index];
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], 1) << "piece " << i;
    EXPECT_TRUE(std::is_sorted(plan.rest.begin(), plan.rest.end()));
}

} // namespace

TEST(RemnantFill, LeavesNothingWhereTheDefaultRuleLeavesAPieceForANewBar)
{
    // The default rule puts 3000 on the longer remnant and must leave a 2000 over; filled, that
    // remnant takes both 2000s and the other one 3000 exactly.
    AllocationJob job;
    fillJob(job, 0, 0, 0, { 3000, 2000, 2000 });
    const std::vector<Remnant> remnants { { u"R1", 5000, 4000 }, { u"R2", 3000, 3000 } };
    ASSERT_EQ(planRemnantRooms(job, remnants).rest.size(), 1u);

    const RemnantPlan plan = fill(job, remnants);
    EXPECT_TRUE(plan.rest.empty());
    EXPECT_EQ(cutNumbers(plan), (std::vector<std::u16string> { u"R1", u"R2" })) << "longest first";
    EXPECT_EQ(plan.cuts[0].pieces, (std::vector<std::size_t> { 1, 2 }));
    EXPECT_DOUBLE_EQ(plan.cuts[1].used, 3000) << "an exact fit needs no kerf behind it";
    EXPECT_DOUBLE_EQ(piecesOnRemnants(job, plan), 7000);
    expectWhole(job, plan);
}

TEST(RemnantFill, OnEqualPiecesTheLeastRemnantSteelAndTooShortRemnantsLeftWhole)
{
    // Either way the piece goes on a remnant; the default rule cuts the long one, the fill the
    // exact fit, and the remnant shorter than the piece is not cut.
    AllocationJob job;
    fillJob(job, 2, 0, 0, { 1000 });
    const std::vector<Remnant> remnants { { u"LONG", 6000, 5000 }, { u"FIT", 1200, 1000 },
        { u"SHORT", 900, 800 } };
    EXPECT_EQ(cutNumbers(planRemnantRooms(job, remnants)), (std::vector<std::u16string> { u"LONG" }));

    const RemnantPlan plan = fill(job, remnants);
    EXPECT_EQ(cutNumbers(plan), (std::vector<std::u16string> { u"FIT" }));
    EXPECT_DOUBLE_EQ(plan.remnantSteel(), 1000) << "the remnant cut counts whole";
    expectWhole(job, plan);
    job.candidates[0] = 6000;
    EXPECT_EQ(cutNumbers(optimalRemnantPlan(job, remnants, planRemnantRooms(job, remnants))),
        (std::vector<std::u16string> { u"FIT" }))
        << "nothing to buy either way";

    EXPECT_TRUE(fill(job, {}).cuts.empty());
    EXPECT_TRUE(fill(job, { { u"SHORT", 900, 800 } }).cuts.empty());
}

TEST(RemnantFill, NeverLessOnRemnantsNorMoreNewSteelThanTheDefaultRule)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(300, 4000);
    std::uniform_int_distribution<int> room(200, 7000);
    for (int round = 0; round < 5; ++round) {
        std::vector<double> lengths;
        for (int i = 0; i < 300; ++i)
            lengths.push_back(length(random) + (round % 2 ? 0.5 : 0.0));
        AllocationJob job;
        fillJob(job, round == 4 ? 3.2 : 2, 0, 0, lengths);
        std::vector<Remnant> remnants;
        for (int i = 0; i < 30; ++i)
            remnants.push_back({ formatString(u"S%d", i + 1), 8000, double(room(random)) });
        job.candidates = { 9000, 7500, 6000 };
        const RemnantPlan byDefault = planRemnantRooms(job, remnants);
        const RemnantPlan filled = fillRemnants(job, remnants, byDefault);
        expectWhole(job, filled);
        EXPECT_GE(piecesOnRemnants(job, filled), piecesOnRemnants(job, byDefault)) << "round " << round;

        // The plan an optimal run takes: on every candidate the default rule on what it leaves
        // over buys no more than with the default rule's remnants.
        const RemnantPlan plan = optimalRemnantPlan(job, remnants, byDefault);
        expectWhole(job, plan);
        AllocationJob chosenRest = restJob(job, plan);
        AllocationJob defaultRest = restJob(job, byDefault);
        const CandidateEvaluation chosen = evaluateCandidates(chosenRest);
        const CandidateEvaluation reference = evaluateCandidates(defaultRest);
        for (std::size_t k = 0; k < reference.results.size(); ++k) {
            ASSERT_TRUE(chosen.results[k].usable);
            EXPECT_LE(chosen.results[k].steelTotal, reference.results[k].steelTotal) << "round " << round;
            if (chosen.results[k].steelTotal == reference.results[k].steelTotal)
                EXPECT_LE(plan.remnantSteel(), byDefault.remnantSteel());
        }
    }
}

TEST(RemnantFill, TheDefaultRulesRemnantsStayWhereTheFillGainsNothing)
{
    // Filled, both remnants are cut (1000 on the short one, 2000 + 2000 on the long one) and the
    // 3000 and 2500 left need two new bars of 5 m; the default rule cuts only the long remnant
    // (3000 + 1000) and its 2500, 2000 and 2000 need two bars as well: it keeps the short one.
    AllocationJob job;
    fillJob(job, 0, 0, 0, { 3000, 2500, 2000, 2000, 1000 });
    job.candidates = { 5000 };
    const std::vector<Remnant> remnants { { u"L", 4000, 4000 }, { u"S", 1000, 1000 } };
    const RemnantPlan byDefault = planRemnantRooms(job, remnants);
    ASSERT_GT(
        piecesOnRemnants(job, fillRemnants(job, remnants, byDefault)), piecesOnRemnants(job, byDefault));

    const RemnantPlan plan = optimalRemnantPlan(job, remnants, byDefault);
    EXPECT_EQ(cutNumbers(plan), (std::vector<std::u16string> { u"L" }));
    EXPECT_EQ(plan.rest, byDefault.rest);
}
