// Choosing among the optimal plans of the candidates.
#include "core/allocation/optimal/optimalchoice.h"

#include "core/allocation/optimal/optimalplan.h"
#include "core/allocation/remnantfill.h"

#include <algorithm>

namespace varnholt {

namespace {

// Search options for one of `left` searches still to run before the deadline: an even share of
// the time that remains.
optimal::OptimalOptions searchOptions(
    const OptimalChoiceRequest& request, int left, std::vector<double> defaultSteel)
{
    optimal::OptimalOptions options;
    const double remaining
        = std::chrono::duration<double>(request.deadline - std::chrono::steady_clock::now()).count();
    options.timeLimitSeconds = std::max(0.0, remaining) / std::max(1, left);
    options.deadline = request.deadline;
    options.cancel = request.cancel;
    options.defaultSteel = std::move(defaultSteel);
    return options;
}

// Steel of the default plan the set-up would propose.
double defaultProposedSteel(const CandidateEvaluation& evaluation)
{
    const int k = evaluation.proposed >= 0 ? evaluation.proposed : 0;
    if (k < static_cast<int>(evaluation.results.size())
        && evaluation.results[static_cast<std::size_t>(k)].usable)
        return evaluation.results[static_cast<std::size_t>(k)].steelTotal;
    return 0;
}

std::vector<double> candidateLengths(const AllocationJob& job)
{
    std::vector<double> lengths;
    for (int k = 0; k < candidateCount(job); ++k)
        lengths.push_back(job.candidates[static_cast<std::size_t>(k)]);
    return lengths;
}

// With remnants offered: the remnants filled as full as the pieces allow, which every search
// starts from.
std::optional<RemnantPlan> filledRemnants(const OptimalChoiceRequest& request)
{
    if (!request.remnants)
        return std::nullopt;
    const RemnantOffer& offer = *request.remnants;
    return optimalRemnantPlan(*offer.job, offer.rooms, offer.byDefault);
}

// One search: on the job's pieces, or with the remnants offered on the whole job.
optimal::CuttingStockResult solve(const AllocationJob& job, const OptimalChoiceRequest& request,
    const std::optional<RemnantPlan>& filled, const std::vector<double>& lengths,
    const optimal::OptimalOptions& options, std::optional<RemnantPlan>& remnants)
{
    if (!request.remnants)
        return solveOptimalPlan(job, lengths, options);
    RemnantOptimalPlan plan = solveWithRemnants(*request.remnants, *filled, lengths, options);
    remnants = std::move(plan.remnants);
    return std::move(plan.newBars);
}

// Is `a` the better plan: less new steel, or as much and less remnant steel?
bool better(const OptimalCandidate& a, const OptimalCandidate& b)
{
    if (!a.remnants || !b.remnants)
        return a.result.steelTotal < b.result.steelTotal;
    constexpr double tolerance = 1e-6;
    return a.result.steelTotal < b.result.steelTotal - tolerance
        || (a.result.steelTotal <= b.result.steelTotal + tolerance
            && a.remnants->remnantSteel() < b.remnants->remnantSteel() - tolerance);
}

void choosePerCandidate(const AllocationJob& job, const CandidateEvaluation& evaluation,
    const OptimalChoiceRequest& request, OptimalChoice& choice)
{
    const std::optional<RemnantPlan> filled = filledRemnants(request);
    int left = static_cast<int>(std::count_if(evaluation.results.begin(), evaluation.results.end(),
        [](const CandidateResult& r) { return r.usable; }));
    for (std::size_t k = 0; k < evaluation.results.size(); ++k) {
        const CandidateResult& base = evaluation.results[k];
        OptimalCandidate candidate;
        candidate.length = base.length;
        candidate.usable = base.usable;
        candidate.defaultBars = base.barCount;
        candidate.defaultSteel = base.steelTotal;
        if (candidate.usable) {
            if (request.progress)
                request.progress(static_cast<int>(k), choice.candidates);
            candidate.result = solve(job, request, filled, { base.length },
                searchOptions(request, left--, { base.steelTotal }), candidate.remnants);
            choice.cutShort = choice.cutShort || candidate.result.timeLimitReached;
            if (!candidate.result.solved) {
                choice.solved = false;
                choice.error = candidate.result.error;
                return;
            }
            // The least steel; on equal steel the longer candidate, as in the default evaluation.
            if (choice.proposed < 0
                || better(candidate, choice.candidates[static_cast<std::size_t>(choice.proposed)]))
                choice.proposed = static_cast<int>(k);
        }
        choice.candidates.push_back(std::move(candidate));
    }
}

void chooseMixed(const AllocationJob& job, const CandidateEvaluation& evaluation,
    const OptimalChoiceRequest& request, OptimalChoice& choice)
{
    const std::vector<double> lengths = candidateLengths(job);
    std::vector<double> defaultSteel;
    for (const CandidateResult& base : evaluation.results)
        defaultSteel.push_back(base.usable ? base.steelTotal : 0.0);
    if (request.progress)
        request.progress(-1, choice.candidates);
    std::optional<RemnantPlan> remnants;
    optimal::CuttingStockResult r = solve(
        job, request, filledRemnants(request), lengths, searchOptions(request, 1, defaultSteel), remnants);
    if (!r.solved) {
        choice.solved = false;
        choice.error = r.error;
        return;
    }
    if (lengths.size() == 1) {
        // With one candidate the optimiser counts bars; a mix speaks of steel.
        r.lpBound *= lengths.front();
        r.lowerBound *= lengths.front();
    }
    choice.cutShort = r.timeLimitReached;
    choice.mixed = std::move(r);
    choice.mixedRemnants = std::move(remnants);
}

} // namespace

const optimal::CuttingStockResult* OptimalChoice::proposedPlan() const
{
    if (mixed)
        return &*mixed;
    if (proposed >= 0 && proposed < static_cast<int>(candidates.size()))
        return &candidates[static_cast<std::size_t>(proposed)].result;
    return nullptr;
}

OptimalChoice chooseOptimalPlan(
    const AllocationJob& job, const CandidateEvaluation& evaluation, const OptimalChoiceRequest& request)
{
    OptimalChoice choice;
    choice.defaultProposedSteel = defaultProposedSteel(evaluation);
    if (request.mixed)
        chooseMixed(job, evaluation, request, choice);
    else
        choosePerCandidate(job, evaluation, request, choice);
    return choice;
}

} // namespace varnholt
