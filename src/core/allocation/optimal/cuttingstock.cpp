// Entry point of the optimiser: input checks, piece types, the search and the plan in real pieces.
#include "core/allocation/optimal/cuttingstock.h"

#include "core/allocation/optimal/achievablecosts.h"
#include "core/allocation/optimal/packingmodel.h"
#include "core/allocation/optimal/patternsearch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

namespace varnholt::optimal {

namespace {

struct PieceType {
    double length = 0.0;
    std::vector<int> rows; // input indices, one entry per piece
};

std::vector<double> lengthsOf(const CuttingStockInput& input, const CutBar& bar)
{
    std::vector<double> lengths;
    for (int i : bar.pieces) {
        lengths.push_back(input.pieces[static_cast<std::size_t>(i)].length);
    }
    return lengths;
}

// Bars that fail the fit test (which the model rules out) give up their shortest pieces until they
// fit; the pieces given up go to bars of their own.
void repairBars(const CuttingStockInput& input, std::vector<CutBar>& bars)
{
    std::vector<int> loose;
    for (CutBar& bar : bars) {
        while (!bar.pieces.empty() && !patternFits(input.rules, bar.stockLength, lengthsOf(input, bar))) {
            loose.push_back(bar.pieces.back());
            bar.pieces.pop_back();
        }
    }
    for (int piece : loose) {
        bool placed = false;
        for (CutBar& bar : bars) {
            bar.pieces.push_back(piece);
            if (patternFits(input.rules, bar.stockLength, lengthsOf(input, bar))) {
                placed = true;
                break;
            }
            bar.pieces.pop_back();
        }
        if (!placed) {
            // The longest length of which there are as many bars as wanted, if any.
            std::size_t longest = 0;
            for (std::size_t j = 1; j < input.stockLengths.size(); ++j) {
                const bool unlimited = j >= input.stockSupply.size() || input.stockSupply[j] < 0;
                const bool longestUnlimited
                    = longest >= input.stockSupply.size() || input.stockSupply[longest] < 0;
                if (unlimited > longestUnlimited
                    || (unlimited == longestUnlimited && input.stockLengths[j] > input.stockLengths[longest])) {
                    longest = j;
                }
            }
            bars.push_back({ static_cast<int>(longest), input.stockLengths[longest], { piece } });
        }
    }
    std::erase_if(bars, [](const CutBar& bar) { return bar.pieces.empty(); });
}

} // namespace

CuttingStockResult solveCuttingStock(const CuttingStockInput& input, const OptimalOptions& options)
{
    const auto start = std::chrono::steady_clock::now();
    CuttingStockResult result;
    const CutRules& rules = input.rules;
    if (!(rules.kerf >= 0.0) || !std::isfinite(rules.kerf) || !std::isfinite(rules.headTrim)
        || !std::isfinite(rules.tailTrim)) {
        result.error = "切り代、切捨てに負の値は使えません。";
        return result;
    }
    if (input.stockLengths.empty()) {
        result.error = "定尺サイズを設定してください。";
        return result;
    }
    for (double L : input.stockLengths) {
        if (!(L > 0.0) || !std::isfinite(L)) {
            result.error = "定尺サイズを設定してください。";
            return result;
        }
    }
    // The objective's cost per bar: its length unless given.
    std::vector<double> costs = input.stockLengths;
    for (std::size_t j = 0; j < costs.size() && j < input.stockCosts.size(); ++j) {
        const double c = input.stockCosts[j];
        if (c < 0.0 || !std::isfinite(c)) {
            result.error = "定尺サイズを設定してください。";
            return result;
        }
        if (c > 0.0) {
            costs[j] = c;
        }
    }

    // Pieces of equal length form one type.
    std::map<double, PieceType> byLength;
    for (std::size_t i = 0; i < input.pieces.size(); ++i) {
        const PieceDemand& p = input.pieces[i];
        if (p.quantity <= 0) {
            continue;
        }
        if (!(p.length >= 0.0) || !std::isfinite(p.length)) {
            result.error = "部材の長さが正しくありません。";
            return result;
        }
        PieceType& type = byLength[p.length];
        type.length = p.length;
        type.rows.insert(type.rows.end(), static_cast<std::size_t>(p.quantity), static_cast<int>(i));
        result.pieceTotal += p.length * p.quantity;
    }
    std::vector<PieceType> types;
    for (auto it = byLength.rbegin(); it != byLength.rend(); ++it) {
        types.push_back(std::move(it->second));
    }
    if (types.empty()) {
        result.solved = true;
        result.lpComplete = true;
        result.provenOptimal = true;
        return result;
    }

    std::vector<double> typeLengths;
    std::vector<int> demand;
    for (const PieceType& t : types) {
        typeLengths.push_back(t.length);
        demand.push_back(static_cast<int>(t.rows.size()));
    }
    PackingModel model = buildPackingModel(typeLengths, demand, rules, input.stockLengths);
    model.cost = costs;
    model.supply = input.stockSupply;
    model.supply.resize(input.stockLengths.size(), -1);
    for (int& s : model.supply) {
        s = std::max(s, -1);
    }
    for (std::size_t t = 0; t < types.size(); ++t) {
        bool fits = false;
        for (std::size_t j = 0; j < input.stockLengths.size(); ++j) {
            fits = fits
                || (model.supply[j] != 0 && model.capacity[j] >= model.weight[t]
                    && patternFits(rules, input.stockLengths[j], { types[t].length }));
        }
        if (!fits) {
            char text[128];
            std::snprintf(
                text, sizeof text, "%.1lfmm の部材はどの定尺サイズにも入りません。", types[t].length);
            result.error = text;
            return result;
        }
    }

    // The search leaves time for turning its plan into bars and for the caller's output, which
    // grow with the number of pieces (some microseconds each), at most half of the time.
    std::size_t pieceCount = 0;
    for (const PieceType& t : types) {
        pieceCount += t.rows.size();
    }
    double seconds = std::max(0.0, std::min(options.timeLimitSeconds, 1e7));
    if (options.deadline) {
        seconds = std::min(
            seconds, std::max(0.0, std::chrono::duration<double>(*options.deadline - start).count()));
    }
    seconds -= std::min(0.5 * seconds, 4e-6 * static_cast<double>(pieceCount));
    const auto deadline = start
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(seconds));
    PatternSearch search(model, deadline);
    search.setCancel(options.cancel);
    const SearchOutcome outcome = search.run();
    if (outcome.plan.empty()) {
        result.error = "在庫の本数では部材を割り付けられません。";
        return result;
    }

