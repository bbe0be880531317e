// Longest paths through the arc-flow graph: one in-place pass over the positions per item of a
// binary splitting of the bounds, the arcs' values added where they start.
#include "core/allocation/optimal/arcpricing.h"

#include "core/allocation/optimal/cpufeatures.h"

#include <algorithm>
#include <limits>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace varnholt::optimal {

namespace {

constexpr double none = -std::numeric_limits<double>::infinity();

// From the top down, so that f[c - w] still holds the value before the item: f[c] = max(f[c],
// f[c - w] + v[c]) for c in [lo, hi) (v[c] the item's value when it ends at c: its pieces' values
// and the arcs they take), setting bit c of `bits` where taking the item is strictly better.
// Unreachable positions hold -infinity, which stays so. Without `perPosition`, v[0] is the value
// everywhere.
template <bool perPosition>
void relaxPlain(
    double* f, std::uint64_t* bits, std::size_t w, std::size_t lo, std::size_t hi, const double* v)
{
    for (std::size_t c = hi; c-- > lo;) {
        const double with = f[c - w] + v[perPosition ? c : 0];
        const bool take = with > f[c] + 1e-12;
        f[c] = take ? with : f[c];
        bits[c >> 6] |= std::uint64_t(take) << (c & 63);
    }
}

#if defined(__GNUC__) && defined(__x86_64__)
template <bool perPosition>
__attribute__((target("avx2"))) void relaxAvx2(
    double* f, std::uint64_t* bits, std::size_t w, std::size_t lo, std::size_t hi, const double* v)
{
    // Four cells at a time in aligned groups (which lie within one word of bits); reading
    // f[c - w .. c - w + 3] before writing f[c ..] is safe while w > 3.
    std::size_t top = std::max(lo, hi & ~std::size_t(3));
    relaxPlain<perPosition>(f, bits, w, top, hi, v);
    const __m256d margin = _mm256_set1_pd(1e-12);
    const __m256d constant = _mm256_set1_pd(v[0]);
    while (top >= lo + 4) {
        top -= 4;
        const __m256d add = perPosition ? _mm256_loadu_pd(v + top) : constant;
        const __m256d with = _mm256_add_pd(_mm256_loadu_pd(f + top - w), add);
        const __m256d without = _mm256_loadu_pd(f + top);
        const __m256d take = _mm256_cmp_pd(with, _mm256_add_pd(without, margin), _CMP_GT_OQ);
        _mm256_storeu_pd(f + top, _mm256_blendv_pd(without, with, take));
        bits[top >> 6] |= static_cast<std::uint64_t>(_mm256_movemask_pd(take)) << (top & 63);
    }
    relaxPlain<perPosition>(f, bits, w, lo, top, v);
}
#endif

template <bool perPosition>
void relax(double* f, std::uint64_t* bits, std::size_t w, std::size_t size, const double* v)
{
#if defined(__GNUC__) && defined(__x86_64__)
    if (hasAvx2() && w > 3) {
        relaxAvx2<perPosition>(f, bits, w, w, size, v);
        return;
    }
#endif
    relaxPlain<perPosition>(f, bits, w, w, size, v);
}

} // namespace

std::vector<PatternArc> arcsOf(
    int stock, const PatternCounts& counts, const std::vector<std::int64_t>& weight)
{
    std::vector<PatternArc> arcs;
    std::int64_t at = 0;
    for (const auto& [t, n] : counts) {
        for (int i = 0; i < n; ++i) {
            arcs.push_back({ stock, t, at });
            at += weight[static_cast<std::size_t>(t)];
        }
    }
    return arcs;
}

