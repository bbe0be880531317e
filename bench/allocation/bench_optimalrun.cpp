// The optimal searches of the result view on the shop job (14 candidates, both flags): how long
// the whole run takes off the UI thread, and the longest gap between two events of the UI thread
// meanwhile (a zero-interval timer counts them).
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

void BM_OptimalRunUiGap(benchmark::State& state)
{
    int argc = 0;
    static QCoreApplication app(argc, nullptr);
    AllocationJob job = bench::shopJob();
    const CandidateEvaluation evaluation = evaluateCandidates(job);
    using Clock = std::chrono::steady_clock;
    double longestGapMs = 0;
    for (auto _ : state) {
        OptimalChoiceRequest request;
        request.deadline = Clock::now() + std::chrono::seconds(10);
        OptimalRun run(job, evaluation, { true, state.range(0) != 0 }, request, proposeOptimalPlans);
        QEventLoop loop;
        QObject::connect(&run, &OptimalRun::done, &loop, &QEventLoop::quit);
        QTimer tick;
        Clock::time_point last = Clock::now();
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const Clock::time_point now = Clock::now();
            longestGapMs
                = std::max(longestGapMs, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        });
        tick.start(0);
        loop.exec();
        benchmark::DoNotOptimize(run.takeResult());
    }
    state.counters["pieces"] = static_cast<double>(job.pieceCount);
    state.counters["longestUiGapMs"] = longestGapMs;
}

} // namespace

BENCHMARK(BM_OptimalRunUiGap)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
