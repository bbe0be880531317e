// Optimal plans with remnants: the least new steel, then the least remnant steel (a remnant cut
// counts whole), checked against an exhaustive search on small jobs; every plan valid, and a run
// cut short never worse than the default rule with its remnants.
#include "core/allocation/optimal/cutrules.h"
#include "core/allocation/remnantfill.h"
#include "core/allocation/remnantoptimal.h"
#include "core/text/utf.h"
#include "jobbuilder.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <limits>
#include <random>

using namespace varnholt;
using varnholt::testing::fillJob;

namespace {

RemnantOptimalPlan solve(const AllocationJob& job, const std::vector<Remnant>& rooms, double L,
    const std::atomic<bool>* cancel = nullptr)
{
    const RemnantOffer offer { &job, rooms, planRemnantRooms(job, rooms) };
    optimal::OptimalOptions options;
    options.timeLimitSeconds = 10;
    options.cancel = cancel;
    return solveWithRemnants(offer, optimalRemnantPlan(job, rooms, offer.byDefault), { L }, options);
}

struct Best {
    int newBars = std::numeric_limits<int>::max();
    double remnantSteel = 0;
};

// Every way of putting each piece on a remnant or on new bars; the new bars packed by the exact
// subset recursion (fewest bars, then the least load on the last one).
Best exhaustive(const AllocationJob& job, const std::vector<Remnant>& rooms, double L)
{
    const std::size_t n = job.pieces.size();
    const double capacity = optimal::pieceCapacity({ job.kerf, job.headTrim, job.tailTrim }, L);
    const std::size_t masks = std::size_t { 1 } << n;
    std::vector<std::pair<int, double>> packed(masks, { std::numeric_limits<int>::max(), 0.0 });
    packed[0] = { 0, capacity };
    for (std::size_t mask = 1; mask < masks; ++mask) {
        for (std::size_t i = 0; i < n; ++i) {
            if (!(mask >> i & 1))
                continue;
            auto [bars, load] = packed[mask ^ (std::size_t { 1 } << i)];
            const double need = job.pieces[i].length + job.kerf;
            if (load + need > capacity + 1e-9) {
                ++bars;
                load = 0;
            }
            load += need;
            packed[mask] = std::min(packed[mask], std::make_pair(bars, load));
        }
    }
    Best best;
    const std::size_t choices = rooms.size() + 1; // a remnant, or new bars
    std::vector<std::size_t> where(n, 0);
    for (;;) {
        std::vector<double> load(rooms.size(), 0);
        std::size_t rest = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (where[i] == rooms.size())
                rest |= std::size_t { 1 } << i;
            else
                load[where[i]] += job.pieces[i].length + job.kerf;
        }
        bool fits = true;
        double steel = 0;
        for (std::size_t r = 0; r < rooms.size(); ++r) {
            fits = fits && load[r] <= rooms[r].remaining + job.kerf + 1e-9;
            steel += load[r] > 0 ? rooms[r].remaining : 0;
        }
        if (fits) {
            const int bars = packed[rest].first;
            if (bars < best.newBars || (bars == best.newBars && steel < best.remnantSteel - 1e-9))
                best = { bars, steel };
        }
        std::size_t i = 0;
        while (i < n && ++where[i] == choices)
            where[i++] = 0;
        if (i == n)
            break;
    }
    return best;
}

// Every piece once, each remnant cut within its room, every new bar within the trims' room.
void expectValid(const AllocationJob& job, const RemnantOptimalPlan& plan, double L)
{
    std::vector<int> seen(job.pieces.size(), 0);
    for (const RemnantCut& cut : plan.remnants.cuts) {
        double used = 0;
        for (std::size_t index : cut.pieces) {
            ++seen[index];
            used += job.pieces[index].length + job.kerf;
        }
        EXPECT_LE(used, cut.remnant.remaining + job.kerf + 1e-9) << toUtf8(cut.remnant.number);
    }
    const AllocationJob rest = restJob(job, plan.remnants);
    std::vector<int> restSeen(rest.pieces.size(), 0);
    for (const optimal::CutBar& bar : plan.newBars.bars) {
        std::vector<double> lengths;
        for (int index : bar.pieces) {
            ++restSeen[static_cast<std::size_t>(index)];
            lengths.push_back(rest.pieces[static_cast<std::size_t>(index)].length);
        }
        EXPECT_EQ(bar.stockLength, L);
        EXPECT_TRUE(optimal::patternFits({ job.kerf, job.headTrim, job.tailTrim }, L, lengths));
    }
    for (std::size_t index : plan.remnants.rest)
        ++seen[index];
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<long>(seen.size()));
    EXPECT_EQ(std::count(restSeen.begin(), restSeen.end(), 1), static_cast<long>(restSeen.size()));
    EXPECT_EQ(plan.newBars.barCount, static_cast<int>(plan.newBars.bars.size()));
    EXPECT_DOUBLE_EQ(plan.newBars.steelTotal, plan.newBars.barCount * L);
}

} // namespace

