// Conversion of lengths to whole model units.
#include "core/allocation/optimal/packingmodel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace varnholt::optimal {

namespace {

bool allWhole(const std::vector<double>& values, double scale)
{
    for (double v : values) {
        const double s = v * scale;
        if (std::abs(s) > 9e15 || std::abs(s - std::round(s)) > 1e-6) {
            return false;
        }
    }
    return true;
}

} // namespace

PackingModel buildPackingModel(const std::vector<double>& typeLengths, const std::vector<int>& demand,
    const CutRules& rules, const std::vector<double>& stockLengths)
{
    PackingModel model;
    model.demand = demand;
    model.cost = stockLengths;

    std::vector<double> sizes; // piece + kerf, the part of the capacity each piece takes
    sizes.reserve(typeLengths.size());
    for (double p : typeLengths) {
        sizes.push_back(p + rules.kerf);
    }
    std::vector<double> capacities;
    for (double L : stockLengths) {
        capacities.push_back(pieceCapacity(rules, L));
    }

    // Lengths are mostly whole or half millimetres, sometimes tenths: find the smallest scale that
    // makes every size and capacity whole, then divide by the common divisor of the sizes.
    std::vector<double> all = sizes;
    for (double c : capacities) {
        if (c >= 0.0) {
            all.push_back(c);
        }
    }
    static const double scales[] = { 1, 2, 4, 5, 8, 10, 16, 20, 25, 40, 50, 100, 200, 250, 500, 1000 };
    double scale = 0.0;
    for (double s : scales) {
        if (allWhole(all, s)) {
            scale = s;
            break;
        }
    }
    if (scale > 0.0) {
        std::int64_t g = 0;
        for (double v : sizes) {
            g = std::gcd(g, static_cast<std::int64_t>(std::llround(v * scale)));
        }
        if (g <= 0) {
            g = 1;
        }
        std::int64_t maxCap = 0;
        std::vector<std::int64_t> caps;
        for (double c : capacities) {
            const std::int64_t cap = c < 0.0 ? -1 : static_cast<std::int64_t>(std::llround(c * scale)) / g;
            caps.push_back(cap);
            maxCap = std::max(maxCap, cap);
        }
        if (maxCap <= maxExactCapacity) {
            for (double v : sizes) {
                model.weight.push_back(static_cast<std::int64_t>(std::llround(v * scale)) / g);
            }
            model.capacity = caps;
            model.unitMm = static_cast<double>(g) / scale;
            model.exact = true;
            return model;
        }
    }

    // Conservative units: a fixed grid fine enough for the pricing, sizes rounded up, capacities down.
    double maxCapMm = 1.0;
    for (double c : capacities) {
        maxCapMm = std::max(maxCapMm, c);
    }
    const double unit = maxCapMm / 200000.0;
    model.unitMm = unit;
    model.exact = false;
    for (double v : sizes) {
        model.weight.push_back(static_cast<std::int64_t>(std::ceil(v / unit - 1e-9)));
    }
    for (double c : capacities) {
        model.capacity.push_back(c < 0.0 ? -1 : static_cast<std::int64_t>(std::floor(c / unit + 1e-9)));
    }
    return model;
}

} // namespace varnholt::optimal
