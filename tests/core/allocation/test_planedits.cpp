// The plan edits of the manual editor and the totals of an edited plan.
#include "core/allocation/planedits.h"
#include "core/allocation/planner.h"
#include "jobbuilder.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

using testing::fillJob;

// Lists the marks on one bar in slot order. Bar numbers start at 1 and the slots of piecesByBar at
// 0, hence the subtraction; number must be at least 1.
std::vector<std::u16string> marksOnBar(const AllocationJob& job, std::int64_t number)
{
    std::vector<std::u16string> marks;
    const auto slots = piecesByBar(job);
    for (std::size_t index : slots[static_cast<std::size_t>(number - 1)])
        marks.push_back(job.pieces[index].mark);
    return marks;
}

/// One 12 m bar holding P1 (3000), P2 (2000), P3 (1000) in slots 0, 1, 2; kerf 2.
void threePieceBar(AllocationJob& job)
{
    // The arguments after the job are kerf, head trim and tail trim. With kerf 2 the bar holds
    // 3002 + 2002 + 1002 = 6006, the figure the tests below start from.
    fillJob(job, 2, 0, 0, { 3000, 2000, 1000 });
    ASSERT_EQ(planForStockLength(job, 12000), 1);
    ASSERT_EQ(marksOnBar(job, 1), (std::vector<std::u16string> { u"P1", u"P2", u"P3" }));
}

TEST(PlanEdits, RemoveClosesTheGapAndFreesItsLengthWithAKerf)
{
    AllocationJob job;
    threePieceBar(job);
    StockBar& bar = job.bars[0];
    // Taking out P2 frees 2000 plus its kerf, and P3 moves from slot 2 to slot 1.
    removePiece(job, bar, job.pieces[1]);
    EXPECT_EQ(job.pieces[1].placed, 0);
    EXPECT_EQ(job.pieces[1].barNumber, 0);
    EXPECT_EQ(bar.count, 2);
    EXPECT_EQ(bar.used, 6006 - 2002);
    EXPECT_EQ(job.pieces[2].position, 1);
    EXPECT_EQ(marksOnBar(job, 1), (std::vector<std::u16string> { u"P1", u"P3" }));

    removePiece(job, bar, job.pieces[1]);
    EXPECT_EQ(bar.count, 2) << "a piece that lies on no bar is left alone";
}

TEST(PlanEdits, InsertMakesRoomAtTheSlot)
{
    AllocationJob job;
    threePieceBar(job);
    StockBar& bar = job.bars[0];
    removePiece(job, bar, job.pieces[2]);
    // A leftover free position, set so that the test can see insertPiece clear it.
    job.pieces[2].freeX = 700;
    // Slot 0 is taken, so P1 and P2 each move up by one. The used length returns from 5004 to
    // 6006.
    insertPiece(job, bar, job.pieces[2], 0);
    EXPECT_EQ(marksOnBar(job, 1), (std::vector<std::u16string> { u"P3", u"P1", u"P2" }));
    EXPECT_EQ(bar.count, 3);
    EXPECT_EQ(bar.used, 6006);
    EXPECT_EQ(job.pieces[2].freeX, 0);
    EXPECT_EQ(job.pieces[2].barNumber, 1);
}

TEST(PlanEdits, MovingTheOnlyPieceToAnotherBarEmptiesIt)
{
    AllocationJob job;
    fillJob(job, 2, 0, 0, { 4000, 1998 });
    // P1 goes to bar 2, the newest. P2 goes to bar 1, which has more room, and is the only piece
    // there.
    ASSERT_EQ(planForStockLength(job, 6000), 2);
    StockBar* first = findBar(job, 1);
    StockBar* second = findBar(job, 2);
    removePiece(job, *first, job.pieces[1]);
    // Slot 1 equals the number of pieces already on bar 2, so this puts the piece behind P1.
    insertPiece(job, *second, job.pieces[1], 1);
    EXPECT_EQ(first->count, 0);
    EXPECT_EQ(first->used, 0);
    EXPECT_EQ(second->count, 2);
    EXPECT_EQ(marksOnBar(job, 2), (std::vector<std::u16string> { u"P1", u"P2" }));
}

TEST(PlanEdits, APieceOnANewBarIsChargedTheHeadTrim)
{
    AllocationJob job;
    fillJob(job, 5, 50, 0, { 3000 });
    ASSERT_EQ(planForStockLength(job, 6000), 1);
    StockBar& added = appendBar(job, 7500);
    EXPECT_EQ(added.number, 2);
    EXPECT_EQ(job.bars.front().number, 2) << "the new bar goes to the head of the list";
    // Bars are looked up by number here because the new bar at the head of the list shifts the
    // index of the older one.
    StockBar& from = *findBar(job, 1);
    removePiece(job, from, job.pieces[0]);
    StockBar& to = *findBar(job, 2);
    insertPiece(job, to, job.pieces[0], 0);
    EXPECT_EQ(to.used, 55 + 3005) << "head trim with its kerf, then the piece with its kerf";
}

// The 7500 bar matches no candidate and stays out of the totals, which leaves 2 × 6000 = 12000 of
// steel. The member total includes kerfs: 3 × 2002 = 6006, a yield of 50.05 percent.
TEST(PlanTotals, CountsBarsOfCandidateLengthsOnly)
{
    AllocationJob job;
    fillJob(job, 2, 0, 0, { 2000, 2000, 2000 });
    job.candidates = { 6000, 6000 };
    ASSERT_EQ(planForStockLength(job, 6000), 2);
    appendBar(job, 7500);
    PlanTotals totals = planTotals(job);
    EXPECT_EQ(totals.barsPerSlot[0], 2);
    EXPECT_EQ(totals.barsPerSlot[1], 0) << "a length listed twice counts its bars once";
    EXPECT_EQ(totals.steelTotal, 12000);
    EXPECT_DOUBLE_EQ(totals.memberTotal, 6006);
    EXPECT_TRUE(totals.hasYield);
    EXPECT_DOUBLE_EQ(totals.yieldPercent, 6006.0 / 12000 * 100);

    // No bar is 9000 long, so the steel total is 0 and there is nothing to divide by for a yield.
    job.candidates = { 9000 };
    totals = planTotals(job);
    EXPECT_EQ(totals.steelTotal, 0);
    EXPECT_FALSE(totals.hasYield);
}

} // namespace
} // namespace varnholt
