// Depth-first exact fill over bars.
#include "core/allocation/optimal/exactfill.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <unordered_set>

namespace varnholt::optimal {

namespace {

// Most pieces the search takes on: it recurses once per piece.
constexpr int maxPieces = 3000;
// Margin on reduced costs against the solver's rounding.
constexpr double priceTolerance = 1e-7;
// Steps of the first round of the search; each further round has twice as many.
constexpr std::int64_t firstRoundSteps = 1000;

// The search. Types are renumbered longest first; a bar holds its pieces in that order, so each
// set of pieces is tried once per bar.
class Filler {
public:
    Filler(const PackingModel& model, int stock, const std::vector<int>& pieces, int bars, std::int64_t limit,
        FillClock::time_point deadline, const FillPrices* prices)
        : m_capacity(model.capacity[static_cast<std::size_t>(stock)])
        , m_barsLeft(bars)
        , m_limit(limit)
        , m_deadline(deadline)
        , m_priced(prices != nullptr)
        , m_reducedLeft(prices ? prices->budget : 0.0)
    {
        for (std::size_t t = 0; t < pieces.size(); ++t) {
            if (pieces[t] > 0 && model.weight[t] > 0) {
                m_type.push_back(static_cast<int>(t));
            }
        }
        std::stable_sort(m_type.begin(), m_type.end(), [&](int a, int b) {
            return model.weight[static_cast<std::size_t>(a)] > model.weight[static_cast<std::size_t>(b)];
        });
        std::int64_t total = 0;
        for (int t : m_type) {
            const double value = prices ? prices->value[static_cast<std::size_t>(t)] : 0.0;
            m_value.push_back(value);
            m_bestRatio = std::max(
                m_bestRatio, value / static_cast<double>(model.weight[static_cast<std::size_t>(t)]));
            m_weight.push_back(model.weight[static_cast<std::size_t>(t)]);
            m_left.push_back(pieces[static_cast<std::size_t>(t)]);
            m_key.push_back(m_random());
            m_piecesLeft += pieces[static_cast<std::size_t>(t)];
            total += m_weight.back() * m_left.back();
        }
        m_barKey = m_random();
        m_slack = static_cast<std::int64_t>(bars) * m_capacity - total;
        m_tree.assign(m_type.size() + 1, 0);
        for (std::size_t i = 0; i < m_type.size(); ++i) {
            addWeight(i, m_weight[i] * m_left[i]);
        }
    }

    /// Rounds of growing step limits, each but the first trying the pieces that may complete a
    /// bar from a random one on: a search stuck deep in a hopeless subtree starts afresh, and what
    /// it learnt of failing states stays.
    bool run()
    {
        if (m_slack < 0) {
            return false;
        }
        for (std::int64_t steps = firstRoundSteps;; steps *= 2) {
            m_roundLimit = std::min(m_limit, m_nodes + steps);
            m_cut = false;
            if (openBar()) {
                return true;
            }
            if (!m_cut || m_nodes >= m_limit || m_late) {
                return false;
            }
            ++m_round;
        }
    }
    bool cut() const { return m_cut; }
    std::int64_t steps() const { return std::min(m_nodes, m_limit); }

    ModelPlan plan(int stock) const
    {
        ModelPlan out;
        for (const std::vector<int>& bar : m_bars) {
            ModelBar b { stock, {}, 0 };
            for (int i : bar) {
                b.types.push_back(m_type[static_cast<std::size_t>(i)]);
                b.load += m_weight[static_cast<std::size_t>(i)];
            }
            out.push_back(std::move(b));
        }
        return out;
    }

private:
    // Fenwick tree over the weight of the pieces left, by position in the longest-first order.
    void addWeight(std::size_t i, std::int64_t w)
    {
        for (std::size_t k = i + 1; k < m_tree.size(); k += k & (~k + 1)) {
            m_tree[k] += w;
        }
    }
    std::int64_t weightBefore(std::size_t i) const
    {
        std::int64_t sum = 0;
        for (std::size_t k = i; k > 0; k -= k & (~k + 1)) {
            sum += m_tree[k];
        }
        return sum;
    }

    // How many positions have pieces left before them that weigh at most `most` in all.
    std::size_t positionsWithWeightBefore(std::int64_t most) const
    {
        if (most < 0) {
            return 0;
        }
        std::size_t at = 0;
        std::size_t step = 1;
        while (2 * step < m_tree.size()) {
            step *= 2;
        }
        for (; step > 0; step /= 2) {
            if (at + step < m_tree.size() && m_tree[at + step] <= most) {
                at += step;
                most -= m_tree[at];
            }
        }
        return at + 1;
    }

