// Optimal plans with remnants from the inventory.
#include "core/allocation/remnantoptimal.h"

#include "core/allocation/optimal/cutrules.h"
#include "core/allocation/optimal/optimalplan.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace varnholt {

namespace {

using Clock = std::chrono::steady_clock;

// Slack of a cost compared with a bound, as the optimiser's own proofs allow.
bool reaches(double cost, double bound)
{
    return cost <= bound + 1e-7 * std::max(1.0, std::abs(bound));
}

// The search's stock kinds (jointKinds) with the figures the proofs without the search need.
struct JointModel {
    std::vector<Remnant> remnants; ///< the remnants some piece fits, by kind
    std::vector<optimal::StockKind> kinds; ///< the remnants, then the new lengths
    double weight = 0; ///< what a millimetre of remnant steel costs
    double remnantRoom = 0; ///< Σ room of the remnants offered
    double pieceLoad = 0; ///< Σ (length + kerf) of the pieces: what they take of the bars' room
    std::vector<double> capacities; ///< per new length, the room it offers its pieces
    double bestRatio = 0; ///< the most room a millimetre of new steel offers
    double step = 1; ///< every new steel total is a multiple of this (mm)
};

JointModel jointModel(const RemnantOffer& offer, const std::vector<double>& lengths)
{
    const AllocationJob& job = *offer.job;
    double shortest = 0;
    for (const Piece& piece : job.pieces)
        shortest = shortest > 0 ? std::min(shortest, piece.length) : piece.length;
    JointModel model;
    std::vector<double> rooms;
    for (const Remnant& remnant : offer.rooms) {
        if (remnant.remaining > 0 && remnant.remaining >= shortest) {
            model.remnants.push_back(remnant);
            rooms.push_back(remnant.remaining);
            model.remnantRoom += remnant.remaining;
        }
    }
    for (const Piece& piece : job.pieces)
        model.pieceLoad += piece.length + job.kerf;
    const optimal::CutRules rules { job.kerf, job.headTrim, job.tailTrim };
    for (double L : lengths) {
        const double capacity = optimal::pieceCapacity(rules, L);
        model.capacities.push_back(capacity);
        model.bestRatio = std::max(model.bestRatio, capacity / L);
    }
    model.kinds = jointKinds(job, rooms, lengths);
    const std::vector<optimal::StockKind> newBars( // the kinds after the rooms
        model.kinds.begin() + static_cast<std::ptrdiff_t>(rooms.size()), model.kinds.end());
    model.step = costStep(newBars);
    if (!model.remnants.empty())
        model.weight = model.kinds.front().cost / model.kinds.front().length;
    return model;
}

double costOf(const RemnantOptimalPlan& plan, double weight)
{
    return plan.newBars.steelTotal + weight * plan.remnants.remnantSteel();
}

// The optimiser's plan over remnants and new bars as remnant cuts and new bars of the rest.
RemnantOptimalPlan splitPlan(const AllocationJob& job, const JointModel& model,
    const std::vector<double>& lengths, const optimal::CuttingStockResult& joint)
{
    const auto remnantKinds = static_cast<int>(model.remnants.size());
    std::vector<RemnantCut> cuts;
    for (const optimal::CutBar& bar : joint.bars) {
        if (bar.stock >= remnantKinds)
            continue;
        RemnantCut& cut = cuts.emplace_back();
        cut.remnant = model.remnants[static_cast<std::size_t>(bar.stock)];
        cut.pieces.assign(bar.pieces.begin(), bar.pieces.end());
    }
    RemnantOptimalPlan plan { remnantPlanOf(job, std::move(cuts)), {} };

    std::vector<int> restIndex(job.pieces.size(), -1);
    optimal::CuttingStockResult& r = plan.newBars;
    for (std::size_t k = 0; k < plan.remnants.rest.size(); ++k) {
        const std::size_t i = plan.remnants.rest[k];
        restIndex[i] = static_cast<int>(k);
        r.pieceTotal += job.pieces[i].length;
    }
    for (const optimal::CutBar& bar : joint.bars) {
        if (bar.stock < remnantKinds)
            continue;
        const int k = bar.stock - remnantKinds;
        optimal::CutBar& cut = r.bars.emplace_back();
        cut.stock = k;
        cut.stockLength = lengths[static_cast<std::size_t>(k)];
        for (int index : bar.pieces)
            cut.pieces.push_back(restIndex[static_cast<std::size_t>(index)]);
        r.steelTotal += cut.stockLength;
    }
    r.solved = true;
    r.barCount = static_cast<int>(r.bars.size());
    r.costTotal = r.steelTotal;
    r.exactModel = joint.exactModel;
    return plan;
}

// The remnants as filled, the rest planned optimally.
RemnantOptimalPlan planFilled(const RemnantOffer& offer, const RemnantPlan& filled,
    const std::vector<double>& lengths, const optimal::OptimalOptions& options)
{
    RemnantOptimalPlan plan { filled, {} };
    const AllocationJob rest = restJob(*offer.job, filled);
    if (rest.pieces.empty()) {
        plan.newBars.solved = true;
        return plan;
    }
    plan.newBars = solveOptimalPlan(rest, lengths, options);
    return plan;
}

// The least new steel total, among those a plan can have, of at least `steel` mm.
double reachableNewSteel(const JointModel& model, const std::vector<double>& lengths, double steel)
{
    if (!(steel > 0))
        return 0;
    const double unit = lengths.size() == 1 ? lengths.front() : model.step;
    return std::ceil(steel / unit - 1e-9) * unit;
}

// No plan takes less new steel than the pieces need beyond every remnant's room.
double materialNewSteel(const JointModel& model, const std::vector<double>& lengths, double kerf)
{
    double remnantLoad = 0;
    for (const Remnant& remnant : model.remnants)
        remnantLoad += remnant.remaining + kerf;
    const double need = model.pieceLoad - remnantLoad;
    if (!(need > 0) || !(model.bestRatio > 0))
        return 0;
    if (lengths.size() == 1)
        return std::ceil(need / model.capacities.front() - 1e-9) * lengths.front();
    return reachableNewSteel(model, lengths, need / model.bestRatio);
}

// The least remnant steel of a plan with `newSteel` mm of new bars: the remnants it cuts must
// offer the pieces at least the room the new bars lack. Worked out over whole millimetres, each
// remnant's room rounded up and the room needed rounded down, so that it stays a bound; -1 when
// the table would be too large.
double leastRemnantSteel(const JointModel& model, double newSteel, double kerf)
{
    const double need = model.pieceLoad - newSteel * model.bestRatio;
    if (!(need > 0))
        return 0;
    const auto cover = static_cast<std::size_t>(std::floor(need + 1e-9));
    if (cover == 0)
        return 0;
    if (static_cast<double>(cover) * static_cast<double>(model.remnants.size()) > 2e8)
        return -1;
    constexpr double none = std::numeric_limits<double>::infinity();
    std::vector<double> least(cover + 1, none); // least steel that offers at least c mm
    least[0] = 0;
    for (const Remnant& remnant : model.remnants) {
        const auto room = static_cast<std::size_t>(std::ceil(remnant.remaining + kerf - 1e-9));
        for (std::size_t c = cover; c > 0; --c) {
            const double with = least[c > room ? c - room : 0] + remnant.remaining;
            least[c] = std::min(least[c], with);
        }
    }
    return least[cover] == none ? -1 : least[cover];
}

// Proven without the search's bound: no plan takes less new steel, and none with as much cuts
// less remnant steel.
bool provenByRoom(const JointModel& model, const RemnantOptimalPlan& plan, double newSteelBound, double kerf)
{
    if (plan.newBars.steelTotal > newSteelBound + 1e-6)
        return false;
    const double least = leastRemnantSteel(model, plan.newBars.steelTotal, kerf);
    return least >= 0 && plan.remnants.remnantSteel() <= least + 1e-6;
}

// The figures of the plan chosen: its bounds on new steel (bars for one length), its proof.
void finish(RemnantOptimalPlan& plan, const JointModel& model, const std::vector<double>& lengths,
    double newSteelBound, const optimal::CuttingStockResult* joint, bool proven, Clock::time_point started)
{
    optimal::CuttingStockResult& r = plan.newBars;
    const bool one = lengths.size() == 1;
    r.lowerBound = one ? std::llround(newSteelBound / lengths.front()) : newSteelBound;
    r.lpBound = 0;
    r.lpComplete = joint && joint->lpComplete;
    if (joint && joint->lpBound > 0) {
        // The search's costs hold the remnant steel too, which weighs less than every remnant
        // offered together.
        const double lpSteel = std::max(0.0, joint->lpBound - model.weight * model.remnantRoom);
        r.lpBound = one ? lpSteel / lengths.front() : lpSteel;
    }
    r.provenOptimal = proven;
    r.timeLimitReached = !proven;
    r.costTotal = costOf(plan, model.weight);
    r.seconds = std::chrono::duration<double>(Clock::now() - started).count();
}

} // namespace