TEST(RemnantOptimal, CutsOnlyTheRemnantsThatSaveNewSteel)
{
    // Two new bars of 5 m are needed whatever is cut (10.5 m of pieces, 5 m of remnants); with
    // them only 0.5 m must go on a remnant, so the plan cuts the short one and keeps the long one,
    // which the default rule cuts.
    AllocationJob job;
    fillJob(job, 0, 0, 0, { 3000, 2500, 2000, 2000, 1000 });
    job.candidates = { 5000 };
    const std::vector<Remnant> rooms { { u"L", 4000, 4000 }, { u"S", 1000, 1000 } };
    ASSERT_EQ(planRemnantRooms(job, rooms).cuts.front().remnant.number, u"L");

    const RemnantOptimalPlan plan = solve(job, rooms, 5000);
    expectValid(job, plan, 5000);
    EXPECT_EQ(plan.newBars.barCount, 2);
    ASSERT_EQ(plan.remnants.cuts.size(), 1u);
    EXPECT_EQ(plan.remnants.cuts.front().remnant.number, u"S");
    EXPECT_TRUE(plan.newBars.provenOptimal);
    EXPECT_EQ(plan.newBars.lowerBound, 2) << "in bars of the one length";
    EXPECT_DOUBLE_EQ(plan.newBars.pieceTotal, 9500);
}

TEST(RemnantOptimal, MatchesTheExhaustiveSearch)
{
    std::mt19937 random(17);
    std::uniform_int_distribution<int> pieceLength(300, 2200), roomLength(200, 2600), count(4, 8);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        AllocationJob job;
        std::vector<double> lengths(static_cast<std::size_t>(count(random)));
        for (double& length : lengths)
            length = pieceLength(random);
        // Some rounds with a kerf, some with trims too: the remnants' rooms already hold them.
        fillJob(job, round % 3 == 0 ? 0 : 3, round % 4 == 1 ? 10 : 0, round % 4 == 1 ? 5 : 0, lengths);
        const double L = 3000;
        job.candidates = { L };
        std::vector<Remnant> rooms;
        for (int r = 0; r < 1 + round % 3; ++r)
            rooms.push_back({ formatString(u"R%d", r + 1), 3000, double(roomLength(random)) });

        const RemnantOptimalPlan plan = solve(job, rooms, L);
        expectValid(job, plan, L);
        const Best best = exhaustive(job, rooms, L);
        EXPECT_EQ(plan.newBars.barCount, best.newBars);
        EXPECT_NEAR(plan.remnants.remnantSteel(), best.remnantSteel, 1e-6);
        EXPECT_TRUE(plan.newBars.provenOptimal);
        EXPECT_LE(plan.newBars.lowerBound, plan.newBars.barCount);
    }
}

TEST(RemnantOptimal, ACancelledRunKeepsAPlanNoWorseThanTheDefaultRule)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> pieceLength(300, 4000), roomLength(500, 7000);
    AllocationJob job;
    std::vector<double> lengths(300);
    for (double& length : lengths)
        length = pieceLength(random);
    fillJob(job, 2, 10, 0, lengths);
    job.candidates = { 9000 };
    std::vector<Remnant> rooms;
    for (int r = 0; r < 30; ++r)
        rooms.push_back({ formatString(u"R%d", r + 1), 8000, double(roomLength(random)) });

    const std::atomic<bool> cancelled { true };
    const RemnantOptimalPlan plan = solve(job, rooms, 9000, &cancelled);
    expectValid(job, plan, 9000);
    AllocationJob rest = restJob(job, planRemnantRooms(job, rooms));
    const CandidateEvaluation byDefault = evaluateCandidates(rest);
    EXPECT_LE(plan.newBars.steelTotal, byDefault.results.front().steelTotal);
    EXPECT_FALSE(plan.newBars.provenOptimal);
    EXPECT_TRUE(plan.newBars.timeLimitReached);
}
