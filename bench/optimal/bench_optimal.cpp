// Speed and quality of the optimal cutting plans: the standard one-dimensional bin-packing sets
// (OR-Library and cutting-stock formats, kerf 0, no trims, stock length = capacity) and the shop job of the
// default plan's benchmark, on one stock length and with mixed lengths.
//
// Each instance gets the command's default limit of 10 s. The bin-packing folder is taken from
// --data=DIR, else from VARNHOLT_BPP_DIR, else from <source root>/../shared/benchmarks/bpp; with
// VARNHOLT_BENCH_VERBOSE set, every instance's bars, proof and time go to standard error.
#include "../allocation/jobgenerator.h"
#include "core/allocation/optimal/cuttingstock.h"
#include "core/allocation/optimal/optimalplan.h"
#include "core/allocation/planner.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace varnholt;

// Read only while a benchmark runs, not when it is registered, so main can still replace this
// default before RunSpecifiedBenchmarks.
std::string g_dataDir = VARNHOLT_BENCH_DATA_DIR "/bpp";

// One bin-packing problem as the solver needs it: equal sizes are merged into one demand, and the
// capacity becomes the stock length.
struct Instance {
    std::string name;
    double capacity = 0;
    // Number of bars the data gives as the optimum. It is only compared with the result and never
    // passed to the solver.
    int best = 0;
    std::vector<optimal::PieceDemand> pieces;
};

// Reads a file that holds many instances: a count, then for each one its name, capacity, number of
// items and optimum, followed by the item sizes. A file that cannot be opened or has no count
// gives an empty list, which the caller reports as an error.
std::vector<Instance> readInstances(const std::string& path)
{
    std::vector<Instance> out;
    std::ifstream in(path);
    int count = 0;
    if (!(in >> count)) {
        return out;
    }
    for (int k = 0; k < count; ++k) {
        Instance inst;
        int items = 0;
        // An incomplete header ends the reading, and the instances read before it are kept.
        if (!(in >> inst.name >> inst.capacity >> items >> inst.best)) {
            break;
        }
        // The file lists items one by one, so equal sizes are counted here. Items 60, 42, 60
        // become the demands 42 × 1 and 60 × 2, in ascending order of size because the map is
        // sorted.
        std::map<double, int> sizes;
        for (int i = 0; i < items; ++i) {
            double s = 0;
            in >> s;
            ++sizes[s];
        }
        for (const auto& [s, q] : sizes) {
            inst.pieces.push_back({ s, q });
        }
        out.push_back(std::move(inst));
    }
    return out;
}

// A folder of instances in the cutting-stock form (item types, capacity, then "size demand" lines),
// with their optima from optima.tsv.
std::vector<Instance> readFolder(const std::string& folder)
{
    // Sorted by name, so the instances run in name order whatever the order of the table.
    std::map<std::string, int> optima;
    std::ifstream table(g_dataDir + "/optima.tsv");
    std::string set, name, line;
    // Drops the heading line, which would otherwise stop the typed reads below at once.
    std::getline(table, line);
    double capacity = 0;
    int items = 0, best = 0;
    // Capacity and item count are read only to get past their columns. The capacity that is used
    // comes from the instance's own file.
    while (table >> set >> name >> capacity >> items >> best) {
        if (set == folder) {
            optima[name] = best;
        }
    }
    std::vector<Instance> out;
    for (const auto& [instance, optimum] : optima) {
        std::ifstream in(g_dataDir + "/" + folder + "/" + instance + ".csp");
        Instance inst;
        inst.name = instance;
        inst.best = optimum;
        int types = 0;
        // An instance in the table without a readable file is left out and does not stop the rest
        // of the set.
        if (!(in >> types >> inst.capacity)) {
            continue;
        }
        for (int t = 0; t < types; ++t) {
            double size = 0;
            int demand = 0;
            in >> size >> demand;
            inst.pieces.push_back({ size, demand });
        }
        out.push_back(std::move(inst));
    }
    return out;
}

// Totals of one set for the closing table. A result can reach the known optimum without a proof,
// so optimal and proven are counted separately.
struct SetSummary {
    std::string set;
    int instances = 0;
    int optimal = 0;
    int proven = 0;
    // Largest number of bars above the known optimum. It starts at 0, so it stays 0 when every
    // instance reaches its optimum.
    int worstGap = 0;
    double medianSeconds = 0;
    double maxSeconds = 0;
    std::string slowest;
};

