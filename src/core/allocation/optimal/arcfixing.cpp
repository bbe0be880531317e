// Best pattern through each arc, by dynamic programmes from both ends of the bar.
#include "core/allocation/optimal/arcfixing.h"

#include <algorithm>
#include <limits>

namespace varnholt::optimal {

namespace {

// Largest table (layers × positions × pieces of a type) the fixing takes on.
constexpr double maxCells = 2e7;
// Largest tables of best values (layers × positions, two of them) it keeps: some 30 MB.
constexpr double maxPositions = 2e6;
// Margin on the reduced costs against the solver's rounding.
constexpr double tolerance = 1e-6;

} // namespace

std::vector<PatternArc> arcsAboveGap(int stock, std::int64_t capacity,
    const std::vector<std::int64_t>& weight, const std::vector<double>& value, const std::vector<int>& bound,
    double cost, double gap)
{
    const std::size_t types = weight.size();
    const std::size_t size = static_cast<std::size_t>(std::max<std::int64_t>(capacity, 0)) + 1;
    std::vector<int> most(types, 0); // pieces of each type a bar can hold
    double cells = 0.0;
    for (std::size_t t = 0; t < types; ++t) {
        if (weight[t] <= 0) {
            return {}; // weightless pieces sit on one position any number of times
        }
        most[t] = static_cast<int>(std::min<std::int64_t>(std::max(bound[t], 0), capacity / weight[t]));
        cells += static_cast<double>(size) * (most[t] + 1);
    }
    if (capacity < 0 || 3 * cells > maxCells
        || static_cast<double>(types + 1) * static_cast<double>(size) > maxPositions) {
        return {};
    }
    constexpr double none = -std::numeric_limits<double>::infinity();

    // ahead[t][c]: best value of pieces of types before t that end exactly at c; behind[t][c]: best
    // value of pieces of type t and later laid from c on within the bar. Pieces lie in type order.
    std::vector<std::vector<double>> ahead(types + 1, std::vector<double>(size, none));
    std::vector<std::vector<double>> behind(types + 1, std::vector<double>(size, 0.0));
    ahead[0][0] = 0.0;
    for (std::size_t t = 0; t < types; ++t) {
        const std::int64_t w = weight[t];
        for (std::size_t c = 0; c < size; ++c) {
            double best = ahead[t][c];
            for (int k = 1; k <= most[t] && static_cast<std::int64_t>(c) >= k * w; ++k) {
                const double before = ahead[t][c - static_cast<std::size_t>(k * w)];
                if (before != none) {
                    best = std::max(best, before + k * value[t]);
                }
            }
            ahead[t + 1][c] = best;
        }
    }
    for (std::size_t t = types; t-- > 0;) {
        const std::int64_t w = weight[t];
        for (std::size_t c = 0; c < size; ++c) {
            double best = behind[t + 1][c];
            for (int k = 1; k <= most[t] && static_cast<std::int64_t>(c) + k * w <= capacity; ++k) {
                best = std::max(best, behind[t + 1][c + static_cast<std::size_t>(k * w)] + k * value[t]);
            }
            behind[t][c] = best;
        }
    }

    // A run of k pieces of type t from s holds the arcs s, s + w, ..., s + (k - 1) w.
    std::vector<PatternArc> fixed;
    std::vector<double> through(size);
    std::vector<double> run;
    for (std::size_t t = 0; t < types; ++t) {
        const std::int64_t w = weight[t];
        std::fill(through.begin(), through.end(), none);
        for (std::size_t s = 0; s < size; ++s) {
            if (ahead[t][s] == none) {
                continue;
            }
            run.assign(static_cast<std::size_t>(most[t]) + 1, none);
            for (int k = 1; k <= most[t] && static_cast<std::int64_t>(s) + k * w <= capacity; ++k) {
                run[static_cast<std::size_t>(k)]
                    = ahead[t][s] + k * value[t] + behind[t + 1][s + static_cast<std::size_t>(k * w)];
            }
            // The arc of the j-th piece of the run is on every run of more than j pieces.
            double longer = none;
            for (int j = most[t] - 1; j >= 0; --j) {
                longer = std::max(longer, run[static_cast<std::size_t>(j) + 1]);
                const std::size_t at = s + static_cast<std::size_t>(j * w);
                if (at < size) {
                    through[at] = std::max(through[at], longer);
                }
            }
        }
        for (std::size_t c = 0; c < size; ++c) {
            if (through[c] != none && cost - through[c] > gap + tolerance) {
                fixed.push_back({ stock, static_cast<int>(t), static_cast<std::int64_t>(c) });
            }
        }
    }
    return fixed;
}

} // namespace varnholt::optimal