    void take(std::size_t i)
    {
        --m_left[i];
        --m_piecesLeft;
        m_hash += m_key[i];
        m_barValue += m_value[i];
        addWeight(i, -m_weight[i]);
    }
    void putBack(std::size_t i)
    {
        ++m_left[i];
        ++m_piecesLeft;
        m_hash -= m_key[i];
        m_barValue -= m_value[i];
        addWeight(i, m_weight[i]);
    }

    bool openBar()
    {
        if (m_piecesLeft == 0) {
            return true;
        }
        if (m_barsLeft == 0) {
            return false;
        }
        // The pieces left and the bars for them fix the room to spare: a state that failed once
        // fails again.
        const std::uint64_t state = m_hash + m_barKey * static_cast<std::uint64_t>(m_barsLeft);
        if (m_failed.count(state)) {
            return false;
        }
        // The longest piece left goes into some bar: into this one, as the bars are alike.
        std::size_t first = 0;
        while (m_left[first] == 0) {
            ++first;
        }
        std::vector<int> outer = std::move(m_current);
        const double outerValue = m_barValue;
        m_current.assign(1, static_cast<int>(first));
        m_barValue = 0.0;
        take(first);
        const bool found = extend(first, m_capacity - m_weight[first]);
        if (!found) {
            putBack(first);
            m_current = std::move(outer);
            m_barValue = outerValue;
            if (!m_cut) {
                m_failed.insert(state);
            }
        }
        return found;
    }

    // Adds pieces of position `from` or later to the open bar, fullest first; closes it once it
    // leaves no more room than there is to spare.
    bool extend(std::size_t from, std::int64_t room)
    {
        if (++m_nodes > m_roundLimit || ((m_nodes & 4095) == 0 && FillClock::now() >= m_deadline)) {
            m_late = m_nodes <= m_roundLimit;
            m_cut = true;
            return false;
        }
        // Priced: the bar, filled at the best value per unit, must not cost more than is left.
        if (m_priced
            && 1.0 - (m_barValue + static_cast<double>(room) * m_bestRatio)
                > m_reducedLeft + priceTolerance) {
            return false;
        }
        const std::int64_t left = weightBefore(m_type.size());
        // The pieces that fit: the weights fall along the order, and from some piece on those
        // left cannot fill the bar enough any more.
        const std::size_t begin = static_cast<std::size_t>(
            std::partition_point(m_weight.begin() + static_cast<std::ptrdiff_t>(from), m_weight.end(),
                [&](std::int64_t w) { return w > room; })
            - m_weight.begin());
        const std::size_t end = std::min(m_type.size(), positionsWithWeightBefore(left - (room - m_slack)));
        const std::size_t count = end > begin ? end - begin : 0;
        const std::size_t offset = m_round > 0 && count > 1 ? m_random() % count : 0;
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t u = begin + (offset + k) % count;
            if (m_left[u] == 0) {
                continue;
            }
            take(u);
            m_current.push_back(static_cast<int>(u));
            if (extend(u, room - m_weight[u])) {
                return true;
            }
            m_current.pop_back();
            putBack(u);
            if (m_cut) {
                return false;
            }
        }
        const double reduced = m_priced ? 1.0 - m_barValue : 0.0;
        if (room > m_slack || reduced > m_reducedLeft + priceTolerance) {
            return false;
        }
        m_slack -= room;
        m_reducedLeft -= reduced;
        --m_barsLeft;
        m_bars.push_back(m_current);
        if (openBar()) {
            return true;
        }
        m_bars.pop_back();
        ++m_barsLeft;
        m_reducedLeft += reduced;
        m_slack += room;
        return false;
    }

    std::int64_t m_capacity;
    int m_barsLeft;
    std::int64_t m_limit;
    FillClock::time_point m_deadline;
    bool m_late = false; // the deadline ended the search
    std::int64_t m_roundLimit = 0;
    std::int64_t m_nodes = 0;
    int m_round = 0;
    std::mt19937_64 m_random { 1 };
    bool m_cut = false;
    std::vector<int> m_type; // model type per position
    std::vector<std::int64_t> m_weight;
    std::vector<int> m_left;
    std::vector<std::uint64_t> m_key; // per position, summed into the state's hash per piece taken
    std::uint64_t m_barKey = 0;
    std::uint64_t m_hash = 0;
    int m_piecesLeft = 0;
    std::int64_t m_slack = 0; // room the bars still to close may leave unused, all together
    std::vector<std::int64_t> m_tree;
    std::vector<int> m_current; // positions of the open bar's pieces
    bool m_priced;
    double m_reducedLeft; // reduced cost the bars still to close may add up to
    double m_barValue = 0.0; // of the open bar's pieces
    double m_bestRatio = 0.0; // largest value per unit of weight
    std::vector<double> m_value; // per position
    std::vector<std::vector<int>> m_bars;
    std::unordered_set<std::uint64_t> m_failed; // states known to fail
};

} // namespace

