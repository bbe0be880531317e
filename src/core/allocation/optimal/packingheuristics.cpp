// Packing heuristics.
#include "core/allocation/optimal/packingheuristics.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace varnholt::optimal {

namespace {

// Lists the types that still want pieces, heaviest first, for both packers below. The sort is
// stable, so types of equal weight stay in index order and the same input gives the same plan.
// Demands {2, 0, 1} with weights {30, 80, 50} give the order 2, 0.
std::vector<int> typesByWeight(const PackingModel& model, const std::vector<int>& demand)
{
    std::vector<int> order;
    for (int t = 0; t < static_cast<int>(demand.size()); ++t) {
        if (demand[t] > 0) {
            order.push_back(t);
        }
    }
    std::stable_sort(
        order.begin(), order.end(), [&](int a, int b) { return model.weight[a] > model.weight[b]; });
    return order;
}

// Max-tree over the free room of the bars: finds the first bar with room for a weight.
class RoomTree {
public:
    explicit RoomTree(std::size_t bars)
    {
        // The leaf count is rounded up to a power of two, so that bar b sits at node b + m_size
        // and node i has its children at 2i and 2i + 1. Five bars give 8 leaves in nodes 8 to 15,
        // with the root at 1.
        m_size = 1;
        while (m_size < bars) {
            m_size *= 2;
        }
        // Room -1 marks a bar not opened yet: it is below any weight of 0 or more, so first()
        // passes it over.
        m_node.assign(2 * m_size, -1);
    }
    void set(std::size_t bar, std::int64_t room)
    {
        std::size_t i = bar + m_size;
        m_node[i] = room;
        // Each ancestor takes the larger of its two children again, up to the root, which first()
        // relies on.
        for (i /= 2; i >= 1; i /= 2) {
            m_node[i] = std::max(m_node[2 * i], m_node[2 * i + 1]);
        }
    }
    // First bar whose room is at least w, or -1.
    long first(std::int64_t w) const
    {
        if (m_node[1] < w) {
            return -1;
        }
        std::size_t i = 1;
        while (i < m_size) {
            // Going left whenever the left half has enough room yields the lowest bar number.
            // Otherwise the right half must have it, since the parent's maximum was at least w.
            i = m_node[2 * i] >= w ? 2 * i : 2 * i + 1;
        }
        return static_cast<long>(i - m_size);
    }

private:
    std::size_t m_size;
    std::vector<std::int64_t> m_node;
};

} // namespace

ModelPlan firstFitDecreasing(const PackingModel& model, const std::vector<int>& demand, int stock)
{
    const std::int64_t cap = model.capacity[stock];
    const std::size_t total = std::accumulate(demand.begin(), demand.end(), std::size_t(0));
    ModelPlan plan;
    // No piece opens more than one bar, so one leaf per piece is enough.
    RoomTree tree(std::max<std::size_t>(total, 1));
    for (int t : typesByWeight(model, demand)) {
        const std::int64_t w = model.weight[t];
        for (int q = 0; q < demand[t]; ++q) {
            long bar = tree.first(w);
            if (bar < 0) {
                bar = static_cast<long>(plan.size());
                // The piece is not checked against the empty bar: a type heavier than the capacity
                // would overfill it. heuristicPlan passes in types that fit the length.
                plan.push_back({ stock, {}, 0 });
            }
            // Taken after the push_back above, which may move the bars in memory.
            ModelBar& b = plan[static_cast<std::size_t>(bar)];
            b.types.push_back(t);
            b.load += w;
            tree.set(static_cast<std::size_t>(bar), cap - b.load);
        }
    }
    return plan;
}

// Puts each piece into the fullest bar that still takes it. With room 5 in bar 0 and room 3 in bar
// 1, a weight of 3 goes to bar 1, where first fit would take bar 0.
ModelPlan bestFitDecreasing(const PackingModel& model, const std::vector<int>& demand, int stock)
{
    const std::int64_t cap = model.capacity[stock];
    ModelPlan plan;
    std::multiset<std::pair<std::int64_t, std::size_t>> rooms; // (room, bar)
    for (int t : typesByWeight(model, demand)) {
        const std::int64_t w = model.weight[t];
        for (int q = 0; q < demand[t]; ++q) {
            // The bar's entry is moved to its new room, not freed and allocated anew.
            auto it = rooms.lower_bound({ w, 0 });
            decltype(rooms)::node_type entry;
            if (it == rooms.end()) {
                plan.push_back({ stock, {}, 0 });
                // The room of 0 is a placeholder: the entry is taken out again at once and gets
                // its real room below, before it goes back into the set.
                entry = rooms.extract(rooms.insert({ 0, plan.size() - 1 }));
            } else {
                entry = rooms.extract(it);
            }
            ModelBar& b = plan[entry.value().second];
            b.types.push_back(t);
            b.load += w;
            entry.value().first = cap - b.load;
            rooms.insert(std::move(entry));
        }
    }
    return plan;
}

