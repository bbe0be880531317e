// The optimal searches of the result view on the shop job (14 candidates, both flags), without
// and with 50 offcuts: how long the whole run takes off the UI thread, and the longest gap between
// two events of the UI thread meanwhile (a zero-interval timer counts them).
#include "core/allocation/planner.h"
#include "jobgenerator.h"
#include "ui/allocation/optimalrun.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace varnholt;

namespace {

using Clock = std::chrono::steady_clock;

// Runs the searches as the result view does and measures the UI thread's longest gap meanwhile.
double runAndMeasureGap(AllocationJob& job, const OptimalFlags& flags, const RemnantOffer* offcuts)
{
    int argc = 0;
    static QCoreApplication app(argc, nullptr);
    const CandidateEvaluation evaluation = evaluateCandidates(job);
    OptimalChoiceRequest request;
    request.deadline = Clock::now() + std::chrono::seconds(10);
    OptimalRun run(job, evaluation, flags, request, proposeOptimalPlans, offcuts);
    QEventLoop loop;
    QObject::connect(&run, &OptimalRun::done, &loop, &QEventLoop::quit);
    QTimer tick;
    double longestGapMs = 0;
    Clock::time_point last = Clock::now();
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        longestGapMs = std::max(longestGapMs, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    });
    tick.start(0);
    loop.exec();
    benchmark::DoNotOptimize(run.takeResult());
    return longestGapMs;
}

void BM_OptimalRunUiGap(benchmark::State& state)
{
    AllocationJob job = bench::shopJob();
    double longestGapMs = 0;
    for (auto _ : state)
        longestGapMs = std::max(longestGapMs, runAndMeasureGap(job, { true, state.range(0) != 0 }, nullptr));
    state.counters["pieces"] = static_cast<double>(job.pieceCount);
    state.counters["longestUiGapMs"] = longestGapMs;
}

void BM_OptimalRunUiGapWithOffcuts(benchmark::State& state)
{
    const AllocationJob whole = bench::shopJob();
    const RemnantOffer offer { &whole, bench::shopOffcuts(), planRemnantRooms(whole, bench::shopOffcuts()) };
    AllocationJob rest = restJob(whole, offer.byDefault);
    double longestGapMs = 0;
    for (auto _ : state)
        longestGapMs = std::max(longestGapMs, runAndMeasureGap(rest, { true, state.range(0) != 0 }, &offer));
    state.counters["longestUiGapMs"] = longestGapMs;
}

} // namespace

BENCHMARK(BM_OptimalRunUiGap)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptimalRunUiGapWithOffcuts)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
