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

namespace {

/// Heap order: the front holds the greatest room, among equal rooms the highest number.
struct Before {
    template <class Block> bool operator()(const Block& a, const Block& b) const
    {
        return a.room < b.room || (a.room == b.room && a.hi < b.hi);
    }
};

} // namespace

void PlanPass::push(const Block& block)
{
    if (!(block.room > 0)) {
        // A bar whose room is 0 or less is never chosen.
        m_full.push_back(block);
        return;
    }
    m_queue.push_back(block);
    std::push_heap(m_queue.begin(), m_queue.end(), Before {});
}

void PlanPass::frontShrank()
{
    if (!(m_queue.front().room > 0)) {
        m_full.push_back(m_queue.front());
        std::pop_heap(m_queue.begin(), m_queue.end(), Before {});
        m_queue.pop_back();
        return;
    }
    // The front usually drops far: move the hole to the bottom along the larger children, then
    // let the block rise from there.
    const Before before;
    const std::size_t size = m_queue.size();
    const Block moving = m_queue.front();
    std::size_t hole = 0;
    for (std::size_t child = 1; child < size; child = 2 * hole + 1) {
        if (child + 1 < size && before(m_queue[child], m_queue[child + 1]))
            ++child;
        m_queue[hole] = m_queue[child];
        hole = child;
    }
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / 2;
        if (!before(m_queue[parent], moving))
            break;
        m_queue[hole] = m_queue[parent];
        hole = parent;
    }
    m_queue[hole] = moving;
}

PlanPass::Outcome PlanPass::run(std::int64_t barCount)
{
    m_barCount = barCount;
    m_queue.clear();
    m_full.clear();
    m_visits.clear();

    const double headCharge = m_headTrim > 0 ? m_headTrim + m_kerf : 0.0;
    std::size_t group = 0;
    std::size_t next = 0; // first piece not yet placed
    std::int64_t left = m_groups.empty() ? 0 : static_cast<std::int64_t>(m_groups[0].size);

    // The first pieces each take a fresh bar, from the newest down, as long as a bar with a piece
    // has less room than a fresh one. Their blocks come out with growing rooms, so reversed they
    // already form the heap.
    std::int64_t freshTop = barCount;
    while (group < m_groups.size() && freshTop >= 1) {
        const double p = m_groups[group].length;
        const bool fits = m_tailTrim == 0 ? m_length >= p : m_length >= p + m_kerf + m_tailTrim;
        if (!fits)
            return Outcome::Hopeless;
        double used = headCharge;
        if (m_tailTrim == 0 && m_length == p + used)
            used = p + used;
        else
            used = p + m_kerf + used;
        const double room = m_length - used;
        if (!(room < m_length))
            break;
        const std::int64_t take = std::min(left, freshTop);
        m_visits.push_back(Visit { next, take, freshTop, 0 });
        const Block placed { freshTop - take + 1, freshTop, 1, used, room };
        if (room > 0)
            m_queue.push_back(placed);
        else
            m_full.push_back(placed);
        freshTop -= take;
        next += static_cast<std::size_t>(take);
        left -= take;
        if (left == 0 && ++group < m_groups.size())
            left = static_cast<std::int64_t>(m_groups[group].size);
    }
    if (freshTop >= 1)
        m_queue.push_back(Block { 1, freshTop, 0, 0.0, m_length - 0.0 });
    std::reverse(m_queue.begin(), m_queue.end());
    const auto after = [](const Block& a, const Block& b) { return Before {}(b, a); };
    if (!std::is_sorted(m_queue.begin(), m_queue.end(), after))
        std::sort(m_queue.begin(), m_queue.end(), after);

    for (; group < m_groups.size(); ++group) {
        const double p = m_groups[group].length;
        if (left == 0)
            left = static_cast<std::int64_t>(m_groups[group].size);
        while (left > 0) {
            if (m_queue.empty())
                return Outcome::Failed;
            Block& block = m_queue.front();
            const double r = block.room;
            const bool fits = m_tailTrim == 0 ? r >= p : r >= p + m_kerf + m_tailTrim;
            if (!fits)
                return block.count == 0 ? Outcome::Hopeless : Outcome::Failed;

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
            if (take < size) {
                // The rest of the block keeps the greatest room and stays in front.
                const Block placed { block.hi - take + 1, block.hi, block.count + 1, used, room };
                block.hi -= take;
                push(placed);
            } else {
                block.count += 1;
                block.used = used;
                block.room = room;
                frontShrank();
            }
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
