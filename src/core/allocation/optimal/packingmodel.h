// The cutting problem in whole units: each piece type becomes an integer weight (its length plus one
// kerf), each stock length an integer capacity, so that patterns can be priced by a knapsack over
// whole numbers.
#pragma once

#include "core/allocation/optimal/cutrules.h"

#include <cstdint>
#include <vector>

namespace varnholt::optimal {

struct PackingModel {
    std::vector<std::int64_t> weight; ///< per piece type, in model units
    std::vector<int> demand; ///< pieces wanted per type
    std::vector<std::int64_t> capacity; ///< per stock length, model units; -1 when nothing fits
    std::vector<double> cost; ///< per stock length: the bar length in mm
    double unitMm = 1.0; ///< mm per model unit
    /// True when a set of pieces fits a bar exactly when its weights fit the capacity. False when the
    /// lengths could not be expressed in small whole units: weights were then rounded up and
    /// capacities down, so every pattern of the model still fits, but the model may miss some.
    bool exact = true;
    /// Bars to be had per stock length; -1 (or no entry) when there are as many as wanted.
    std::vector<int> supply;
};

/// Bars of stock length `stock` to be had: -1 when unlimited.
inline int supplyOf(const PackingModel& model, int stock)
{
    return static_cast<std::size_t>(stock) < model.supply.size()
        ? model.supply[static_cast<std::size_t>(stock)]
        : -1;
}

/// Whether any stock length is limited.
inline bool limitedSupply(const PackingModel& model)
{
    for (int s : model.supply) {
        if (s >= 0) {
            return true;
        }
    }
    return false;
}

/// Largest capacity in model units that the exact conversion accepts; beyond it the conservative one
/// is used, which keeps the pricing table small.
inline constexpr std::int64_t maxExactCapacity = 1'000'000;

/// Builds the model for piece types of the given lengths and quantities. Lengths must not be negative.
PackingModel buildPackingModel(const std::vector<double>& typeLengths, const std::vector<int>& demand,
    const CutRules& rules, const std::vector<double>& stockLengths);

} // namespace varnholt::optimal
