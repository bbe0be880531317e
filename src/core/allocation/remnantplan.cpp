// Remnants filled by the default rule before new bars.
#include "core/allocation/remnantplan.h"

#include <algorithm>

namespace varnholt {

double RemnantPlan::remnantSteel() const
{
    double steel = 0;
    for (const RemnantCut& cut : cuts)
        steel += cut.remnant.remaining;
    return steel;
}

RemnantPlan planRemnants(const AllocationJob& job, std::vector<Remnant> remnants)
{
    std::stable_sort(remnants.begin(), remnants.end(),
        [](const Remnant& a, const Remnant& b) { return a.remaining > b.remaining; });
    // The pieces longest first, equal lengths in list order, as the default pass visits them.
    std::vector<std::size_t> order(job.pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
        [&job](std::size_t a, std::size_t b) { return job.pieces[a].length > job.pieces[b].length; });
    std::vector<bool> taken(job.pieces.size(), false);

    RemnantPlan plan;
    for (const Remnant& remnant : remnants) {
        RemnantCut cut { remnant, {}, job.headTrim > 0 ? job.headTrim + job.kerf : 0.0 };
        for (std::size_t index : order) {
            if (taken[index])
                continue;
            const double p = job.pieces[index].length;
            const double room = remnant.remaining - cut.used;
            // The fit test and the kerf of the default pass: the last piece may end at the very end.
            const bool fits = job.tailTrim == 0 ? room >= p : room >= p + job.kerf + job.tailTrim;
            if (!fits || !(room > 0))
                continue;
            cut.used += job.tailTrim == 0 && room == p ? p : p + job.kerf;
            cut.pieces.push_back(index);
            taken[index] = true;
        }
        if (!cut.pieces.empty()) {
            // The kerf behind a piece that ends at the very end runs off the remnant.
            cut.used = std::min(cut.used, remnant.remaining);
            plan.cuts.push_back(std::move(cut));
        }
    }
    for (std::size_t index : order) {
        if (!taken[index])
            plan.rest.push_back(index);
    }
    std::sort(plan.rest.begin(), plan.rest.end());
    return plan;
}

AllocationJob piecesWithKerf(const AllocationJob& job)
{
    AllocationJob plain;
    plain.kerf = job.kerf;
    plain.pieces = job.pieces;
    plain.pieceCount = job.pieceCount;
    return plain;
}

RemnantPlan planRemnantRooms(const AllocationJob& job, std::vector<Remnant> rooms)
{
    return planRemnants(piecesWithKerf(job), std::move(rooms));
}

RemnantPlan remnantPlanOf(const AllocationJob& job, std::vector<RemnantCut> cuts)
{
    RemnantPlan plan;
    std::vector<bool> onRemnant(job.pieces.size(), false);
    for (RemnantCut& cut : cuts) {
        cut.used = 0;
        for (std::size_t index : cut.pieces) {
            cut.used += job.pieces[index].length + job.kerf;
            onRemnant[index] = true;
        }
        // The kerf behind a piece that ends at the very end runs off the remnant.
        cut.used = std::min(cut.used, cut.remnant.remaining);
    }
    std::stable_sort(cuts.begin(), cuts.end(),
        [](const RemnantCut& a, const RemnantCut& b) { return a.remnant.remaining > b.remnant.remaining; });
    plan.cuts = std::move(cuts);
    for (std::size_t i = 0; i < job.pieces.size(); ++i) {
        if (!onRemnant[i])
            plan.rest.push_back(i);
    }
    return plan;
}

AllocationJob restJob(const AllocationJob& job, const RemnantPlan& plan)
{
    AllocationJob rest;
    rest.kerf = job.kerf;
    rest.headTrim = job.headTrim;
    rest.tailTrim = job.tailTrim;
    rest.candidates = job.candidates;
    useRemnantPlan(rest, job, plan);
    return rest;
}

void useRemnantPlan(AllocationJob& rest, const AllocationJob& whole, const RemnantPlan& plan)
{
    rest.pieces.clear();
    rest.pieces.reserve(plan.rest.size());
    for (std::size_t index : plan.rest)
        rest.pieces.push_back(whole.pieces[index]);
    rest.pieceCount = static_cast<std::int64_t>(rest.pieces.size());
    resetPlan(rest);
}

} // namespace varnholt
