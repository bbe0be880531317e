// Speed of the inventory on 20,000 stock pieces and 100,000 parts: reading and writing the stock
// file, registering a part, registering 1,000 pieces at once, a search, and the batch summary.
//
//   bench_inventory --write-large-stk FILE   writes the large inventory as a stock file (for
//                                            bench/inventory/cli-memory.sh)
#include "core/inventory/inventorynumbers.h"
#include "core/inventory/inventorysearch.h"
#include "core/inventory/stockfile.h"
#include "core/inventory/stockregistration.h"
#include "core/inventory/stocksummary.h"
#include "core/inventory/usagerules.h"
#include "core/records/atomicfile.h"
#include "core/sections/sectionitem.h"
#include "inventorygenerator.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <filesystem>

namespace {

using namespace varnholt;

// Times the work of the inventory window and the batch command on one generated inventory. Each
// benchmark fills its own InventoryState before the timed loop, so generating it does not count.
// The two registering benchmarks change their lists and take the change back with undo while the
// timer is paused, so every round starts from lists of the same size; the others build their
// result anew each round. Reading parses bytes held in memory, while writing goes to a real file.
// main either runs the benchmarks or writes the same inventory as a stock file for the script.
void BM_ReadStockFile(benchmark::State& state)
{
    InventoryState inventory;
    bench::fillLargeInventory(inventory);
    const std::string bytes = stockFileContent(inventory.stock, inventory.usage);
    for (auto _ : state) {
        // New tables each round, so a round never starts on the rows of the one before; making and
        // freeing them counts in the time.
        TextTable stock = makeStockList(), usage = makeUsageList();
        parseStockFile(bytes, stock, usage);
        benchmark::DoNotOptimize(usage.rowCount());
    }
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_ReadStockFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteStockFile(benchmark::State& state)
{
    InventoryState inventory;
    bench::fillLargeInventory(inventory);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "varnholt-bench.stk";
    for (auto _ : state) {
        // From the second round on, the write replaces the file that the round before left under
        // the same name.
        const StockFileWrite written = writeStockFile(path, inventory.stock, inventory.usage);
        benchmark::DoNotOptimize(written.saved);
    }
    std::filesystem::remove(path);
}
// Wall-clock time, because waiting for the disk would not show in CPU time.
BENCHMARK(BM_WriteStockFile)->Unit(benchmark::kMillisecond)->UseRealTime();

/// One linear part on a piece in the middle of the list, mirrored into the usage list; the part is
/// taken back with undo between the rounds, as the window would keep the lists.
void BM_RegisterPart(benchmark::State& state)
{
    InventoryState inventory;
    bench::fillLargeInventory(inventory);
    inventory.headTrim = 10;
    inventory.kerf = 2;
    inventory.tailTrim = 10;
    // Piece 10000 of the generator is no plate (10000 % 10 is 0) and is 7500 mm long (10000 % 13
    // is 3, 6000 + 3 * 500). Its five parts take 2870 mm, so a part of 100 mm still has room
    // beside the trims and kerfs.
    inventory.currentRow = 10000;
    refreshUsagePages(inventory);
    for (auto _ : state) {
        const LinearPartFields fields { u"J1", u"NEW", u"100", u"" };
        if (checkLinearPartFields(fields) || checkPartFits(inventory, 100, -1))
            state.SkipWithError("part refused");
        registerLinearPart(inventory, fields, -1);
        // Without the undo every round would add another 100 mm to the same piece until it no
        // longer fitted.
        state.PauseTiming();
        inventory.undo();
        refreshUsagePages(inventory);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegisterPart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RegisterQuantity1000(benchmark::State& state)
{
    InventoryState inventory;
    bench::fillLargeInventory(inventory);
    SectionItem item;
    item.kindCode = 3;
    item.setKindName(u"H形鋼");
    item.setSizeLabel(u"200 x 100 x 5.5 x 8");
    item.length = 6;
    item.quantity = 1000;
    StockForm form;
    form.automatic = false;
    // The generated numbers all start with BB05j, so NEW matches none of them, and the undo below
    // removes it before the next round.
    form.managementNumber = u"NEW";
    for (auto _ : state) {
        const StockRegistration result = registerStock(inventory, form, item, -1);
        if (result.refusal)
            state.SkipWithError("registration refused");
        state.PauseTiming();
        inventory.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegisterQuantity1000)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A stock search on every criterion the window offers, remaining lengths from the 残り column.
void BM_SearchStock(benchmark::State& state)
{
    InventoryState inventory;
    bench::fillLargeInventory(inventory);
    StockQuery query;
    query.kindName = u"H形鋼";
    query.size = u"100";
    query.grade = u"SS400";
    // The generated months run from 1 to 12 with piece % 12, so this range keeps the pieces with
    // remainders 2 to 8.
    query.fromDate = dateKey(u"2021/3/1");
    query.toDate = dateKey(u"2021/9/30");
    // The generator gives Remaining the same value as Length, so this bound and the next together
    // leave bars of 6500 to 9000 mm.
    query.length.low = 6500;
    query.remaining.high = 9000;
    query.usage = UsageState::NotUsedUp;
    for (auto _ : state) {
        // The remaining length is read from the stock row itself, so the 100,000 usage rows take
        // no part in this search.
        const std::vector<int> hits = searchStock(inventory.stock, query, [&](int row) {
            return StockFacts { finiteNumber(inventory.stock.cell(row, StockField::Remaining)), false };
        });
        benchmark::DoNotOptimize(hits.size());
    }
}
BENCHMARK(BM_SearchStock)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchParts(benchmark::State& state)
{
    InventoryState inventory;
    bench::fillLargeInventory(inventory);
    PartQuery query;
    // 50 of the 20,000 pieces belong to J17 (17, 417, 817 and so on), none of them a plate. Of
    // their five parts, those of 611 and 648 mm pass the bound below, which makes 100 hits when
    // the job is compared as a whole.
    query.job = u"J17";
    query.length.low = 600;
    for (auto _ : state) {
        const std::vector<int> hits = searchParts(inventory.usage, query);
        benchmark::DoNotOptimize(hits.size());
    }
}
BENCHMARK(BM_SearchParts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SummarizeStock(benchmark::State& state)
{
    InventoryState inventory;
    bench::fillLargeInventory(inventory);
    for (auto _ : state) {
        const StockSummary summary = summarizeStock(inventory.stock, inventory.usage, 10, 2);
        benchmark::DoNotOptimize(summary.rows.size());
    }
}
BENCHMARK(BM_SummarizeStock)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Handled before the benchmark library sees the arguments. The exit code tells the calling
    // script whether the file was saved.
    if (argc == 3 && std::strcmp(argv[1], "--write-large-stk") == 0) {
        InventoryState inventory;
        bench::fillLargeInventory(inventory);
        return writeStockFile(argv[2], inventory.stock, inventory.usage).saved ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
