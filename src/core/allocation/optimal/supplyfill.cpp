// Limited kinds filled first.
#include "core/allocation/optimal/supplyfill.h"

#include "core/allocation/optimal/patternplans.h"

#include <algorithm>
#include <set>

namespace varnholt::optimal {

// Plans pieces onto bars in limited supply by filling each as full as it goes, leaves the rest to
// the heuristics, and can thin out a finished plan. fillLimitedFirst() lists the limited bars
// still left and has fillInOrder() try them in two orders; that runs fillBarsInTurn(), whose
// reduced residual is what the heuristics then receive. The subset sum table is working space,
// solved afresh for each bar because the residual shrinks from bar to bar. emptyBars() stands
// apart and changes a given plan in place.
ModelPlan fillBarsInTurn(
    const PackingModel& model, std::vector<int>& residual, const std::vector<int>& bars, SubsetSum& table)
{
    ModelPlan plan;
    for (int stock : bars) {
        if (nothingLeft(residual)) {
            break;
        }
        const std::int64_t capacity = model.capacity[static_cast<std::size_t>(stock)];
        if (capacity <= 0) {
            continue;
        }
        table.solve(model.weight, residual, capacity);
        const std::int64_t load = table.best(capacity);
        // A load of 0 means none of the remaining pieces fits this bar; a longer bar later in the
        // list may still take one.
        if (load <= 0) {
            continue;
        }
        ModelBar bar { stock, {}, 0 };
        for (const auto& [t, n] : table.counts(load)) {
            const int take = std::min(n, residual[static_cast<std::size_t>(t)]);
            residual[static_cast<std::size_t>(t)] -= take;
            bar.types.insert(bar.types.end(), static_cast<std::size_t>(take), t);
            bar.load += model.weight[static_cast<std::size_t>(t)] * take;
        }
        plan.push_back(std::move(bar));
    }
    return plan;
}

namespace {

// The residual comes by value, so both orders start from the same pieces. If the heuristics cannot
// place the rest, the bars already filled are dropped too and the empty plan stands for failure.
ModelPlan fillInOrder(const PackingModel& model, const std::vector<bool>& usable, std::vector<int> residual,
    const std::vector<int>& bars, SubsetSum& table)
{
    ModelPlan plan = fillBarsInTurn(model, residual, bars, table);
    if (!nothingLeft(residual)) {
        std::vector<bool> unlimited(usable.size(), false);
        for (std::size_t j = 0; j < usable.size(); ++j) {
            // A negative supply marks an unlimited kind. Limited kinds are masked out here, so the
            // heuristics cannot take more of their bars than the supply holds.
            unlimited[j] = usable[j] && supplyOf(model, static_cast<int>(j)) < 0;
        }
        ModelPlan rest = heuristicPlan(model, residual, unlimited);
        if (rest.empty()) {
            return {};
        }
        plan.insert(plan.end(), rest.begin(), rest.end());
    }
    return plan;
}

} // namespace

ModelPlan fillLimitedFirst(const PackingModel& model, const std::vector<bool>& usable,
    const std::vector<int>& residual, const ModelPlan& taken, SubsetSum& table)
{
    std::vector<int> left(model.capacity.size(), 0);
    for (std::size_t j = 0; j < left.size(); ++j) {
        // Unlimited kinds get 0 bars here, as they only come in through the heuristics afterwards.
        left[j] = usable[j] ? std::max(supplyOf(model, static_cast<int>(j)), 0) : 0;
    }
    for (const ModelBar& bar : taken) {
        int& n = left[static_cast<std::size_t>(bar.stock)];
        // Stopping at 0 matters for taken bars of unlimited kinds, whose count is already 0.
        n = std::max(n - 1, 0);
    }
    std::vector<int> bars; // one entry per limited bar left, largest first
    for (std::size_t j = 0; j < left.size(); ++j) {
        if (model.capacity[j] > 0) {
            bars.insert(bars.end(), static_cast<std::size_t>(left[j]), static_cast<int>(j));
        }
    }
    std::stable_sort(bars.begin(), bars.end(), [&](int a, int b) {
        return model.capacity[static_cast<std::size_t>(a)] > model.capacity[static_cast<std::size_t>(b)];
    });
    ModelPlan best = fillInOrder(model, usable, residual, bars, table);
    std::reverse(bars.begin(), bars.end());
    ModelPlan other = fillInOrder(model, usable, residual, bars, table);
    // Failure is tested before cost, so that an empty plan cannot win as the cheaper one. On equal
    // cost the largest-first plan stays.
    if (best.empty() || (!other.empty() && planCost(model, other) < planCost(model, best))) {
        best = std::move(other);
    }
    return best;
}

// Each bar is tried by reserving room for its pieces on other bars; the plan itself changes only
// once all of them have a place. Throughout, room[b] and the entry of b in byRoom must agree,
// since entries are erased by their exact value, which is why changes go through resize().
void emptyBars(const PackingModel& model, ModelPlan& plan)
{
    std::vector<std::int64_t> room(plan.size());
    std::set<std::pair<std::int64_t, std::size_t>> byRoom;
    std::vector<std::size_t> order(plan.size());
    for (std::size_t b = 0; b < plan.size(); ++b) {
        room[b] = model.capacity[static_cast<std::size_t>(plan[b].stock)] - plan[b].load;
        byRoom.insert({ room[b], b });
        order[b] = b;
    }
    auto fill = [&](std::size_t b) {
        const std::int64_t capacity = model.capacity[static_cast<std::size_t>(plan[b].stock)];
        // A kind without capacity counts as full, which avoids dividing by zero and puts it among
        // the last to be tried.
        return capacity > 0 ? static_cast<double>(plan[b].load) / static_cast<double>(capacity) : 1.0;
    };
    std::stable_sort(
        order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return fill(a) < fill(b); });
    auto resize = [&](std::size_t b, std::int64_t change) {
        byRoom.erase({ room[b], b });
        room[b] += change;
        byRoom.insert({ room[b], b });
    };
    std::vector<bool> emptied(plan.size(), false);
    struct Move {
        std::size_t to;
        int type;
    };
    for (std::size_t b : order) {
        // Out of the set while it is tried, the bar cannot be chosen as a target for its own
        // pieces.
        byRoom.erase({ room[b], b });
        // Read only now, the list includes pieces that bars emptied earlier have moved here.
        std::vector<int> types = plan[b].types;
        std::sort(types.begin(), types.end()); // longest first: types are ordered by length
        std::vector<Move> moves;
        bool placed = true;
        for (int t : types) {
            const std::int64_t w = model.weight[static_cast<std::size_t>(t)];
            // The first entry with room of at least w is the tightest fit; index 0 lets equal
            // rooms go to the lowest bar. With rooms 300, 500 and 900, a piece of 400 goes to the
            // 500 and leaves 100.
            const auto it = byRoom.lower_bound({ w, 0 });
            if (it == byRoom.end()) {
                placed = false;
                break;
            }
            const std::size_t to = it->second;
            resize(to, -w);
            moves.push_back({ to, t });
        }
        // Only rooms have changed so far, so giving the weights back and returning the bar to the
        // set undoes the whole attempt.
        if (!placed) {
            for (auto m = moves.rbegin(); m != moves.rend(); ++m) {
                resize(m->to, model.weight[static_cast<std::size_t>(m->type)]);
            }
            byRoom.insert({ room[b], b });
            continue;
        }
        for (const Move& m : moves) {
            plan[m.to].types.push_back(m.type);
            plan[m.to].load += model.weight[static_cast<std::size_t>(m.type)];
        }
        // The bar's entry stays out of byRoom, so no later piece can land on a bar that is about
        // to go.
        emptied[b] = true;
    }
    std::size_t next = 0;
    for (std::size_t b = 0; b < plan.size(); ++b) {
        if (!emptied[b]) {
            // Kept bars close up in their old order. A bar already in place is skipped, because
            // moving it onto itself could lose its pieces.
            if (next != b) {
                plan[next] = std::move(plan[b]);
            }
            ++next;
        }
    }
    plan.resize(next);
}

} // namespace varnholt::optimal
