// Bounded knapsack by dynamic programming with binary splitting of the bounds, in fixed point.
#include "core/allocation/optimal/boundedknapsack.h"

#include "core/allocation/optimal/cpufeatures.h"

#include <algorithm>
#include <cmath>
#include <map>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace varnholt::optimal {

namespace {

// Largest table value: sums of item values never reach the 32-bit limit.
constexpr double tableLimit = 1073741824.0; // 2^30

// In place, from the top down so that f[c - w] still holds the value without the item:
// f[c] = max(f[c], f[c - w] + v) for c in [lo, hi), setting bit c of `bits` (cleared before) where
// taking the item is strictly better.
void relaxPlain(
    std::int32_t* f, std::uint64_t* bits, std::size_t w, std::size_t lo, std::size_t hi, std::int32_t v)
{
    for (std::size_t c = hi; c-- > lo;) {
        const std::int32_t with = f[c - w] + v;
        const bool take = with > f[c];
        f[c] = take ? with : f[c];
        bits[c >> 6] |= std::uint64_t(take) << (c & 63);
    }
}

#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target("avx2"))) void relaxAvx2(
    std::int32_t* f, std::uint64_t* bits, std::size_t w, std::size_t lo, std::size_t hi, std::int32_t v)
{
    // Sixteen cells at a time, in one pass over the whole range (a group of sixteen aligned cells
    // lies within one word of bits); reading f[c - w .. c - w + 15] before writing f[c ..] is safe
    // while w > 15.
    const std::size_t top = std::max(lo, hi & ~std::size_t(15));
    relaxPlain(f, bits, w, top, hi, v);
    const __m256i add = _mm256_set1_epi32(v);
    std::size_t c = top;
    while (c >= lo + 16) {
        c -= 16;
        const __m256i withHigh
            = _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(f + c + 8 - w)), add);
        const __m256i withLow
            = _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(f + c - w)), add);
        const __m256i withoutHigh = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(f + c + 8));
        const __m256i withoutLow = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(f + c));
        const __m256i takeHigh = _mm256_cmpgt_epi32(withHigh, withoutHigh);
        const __m256i takeLow = _mm256_cmpgt_epi32(withLow, withoutLow);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(f + c + 8), _mm256_max_epi32(withHigh, withoutHigh));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(f + c), _mm256_max_epi32(withLow, withoutLow));
        const auto mask = static_cast<std::uint64_t>(_mm256_movemask_ps(_mm256_castsi256_ps(takeLow))
            | (_mm256_movemask_ps(_mm256_castsi256_ps(takeHigh)) << 8));
        bits[c >> 6] |= mask << (c & 63);
    }
    relaxPlain(f, bits, w, lo, c, v);
}
#endif