std::vector<ArcPricing::Found> ArcPricing::price(int stock, std::int64_t capacity, std::int64_t minLoad,
    const std::vector<std::int64_t>& weight, const std::vector<double>& value, const std::vector<int>& bound,
    const std::map<PatternArc, double>& arcValue, double threshold, int limit)
{
    std::vector<Found> found;
    if (capacity < 0 || limit <= 0) {
        return found;
    }
    const std::size_t types = weight.size();
    const std::size_t size = static_cast<std::size_t>(capacity) + 1;

    // Arc values of this stock kind, per type and start position.
    std::vector<std::vector<std::pair<std::int64_t, double>>> bonus(types);
    for (auto it = arcValue.lower_bound({ stock, 0, 0 }); it != arcValue.end() && it->first.stock == stock;
         ++it) {
        if (it->second != 0.0 && it->first.position <= capacity) {
            bonus[static_cast<std::size_t>(it->first.type)].emplace_back(it->first.position, it->second);
        }
    }
    // Pieces of no value may be what fills a pattern up to its least load, or what shifts a later
    // piece onto an arc of value: with either, every type is taken into the table.
    const bool everyType = minLoad > 0
        || std::any_of(bonus.begin(), bonus.end(), [](const auto& arcs) { return !arcs.empty(); });

    // Binary splitting of the bounds, in type order: the copies of a type lie next to each other
    // on the bar, so an item of m copies that starts at p takes the arcs at p, p + w, ..,
    // p + (m - 1) w.
    m_items.clear();
    for (std::size_t t = 0; t < types; ++t) {
        if (!(everyType || value[t] > 1e-12) || bound[t] <= 0 || weight[t] > capacity) {
            continue;
        }
        const std::int64_t w = weight[t];
        int left = w <= 0 ? bound[t] : static_cast<int>(std::min<std::int64_t>(bound[t], capacity / w));
        if (w <= 0) {
            m_items.push_back({ static_cast<int>(t), left });
            continue; // weightless copies all stand on one position: all or none
        }
        for (int part = 1; left > 0; part *= 2) {
            const int count = std::min(part, left);
            left -= count;
            m_items.push_back({ static_cast<int>(t), count });
        }
    }
    const std::size_t words = (size + 63) / 64;
    m_taken.assign(words * m_items.size(), 0);
    m_table.assign(size, none);
    double* f = m_table.data();
    f[0] = 0.0;
    m_gain.resize(size);
    double* gain = m_gain.data();
    for (std::size_t k = 0; k < m_items.size(); ++k) {
        const std::size_t t = static_cast<std::size_t>(m_items[k].type);
        const int m = m_items[k].count;
        const std::int64_t w = weight[t];
        const double v = value[t] * m;
        std::uint64_t* bits = m_taken.data() + k * words;
        // The item's value by the position where it ends: copy i of the item starts at q when the
        // item starts at q - i w.
        const std::int64_t span = std::max<std::int64_t>(w, 0) * m;
        if (bonus[t].empty() && w > 0) {
            relax<false>(f, bits, static_cast<std::size_t>(span), size, &v);
            continue;
        }
        std::fill(gain, gain + size, v);
        for (const auto& [q, arc] : bonus[t]) {
            for (int i = 0; i < (w > 0 ? m : 1); ++i) {
                const std::int64_t start = q - i * std::max<std::int64_t>(w, 0);
                if (start >= 0 && start + span < static_cast<std::int64_t>(size)) {
                    gain[start + span] += w > 0 ? arc : arc * m;
                }
            }
        }
        if (w <= 0) {
            // Weightless copies all stand on one position: all of them or none.
            for (std::size_t c = 0; c < size; ++c) {
                if (f[c] != none && gain[c] > 1e-12) {
                    f[c] += gain[c];
                    bits[c >> 6] |= std::uint64_t(1) << (c & 63);
                }
            }
            continue;
        }
        relax<true>(f, bits, static_cast<std::size_t>(span), size, gain);
    }

    // The best end positions, each a different pattern.
    std::vector<std::pair<double, std::size_t>> ends;
    for (std::size_t c = static_cast<std::size_t>(std::max<std::int64_t>(minLoad, 0)); c < size; ++c) {
        if (f[c] != none && f[c] > threshold) {
            ends.emplace_back(f[c], c);
        }
    }
    const std::size_t keep = std::min(ends.size(), static_cast<std::size_t>(limit));
    std::partial_sort(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(keep), ends.end(),
        [](const auto& a, const auto& b) { return a.first > b.first; });
    ends.resize(keep);
    for (const auto& [v, end] : ends) {
        std::size_t c = end;
        std::map<int, int> counts;
        for (std::size_t k = m_items.size(); k-- > 0;) {
            const std::uint64_t* bits = m_taken.data() + k * words;
            if ((bits[c >> 6] >> (c & 63)) & 1) {
                const Item& item = m_items[k];
                counts[item.type] += item.count;
                c -= static_cast<std::size_t>(weight[static_cast<std::size_t>(item.type)] * item.count);
            }
        }
        found.push_back({ v, PatternCounts(counts.begin(), counts.end()) });
    }
    return found;
}

} // namespace varnholt::optimal
