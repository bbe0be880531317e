// The default plan: expansion, placement for one stock length, evaluation and choice.
#include "core/allocation/planner.h"
#include "jobbuilder.h"
#include "referenceplanner.h"

#include <gtest/gtest.h>
#include <random>

namespace varnholt {
namespace {

using testing::fillJob;
using testing::memberRows;

// One placement example: the stock length, the cutting allowances and the pieces go in, and the
// expected bar of each piece and used length of each bar come out. The size of usedOfBar is also
// the expected bar count, so empty bars need an entry of 0.
struct PlacementCase {
    const char* name;
    double stock;
    double kerf;
    double head;
    double tail;
    std::vector<double> lengths;
    std::vector<std::int64_t> barOfPiece; ///< in list order (longest first)
    std::vector<double> usedOfBar; ///< bar 1, 2, ...
};

class Placement : public ::testing::TestWithParam<PlacementCase> { };

// Plans each case and checks the whole result, including the two numberings that are easy to mix
// up: bars are stored newest first but usedOfBar starts with bar 1, so bars are found by number.
TEST_P(Placement, PutsEveryPieceWhereTheRulesSay)
{
    const PlacementCase& c = GetParam();
    AllocationJob job;
    fillJob(job, c.kerf, c.head, c.tail, c.lengths);
    const std::int64_t bars = planForStockLength(job, c.stock);

    ASSERT_EQ(bars, static_cast<std::int64_t>(c.usedOfBar.size()));
    ASSERT_EQ(job.barCount, bars);
    ASSERT_EQ(job.bars.size(), c.usedOfBar.size());
    for (std::size_t i = 0; i < job.bars.size(); ++i)
        EXPECT_EQ(job.bars[i].number, bars - static_cast<std::int64_t>(i)) << "bars are newest first";
    for (std::int64_t number = 1; number <= bars; ++number)
        EXPECT_DOUBLE_EQ(findBar(job, number)->used, c.usedOfBar[static_cast<std::size_t>(number - 1)])
            << "bar " << number;
    for (std::size_t i = 0; i < job.pieces.size(); ++i) {
        EXPECT_EQ(job.pieces[i].placed, 1);
        EXPECT_EQ(job.pieces[i].barNumber, c.barOfPiece[i]) << "piece " << i + 1;
        // Pieces are placed in list order, so the sequence is the list index plus one.
        EXPECT_EQ(job.pieces[i].sequence, static_cast<std::int64_t>(i) + 1);
    }
}

// In ShortGoesToFreshBar, 4000 leaves exactly 1998 on bar 2, yet the second piece goes to bar 1
// because 6000 is more room. In OnePiecePerBar the need is 10 × 3102 = 31020, which gives 6 bars
// at first; a used bar has 2898 left, too little for 3100, so the count has to grow to 10.
INSTANTIATE_TEST_SUITE_P(Rules, Placement,
    ::testing::Values(
        // R = 6006, two bars; equal rooms: the newest bar wins.
        PlacementCase { "ThreeThirds", 6000, 2, 0, 0, { 2000, 2000, 2000 }, { 2, 1, 2 }, { 2002, 4004 } },
        // R = 6000 exactly: two bars although one would hold all six.
        PlacementCase { "ZeroKerf", 6000, 0, 0, 0, { 1000, 1000, 1000, 1000, 1000, 1000 },
            { 2, 1, 2, 1, 2, 1 }, { 3000, 3000 } },
        PlacementCase { "ShortGoesToFreshBar", 6000, 2, 0, 0, { 4000, 1998 }, { 2, 1 }, { 2000, 4002 } },
        // 55 + 5940 + 5 = 6000; R = 6000 gives two bars, the second stays empty.
        PlacementCase { "HeadTrimFillsBar", 6000, 5, 50, 0, { 5940 }, { 2 }, { 0, 6000 } },
        PlacementCase { "ZeroLengthTakesKerf", 6000, 2, 0, 0, { 0 }, { 1 }, { 2 } },
        // A piece that fills a bar exactly takes no kerf; R / L overshoots, so one bar stays empty.
        PlacementCase {
            "ExactFillNoKerf", 6000, 2, 0, 0, { 6000, 6000, 6000 }, { 4, 3, 2 }, { 0, 6000, 6000, 6000 } },
        // With a tail trim the fit needs kerf and trim behind the piece: 3000 + 2 + 2998 > 6000 - 10.
        PlacementCase { "TailTrimNeedsRoom", 6000, 2, 0, 10, { 3000, 2990 }, { 2, 1 }, { 2992, 3002 } },
        PlacementCase { "OnePiecePerBar", 6000, 2, 0, 0, std::vector<double>(10, 3100),
            { 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 }, std::vector<double>(10, 3102) }),
    [](const auto& info) { return std::string(info.param.name); });

// Calls placePiece directly, since the planner would put the second piece on a fresh bar. The
// first piece uses 4002, the second ends at exactly 6000, and a kerf there would give 6002.
TEST(Placement, ExactFillOnASingleBarTakesNoKerf)
{
    AllocationJob job;
    fillJob(job, 2, 0, 0, { 4000, 1998 });
    StockBar bar;
    bar.number = 1;
    bar.length = 6000;
    placePiece(job, bar, job.pieces[0]);
    placePiece(job, bar, job.pieces[1]);
    EXPECT_EQ(bar.used, 6000);
    EXPECT_EQ(bar.count, 2);
    EXPECT_EQ(job.pieces[1].position, 1);
}

// The planner groups equal pieces and alike bars; on random jobs it must give exactly the plan of
// the straightforward step-by-step placement.
TEST(Placement, MatchesTheStepByStepPlacementOnRandomJobs)
{
    // The fixed seed makes a failing trial repeatable. Adding or removing a draw changes the jobs
    // of the trials that follow.
    std::mt19937_64 random(20240611);
    const double kerfs[] = { 0, 2, 3.2, 5 };
    // Zero stands twice so that about half of the jobs have no head trim, and likewise for the
    // tail trim; the fit rule differs without a tail trim.
    const double trims[] = { 0, 0, 25, 50.5 };
    for (int trial = 0; trial < 400; ++trial) {
        AllocationJob job;
        const double stock = std::uniform_int_distribution<int>(20, 130)(random) * 100.0;
        const double kerf = kerfs[random() % 4];
        const double head = trims[random() % 4];
        const double tail = trims[random() % 4];
        // The longest piece that still fits a fresh bar with both trims and their kerfs. Longer
        // ones must not be drawn, because referencePlan would then add bars without end.
        const double limit = stock - (head > 0 ? head + kerf : 0) - (tail > 0 ? tail + kerf : 0);
        // Few distinct lengths make long runs of equal pieces; decimals make rounding differ.
        const int distinct = std::uniform_int_distribution<int>(1, 12)(random);
        std::vector<double> palette;
        for (int i = 0; i < distinct; ++i) {
            double length = std::uniform_real_distribution<double>(0, limit)(random);
            if (random() % 3 == 0)
                length = std::floor(length);
            if (random() % 10 == 0)
                length = 0;
            // Whole fractions of the limit, namely all of it, a half or a third, bring pieces that
            // come close to filling a bar.
            if (random() % 10 == 0)
                length = std::floor(limit / (1 + random() % 3));
            palette.push_back(length);
        }
        // Zero pieces are possible, so the empty job is compared as well.
        std::vector<double> lengths(std::uniform_int_distribution<std::size_t>(0, 250)(random));
        for (double& length : lengths)
            length = palette[random() % palette.size()];
        fillJob(job, kerf, head, tail, lengths);

        // The reference reads the pieces from the job itself, after sorting, so index i means the
        // same piece in both plans.
        const testing::ReferencePlan expected = testing::referencePlan(job, stock);
        const std::int64_t bars = planForStockLength(job, stock);
        SCOPED_TRACE(::testing::Message()
            << "trial " << trial << " stock " << stock << " kerf " << kerf << " head " << head << " tail "
            << tail << " pieces " << lengths.size());
        ASSERT_EQ(bars, expected.barCount);
        ASSERT_EQ(job.bars.size(), expected.bars.size());
        for (std::size_t i = 0; i < job.bars.size(); ++i) {
            ASSERT_EQ(job.bars[i].number, expected.bars[i].number);
            ASSERT_EQ(job.bars[i].count, expected.bars[i].count) << "bar " << job.bars[i].number;
            // Exact equality of doubles is wanted here: a grouped sum that rounds differently from
            // adding the pieces one by one could change a later choice of bar.
            ASSERT_EQ(job.bars[i].used, expected.bars[i].used) << "bar " << job.bars[i].number;
            ASSERT_EQ(job.bars[i].length, stock);
        }
        for (std::size_t i = 0; i < job.pieces.size(); ++i) {
            ASSERT_EQ(job.pieces[i].barNumber, expected.pieces[i].barNumber) << "piece " << i;
            ASSERT_EQ(job.pieces[i].position, expected.pieces[i].position) << "piece " << i;
            ASSERT_EQ(job.pieces[i].sequence, expected.pieces[i].sequence) << "piece " << i;
        }
    }
}

// Whole-millimetre jobs are searched by bisection over the bar count; tight mixes make the
// step-by-step placement fail many times before it succeeds, so both searches are exercised.
TEST(Placement, MatchesTheStepByStepPlacementOnWholeMillimetreJobs)
{
    std::mt19937_64 random(77);
    for (int trial = 0; trial < 150; ++trial) {
        AllocationJob job;
        const double stock = std::uniform_int_distribution<int>(30, 130)(random) * 100.0;
        const double kerf = static_cast<double>(random() % 4);
        const double head = random() % 3 == 0 ? 20.0 : 0.0;
        const double tail = random() % 3 == 0 ? 15.0 : 0.0;
        // Two kerfs are taken off in any case, so a piece of this length fits a fresh bar even
        // with both trims.
        const int limit = static_cast<int>(stock - head - tail - 2 * kerf);
        // A random lower bound between 1 and half the limit varies the mix: a high one leaves few
        // short pieces to fill the gaps.
        const int low = std::uniform_int_distribution<int>(1, limit / 2)(random);
        std::uniform_int_distribution<int> length(low, limit);
        std::vector<double> lengths(std::uniform_int_distribution<std::size_t>(1, 400)(random));
        // About one piece in eight is half the stock length. Two of them fill a bar when there is
        // no kerf and no trim, but with a kerf of 2 the second finds 2 mm too little.
        for (double& l : lengths)
            l = random() % 8 == 0 ? std::floor(stock / 2) : length(random);
        fillJob(job, kerf, head, tail, lengths);

        const testing::ReferencePlan expected = testing::referencePlan(job, stock);
        SCOPED_TRACE(::testing::Message() << "trial " << trial << " pieces " << lengths.size());
        ASSERT_EQ(planForStockLength(job, stock), expected.barCount);
        for (std::size_t i = 0; i < job.bars.size(); ++i) {
            ASSERT_EQ(job.bars[i].count, expected.bars[i].count);
            ASSERT_EQ(job.bars[i].used, expected.bars[i].used);
        }
        for (std::size_t i = 0; i < job.pieces.size(); ++i) {
            ASSERT_EQ(job.pieces[i].barNumber, expected.pieces[i].barNumber) << "piece " << i;
            ASSERT_EQ(job.pieces[i].position, expected.pieces[i].position) << "piece " << i;
        }
    }
}

// On a fresh bar 5995 + 2 + 10 = 6007 exceeds 6000, so more bars cannot help. The planner reports
// this with a count of 0 and leaves no bars behind.
TEST(Placement, PieceThatFitsNoFreshBarEndsInsteadOfLooping)
{
    AllocationJob job;
    fillJob(job, 2, 0, 10, { 5995 });
    EXPECT_EQ(planForStockLength(job, 6000), 0);
    EXPECT_TRUE(job.bars.empty());
}

// Quantities of 0 and below give no pieces, so D and E vanish and 2 + 1 + 1 = 4 remain. The three
// pieces of 1000 keep the order A, A, C, and the twelve characters of B's mark are cut to ten.
TEST(Expansion, SortsLongestFirstKeepingListOrderAndCutsMarks)
{
    AllocationJob job;
    expandPieces(job,
        memberRows({ { u"A", 1000, 2 }, { u"B-0123456789", 2000, 1 }, { u"C", 1000, 1 }, { u"D", 3000, 0 },
            { u"E", 500, -2 } }));
    ASSERT_EQ(job.pieceCount, 4);
    ASSERT_EQ(job.pieces.size(), 4u);
    const char16_t* marks[] = { u"B-01234567", u"A", u"A", u"C" };
    const double lengths[] = { 2000, 1000, 1000, 1000 };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(job.pieces[i].mark, marks[i]);
        EXPECT_EQ(job.pieces[i].length, lengths[i]);
        EXPECT_EQ(job.pieces[i].placed, 0);
    }
    EXPECT_DOUBLE_EQ(pieceTotal(job), 5000);
}

TEST(Expansion, RequiredLengthAddsKerfsAndTrims)
{
    AllocationJob job;
    fillJob(job, 2, 0, 0, { 2000, 2000, 2000 });
    EXPECT_DOUBLE_EQ(requiredLength(job), 6006);
    job.headTrim = 50;
    job.tailTrim = 30;
    // The head trim brings a kerf of its own, 50 + 2, while the tail trim adds just its 30.
    EXPECT_DOUBLE_EQ(requiredLength(job), 6006 + 52 + 30);
}

// Both candidates need 12000 of steel, so the first in the list is proposed. The loss counts kerfs
// as waste: 12000 - 2 × 5900 = 200.
TEST(Evaluation, ProposesTheFirstCandidateWithTheLeastSteel)
{
    AllocationJob job;
    fillJob(job, 2, 0, 0, { 5900, 5900 });
    job.candidates = { 12000, 6000 };
    CandidateEvaluation evaluation = evaluateCandidates(job);
    ASSERT_EQ(evaluation.results.size(), 2u);
    EXPECT_EQ(
        evaluation.results[0].line, u"12000mm の場合   1本使用    鋼材総合計 12000mm   ロスの合計 200mm");
    EXPECT_EQ(
        evaluation.results[1].line, u"6000mm の場合   2本使用    鋼材総合計 12000mm   ロスの合計 200mm");
    EXPECT_TRUE(evaluation.results[0].usable && evaluation.results[1].usable);
    EXPECT_EQ(evaluation.proposed, 0);
    EXPECT_TRUE(evaluation.hint);
    EXPECT_EQ(job.selected, -1);
    EXPECT_TRUE(job.bars.empty()) << "with several candidates the plan is reset";

    // The evaluation left no plan behind, so choosing a candidate has to build it: one bar for
    // 12000, two for 6000.
    selectCandidate(job, evaluation.proposed);
    EXPECT_EQ(job.selected, 0);
    EXPECT_EQ(job.barCount, 1);
    selectCandidate(job, 1);
    EXPECT_EQ(job.selected, 1);
    EXPECT_EQ(job.barCount, 2);
    // Piece 1 is on bar 2 because the newest of two empty bars wins.
    EXPECT_EQ(job.pieces[0].barNumber, 2);
}

// The piece itself is shorter than 6000, but the head trim and its kerf bring it to 55 + 5990 =
// 6045. On 7000 it fits with its own kerf, at 6050.
TEST(Evaluation, CandidateTooShortForATrimmedPieceCannotBeChosen)
{
    AllocationJob job;
    fillJob(job, 5, 50, 0, { 5990 });
    job.candidates = { 7000, 6000 };
    CandidateEvaluation evaluation = evaluateCandidates(job);
    ASSERT_EQ(evaluation.results.size(), 2u);
    EXPECT_TRUE(evaluation.results[0].usable);
    EXPECT_FALSE(evaluation.results[1].usable);
    EXPECT_EQ(evaluation.results[1].line, u"6000mm より長い部材があります。");
    EXPECT_EQ(evaluation.proposed, 0);
    EXPECT_FALSE(evaluation.hint) << "only one usable candidate was evaluated";
}

// With one candidate nothing is proposed, so the index is -1, and the plan from the evaluation
// stays in the job instead of being reset.
TEST(Evaluation, SingleCandidateKeepsItsPlan)
{
    AllocationJob job;
    fillJob(job, 2, 0, 0, { 2000, 2000, 2000 });
    job.candidates = { 6000 };
    CandidateEvaluation evaluation = evaluateCandidates(job);
    ASSERT_EQ(evaluation.results.size(), 1u);
    EXPECT_EQ(
        evaluation.results[0].line, u"6000mm の場合   2本使用    鋼材総合計 12000mm   ロスの合計 6000mm");
    EXPECT_EQ(evaluation.proposed, -1);
    EXPECT_FALSE(evaluation.hint);
    ASSERT_EQ(job.bars.size(), 2u);
    // Passing on the -1 is a normal call here: it selects the single candidate and the two bars
    // remain.
    selectCandidate(job, evaluation.proposed);
    EXPECT_EQ(job.selected, 0);
    EXPECT_EQ(job.barCount, 2);
    EXPECT_EQ(job.bars.size(), 2u);
}

TEST(Evaluation, EqualTotalsKeepTheLongerCandidateAndLessSteelWins)
{
    AllocationJob job;
    // Four pieces of 2990: 12 m holds them on one bar (12000), 6 m needs two (12000), 7 m two (14000),
    // 9 m two (18000) - the 12 m candidate stays proposed.
    fillJob(job, 2, 0, 0, { 2990, 2990, 2990, 2990 });
    job.candidates = { 12000, 9000, 7000, 6000 };
    CandidateEvaluation evaluation = evaluateCandidates(job);
    EXPECT_EQ(evaluation.proposed, 0);
    EXPECT_EQ(evaluation.results[1].steelTotal, 18000);
    // Five pieces: 12 m needs two bars (24000), 9 m two (18000), 7 m three (21000), 6 m three
    // (18000): the 9 m candidate is proposed over the equal 6 m one.
    fillJob(job, 2, 0, 0, { 2990, 2990, 2990, 2990, 2990 });
    // The candidates are still those set above; just the pieces are new. Three pieces take 3 ×
    // 2992 = 8976, which fits 9000, so five need two bars there, while 7000 and 6000 hold two
    // pieces each.
    evaluation = evaluateCandidates(job);
    EXPECT_EQ(evaluation.proposed, 1);
    EXPECT_EQ(evaluation.results[2].steelTotal, 21000);
    EXPECT_EQ(evaluation.results[3].steelTotal, 18000);
}

// Counts the live records: one for the job, three for the pieces and two for the bars. resetPlan
// gives back the bars alone, and the inner block ends the job's life so that the balance must
// return to its start.
TEST(Records, JobPiecesAndBarsMoveTheHeapBalance)
{
    const long before = heapBalance();
    {
        AllocationJob job;
        fillJob(job, 2, 0, 0, { 2000, 2000, 2000 });
        planForStockLength(job, 6000);
        EXPECT_EQ(heapBalance(), before + 1 + 3 + 2);
        resetPlan(job);
        EXPECT_EQ(heapBalance(), before + 1 + 3);
    }
    EXPECT_EQ(heapBalance(), before);
}

} // namespace
} // namespace varnholt
