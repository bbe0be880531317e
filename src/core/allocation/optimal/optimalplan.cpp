// The optimiser on an allocation job.
#include "core/allocation/optimal/optimalplan.h"

#include "core/allocation/planner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace varnholt {

namespace {

// The default plan for one stock length in the optimiser's terms (pieces as indices of job.pieces).
std::vector<optimal::CutBar> defaultBars(const AllocationJob& job, double L, int stock)
{
    AllocationJob copy;
    copy.kerf = job.kerf;
    copy.headTrim = job.headTrim;
    copy.tailTrim = job.tailTrim;
    copy.pieces = job.pieces;
    copy.pieceCount = job.pieceCount;
    resetPlan(copy);
    std::vector<optimal::CutBar> bars;
    if (planForStockLength(copy, L) <= 0)
        return bars;
    for (const auto& slots : piecesByBar(copy)) {
        optimal::CutBar bar { stock, L, {} };
        for (std::size_t index : slots)
            bar.pieces.push_back(static_cast<int>(index));
        if (!bar.pieces.empty())
            bars.push_back(std::move(bar));
    }
    return bars;
}

} // namespace

optimal::CuttingStockResult solveOptimalPlan(
    const AllocationJob& job, const std::vector<double>& stockLengths, const optimal::OptimalOptions& options)
{
    std::vector<optimal::StockKind> kinds;
    for (double L : stockLengths)
        kinds.push_back({ L, -1 });
    return solveOptimalPlanOnKinds(job, kinds, options);
}

optimal::CuttingStockResult solveOptimalPlanOnKinds(const AllocationJob& job,
    const std::vector<optimal::StockKind>& kinds, const optimal::OptimalOptions& options)
{
    std::vector<double> stockLengths;
    optimal::CuttingStockInput input;
    input.rules = { job.kerf, job.headTrim, job.tailTrim };
    for (const optimal::StockKind& kind : kinds) {
        stockLengths.push_back(kind.length);
        input.stockSupply.push_back(kind.supply);
        input.stockCosts.push_back(kind.cost);
    }
    input.stockLengths = stockLengths;
    input.pieces.reserve(job.pieces.size());
    for (const Piece& piece : job.pieces)
        input.pieces.push_back({ piece.length, 1 });
    optimal::CuttingStockResult result = optimal::solveCuttingStock(input, options);
    if (!result.solved || result.provenOptimal)
        return result;

    // Cut short by the time limit: never hand back a plan that costs more than the default plan of
    // a usable candidate would.
    double longest = 0;
    for (const Piece& piece : job.pieces)
        longest = std::max(longest, piece.length);
    const double trims
        = (job.headTrim > 0 ? job.headTrim + job.kerf : 0) + (job.tailTrim > 0 ? job.tailTrim + job.kerf : 0);
    for (std::size_t j = 0; j < stockLengths.size(); ++j) {
        const double L = stockLengths[j];
        if (longest > L - trims || kinds[j].supply >= 0)
            continue; // not usable for the default plan, or too few bars of it
        const double perBar = kinds[j].cost > 0 ? kinds[j].cost / L : 1.0; // cost per mm of steel
        const double known = j < options.defaultSteel.size() ? options.defaultSteel[j] : 0.0;
        if (known > 0 && !(known * perBar < result.costTotal))
            continue; // planning it again cannot help
        std::vector<optimal::CutBar> bars = defaultBars(job, L, static_cast<int>(j));
        const double steel = static_cast<double>(bars.size()) * L;
        if (!bars.empty() && steel * perBar < result.costTotal) {
            result.bars = std::move(bars);
            result.barCount = static_cast<int>(result.bars.size());
            result.steelTotal = steel;
            result.costTotal = steel * perBar;
            const double objective = stockLengths.size() == 1 ? result.barCount : result.costTotal;
            result.provenOptimal = objective <= result.lowerBound + 1e-7 * std::max(1.0, result.lowerBound);
            result.timeLimitReached = result.timeLimitReached && !result.provenOptimal;
        }
    }
    return result;
}

std::vector<optimal::StockKind> offcutKinds(
    const std::vector<double>& offcuts, const std::vector<double>& candidates)
{
    std::vector<optimal::StockKind> newBars;
    for (double L : candidates)
        newBars.push_back({ L, -1, L });
    return kindsWithOffcuts(offcuts, newBars);
}

double costStep(const std::vector<optimal::StockKind>& kinds)
{
    std::int64_t divisor = 0;
    for (const optimal::StockKind& kind : kinds) {
        const double cost = kind.cost > 0 ? kind.cost : kind.length;
        divisor = std::gcd(divisor, std::max<std::int64_t>(std::llround(cost * 1000.0), 1));
    }
    return divisor > 0 ? static_cast<double>(divisor) / 1000.0 : 1.0;
}

std::vector<optimal::StockKind> kindsWithOffcuts(
    const std::vector<double>& offcuts, const std::vector<optimal::StockKind>& newBars)
{
    // New steel totals differ by a multiple of this step.
    const double step = costStep(newBars);
    double offcutSteel = 0;
    for (double L : offcuts)
        offcutSteel += L;
    const double weight = step / (offcutSteel + step);
    std::vector<optimal::StockKind> kinds;
    for (double L : offcuts)
        kinds.push_back({ L, 1, L * weight });
    for (const optimal::StockKind& kind : newBars)
        kinds.push_back({ kind.length, -1, kind.cost > 0 ? kind.cost : kind.length });
    return kinds;
}

void applyOptimalPlan(AllocationJob& job, const optimal::CuttingStockResult& result)
{
    resetPlan(job);
    // The bars are built in order and stored newest first in one go: adding them one at a time at
    // the head of the list would cost time quadratic in their number.
    std::vector<StockBar> bars;
    bars.reserve(result.bars.size());
    std::int64_t sequence = 0;
    for (const optimal::CutBar& cut : result.bars) {
        StockBar& bar = bars.emplace_back();
        bar.number = static_cast<std::int64_t>(bars.size());
        bar.length = cut.stockLength;
        for (int index : cut.pieces) {
            Piece& piece = job.pieces[static_cast<std::size_t>(index)];
            placePiece(job, bar, piece);
            piece.sequence = ++sequence;
        }
    }
    job.bars.assign(bars.rbegin(), bars.rend());
    job.barCount = static_cast<std::int64_t>(job.bars.size());
}

} // namespace varnholt
