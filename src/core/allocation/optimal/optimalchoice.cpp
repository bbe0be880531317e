// Choosing among the optimal plans of the candidates.
#include "core/allocation/optimal/optimalchoice.h"

#include "core/allocation/optimal/optimalplan.h"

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

void choosePerCandidate(const AllocationJob& job, const CandidateEvaluation& evaluation,
    const OptimalChoiceRequest& request, OptimalChoice& choice)
{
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
            candidate.result
                = solveOptimalPlan(job, { base.length }, searchOptions(request, left--, { base.steelTotal }));
            choice.cutShort = choice.cutShort || candidate.result.timeLimitReached;
            if (!candidate.result.solved) {
                choice.solved = false;
                choice.error = candidate.result.error;
                return;
            }
            // The least steel; on equal steel the longer candidate, as in the default evaluation.
            if (choice.proposed < 0
                || candidate.result.steelTotal
                    < choice.candidates[static_cast<std::size_t>(choice.proposed)].result.steelTotal)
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
    optimal::CuttingStockResult r = solveOptimalPlan(job, lengths, searchOptions(request, 1, defaultSteel));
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