    // Pieces of the model bars become input pieces, longest first on each bar.
    std::vector<std::size_t> next(types.size(), 0);
    for (const ModelBar& mb : outcome.plan) {
        CutBar bar { mb.stock, input.stockLengths[static_cast<std::size_t>(mb.stock)], {} };
        std::vector<int> sorted = mb.types;
        std::sort(sorted.begin(), sorted.end()); // types are ordered longest first
        for (int t : sorted) {
            bar.pieces.push_back(
                types[static_cast<std::size_t>(t)].rows[next[static_cast<std::size_t>(t)]++]);
        }
        result.bars.push_back(std::move(bar));
    }
    repairBars(input, result.bars);
    // Longest stock first, then the fullest bar first.
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(result.bars.size());
    for (std::size_t b = 0; b < result.bars.size(); ++b) {
        const CutBar& bar = result.bars[b];
        order.emplace_back(consumedLength(rules, bar.stockLength, lengthsOf(input, bar)), b);
    }
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        const double la = result.bars[a.second].stockLength, lb = result.bars[b.second].stockLength;
        return la != lb ? la > lb : a.first > b.first;
    });
    std::vector<CutBar> sortedBars;
    sortedBars.reserve(order.size());
    for (const auto& entry : order) {
        sortedBars.push_back(std::move(result.bars[entry.second]));
    }
    result.bars = std::move(sortedBars);

    result.solved = true;
    result.barCount = static_cast<int>(result.bars.size());
    for (const CutBar& bar : result.bars) {
        result.steelTotal += bar.stockLength;
        result.costTotal += costs[static_cast<std::size_t>(bar.stock)];
    }
    result.exactModel = model.exact;
    double lpBound = outcome.lpBound;
    double lowerBound = outcome.lowerBound;
    result.lpComplete = outcome.lpComplete;
    if (!model.exact) {
        // The rounded model bounds nothing: fall back to the material bound in real lengths.
        double total = 0.0, ratio = 0.0, cheapest = costs.front();
        for (const PieceType& t : types) {
            total += (t.length + rules.kerf) * static_cast<double>(t.rows.size());
        }
        for (std::size_t j = 0; j < costs.size(); ++j) {
            ratio = std::max(ratio, pieceCapacity(rules, input.stockLengths[j]) / costs[j]);
            cheapest = std::min(cheapest, costs[j]);
        }
        lpBound = std::max(ratio > 0.0 ? total / ratio : 0.0, cheapest);
        lowerBound = AchievableCosts(costs, result.costTotal + 1.0).roundUp(lpBound);
        result.lpComplete = false;
    }
    // With costs of their own (offcuts weighed far below new bars) a hundredth of a millimetre of
    // the cheapest steel may tell two plans apart: the proof must not round it away.
    double tolerance = 1e-7 * std::max(1.0, lowerBound);
    for (std::size_t j = 0; j < costs.size(); ++j) {
        if (costs[j] != input.stockLengths[j]) {
            tolerance = std::min(tolerance, 0.005 * costs[j] / input.stockLengths[j]);
        }
    }
    result.provenOptimal = result.costTotal <= lowerBound + tolerance;
    result.timeLimitReached = !result.provenOptimal
        && (std::chrono::steady_clock::now() >= deadline || (options.cancel && options.cancel->load()));
    if (input.stockLengths.size() == 1) {
        const double c = costs.front();
        result.lpBound = lpBound / c;
        result.lowerBound = std::round(lowerBound / c);
    } else {
        result.lpBound = lpBound;
        result.lowerBound = lowerBound;
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

} // namespace varnholt::optimal
