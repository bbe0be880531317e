// Longest paths through the arc-flow graph by layers.
#include "core/allocation/optimal/arcpricing.h"

#include <algorithm>
#include <limits>

namespace varnholt::optimal {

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
    constexpr double none = -std::numeric_limits<double>::infinity();

    // Arc values of this stock kind, per type and start position.
    std::vector<std::vector<std::pair<std::int64_t, double>>> bonus(types);
    for (auto it = arcValue.lower_bound({ stock, 0, 0 }); it != arcValue.end() && it->first.stock == stock;
         ++it) {
        if (it->second != 0.0 && it->first.position < capacity) {
            bonus[static_cast<std::size_t>(it->first.type)].emplace_back(it->first.position, it->second);
        }
    }
    // Pieces of no value may be what fills a pattern up to its least load, or what shifts a later
    // piece onto an arc of value: with either, every type is a layer.
    const bool everyType = minLoad > 0
        || std::any_of(bonus.begin(), bonus.end(), [](const auto& arcs) { return !arcs.empty(); });
    std::vector<int> layers; // the types that may be taken at all
    for (std::size_t t = 0; t < types; ++t) {
        if ((everyType || value[t] > 1e-12) && bound[t] > 0 && weight[t] <= capacity) {
            layers.push_back(static_cast<int>(t));
        }
    }
    const std::size_t layerCount = layers.size();
    m_table.assign((layerCount + 1) * size, none);
    m_choice.assign(layerCount * size, 0);
    m_table[0] = 0.0;
    std::vector<double> arcAt(size, 0.0);
    for (std::size_t l = 0; l < layerCount; ++l) {
        const std::size_t t = static_cast<std::size_t>(layers[l]);
        const std::int64_t w = weight[t];
        const double v = value[t];
        for (const auto& [position, extra] : bonus[t]) {
            arcAt[static_cast<std::size_t>(position)] += extra;
        }
        const int most = static_cast<int>(w <= 0 ? std::min<std::int64_t>(bound[t], 65535)
                                                 : std::min<std::int64_t>({ bound[t], capacity / w, 65535 }));
        const double* previous = m_table.data() + l * size;
        double* current = m_table.data() + (l + 1) * size;
        std::uint16_t* choice = m_choice.data() + l * size;
        for (std::size_t c = 0; c < size; ++c) {
            double best = previous[c];
            int taken = 0;
            // k pieces of this type end at c: they start at c - k w and take the arcs on the way.
            double sum = 0.0;
            for (int k = 1; k <= most; ++k) {
                const std::int64_t start = static_cast<std::int64_t>(c) - static_cast<std::int64_t>(k) * w;
                if (start < 0) {
                    break;
                }
                sum += v + arcAt[static_cast<std::size_t>(start)];
                const double before = previous[static_cast<std::size_t>(start)];
                if (before != none && before + sum > best + 1e-12) {
                    best = before + sum;
                    taken = k;
                }
            }
            current[c] = best;
            choice[c] = static_cast<std::uint16_t>(taken);
        }
        for (const auto& [position, extra] : bonus[t]) {
            arcAt[static_cast<std::size_t>(position)] = 0.0;
        }
    }

    // The best end positions, each a different pattern.
    const double* last = m_table.data() + layerCount * size;
    std::vector<std::pair<double, std::size_t>> ends;
    for (std::size_t c = static_cast<std::size_t>(std::max<std::int64_t>(minLoad, 0)); c < size; ++c) {
        if (last[c] != none && last[c] > threshold) {
            ends.emplace_back(last[c], c);
        }
    }
    const std::size_t keep = std::min(ends.size(), static_cast<std::size_t>(limit));
    std::partial_sort(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(keep), ends.end(),
        [](const auto& a, const auto& b) { return a.first > b.first; });
    ends.resize(keep);
    for (const auto& [v, end] : ends) {
        std::size_t c = end;
        PatternCounts counts;
        for (std::size_t l = layerCount; l-- > 0;) {
            const int k = m_choice[l * size + c];
            if (k > 0) {
                const int t = layers[l];
                counts.emplace_back(t, k);
                c -= static_cast<std::size_t>(k * weight[static_cast<std::size_t>(t)]);
            }
        }
        std::reverse(counts.begin(), counts.end());
        found.push_back({ v, std::move(counts) });
    }
    return found;
}

} // namespace varnholt::optimal
