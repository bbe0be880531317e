// Checks of optimal plans written apart from the optimiser: every piece cut exactly as often as
// wanted, every bar holding its pieces under the fit rules, and the fewest bins by exhaustive search.
#pragma once

#include "core/allocation/optimal/cuttingstock.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace varnholt::optimal::testing {

// Fewest bins by exhaustive search (items longest first, each into an open bin of a distinct load
// or a new one).
inline int exhaustiveBins(std::vector<int> items, int capacity)
{
    std::sort(items.rbegin(), items.rend());
    int best = static_cast<int>(items.size());
    std::vector<int> bins;
    std::function<void(std::size_t)> place = [&](std::size_t i) {
        if (static_cast<int>(bins.size()) >= best) {
            return;
        }
        if (i == items.size()) {
            best = static_cast<int>(bins.size());
            return;
        }
        std::vector<int> tried;
        for (std::size_t b = 0; b < bins.size(); ++b) {
            if (bins[b] + items[i] <= capacity
                && std::find(tried.begin(), tried.end(), bins[b]) == tried.end()) {
                tried.push_back(bins[b]);
                bins[b] += items[i];
                place(i + 1);
                bins[b] -= items[i];
            }
        }
        bins.push_back(items[i]);
        place(i + 1);
        bins.pop_back();
    };
    place(0);
    return best;
}

/// Whether pieces of these lengths fit one bar: head trim with its kerf, each piece with a kerf,
/// then either one kerf and the tail trim must still fit, or (no tail trim) the last kerf may fall
/// off the end of the bar.
inline bool fitsBar(const CutRules& rules, double stockLength, const std::vector<double>& lengths)
{
    double need = rules.headTrim > 0 ? rules.headTrim + rules.kerf : 0.0;
    for (double p : lengths) {
        need += p + rules.kerf;
    }
    if (rules.tailTrim > 0) {
        need += rules.tailTrim;
    } else if (!lengths.empty()) {
        need -= rules.kerf;
    }
    return need <= stockLength + 1e-6;
}

inline void expectValidPlan(const CuttingStockInput& input, const CuttingStockResult& result)
{
    ASSERT_TRUE(result.solved) << result.error;
    std::vector<int> cut(input.pieces.size(), 0);
    double steel = 0.0;
    for (std::size_t b = 0; b < result.bars.size(); ++b) {
        const CutBar& bar = result.bars[b];
        ASSERT_GE(bar.stock, 0);
        ASSERT_LT(bar.stock, static_cast<int>(input.stockLengths.size()));
        EXPECT_EQ(bar.stockLength, input.stockLengths[static_cast<std::size_t>(bar.stock)]);
        EXPECT_FALSE(bar.pieces.empty()) << "bar " << b << " is empty";
        std::vector<double> lengths;
        for (int i : bar.pieces) {
            ASSERT_GE(i, 0);
            ASSERT_LT(i, static_cast<int>(input.pieces.size()));
            ++cut[static_cast<std::size_t>(i)];
            lengths.push_back(input.pieces[static_cast<std::size_t>(i)].length);
        }
        EXPECT_TRUE(fitsBar(input.rules, bar.stockLength, lengths)) << "bar " << b << " overflows";
        steel += bar.stockLength;
    }
    for (std::size_t i = 0; i < input.pieces.size(); ++i) {
        EXPECT_EQ(cut[i], std::max(input.pieces[i].quantity, 0)) << "piece row " << i;
    }
    EXPECT_EQ(result.barCount, static_cast<int>(result.bars.size()));
    EXPECT_DOUBLE_EQ(result.steelTotal, steel);
    // The bounds never exceed the plan, and a proven plan meets its bound.
    const double objective = input.stockLengths.size() == 1 ? result.barCount : result.costTotal;
    EXPECT_LE(result.lpBound, result.lowerBound + 1e-6);
    EXPECT_LE(result.lowerBound, objective + 1e-6);
    if (result.provenOptimal) {
        // Bar costs that are no whole numbers (offcuts) leave the bound a hair below the plan.
        EXPECT_NEAR(result.lowerBound, objective, 1e-6 * std::max(1.0, objective));
    }
}

} // namespace varnholt::optimal::testing
