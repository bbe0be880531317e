// The optimal plans with offcuts as the windows and the batch command run them, on the shop job
// (10,715 pieces, 14 candidates) and 50 offcuts: the proposed candidate's plan alone (argument: the
// time limit in milliseconds), and every
// candidate (argument 0) or every candidate and the mix (argument 1) within the 10 s of a run.
#include "core/allocation/optimal/optimalchoice.h"
#include "core/allocation/optimalproposal.h"
#include "core/allocation/planner.h"
#include "core/allocation/remnantfill.h"
#include "core/allocation/remnantoptimal.h"
#include "jobgenerator.h"

#include <benchmark/benchmark.h>
#include <chrono>

using namespace varnholt;

namespace {

// The shop job with the default rule's offcuts: the whole job, the offer and the rest's job.
struct ShopWithOffcuts {
    AllocationJob whole = bench::shopJob();
    RemnantOffer offer;
    AllocationJob rest;
    CandidateEvaluation evaluation;

    ShopWithOffcuts()
    {
        offer = { &whole, bench::shopOffcuts(), planRemnantRooms(whole, bench::shopOffcuts()) };
        rest = restJob(whole, offer.byDefault);
        evaluation = evaluateCandidates(rest);
    }
};

const ShopWithOffcuts& shop()
{
    static const ShopWithOffcuts s;
    return s;
}

int proposedNewBars(const ShopWithOffcuts& s)
{
    return static_cast<int>(s.evaluation.results[static_cast<std::size_t>(s.evaluation.proposed)].barCount);
}

void BM_RemnantPlanProposed(benchmark::State& state)
{
    const ShopWithOffcuts& s = shop();
    const double L = s.evaluation.results[static_cast<std::size_t>(s.evaluation.proposed)].length;
    for (auto _ : state) {
        const RemnantPlan filled = optimalRemnantPlan(s.whole, s.offer.rooms, s.offer.byDefault);
        optimal::OptimalOptions options;
        options.timeLimitSeconds = static_cast<double>(state.range(0)) / 1000.0;
        const RemnantOptimalPlan plan = solveWithRemnants(s.offer, filled, { L }, options);
        state.counters["newBars"] = plan.newBars.barCount;
        state.counters["boundBars"] = plan.newBars.lowerBound;
        state.counters["remnantsCut"] = static_cast<double>(plan.remnants.cuts.size());
        state.counters["remnantSteelMm"] = plan.remnants.remnantSteel();
        state.counters["proven"] = plan.newBars.provenOptimal;
    }
    state.counters["defaultNewBars"] = proposedNewBars(s);
}
BENCHMARK(BM_RemnantPlanProposed)->Arg(500)->Arg(2000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RemnantChoiceAll(benchmark::State& state)
{
    const ShopWithOffcuts& s = shop();
    for (auto _ : state) {
        OptimalChoiceRequest request;
        request.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        request.remnants = &s.offer;
        const OptimalProposal p = proposeOptimalPlans(s.rest, s.evaluation, { true, state.range(0) != 0 }, request);
        int proven = 0;
        for (const OptimalCandidate& c : p.perCandidate.candidates)
            proven += c.usable && c.result.provenOptimal ? 1 : 0;
        if (p.mixed)
            proven += p.mixed->provenOptimal ? 1 : 0;
        state.counters["proven"] = proven;
        state.counters["proposedNewBars"] = p.plan(p.proposed) ? p.plan(p.proposed)->barCount : -1;
        state.counters["savingMm"] = p.saving();
    }
}
BENCHMARK(BM_RemnantChoiceAll)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
