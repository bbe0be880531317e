// Bounded knapsack by dynamic programming with binary splitting of the bounds.
#include "core/allocation/optimal/boundedknapsack.h"

#include <algorithm>
#include <map>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace varnholt::optimal {

namespace {

// In place, from the top down so that f[c - w] still holds the value without the item:
// f[c] = max(f[c], f[c - w] + v) for c in [lo, hi), setting bit c of `bits` (cleared before) where
// taking the item is strictly better.
void relaxPlain(double* f, std::uint64_t* bits, std::size_t w, std::size_t lo, std::size_t hi, double v)
{
    for (std::size_t c = hi; c-- > lo;) {
        const double with = f[c - w] + v;
        const bool take = with > f[c];
        f[c] = take ? with : f[c];
        bits[c >> 6] |= std::uint64_t(take) << (c & 63);
    }
}

#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target("avx2"))) void relaxAvx2(
    double* f, std::uint64_t* bits, std::size_t w, std::size_t lo, std::size_t hi, double v)
{
    // Eight cells at a time, in one pass over the whole range (a group of eight aligned cells lies
    // within one word of bits); reading f[c - w .. c - w + 7] before writing f[c ..] is safe while
    // w > 7.
    const std::size_t top = std::max(lo, hi & ~std::size_t(7));
    relaxPlain(f, bits, w, top, hi, v);
    const __m256d add = _mm256_set1_pd(v);
    std::size_t c = top;
    while (c >= lo + 8) {
        c -= 8;
        const __m256d withHigh = _mm256_add_pd(_mm256_loadu_pd(f + c + 4 - w), add);
        const __m256d withLow = _mm256_add_pd(_mm256_loadu_pd(f + c - w), add);
        const __m256d withoutHigh = _mm256_loadu_pd(f + c + 4);
        const __m256d withoutLow = _mm256_loadu_pd(f + c);
        const __m256d takeHigh = _mm256_cmp_pd(withHigh, withoutHigh, _CMP_GT_OQ);
        const __m256d takeLow = _mm256_cmp_pd(withLow, withoutLow, _CMP_GT_OQ);
        _mm256_storeu_pd(f + c + 4, _mm256_blendv_pd(withoutHigh, withHigh, takeHigh));
        _mm256_storeu_pd(f + c, _mm256_blendv_pd(withoutLow, withLow, takeLow));
        const auto mask
            = static_cast<std::uint64_t>(_mm256_movemask_pd(takeLow) | (_mm256_movemask_pd(takeHigh) << 4));
        bits[c >> 6] |= mask << (c & 63);
    }
    relaxPlain(f, bits, w, lo, c, v);
}

bool hasAvx2()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

void relax(double* f, std::uint64_t* bits, std::size_t w, std::size_t size, double v)
{
#if defined(__GNUC__) && defined(__x86_64__)
    if (hasAvx2() && w > 7) {
        relaxAvx2(f, bits, w, w, size, v);
        return;
    }
#endif
    relaxPlain(f, bits, w, w, size, v);
}

} // namespace

void BoundedKnapsack::solve(const std::vector<std::int64_t>& weight, const std::vector<double>& value,
    const std::vector<int>& bound, std::int64_t maxCapacity)
{
    m_items.clear();
    m_freeValue = 0.0;
    m_freeCounts.clear();
    m_capacity = std::max<std::int64_t>(maxCapacity, 0);
    for (std::size_t t = 0; t < weight.size(); ++t) {
        if (value[t] <= 1e-12 || bound[t] <= 0) {
            continue;
        }
        if (weight[t] <= 0) {
            m_freeValue += value[t] * bound[t];
            m_freeCounts.emplace_back(static_cast<int>(t), bound[t]);
            continue;
        }
        if (weight[t] > m_capacity) {
            continue;
        }
        int left = static_cast<int>(std::min<std::int64_t>(bound[t], m_capacity / weight[t]));
        for (int part = 1; left > 0; part *= 2) {
            const int count = std::min(part, left);
            left -= count;
            m_items.push_back({ static_cast<int>(t), count, weight[t] * count, value[t] * count });
        }
    }

    const std::size_t size = static_cast<std::size_t>(m_capacity) + 1;
    m_words = (size + 63) / 64;
    m_taken.assign(m_words * m_items.size(), 0);
    m_table.assign(size, 0.0);
    for (std::size_t k = 0; k < m_items.size(); ++k) {
        const Item& item = m_items[k];
        const std::size_t w = static_cast<std::size_t>(item.weight);
        if (w >= size) {
            continue;
        }
        relax(m_table.data(), m_taken.data() + k * m_words, w, size, item.value);
    }
}

double BoundedKnapsack::best(std::int64_t capacity) const
{
    if (capacity < 0) {
        return 0.0;
    }
    return m_table[static_cast<std::size_t>(std::min(capacity, m_capacity))] + m_freeValue;
}

PatternCounts BoundedKnapsack::rebuild(std::int64_t capacity) const
{
    std::map<int, int> counts;
    for (const auto& [t, n] : m_freeCounts) {
        counts[t] += n;
    }
    std::size_t c = static_cast<std::size_t>(capacity);
    for (std::size_t k = m_items.size(); k-- > 0;) {
        const std::uint64_t* bits = m_taken.data() + k * m_words;
        if ((bits[c >> 6] >> (c & 63)) & 1) {
            counts[m_items[k].type] += m_items[k].count;
            c -= static_cast<std::size_t>(m_items[k].weight);
        }
    }
    return PatternCounts(counts.begin(), counts.end());
}

std::vector<BoundedKnapsack::Found> BoundedKnapsack::patterns(
    std::int64_t capacity, double threshold, int limit) const
{
    std::vector<Found> found;
    if (capacity < 0 || limit <= 0) {
        return found;
    }
    capacity = std::min(capacity, m_capacity);
    // Each step of the table (a capacity where the best value rises) ends a different pattern;
    // take the highest steps.
    std::vector<std::pair<double, std::int64_t>> steps;
    for (std::int64_t c = capacity; c >= 0; --c) {
        const double v = m_table[static_cast<std::size_t>(c)] + m_freeValue;
        if (v <= threshold) {
            break;
        }
        if (c == 0 || m_table[static_cast<std::size_t>(c)] > m_table[static_cast<std::size_t>(c - 1)]) {
            steps.emplace_back(v, c);
        }
    }
    const std::size_t keep = std::min(steps.size(), static_cast<std::size_t>(limit));
    std::partial_sort(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(keep), steps.end(),
        [](const auto& a, const auto& b) { return a.first > b.first; });
    steps.resize(keep);
    for (const auto& [v, c] : steps) {
        if (static_cast<int>(found.size()) >= limit) {
            break;
        }
        found.push_back({ v, rebuild(c) });
    }
    return found;
}

} // namespace varnholt::optimal