// The benchmarks append to these lists and main prints them after the last run, so the tables do
// not mix with the library's own output.
std::vector<SetSummary> g_summaries;
std::vector<std::string> g_shopLines;

// Also takes an instance whose proven bar count differs from the known optimum, not just those
// without a proof.
std::vector<std::string> g_unproven;

// Solves every instance of a set in one iteration, so the reported time is that of the whole set.
// The times per instance come from the solver's own seconds.
void BM_BinPacking(benchmark::State& state, const std::string& set)
{
    // A dot marks a file name: "binpack1.txt" is read as one file of many instances, "hard28" as a
    // folder with one file each.
    const bool folder = set.find('.') == std::string::npos;
    const std::vector<Instance> instances = folder ? readFolder(set) : readInstances(g_dataDir + "/" + set);
    if (instances.empty()) {
        // Leaves before the timing loop and before a summary is stored, so a missing set has no
        // row in the closing table.
        state.SkipWithError(("no instances in " + g_dataDir + "/" + set).c_str());
        return;
    }
    SetSummary summary;
    for (auto _ : state) {
        // Started anew in each iteration, so the counts cover one pass over the set and do not add
        // up.
        summary = SetSummary { set };
        std::vector<double> times;
        for (const Instance& inst : instances) {
            optimal::CuttingStockInput input;
            input.pieces = inst.pieces;
            input.stockLengths = { inst.capacity };
            // The command's default limit.
            const optimal::CuttingStockResult r = optimal::solveCuttingStock(input, { 10.0 });
            if (!r.provenOptimal || r.barCount != inst.best) {
                g_unproven.push_back(inst.name + ": " + std::to_string(r.barCount) + " bars, optimum "
                    + std::to_string(inst.best) + (r.provenOptimal ? ", proven" : ", not proven"));
            }
            times.push_back(r.seconds);
            // With >= the first instance is taken even at 0 seconds, so the slowest name is never
            // empty; on a tie the later one wins.
            if (r.seconds >= summary.maxSeconds) {
                summary.maxSeconds = r.seconds;
                summary.slowest = inst.name;
            }
            if (std::getenv("VARNHOLT_BENCH_VERBOSE")) {
                std::fprintf(stderr, "%s %d %s %.3f\n", inst.name.c_str(), r.barCount,
                    r.provenOptimal ? "proven" : "open", r.seconds);
            }
            ++summary.instances;
            summary.optimal += r.barCount == inst.best ? 1 : 0;
            summary.proven += r.provenOptimal ? 1 : 0;
            summary.worstGap = std::max(summary.worstGap, r.barCount - inst.best);
        }
        std::sort(times.begin(), times.end());
        // The list cannot be empty here because an empty set has returned above. For an even count
        // this is the upper of the two middle values: with 20 times, index 10, the eleventh
        // smallest.
        summary.medianSeconds = times[times.size() / 2];
        summary.maxSeconds = times.back(); // the same as the slowest one's
    }
    state.counters["instances"] = summary.instances;
    state.counters["optimal"] = summary.optimal;
    state.counters["proven"] = summary.proven;
    state.counters["worstGap"] = summary.worstGap;
    state.counters["medianSec"] = summary.medianSeconds;
    state.counters["maxSec"] = summary.maxSeconds;
    g_summaries.push_back(summary);
}
// The fixed single iteration keeps the library from calling the function again with larger counts,
// which would repeat long solves and add further rows to the summaries.
BENCHMARK_CAPTURE(BM_BinPacking, u120, std::string("binpack1.txt"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BinPacking, u500, std::string("binpack3.txt"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BinPacking, hard, std::string("binpack11.txt"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BinPacking, hard28, std::string("hard28"))->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BinPacking, triplets, std::string("falkenauer_t"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Built on the first call and shared by all shop benchmarks, so they work on the same pieces.
AllocationJob& shopJob()
{
    static AllocationJob job = bench::shopJob();
    return job;
}

// Bars the default plan needs on stock of length L, as the yardstick for the optimal plan. Only
// the kerf and the pieces are taken over; everything else keeps the defaults of a new job, and the
// shared job is not the one planned.
std::int64_t defaultBars(double L)
{
    AllocationJob job;
    job.kerf = shopJob().kerf;
    job.pieces = shopJob().pieces;
    job.pieceCount = shopJob().pieceCount;
    return planForStockLength(job, L);
}

/// The shop job on one stock length (the argument, mm).
void BM_ShopJobOneLength(benchmark::State& state)
{
    const double L = static_cast<double>(state.range(0));
    optimal::CuttingStockResult r;
    for (auto _ : state) {
        r = solveOptimalPlan(shopJob(), { L });
    }
    // Worked out after the loop so that the default plan does not count in the measured time.
    const std::int64_t base = defaultBars(L);
    state.counters["bars"] = r.barCount;
    state.counters["defaultBars"] = static_cast<double>(base);
    state.counters["lpBound"] = r.lpBound;
    state.counters["proven"] = r.provenOptimal ? 1 : 0;
    state.counters["sec"] = r.seconds;
    char line[160];
    std::snprintf(line, sizeof line,
        "shop job %5.0f mm: %5d bars (default plan %5lld), LP bound %.3f, %s, %.3f s", L, r.barCount,
        static_cast<long long>(base), r.lpBound, r.provenOptimal ? "proven" : "not proven", r.seconds);
    g_shopLines.push_back(line);
}
BENCHMARK(BM_ShopJobOneLength)
    ->Arg(13000)
    ->Arg(12000)
    ->Arg(11500)
    ->Arg(11000)
    ->Arg(10500)
    ->Arg(10000)
    ->Arg(9500)
    ->Arg(9000)
    ->Arg(8500)
    ->Arg(8000)
    ->Arg(7500)
    ->Arg(7000)
    ->Arg(6500)
    ->Arg(6000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// The shop job on all fourteen candidates at once.
void BM_ShopJobMixed(benchmark::State& state)
{
    std::vector<double> lengths;
    for (double c : shopJob().candidates) {
        // Entries of zero or less are not stock lengths and must not reach the solver.
        if (c > 0) {
            lengths.push_back(c);
        }
    }
    optimal::CuttingStockResult r;
    for (auto _ : state) {
        r = solveOptimalPlan(shopJob(), lengths);
    }
    // The default plan uses one length for the whole job, so the mixed plan is compared with the
    // least steel of any single length. Zero means no length tried yet: 10 bars of 12000 mm give
    // 120000, then 11 bars of 10500 mm give 115500, which is kept.
    double bestSingle = 0;
    for (double L : lengths) {
        const double steel = static_cast<double>(defaultBars(L)) * L;
        bestSingle = bestSingle == 0 ? steel : std::min(bestSingle, steel);
    }
    state.counters["steel"] = r.steelTotal;
    state.counters["defaultSteel"] = bestSingle;
    state.counters["lowerBound"] = r.lowerBound;
    state.counters["proven"] = r.provenOptimal ? 1 : 0;
    state.counters["sec"] = r.seconds;
    char line[200];
    std::snprintf(line, sizeof line,
        "shop job mixed: steel %.0f mm in %d bars (best default candidate %.0f mm), bound %.0f mm, %s, %.3f "
        "s",
        r.steelTotal, r.barCount, bestSingle, r.lowerBound, r.provenOptimal ? "proven" : "not proven",
        r.seconds);
    g_shopLines.push_back(line);
}
BENCHMARK(BM_ShopJobMixed)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Takes out the library's own flags first. The --data argument stays in argv for the loop
    // below.
    benchmark::Initialize(&argc, argv);
    if (const char* env = std::getenv("VARNHOLT_BPP_DIR")) {
        g_dataDir = env;
    }
    // Runs after the environment variable is read, so the argument overrides it; if it is given
    // more than once, the last one counts.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--data=", 7) == 0) {
            g_dataDir = argv[i] + 7;
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%-14s %9s %8s %7s %9s %11s %9s  %s\n", "set", "instances", "optimum", "proven",
        "worst gap", "median s", "max s", "slowest");
    for (const SetSummary& s : g_summaries) {
        std::printf("%-14s %9d %8d %7d %9d %11.3f %9.3f  %s\n", s.set.c_str(), s.instances, s.optimal,
            s.proven, s.worstGap, s.medianSeconds, s.maxSeconds, s.slowest.c_str());
    }
    for (const std::string& line : g_unproven) {
        std::printf("%s\n", line.c_str());
    }
    for (const std::string& line : g_shopLines) {
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