ExactFillResult fillExactly(const PackingModel& model, int stock, const std::vector<int>& pieces, int bars,
    std::int64_t nodeLimit, FillClock::time_point deadline, const FillPrices* prices)
{
    ExactFillResult result;
    const std::int64_t capacity = model.capacity[static_cast<std::size_t>(stock)];
    int count = 0;
    std::vector<int> weightless;
    for (std::size_t t = 0; t < pieces.size(); ++t) {
        if (pieces[t] <= 0) {
            continue;
        }
        if (model.weight[t] > capacity) {
            result.complete = true; // a piece that fits no bar of this kind
            return result;
        }
        count += pieces[t];
        if (model.weight[t] <= 0) {
            weightless.insert(weightless.end(), static_cast<std::size_t>(pieces[t]), static_cast<int>(t));
        }
    }
    if (count > maxPieces) {
        return result;
    }
    if (count == 0) {
        result.plan = ModelPlan {};
        result.complete = true;
        return result;
    }
    Filler filler(model, stock, pieces, bars, nodeLimit, deadline, prices);
    const bool found = filler.run();
    result.complete = !filler.cut();
    result.steps = filler.steps();
    if (!found) {
        return result;
    }
    ModelPlan plan = filler.plan(stock);
    if (!weightless.empty()) {
        if (plan.empty()) {
            if (bars < 1) {
                return result;
            }
            plan.push_back({ stock, {}, 0 });
        }
        plan.front().types.insert(plan.front().types.end(), weightless.begin(), weightless.end());
    }
    result.plan = std::move(plan);
    return result;
}

ExactFillResult completeExactly(const PackingModel& model, int stock, ModelPlan fixed,
    std::vector<int> residual, int bars, std::int64_t nodeLimit, FillClock::time_point deadline,
    const FillPrices* prices)
{
    const std::int64_t capacity = model.capacity[static_cast<std::size_t>(stock)];
    std::int64_t total = 0;
    for (const ModelBar& bar : fixed) {
        total += bar.load;
    }
    for (std::size_t t = 0; t < residual.size(); ++t) {
        total += model.weight[t] * std::max(residual[t], 0);
    }
    const std::int64_t spare = static_cast<std::int64_t>(bars) * capacity - total;
    if (spare < 0) {
        return {};
    }
    // The fixed bars stay, fullest first (priced: the best priced first), while they leave the
    // residual at least half the room to spare (and half the reduced cost).
    auto reducedOf = [&](const ModelBar& bar) {
        double value = 0.0;
        for (int t : bar.types) {
            value += prices->value[static_cast<std::size_t>(t)];
        }
        return 1.0 - value;
    };
    if (prices) {
        std::stable_sort(fixed.begin(), fixed.end(),
            [&](const ModelBar& a, const ModelBar& b) { return reducedOf(a) < reducedOf(b); });
    } else {
        std::stable_sort(
            fixed.begin(), fixed.end(), [](const ModelBar& a, const ModelBar& b) { return a.load > b.load; });
    }
    std::int64_t unused = 0;
    double reduced = 0.0;
    std::size_t kept = 0;
    for (; kept < fixed.size(); ++kept) {
        const ModelBar& bar = fixed[kept];
        const double barReduced = prices ? reducedOf(bar) : 0.0;
        if (bar.stock != stock || unused + (capacity - bar.load) > spare / 2
            || (prices && reduced + barReduced > prices->budget / 2)) {
            break;
        }
        unused += capacity - bar.load;
        reduced += barReduced;
    }
    for (std::size_t b = kept; b < fixed.size(); ++b) {
        for (int t : fixed[b].types) {
            ++residual[static_cast<std::size_t>(t)];
        }
    }
    fixed.resize(kept);
    const int left = bars - static_cast<int>(kept);
    if (left < 0) {
        return {};
    }
    std::optional<FillPrices> restPrices;
    if (prices) {
        restPrices = FillPrices { prices->value, prices->budget - reduced };
    }
    ExactFillResult rest
        = fillExactly(model, stock, residual, left, nodeLimit, deadline, restPrices ? &*restPrices : nullptr);
    if (rest.plan) {
        fixed.insert(fixed.end(), rest.plan->begin(), rest.plan->end());
        rest.plan = std::move(fixed);
    }
    return rest;
}

} // namespace varnholt::optimal
