// Speed of the default plan: evaluating every candidate and selecting the proposed one.
#include "core/allocation/planner.h"
#include "core/text/utf.h"
#include "jobgenerator.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <string_view>

namespace {

using namespace varnholt;

void evaluateAndSelect(benchmark::State& state, AllocationJob& job)
{
    for (auto _ : state) {
        CandidateEvaluation evaluation = evaluateCandidates(job);
        selectCandidate(job, evaluation.proposed);
        benchmark::DoNotOptimize(job.barCount);
    }
    state.counters["pieces"] = static_cast<double>(job.pieceCount);
    state.counters["bars"] = static_cast<double>(job.barCount);
}

/// A shop job: 200 rows, quantities 1-100 (about 10,000 pieces), 14 candidates, kerf 2.
void BM_ShopJob(benchmark::State& state)
{
    AllocationJob job = bench::shopJob();
    evaluateAndSelect(state, job);
}
BENCHMARK(BM_ShopJob)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A large job: 2,000 rows of the same mix (about 100,000 pieces).
void BM_LargeJob(benchmark::State& state)
{
    AllocationJob job;
    job.kerf = 2;
    job.candidates = bench::shopCandidates();
    expandPieces(job, bench::shopRows(2000, 100));
    evaluateAndSelect(state, job);
}
BENCHMARK(BM_LargeJob)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The large job with a kerf of 3.2 mm: sums round, so the bar counts are searched one pass per bar
/// (the candidates side by side).
void BM_LargeJobRoundingKerf(benchmark::State& state)
{
    AllocationJob job;
    job.kerf = 3.2;
    job.candidates = bench::shopCandidates();
    expandPieces(job, bench::shopRows(2000, 100));
    evaluateAndSelect(state, job);
}
BENCHMARK(BM_LargeJobRoundingKerf)->Unit(benchmark::kMillisecond)->UseRealTime();

/// 10,000 pieces of 3,100 mm on one 6 m candidate: every bar holds one piece, so the bar count
/// grows from 5,171 to 10,000 one failed pass at a time.
void BM_AdversarialJob(benchmark::State& state)
{
    AllocationJob job;
    job.kerf = 2;
    job.candidates = { 6000 };
    expandPieces(job, { MemberRow { u"A", u" 3100.0", u"10000" } });
    evaluateAndSelect(state, job);
}
BENCHMARK(BM_AdversarialJob)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// "--write-large-csv PATH" writes the large job as CSV for measuring the batch command
// (scripts: bench/allocation/cli-memory.sh) instead of running the benchmarks.
int main(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--write-large-csv") {
            std::ofstream out(argv[i + 1], std::ios::binary);
            out << "mark,length_mm,quantity\n";
            for (const MemberRow& row : bench::shopRows(2000, 100))
                out << toUtf8(row.mark) << ',' << toUtf8(row.length) << ',' << toUtf8(row.quantity) << '\n';
            return out ? 0 : 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
