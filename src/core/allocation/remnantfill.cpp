// Remnants filled as full as the pieces allow.
#include "core/allocation/remnantfill.h"

#include "core/allocation/optimal/packingmodel.h"
#include "core/allocation/optimal/subsetsum.h"
#include "core/allocation/optimal/supplyfill.h"
#include "core/allocation/planner.h"

#include <algorithm>
#include <map>

namespace varnholt {

namespace {

constexpr double kTolerance = 1e-6;

// Each remnant of `order` in turn takes the pieces that fill its room best.
RemnantPlan fillInOrder(
    const AllocationJob& job, const std::vector<Remnant>& remnants, const std::vector<std::size_t>& order)
{
    // Pieces of equal length form one type, longest first; each type keeps its pieces in order.
    std::map<double, std::vector<std::size_t>, std::greater<>> byLength;
    for (std::size_t i = 0; i < job.pieces.size(); ++i)
        byLength[job.pieces[i].length].push_back(i);
    std::vector<double> lengths;
    std::vector<std::vector<std::size_t>> members;
    std::vector<int> left;
    for (auto& [length, pieces] : byLength) {
        lengths.push_back(length);
        left.push_back(static_cast<int>(pieces.size()));
        members.push_back(std::move(pieces));
    }
    std::vector<double> rooms;
    for (const Remnant& remnant : remnants)
        rooms.push_back(remnant.remaining);
    // The room's rules: every piece its length and a kerf, the last kerf may run off the end.
    const optimal::PackingModel model = optimal::buildPackingModel(lengths, left, { job.kerf, 0, 0 }, rooms);

    std::vector<int> bars(order.begin(), order.end());
    optimal::SubsetSum sums;
    std::vector<std::size_t> taken(lengths.size(), 0);
    std::vector<RemnantCut> cuts;
    for (const optimal::ModelBar& bar : optimal::fillBarsInTurn(model, left, bars, sums)) {
        RemnantCut& cut = cuts.emplace_back();
        cut.remnant = remnants[static_cast<std::size_t>(bar.stock)];
        for (int type : bar.types) {
            const auto t = static_cast<std::size_t>(type);
            cut.pieces.push_back(members[t][taken[t]++]);
        }
    }
    return remnantPlanOf(job, std::move(cuts));
}

// The new steel of the default rule on the pieces the plan leaves over, per candidate of the job
// (none where a piece left over does not fit).
std::vector<std::optional<double>> defaultNewSteel(const AllocationJob& job, const RemnantPlan& plan)
{
    std::vector<std::optional<double>> steel(static_cast<std::size_t>(candidateCount(job)));
    AllocationJob rest = restJob(job, plan);
    if (rest.pieces.empty()) {
        std::fill(steel.begin(), steel.end(), 0.0);
        return steel;
    }
    const CandidateEvaluation evaluation = evaluateCandidates(rest);
    for (std::size_t k = 0; k < evaluation.results.size() && k < steel.size(); ++k) {
        if (evaluation.results[k].usable)
            steel[k] = evaluation.results[k].steelTotal;
    }
    return steel;
}

} // namespace

double piecesOnRemnants(const AllocationJob& job, const RemnantPlan& plan)
{
    double length = 0;
    for (const RemnantCut& cut : plan.cuts) {
        for (std::size_t index : cut.pieces)
            length += job.pieces[index].length;
    }
    return length;
}

// The remnants filled shortest first and longest first.
std::vector<RemnantPlan> orderedFills(const AllocationJob& job, const std::vector<Remnant>& remnants)
{
    std::vector<std::size_t> order;
    for (std::size_t r = 0; r < remnants.size(); ++r) {
        if (remnants[r].remaining > 0)
            order.push_back(r);
    }
    std::stable_sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return remnants[a].remaining < remnants[b].remaining; });
    std::vector<RemnantPlan> fills { fillInOrder(job, remnants, order) };
    std::reverse(order.begin(), order.end());
    fills.push_back(fillInOrder(job, remnants, order));
    return fills;
}

RemnantPlan fillRemnants(
    const AllocationJob& job, const std::vector<Remnant>& remnants, const RemnantPlan& defaultPlan)
{
    RemnantPlan best = defaultPlan;
    for (RemnantPlan& plan : orderedFills(job, remnants)) {
        const double more = piecesOnRemnants(job, plan) - piecesOnRemnants(job, best);
        if (more > kTolerance
            || (more > -kTolerance && plan.remnantSteel() < best.remnantSteel() - kTolerance))
            best = std::move(plan);
    }
    return best;
}

RemnantPlan optimalRemnantPlan(
    const AllocationJob& job, const std::vector<Remnant>& remnants, const RemnantPlan& defaultPlan)
{
    const std::vector<std::optional<double>> byDefault = defaultNewSteel(job, defaultPlan);
    RemnantPlan best = defaultPlan;
    double bestSteel = 0; // the least new steel over the candidates, of the plan in hand
    bool filled = false;
    for (RemnantPlan& plan : orderedFills(job, remnants)) {
        const std::vector<std::optional<double>> byFill = defaultNewSteel(job, plan);
        bool noWorse = true;
        double least = -1;
        for (std::size_t k = 0; k < byDefault.size() && noWorse; ++k) {
            if (byFill[k] && (least < 0 || *byFill[k] < least))
                least = *byFill[k];
            if (!byDefault[k])
                continue;
            noWorse = byFill[k]
                && (*byFill[k] < *byDefault[k] - kTolerance
                    || (*byFill[k] <= *byDefault[k] + kTolerance
                        && plan.remnantSteel() <= defaultPlan.remnantSteel() + kTolerance));
        }
        if (!noWorse)
            continue;
        // Of the fills no worse than the default rule, the least new steel, then the least
        // remnant steel.
        const bool better = !filled || least < bestSteel - kTolerance
            || (least <= bestSteel + kTolerance && plan.remnantSteel() < best.remnantSteel() - kTolerance);
        if (better) {
            best = std::move(plan);
            bestSteel = least;
            filled = true;
        }
    }
    return best;
}

} // namespace varnholt