bool downsizeBars(const PackingModel& model, ModelPlan& plan)
{
    if (!limitedSupply(model)) {
        for (ModelBar& bar : plan) {
            for (int j = 0; j < static_cast<int>(model.capacity.size()); ++j) {
                // Without limits the bars do not affect each other. The strict comparison keeps
                // the present length when the costs are equal.
                if (model.capacity[j] >= bar.load && model.cost[j] < model.cost[bar.stock]) {
                    bar.stock = j;
                }
            }
        }
        return true;
    }
    std::vector<std::size_t> order(plan.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return plan[a].load > plan[b].load; });
    std::vector<int> left = model.supply;
    // Lengths without a supply entry count as unlimited.
    left.resize(model.capacity.size(), -1);
    std::vector<int> after = left;
    bool within = true;
    for (const ModelBar& bar : plan) {
        int& n = after[static_cast<std::size_t>(bar.stock)];
        // A count already at 0 means one bar too many. With a supply of 2 and three such bars, the
        // count runs 2, 1, 0 and the third bar clears the flag.
        within = within && n != 0;
        n = n > 0 ? n - 1 : n;
    }
    if (within) {
        // The plan keeps to the supply: bars only move to cheaper lengths that have bars left.
        for (std::size_t b : order) {
            ModelBar& bar = plan[b];
            int best = bar.stock;
            for (int j = 0; j < static_cast<int>(model.capacity.size()); ++j) {
                if (model.capacity[j] >= bar.load && after[j] != 0 && model.cost[j] < model.cost[best]) {
                    best = j;
                }
            }
            if (best != bar.stock) {
                // The bar given up goes back into the count, so a later, lighter bar may take it.
                // Unlimited lengths stay at -1.
                if (after[bar.stock] >= 0) {
                    ++after[bar.stock];
                }
                if (after[best] > 0) {
                    --after[best];
                }
                bar.stock = best;
            }
        }
        return true;
    }
    // The plan exceeds the supply, so each bar is assigned afresh, whatever its present length.
    bool complete = true;
    for (std::size_t b : order) {
        ModelBar& bar = plan[b];
        int best = -1;
        for (int j = 0; j < static_cast<int>(model.capacity.size()); ++j) {
            if (model.capacity[j] >= bar.load && left[j] != 0
                && (best < 0 || model.cost[j] < model.cost[best])) {
                best = j;
            }
        }
        // A length that holds a fuller bar also holds a lighter one. Running out here therefore
        // means that these loads cannot be placed within the supply by any assignment. The bar
        // keeps its old length, so the caller must drop the plan.
        if (best < 0) {
            complete = false;
            continue;
        }
        bar.stock = best;
        if (left[best] > 0) {
            --left[best];
        }
    }
    return complete;
}

double planCost(const PackingModel& model, const ModelPlan& plan)
{
    double cost = 0.0;
    for (const ModelBar& bar : plan) {
        cost += model.cost[bar.stock];
    }
    return cost;
}

// Builds plans around each allowed length in turn: the pieces that fit it are packed on it, the
// others on the longest length. downsizeBars then moves bars to cheaper lengths, and the cheapest
// plan within the supply is kept.
ModelPlan heuristicPlan(const PackingModel& model, const std::vector<int>& demand,
    const std::vector<bool>& allowed, bool firstFitOnly)
{
    // The stock length with the largest capacity takes what shorter lengths cannot.
    int longest = -1;
    for (int j = 0; j < static_cast<int>(model.capacity.size()); ++j) {
        if (allowed[j] && (longest < 0 || model.capacity[j] > model.capacity[longest])) {
            longest = j;
        }
    }
    if (longest < 0) {
        return {};
    }
    for (int t = 0; t < static_cast<int>(demand.size()); ++t) {
        if (demand[t] > 0 && model.weight[t] > model.capacity[longest]) {
            return {};
        }
    }
    PackingModel restricted = model;
    for (int j = 0; j < static_cast<int>(model.capacity.size()); ++j) {
        if (!allowed[j]) {
            // Capacity -1 is below every load, so downsizeBars cannot pick a forbidden length,
            // while the indices stay those of the model.
            restricted.capacity[j] = -1;
        }
    }

    ModelPlan best;
    double bestCost = 0.0;
    auto consider = [&](ModelPlan plan) {
        if (!downsizeBars(restricted, plan)) {
            return; // more bars of a limited length than there are
        }
        const double cost = planCost(restricted, plan);
        // An empty best means no plan yet; its cost of 0 must not be compared.
        if (best.empty() || cost < bestCost) {
            best = std::move(plan);
            bestCost = cost;
        }
    };
    for (int j = 0; j < static_cast<int>(model.capacity.size()); ++j) {
        if (!allowed[j] || model.capacity[j] < 0) {
            continue;
        }
        // Both lists keep an entry for each type, so type indices remain valid in either.
        std::vector<int> fits(demand.size(), 0), rest(demand.size(), 0);
        bool any = false;
        double load = 0.0;
        for (std::size_t t = 0; t < demand.size(); ++t) {
            (model.weight[t] <= model.capacity[j] ? fits : rest)[t] = demand[t];
            any = any || rest[t] > 0;
            if (model.weight[t] <= model.capacity[j]) {
                load += static_cast<double>(model.weight[t]) * std::max(demand[t], 0);
            }
        }
        // A packing needs at least load / capacity bars: on a kind of fewer bars it is no plan.
        if (const int supply = supplyOf(model, j);
            supply >= 0 && static_cast<double>(supply) * static_cast<double>(model.capacity[j]) < load) {
            // With 2 bars of capacity 100 and a load of 250, 200 < 250 and the length is skipped.
            continue;
        }
        for (int pass = 0; pass < (firstFitOnly ? 1 : 2); ++pass) {
            ModelPlan plan = pass == 0 ? firstFitDecreasing(restricted, fits, j)
                                       : bestFitDecreasing(restricted, fits, j);
            if (any) {
                ModelPlan more = firstFitDecreasing(restricted, rest, longest);
                // The longer pieces get bars of their own; room left in them is not offered to the
                // pieces in `fits`.
                plan.insert(plan.end(), more.begin(), more.end());
            }
            consider(std::move(plan));
        }
    }
    return best;
}

} // namespace varnholt::optimal
