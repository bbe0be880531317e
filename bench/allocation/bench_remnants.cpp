// Plans with offcuts from the inventory on the shop job (10,715 pieces, 14 candidates) and 50
// offcuts: the default rule (offcuts longest first, then every candidate evaluated and the proposed
// one planned), the optimal plan (offcuts filled as full as the pieces allow, then the proposed
// candidate or the mix proven optimal on the rest), and, for comparison, the optimiser with the
// offcuts as stock of limited supply.
#include "core/allocation/optimal/optimalplan.h"
#include "core/allocation/planner.h"
#include "core/allocation/remnantfill.h"
#include "core/allocation/remnantoptimal.h"
#include "core/allocation/remnantplan.h"
#include "jobgenerator.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <random>

using namespace varnholt;

namespace {

const AllocationJob& shopJob()
{
    static const AllocationJob job = bench::shopJob();
    return job;
}

const std::vector<Remnant>& offcuts()
{
    static const std::vector<Remnant> remnants = bench::shopOffcuts();
    return remnants;
}

// The default rule on the offcuts, as planSupply runs it on rooms that hold the trims.
RemnantPlan defaultRemnants(const AllocationJob& job)
{
    return planRemnantRooms(job, offcuts());
}

void BM_RemnantsDefault(benchmark::State& state)
{
    const AllocationJob& job = shopJob();
    for (auto _ : state) {
        const RemnantPlan plan = defaultRemnants(job);
        AllocationJob rest = restJob(job, plan);
        const CandidateEvaluation evaluation = evaluateCandidates(rest);
        selectCandidate(rest, evaluation.proposed);
        state.counters["remnantsCut"] = static_cast<double>(plan.cuts.size());
        state.counters["newBars"] = static_cast<double>(rest.barCount);
        state.counters["newSteel"]
            = evaluation.results[static_cast<std::size_t>(evaluation.proposed)].steelTotal;
    }
}
BENCHMARK(BM_RemnantsDefault)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The offcuts filled for an optimal run, as the set-up window does before the result view opens.
void BM_RemnantsFilled(benchmark::State& state)
{
    const AllocationJob& job = shopJob();
    const RemnantPlan byDefault = defaultRemnants(job);
    for (auto _ : state) {
        const RemnantPlan plan = optimalRemnantPlan(job, offcuts(), byDefault);
        benchmark::DoNotOptimize(plan.cuts.size());
    }
}
BENCHMARK(BM_RemnantsFilled)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The optimal plan: the offcuts filled, then the proposed candidate (argument 0) or the mix of
/// all fourteen (argument 1) proven optimal on the pieces left.
void BM_RemnantsOptimal(benchmark::State& state)
{
    const AllocationJob& job = shopJob();
    for (auto _ : state) {
        const RemnantPlan byDefault = defaultRemnants(job);
        const RemnantPlan plan = optimalRemnantPlan(job, offcuts(), byDefault);
        AllocationJob rest = restJob(job, plan);
        const CandidateEvaluation evaluation = evaluateCandidates(rest);
        std::vector<double> lengths;
        if (state.range(0) == 0)
            lengths.push_back(evaluation.results[static_cast<std::size_t>(evaluation.proposed)].length);
        else
            lengths.assign(job.candidates.begin(), job.candidates.end());
        optimal::OptimalOptions options;
        options.timeLimitSeconds = 10;
        const optimal::CuttingStockResult r = solveOptimalPlan(rest, lengths, options);
        applyOptimalPlan(rest, r);
        state.counters["remnantsCut"] = static_cast<double>(plan.cuts.size());
        state.counters["piecesOnRemnantsMm"] = piecesOnRemnants(job, plan);
        state.counters["newBars"] = r.barCount;
        state.counters["newSteel"] = r.steelTotal;
        state.counters["proven"] = r.provenOptimal;
    }
}
BENCHMARK(BM_RemnantsOptimal)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The counters of a solve whose first `offcutCount` kinds are offcuts.
void countJoint(benchmark::State& state, const optimal::CuttingStockResult& r, std::size_t offcutCount)
{
    int newBars = 0;
    double newSteel = 0;
    for (const optimal::CutBar& bar : r.bars) {
        if (static_cast<std::size_t>(bar.stock) >= offcutCount) {
            ++newBars;
            newSteel += bar.stockLength;
        }
    }
    state.counters["newBars"] = newBars;
    state.counters["newSteel"] = newSteel;
    state.counters["offcutsCut"] = r.barCount - newBars;
    state.counters["lpComplete"] = r.lpComplete;
    state.counters["lowerBound"] = r.lowerBound;
    state.counters["cost"] = r.costTotal;
    state.counters["proven"] = r.provenOptimal;
    state.counters["seconds"] = r.seconds;
}

/// The optimiser on the whole job with the offcuts as stock kinds of one bar each beside the
/// proposed candidate of the default rule, given the time of the argument (milliseconds).
void BM_RemnantsAsLimitedStock(benchmark::State& state)
{
    const AllocationJob& job = shopJob();
    AllocationJob rest = restJob(job, defaultRemnants(job));
    const CandidateEvaluation evaluation = evaluateCandidates(rest);
    std::vector<double> rooms;
    for (const Remnant& remnant : offcuts())
        rooms.push_back(remnant.remaining);
    const std::vector<optimal::StockKind> kinds
        = offcutKinds(rooms, { evaluation.results[static_cast<std::size_t>(evaluation.proposed)].length });
    for (auto _ : state) {
        optimal::OptimalOptions options;
        options.timeLimitSeconds = static_cast<double>(state.range(0)) / 1000.0;
        countJoint(state, solveOptimalPlanOnKinds(job, kinds, options), rooms.size());
    }
}
BENCHMARK(BM_RemnantsAsLimitedStock)
    ->Arg(500)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The joint solve as the windows and the batch command call it: the job without trims (the
// offcut rooms allow for them), the offcuts as kinds of one bar each, and the candidates as bars
// that offer their pieces the room of the trimmed bar, each costing its real length.
const AllocationJob& jointJob()
{
    static const AllocationJob job = piecesWithKerf(shopJob());
    return job;
}

std::vector<optimal::StockKind> shopJointKinds(const std::vector<double>& candidates)
{
    std::vector<double> rooms;
    for (const Remnant& remnant : offcuts())
        rooms.push_back(remnant.remaining);
    return jointKinds(shopJob(), rooms, candidates);
}

/// One joint solve of the shop job: the offcuts with one candidate (argument: its index, 0 for
/// 13 m) or, with argument 14, with all fourteen (the mix); given 2 s.
void BM_RemnantsJoint(benchmark::State& state)
{
    const auto& all = shopJob().candidates;
    std::vector<double> candidates;
    if (state.range(0) < static_cast<std::int64_t>(all.size()))
        candidates.push_back(all[static_cast<std::size_t>(state.range(0))]);
    else
        candidates.assign(all.begin(), all.end());
    const std::vector<optimal::StockKind> kinds = shopJointKinds(candidates);
    for (auto _ : state) {
        optimal::OptimalOptions options;
        options.timeLimitSeconds = 2;
        const optimal::CuttingStockResult r = solveOptimalPlanOnKinds(jointJob(), kinds, options);
        countJoint(state, r, offcuts().size());
    }
}
BENCHMARK(BM_RemnantsJoint)->DenseRange(0, 14)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The whole set of joint solves as the windows run it: every candidate in turn, then the mix,
/// sharing 10 s (each solve the time left over the solves left).
void BM_RemnantsJointAll(benchmark::State& state)
{
    const auto& all = shopJob().candidates;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto deadline = start + std::chrono::seconds(10);
        int lpComplete = 0, proven = 0;
        double slowest = 0, bestSteel = 0;
        for (std::size_t i = 0; i <= all.size(); ++i) {
            std::vector<double> candidates;
            if (i < all.size())
                candidates.push_back(all[i]);
            else
                candidates.assign(all.begin(), all.end());
            optimal::OptimalOptions options;
            options.deadline = deadline;
            const double left
                = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
            options.timeLimitSeconds = std::max(0.0, left) / static_cast<double>(all.size() + 1 - i);
            const optimal::CuttingStockResult r
                = solveOptimalPlanOnKinds(jointJob(), shopJointKinds(candidates), options);
            lpComplete += r.lpComplete ? 1 : 0;
            proven += r.provenOptimal ? 1 : 0;
            slowest = std::max(slowest, r.seconds);
            double newSteel = 0;
            for (const optimal::CutBar& bar : r.bars)
                newSteel += static_cast<std::size_t>(bar.stock) >= offcuts().size() ? bar.stockLength : 0.0;
            if (r.solved && (bestSteel == 0 || newSteel < bestSteel))
                bestSteel = newSteel;
        }
        state.counters["seconds"]
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["slowest"] = slowest;
        state.counters["lpComplete"] = lpComplete;
        state.counters["proven"] = proven;
        state.counters["leastNewSteel"] = bestSteel;
    }
}
BENCHMARK(BM_RemnantsJointAll)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A small job (300 pieces of 0.3 to 3 m) on 30 offcuts beside one 9 m length, with a short time
/// limit (argument: milliseconds): the run must end within it.
void BM_SmallJobOnOffcuts(benchmark::State& state)
{
    std::mt19937_64 random(20241219);
    std::uniform_int_distribution<int> pieceLength(300, 3000), offcutLength(1000, 8000);
    AllocationJob job;
    job.kerf = 2;
    for (int i = 0; i < 300; ++i) {
        Piece piece;
        piece.length = pieceLength(random);
        job.pieces.push_back(piece);
    }
    job.pieceCount = static_cast<std::int64_t>(job.pieces.size());
    std::vector<double> rooms;
    for (int i = 0; i < 30; ++i)
        rooms.push_back(offcutLength(random));
    const std::vector<optimal::StockKind> kinds = offcutKinds(rooms, { 9000 });
    // The plan of today's optimal run for comparison: the offcuts filled, the rest proven optimal.
    std::vector<Remnant> remnants;
    for (double room : rooms)
        remnants.push_back({ u"Z", room, room });
    job.candidates = { 9000 };
    const RemnantPlan filled = optimalRemnantPlan(job, remnants, planRemnants(job, remnants));
    const optimal::CuttingStockResult rest = solveOptimalPlan(restJob(job, filled), { 9000 }, { 10.0 });
    state.counters["filledNewBars"] = rest.barCount;
    state.counters["filledOffcutsCut"] = static_cast<double>(filled.cuts.size());
    for (auto _ : state) {
        optimal::OptimalOptions options;
        options.timeLimitSeconds = static_cast<double>(state.range(0)) / 1000.0;
        countJoint(state, solveOptimalPlanOnKinds(job, kinds, options), rooms.size());
    }
}
BENCHMARK(BM_SmallJobOnOffcuts)
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->Arg(500)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