void relax(std::int32_t* f, std::uint64_t* bits, std::size_t w, std::size_t size, std::int32_t v)
{
#if defined(__GNUC__) && defined(__x86_64__)
    if (hasAvx2() && w > 15) {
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
    m_typeValue = value;
    m_weight = weight;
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

    // The scale makes the most any pattern can be worth (all items, or the capacity filled at the
    // best value per unit) the table's limit. Each item's value is rounded down, so a pattern of k
    // items loses less than k units; no pattern holds more items than the lightest ones that fit.
    double total = 0.0, densest = 0.0;
    std::vector<std::int64_t> weights;
    for (const Item& item : m_items) {
        total += item.value;
        densest = std::max(densest, item.value / static_cast<double>(item.weight));
        weights.push_back(item.weight);
    }
    const double most = std::min(total, densest * static_cast<double>(m_capacity));
    m_scale = most > 0.0 ? tableLimit / most : 1.0;
    std::sort(weights.begin(), weights.end());
    std::int64_t room = m_capacity;
    int cardinality = 0;
    for (std::int64_t w : weights) {
        if (w > room) {
            break;
        }
        room -= w;
        ++cardinality;
    }
    m_slack = m_items.empty() ? 0.0 : (cardinality + 1.0) / m_scale;

    const std::size_t size = static_cast<std::size_t>(m_capacity) + 1;
    m_words = (size + 63) / 64;
    m_taken.assign(m_words * m_items.size(), 0);
    m_table.assign(size, 0);
    for (std::size_t k = 0; k < m_items.size(); ++k) {
        const Item& item = m_items[k];
        const std::size_t w = static_cast<std::size_t>(item.weight);
        const auto v = static_cast<std::int32_t>(std::floor(item.value * m_scale));
        if (w >= size || v <= 0) {
            continue;
        }
        relax(m_table.data(), m_taken.data() + k * m_words, w, size, v);
    }
}

double BoundedKnapsack::valueOf(const PatternCounts& counts) const
{
    double value = 0.0;
    for (const auto& [t, n] : counts) {
        value += m_typeValue[static_cast<std::size_t>(t)] * n;
    }
    return value;
}

double BoundedKnapsack::best(std::int64_t capacity) const
{
    if (capacity < 0) {
        return 0.0;
    }
    return valueOf(rebuild(std::min(capacity, m_capacity)));
}

double BoundedKnapsack::upperBound(std::int64_t capacity) const
{
    if (capacity < 0) {
        return 0.0;
    }
    const std::int32_t cell = m_table[static_cast<std::size_t>(std::min(capacity, m_capacity))];
    return std::max(static_cast<double>(cell) / m_scale + m_slack + m_freeValue, best(capacity));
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
    // From the top down: the best pattern within c weighs some l <= c, and the next one is the
    // best within l - 1, so every pattern is new, and none is worth more than the one before. Patterns
    // of equal value and different loads are all taken (the master tells them apart). A pattern is
    // worth at least the table's value and at most the slack more.
    for (std::int64_t c = capacity; c >= 0 && static_cast<int>(found.size()) < limit;) {
        const std::int32_t cell = m_table[static_cast<std::size_t>(c)];
        if (static_cast<double>(cell) / m_scale + m_slack + m_freeValue <= threshold) {
            break;
        }
        PatternCounts counts = rebuild(c);
        std::int64_t load = 0;
        for (const auto& [t, n] : counts) {
            load += m_weight[static_cast<std::size_t>(t)] * n;
        }
        const double value = valueOf(counts);
        if (value > threshold && !counts.empty()) {
            found.push_back({ value, std::move(counts) });
        }
        c = std::min(c, load) - 1;
    }
    std::stable_sort(
        found.begin(), found.end(), [](const Found& a, const Found& b) { return a.value > b.value; });
    return found;
}

std::vector<double> exactKnapsackValues(const std::vector<std::int64_t>& weight,
    const std::vector<double>& value, const std::vector<int>& bound, std::int64_t maxCapacity)
{
    const std::size_t size = static_cast<std::size_t>(std::max<std::int64_t>(maxCapacity, 0)) + 1;
    std::vector<double> best(size, 0.0);
    double free = 0.0;
    for (std::size_t t = 0; t < weight.size(); ++t) {
        if (value[t] <= 0.0 || bound[t] <= 0) {
            continue;
        }
        if (weight[t] <= 0) {
            free += value[t] * bound[t];
            continue;
        }
        // Bounded items as 1, 2, 4, ... copies, each a 0-1 item.
        int left = static_cast<int>(std::min<std::int64_t>(bound[t], maxCapacity / weight[t]));
        for (int part = 1; left > 0; part *= 2) {
            const int count = std::min(part, left);
            left -= count;
            const auto w = static_cast<std::size_t>(weight[t] * count);
            const double v = value[t] * count;
            for (std::size_t c = size; c-- > w;) {
                best[c] = std::max(best[c], best[c - w] + v);
            }
        }
    }
    for (double& b : best) {
        b += free;
    }
    return best;
}

} // namespace varnholt::optimal
