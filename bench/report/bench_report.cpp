// Speed of the report file reader on many flaw records (No.9) in any order, and of judging every
// data number of a report. Both must grow linearly with the records.
#include "core/report/inspectionreport.h"
#include "core/report/reportfile.h"
#include "core/report/reportio.h"
#include "core/report/results/judgement.h"
#include "core/report/results/resultsdata.h"
#include "core/report/results/resultsrowindex.h"
#include "core/report/utpairs.h"
#include "core/text/textops.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>

namespace {

using namespace varnholt;

enum class Order { Ascending, Descending, Shuffled };

// A report with `count` data numbers, each on its No.8 row and with one judgeable flaw record
// (16 mm plate, region Ⅲ, an indication of 12 mm: passed).
ResultsData judgeableResults(int count, Order order)
{
    ResultsData data;
    clearResults(data);
    const int perPage = kResultsSides * kResultsRows;
    data.resultsPages.resize(static_cast<std::size_t>((count + perPage - 1) / perPage));
    std::vector<int> numbers(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        numbers[static_cast<std::size_t>(k)] = k + 1;
        ResultsRow& row = data.resultsPages[static_cast<std::size_t>(k / perPage)]
                              .frames[(k % perPage) / kResultsRows][k % kResultsRows];
        const std::u16string_view common[] = { u"C1", u"2F", u"N", u"BL" };
        for (int c = 0; c < 4; ++c)
            row[c].set(common[c]);
        row[kDataNoColumn].set(formatUtInt(k + 1));
    }
    if (order == Order::Descending)
        std::reverse(numbers.begin(), numbers.end());
    if (order == Order::Shuffled)
        std::shuffle(numbers.begin(), numbers.end(), std::mt19937(7));
    const std::u16string_view texts[] = { u"", u"C1", u"2F", u"N", u"BL", u"1", u"A", u"70", u"16", u"1000",
        u"40", u"50", u"30", u"10.3", u"21.8", u"Ⅲ", u"12" };
    for (const int dataNo : numbers) {
        FlawRecord& record = data.flawRecords.emplace_back();
        record.dataNo = dataNo;
        record.subNo = 1;
        for (int c = 1; c < static_cast<int>(std::size(texts)); ++c)
            record.texts[c].set(texts[c]);
        record.texts[0].set(formatUtInt(dataNo));
    }
    return data;
}

// The bytes of a report whose flaw records come in `order`.
std::string reportBytes(int count, Order order)
{
    InspectionReport report;
    report.results = judgeableResults(count, order);
    return reportFileBytes(report); // the sections write the records in the order they are held
}

void BM_ReadFlawRecords(benchmark::State& state, Order order)
{
    const std::string bytes = reportBytes(static_cast<int>(state.range(0)), order);
    for (auto _ : state) {
        InspectionReport report;
        clearResults(report.results);
        readReport(std::string_view(bytes), report); // as a report file is opened
        benchmark::DoNotOptimize(report.results.flawRecords.data());
    }
    state.counters["records"] = static_cast<double>(state.range(0));
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_ReadFlawRecords, ascending, Order::Ascending)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(BM_ReadFlawRecords, descending, Order::Descending)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(BM_ReadFlawRecords, shuffled, Order::Shuffled)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_JudgeEveryDataNumber(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const ResultsData original = judgeableResults(count, Order::Ascending);
    for (auto _ : state) {
        state.PauseTiming();
        ResultsData data = original;
        state.ResumeTiming();
        ResultsRowIndex index(data);
        for (int dataNo = 1; dataNo <= count; ++dataNo) {
            if (judgeDataNo(data, dataNo, &index))
                state.SkipWithError("a data number was refused");
        }
        benchmark::DoNotOptimize(data.flawRecords.data());
    }
    state.counters["dataNumbers"] = count;
    state.SetComplexityN(count);
}
BENCHMARK(BM_JudgeEveryDataNumber)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

// "--write-report PATH COUNT" writes a report with COUNT flaw records in descending data numbers,
// for timing and measuring the batch command, instead of running the benchmarks.
int main(int argc, char** argv)
{
    for (int i = 1; i + 2 < argc; ++i) {
        if (std::string_view(argv[i]) == "--write-report") {
            std::ofstream out(argv[i + 1], std::ios::binary);
            out << reportBytes(std::atoi(argv[i + 2]), Order::Descending);
            return out ? 0 : 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
