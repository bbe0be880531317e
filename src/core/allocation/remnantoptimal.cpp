// Optimal plans with remnants from the inventory.
#include "core/allocation/remnantoptimal.h"

#include "core/allocation/optimal/cutrules.h"
#include "core/allocation/optimal/optimalplan.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace varnholt {

namespace {

using Clock = std::chrono::steady_clock;

// Slack of a cost compared with a bound, as the optimiser's own proofs allow.
bool reaches(double cost, double bound)
{
    return cost <= bound + 1e-7 * std::max(1.0, std::abs(bound));
}

// The remnants and new lengths as the optimiser's stock kinds. The rooms already hold the trims,
// so the search runs without trims: each new length becomes a bar that offers its pieces the room
// the trims leave, at the cost of its own length.
struct JointModel {
    std::vector<Remnant> remnants; ///< the remnants some piece fits, by kind
    std::vector<optimal::StockKind> kinds; ///< the remnants, then the new lengths
    double weight = 0; ///< what a millimetre of remnant steel costs
    double remnantRoom = 0; ///< Σ room of the remnants offered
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
    const optimal::CutRules rules { job.kerf, job.headTrim, job.tailTrim };
    std::vector<optimal::StockKind> newBars;
    for (double L : lengths)
        newBars.push_back({ optimal::pieceCapacity(rules, L) - job.kerf, -1, L });
    model.kinds = kindsWithOffcuts(rooms, newBars);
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
    RemnantOptimalPlan plan;
    const auto remnantKinds = static_cast<int>(model.remnants.size());
    std::vector<bool> onRemnant(job.pieces.size(), false);
    for (const optimal::CutBar& bar : joint.bars) {
        if (bar.stock >= remnantKinds)
            continue;
        const Remnant& remnant = model.remnants[static_cast<std::size_t>(bar.stock)];
        RemnantCut cut { remnant, {}, 0 };
        for (int index : bar.pieces) {
            const auto i = static_cast<std::size_t>(index);
            cut.pieces.push_back(i);
            cut.used += job.pieces[i].length + job.kerf;
            onRemnant[i] = true;
        }
        // The kerf behind a piece that ends at the very end runs off the remnant.
        cut.used = std::min(cut.used, remnant.remaining);
        plan.remnants.cuts.push_back(std::move(cut));
    }
    std::stable_sort(plan.remnants.cuts.begin(), plan.remnants.cuts.end(),
        [](const RemnantCut& a, const RemnantCut& b) { return a.remnant.remaining > b.remnant.remaining; });

    std::vector<int> restIndex(job.pieces.size(), -1);
    optimal::CuttingStockResult& r = plan.newBars;
    for (std::size_t i = 0; i < job.pieces.size(); ++i) {
        if (!onRemnant[i]) {
            restIndex[i] = static_cast<int>(plan.remnants.rest.size());
            plan.remnants.rest.push_back(i);
            r.pieceTotal += job.pieces[i].length;
        }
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

// The bounds of the whole search (in its costs) as bounds on the new bars: the remnant steel of a
// plan costs less than every remnant offered together.
void setBounds(optimal::CuttingStockResult& r, const optimal::CuttingStockResult& joint, const JointModel& model,
    const std::vector<double>& lengths)
{
    const double remnants = model.weight * model.remnantRoom;
    const double steelBound = std::max(0.0, joint.lowerBound - remnants);
    const double lpSteel = std::max(0.0, joint.lpBound - remnants);
    if (lengths.size() == 1) {
        r.lowerBound = std::ceil(steelBound / lengths.front() - 1e-9);
        r.lpBound = lpSteel / lengths.front();
    } else {
        r.lowerBound = steelBound;
        r.lpBound = lpSteel;
    }
    r.lpComplete = joint.lpComplete;
}

} // namespace

RemnantOptimalPlan solveWithRemnants(const RemnantOffer& offer, const RemnantPlan& filled,
    const std::vector<double>& lengths, const optimal::OptimalOptions& options)
{
    const Clock::time_point started = Clock::now();
    const JointModel model = jointModel(offer, lengths);
    if (model.remnants.empty())
        return planFilled(offer, filled, lengths, options);

    // The search over remnants and new bars first, with most of the time; the filled remnants with
    // their rest planned optimally compete when it has not proven its plan.
    AllocationJob plain;
    plain.kerf = offer.job->kerf;
    plain.pieces = offer.job->pieces;
    plain.pieceCount = offer.job->pieceCount;
    optimal::OptimalOptions together = options;
    together.timeLimitSeconds = options.timeLimitSeconds * 0.6;
    together.defaultSteel.clear();
    const optimal::CuttingStockResult joint = solveOptimalPlanOnKinds(plain, model.kinds, together);

    RemnantOptimalPlan best;
    bool have = false;
    if (joint.solved) {
        best = splitPlan(*offer.job, model, lengths, joint);
        have = true;
    }
    if (!have || !joint.provenOptimal) {
        optimal::OptimalOptions rest = options;
        const double spent = std::chrono::duration<double>(Clock::now() - started).count();
        rest.timeLimitSeconds = std::max(0.0, options.timeLimitSeconds - spent);
        RemnantOptimalPlan byFill = planFilled(offer, filled, lengths, rest);
        if (!byFill.newBars.solved)
            return byFill;
        if (!have || costOf(byFill, model.weight) < costOf(best, model.weight) - 1e-9)
            best = std::move(byFill);
    }

    optimal::CuttingStockResult& r = best.newBars;
    const bool proven = joint.solved && reaches(costOf(best, model.weight), joint.lowerBound);
    if (joint.solved)
        setBounds(r, joint, model, lengths);
    else {
        r.lowerBound = 0;
        r.lpBound = 0;
        r.lpComplete = false;
    }
    r.provenOptimal = proven;
    r.timeLimitReached = !proven;
    r.costTotal = costOf(best, model.weight);
    r.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    return best;
}

} // namespace varnholt
