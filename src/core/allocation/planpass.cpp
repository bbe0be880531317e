// The placement passes of planForStockLength.
#include "core/allocation/planpass.h"

#include <algorithm>

namespace varnholt::detail {

PlanPass::PlanPass(const AllocationJob& job, double length)
    : m_length(length)
    , m_kerf(job.kerf)
    , m_headTrim(job.headTrim)
    , m_tailTrim(job.tailTrim)
{
    const std::vector<Piece>& pieces = job.pieces;
    for (std::size_t i = 0; i < pieces.size();) {
        std::size_t end = i + 1;
        while (end < pieces.size() && pieces[end].length == pieces[i].length)
            ++end;
        m_groups.push_back(Group { i, end - i, pieces[i].length });
        i = end;
    }
}

bool PlanPass::before(const Block& a, const Block& b)
{
    // "Less" for the max-heap: the front is the greatest room, among equal rooms the highest number.
    if (a.room != b.room)
        return a.room < b.room;
    return a.hi < b.hi;
}

void PlanPass::push(const Block& block)
{
    if (!(block.room > 0)) {
        // A bar whose room is 0 or less is never chosen.
        m_full.push_back(block);
        return;
    }
    m_queue.push_back(block);
    std::push_heap(m_queue.begin(), m_queue.end(), before);
}

PlanPass::Block PlanPass::pop()
{
    std::pop_heap(m_queue.begin(), m_queue.end(), before);
    Block block = m_queue.back();
    m_queue.pop_back();
    return block;
}

PlanPass::Outcome PlanPass::run(std::int64_t barCount)
{
    m_barCount = barCount;
    m_queue.clear();
    m_full.clear();
    m_visits.clear();
    push(Block { 1, barCount, 0, 0.0, m_length - 0.0 });

    const double headCharge = m_headTrim > 0 ? m_headTrim + m_kerf : 0.0;
    for (const Group& group : m_groups) {
        const double p = group.length;
        std::size_t next = group.first;
        auto left = static_cast<std::int64_t>(group.size);
        while (left > 0) {
            if (m_queue.empty())
                return Outcome::Failed;
            const Block& top = m_queue.front();
            const double r = top.room;
            const bool fits = m_tailTrim == 0 ? r >= p : r >= p + m_kerf + m_tailTrim;
            if (!fits)
                return top.count == 0 ? Outcome::Hopeless : Outcome::Failed;

            Block block = pop();
            double used = block.count == 0 ? headCharge : block.used;
            if (m_tailTrim == 0 && m_length == p + used)
                used = p + used;
            else
                used = p + m_kerf + used;
            const double room = m_length - used;

            // While the bar just filled has less room than before, the next equal piece goes to
            // the next lower number of the block; otherwise it would come back to the same bar.
            const std::int64_t size = block.hi - block.lo + 1;
            const std::int64_t take = room < r ? std::min(left, size) : 1;
            m_visits.push_back(Visit { next, take, block.hi, block.count });
            if (take < size)
                push(Block { block.lo, block.hi - take, block.count, block.used, block.room });
            push(Block { block.hi - take + 1, block.hi, block.count + 1, used, room });
            next += static_cast<std::size_t>(take);
            left -= take;
        }
    }
    return Outcome::Placed;
}

void PlanPass::store(AllocationJob& job) const
{
    std::vector<StockBar> bars(static_cast<std::size_t>(m_barCount));
    auto fill = [&](const Block& block) {
        for (std::int64_t number = block.lo; number <= block.hi; ++number) {
            StockBar& bar = bars[static_cast<std::size_t>(m_barCount - number)];
            bar.count = block.count;
            bar.used = block.used;
        }
    };
    for (const Block& block : m_queue)
        fill(block);
    for (const Block& block : m_full)
        fill(block);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        bars[i].number = m_barCount - static_cast<std::int64_t>(i);
        bars[i].length = m_length;
    }
    job.bars = std::move(bars);
    job.barCount = m_barCount;

    for (const Visit& visit : m_visits) {
        for (std::int64_t t = 0; t < visit.size; ++t) {
            std::size_t index = visit.first + static_cast<std::size_t>(t);
            Piece& piece = job.pieces[index];
            piece.placed = 1;
            piece.barNumber = visit.top - t;
            piece.position = visit.position;
            piece.sequence = static_cast<std::int64_t>(index) + 1;
            piece.freeX = 0;
            piece.freeY = 0;
        }
    }
}

} // namespace varnholt::detail
