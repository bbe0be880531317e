// Bounded subset sums by shifting bit sets, with binary splitting of the bounds.
#include "core/allocation/optimal/subsetsum.h"

#include <algorithm>
#include <map>

namespace varnholt::optimal {

// Finds which total weights up to a capacity a limited number of pieces can make, the fullest such
// load under a limit, and the pieces behind it. solve() has to run first: it splits the bounds
// into items, shifts the reach set once per item and notes which loads each item reached first.
// best() scans the reach set downwards for a load, and counts() follows the notes back from the
// last item to name its pieces. Each solve() replaces these tables, so the answers belong to the
// latest call.
void SubsetSum::solve(
    const std::vector<std::int64_t>& weight, const std::vector<int>& bound, std::int64_t maxCapacity)
{
    m_items.clear();
    m_capacity = std::max<std::int64_t>(maxCapacity, 0);
    for (std::size_t t = 0; t < weight.size(); ++t) {
        if (weight[t] <= 0 || bound[t] <= 0 || weight[t] > m_capacity) {
            continue;
        }
        // More than capacity / weight pieces can never fit, so the bound is cut to that. Doubling
        // parts then cover every number up to it with few items: 13 gives 1, 2, 4 and a last part
        // of 6.
        int left = static_cast<int>(std::min<std::int64_t>(bound[t], m_capacity / weight[t]));
        for (int part = 1; left > 0; part *= 2) {
            const int count = std::min(part, left);
            left -= count;
            if (weight[t] * count <= m_capacity) {
                m_items.push_back({ static_cast<int>(t), count, weight[t] * count });
            }
        }
    }
    const std::size_t size = static_cast<std::size_t>(m_capacity) + 1;
    m_words = (size + 63) / 64;
    // Keeps bits beyond the capacity clear in the last word: capacity 100 needs 101 bits, so the
    // second word keeps its low 37. A size that is a multiple of 64 needs the full mask, as the
    // formula would give 0.
    const std::uint64_t lastMask = size % 64 == 0 ? ~std::uint64_t(0) : (std::uint64_t(1) << (size % 64)) - 1;
    m_reach.assign(m_words, 0);
    m_reach[0] = 1; // the empty load
    m_first.assign(m_words * m_items.size(), 0);
    for (std::size_t k = 0; k < m_items.size(); ++k) {
        const std::size_t shift = static_cast<std::size_t>(m_items[k].weight);
        const std::size_t wordShift = shift / 64;
        const unsigned bitShift = static_cast<unsigned>(shift % 64);
        std::uint64_t* first = m_first.data() + k * m_words;
        // From the top down, each word reads only words at or below it that are not updated yet.
        for (std::size_t i = m_words; i-- > wordShift;) {
            std::uint64_t moved = m_reach[i - wordShift] << bitShift;
            // A shift by 64 is undefined, so a whole-word shift takes no carry; the lowest target
            // word has no word below to carry from.
            if (bitShift != 0 && i > wordShift) {
                moved |= m_reach[i - wordShift - 1] >> (64 - bitShift);
            }
            if (i + 1 == m_words) {
                moved &= lastMask;
            }
            // Only loads not reachable before are noted, so a load noted for item k leaves,
            // without k, a load that earlier items make.
            first[i] = moved & ~m_reach[i];
            m_reach[i] |= first[i];
        }
    }
}

std::int64_t SubsetSum::best(std::int64_t capacity) const
{
    if (capacity <= 0 || m_words == 0) {
        return 0;
    }
    const std::size_t top = static_cast<std::size_t>(std::min(capacity, m_capacity));
    std::size_t word = top / 64;
    std::uint64_t bits = m_reach[word];
    // Drops loads above the limit: for 70, word 1 keeps bits 0 to 6, loads 64 to 70. At bit 63 the
    // whole word counts and the shift would be undefined.
    if (top % 64 != 63) {
        bits &= (std::uint64_t(1) << (top % 64 + 1)) - 1;
    }
    for (;;) {
        if (bits != 0) {
            return static_cast<std::int64_t>(
                word * 64 + 63 - static_cast<std::size_t>(__builtin_clzll(bits)));
        }
        if (word == 0) {
            return 0;
        }
        bits = m_reach[--word];
    }
}

PatternCounts SubsetSum::counts(std::int64_t load) const
{
    std::map<int, int> counts;
    std::size_t c = static_cast<std::size_t>(std::clamp<std::int64_t>(load, 0, m_capacity));
    // One downward pass is enough, because the rest of a load was first reached by an earlier
    // item. With weight 3 and bound 3, load 9 takes the part of 2, then load 3 the part of 1.
    for (std::size_t k = m_items.size(); k-- > 0 && c > 0;) {
        const std::uint64_t* first = m_first.data() + k * m_words;
        if ((first[c >> 6] >> (c & 63)) & 1) {
            counts[m_items[k].type] += m_items[k].count;
            c -= static_cast<std::size_t>(m_items[k].weight);
        }
    }
    return PatternCounts(counts.begin(), counts.end());
}

} // namespace varnholt::optimal