std::vector<optimal::StockKind> jointKinds(
    const AllocationJob& job, const std::vector<double>& rooms, const std::vector<double>& lengths)
{
    const optimal::CutRules rules { job.kerf, job.headTrim, job.tailTrim };
    std::vector<optimal::StockKind> newBars;
    for (double L : lengths)
        newBars.push_back({ optimal::pieceCapacity(rules, L) - job.kerf, -1, L });
    return kindsWithOffcuts(rooms, newBars);
}

RemnantOptimalPlan solveWithRemnants(const RemnantOffer& offer, const RemnantPlan& filled,
    const std::vector<double>& lengths, const optimal::OptimalOptions& options)
{
    const Clock::time_point started = Clock::now();
    const JointModel model = jointModel(offer, lengths);
    if (model.remnants.empty())
        return planFilled(offer, filled, lengths, options);
    const double kerf = offer.job->kerf;

    // The filled remnants with their rest planned optimally first: often their plan already takes
    // no more new steel than the pieces need beyond the remnants, and no more remnant steel than
    // the rest needs.
    optimal::OptimalOptions restOptions = options;
    restOptions.timeLimitSeconds = options.timeLimitSeconds * 0.7;
    RemnantOptimalPlan best = planFilled(offer, filled, lengths, restOptions);
    if (!best.newBars.solved)
        return best;
    double newSteelBound = materialNewSteel(model, lengths, kerf);
    if (provenByRoom(model, best, newSteelBound, kerf)) {
        finish(best, model, lengths, newSteelBound, nullptr, true, started);
        return best;
    }

    // Then the search over remnants and new bars together, for the time that is left. When the plan
    // in hand already takes the least new steel, only its remnant steel may still fall, which the
    // search's bound can seldom prove: it gets as long again as that plan took (a twentieth of the
    // time at least).
    optimal::OptimalOptions together = options;
    const double spent = std::chrono::duration<double>(Clock::now() - started).count();
    together.timeLimitSeconds = std::max(0.0, options.timeLimitSeconds - spent);
    if (best.newBars.steelTotal <= newSteelBound + 1e-6)
        together.timeLimitSeconds
            = std::min(together.timeLimitSeconds, std::max(spent, options.timeLimitSeconds / 20));
    together.defaultSteel.clear();
    const optimal::CuttingStockResult joint = solveOptimalPlanOnKinds(piecesWithKerf(*offer.job), model.kinds, together);
    if (!joint.solved) {
        finish(best, model, lengths, newSteelBound, nullptr, false, started);
        return best;
    }
    RemnantOptimalPlan byJoint = splitPlan(*offer.job, model, lengths, joint);
    if (costOf(byJoint, model.weight) < costOf(best, model.weight) - 1e-9)
        best = std::move(byJoint);
    newSteelBound = std::max(newSteelBound,
        reachableNewSteel(model, lengths, joint.lowerBound - model.weight * model.remnantRoom));
    const bool proven = reaches(costOf(best, model.weight), joint.lowerBound)
        || provenByRoom(model, best, newSteelBound, kerf);
    finish(best, model, lengths, newSteelBound, &joint, proven, started);
    return best;
}

} // namespace varnholt
