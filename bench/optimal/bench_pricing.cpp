// Speed of one pricing round of the column generation: the root's knapsack and the tree's arc
// pricing, on tables of the size of the bin-packing sets (capacity 1000 for hard28 and the triplets,
// 100000 for Scholl's hard set; 200 piece types of a fifth to a third of the bar, one of each).
#include "core/allocation/optimal/arcpricing.h"
#include "core/allocation/optimal/boundedknapsack.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace {

using namespace varnholt::optimal;

struct PricingCase {
    std::vector<std::int64_t> weight;
    std::vector<double> value;
    std::vector<int> bound;
};

// Duals near the end of a column generation: about proportional to the weights.
PricingCase pricingCase(std::int64_t capacity)
{
    std::mt19937 random(7);
    PricingCase c;
    for (int t = 0; t < 200; ++t) {
        c.weight.push_back(capacity / 5 + static_cast<std::int64_t>(random() % (capacity * 3 / 20)));
    }
    std::sort(c.weight.rbegin(), c.weight.rend());
    for (std::int64_t w : c.weight) {
        const double noise = 1.0 + (static_cast<double>(random() % 2001) - 1000.0) * 1e-5;
        c.value.push_back(static_cast<double>(w) / static_cast<double>(capacity) * noise);
        c.bound.push_back(1);
    }
    return c;
}

void BM_KnapsackPricing(benchmark::State& state)
{
    const std::int64_t capacity = state.range(0);
    const PricingCase c = pricingCase(capacity);
    BoundedKnapsack knapsack;
    for (auto _ : state) {
        knapsack.solve(c.weight, c.value, c.bound, capacity);
        benchmark::DoNotOptimize(knapsack.patterns(capacity, 1.0, 12));
    }
}
BENCHMARK(BM_KnapsackPricing)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

/// The tree's pricing with the arcs of a node some ten branchings deep.
void BM_ArcPricing(benchmark::State& state)
{
    const std::int64_t capacity = state.range(0);
    const PricingCase c = pricingCase(capacity);
    std::map<PatternArc, double> arcs;
    for (int k = 0; k < 10; ++k) {
        const int type = 10 * k + 5;
        arcs[{ 0, type, k % 2 ? 0 : c.weight[static_cast<std::size_t>(k)] }] = k % 3 ? 0.05 : -0.05;
    }
    ArcPricing pricing;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            pricing.price(0, capacity, capacity / 2, c.weight, c.value, c.bound, arcs, -1e30, 6));
    }
}
BENCHMARK(BM_ArcPricing)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
