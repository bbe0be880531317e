// The optimiser on an allocation job.
#include "core/allocation/optimal/optimalplan.h"

namespace varnholt {

optimal::CuttingStockResult solveOptimalPlan(
    const AllocationJob& job, const std::vector<double>& stockLengths, const optimal::OptimalOptions& options)
{
    optimal::CuttingStockInput input;
    input.rules = { job.kerf, job.headTrim, job.tailTrim };
    input.stockLengths = stockLengths;
    input.pieces.reserve(job.pieces.size());
    for (const Piece& piece : job.pieces) {
        input.pieces.push_back({ piece.length, 1 });
    }
    return optimal::solveCuttingStock(input, options);
}

void applyOptimalPlan(AllocationJob& job, const optimal::CuttingStockResult& result)
{
    resetPlan(job);
    std::int64_t sequence = 0;
    for (const optimal::CutBar& cut : result.bars) {
        StockBar& bar = appendBar(job, cut.stockLength);
        for (int index : cut.pieces) {
            Piece& piece = job.pieces[static_cast<std::size_t>(index)];
            placePiece(job, bar, piece);
            piece.sequence = ++sequence;
        }
    }
    job.barCount = static_cast<std::int64_t>(job.bars.size());
}

} // namespace varnholt
