// What the result view offers with 最適化 ticked: each candidate's default and optimal figures as a
// row, the mixed plan as a row of its own, the proposed row and the steel it saves against the
// default proposal.
#pragma once

#include "core/allocation/allocationjob.h"
#include "core/allocation/optimal/optimalchoice.h"
#include "core/allocation/optimalflags.h"
#include "core/allocation/planner.h"

#include <optional>
#include <string>
#include <vector>

namespace varnholt {

struct OptimalProposal {
    bool solved = false; ///< false when a search failed; `error` says why
    std::string error;
    OptimalChoice perCandidate; ///< the optimal plan of every usable candidate
    std::optional<optimal::CuttingStockResult> mixed; ///< with 定尺の混在を許す
    std::optional<RemnantPlan> mixedRemnants; ///< the remnants the mix cuts, when offered
    std::vector<std::u16string> rows; ///< one per candidate of the evaluation, in its order
    std::u16string mixedRow; ///< the "混在" row (empty without a mixed plan)
    int proposed = -1; ///< row of the least steel: a candidate, or rows.size() for the mix
    double defaultSteel = 0; ///< steel of the default proposal
    bool cutShort = false; ///< a search ended by the time limit or a cancel

    /// The plan of a row (a candidate or the mix); nullptr for a row without a plan.
    const optimal::CuttingStockResult* plan(int row) const;
    /// The remnants a row's plan cuts; nullptr without remnants offered or a plan.
    const RemnantPlan* remnants(int row) const;
    /// The steel the proposed plan saves against the default proposal.
    double saving() const;
};

/// The row of a candidate: its default result line, then the optimal bar count, steel and loss,
/// and "最適" when proven or "下限 N 本" when the search was cut short.
std::u16string optimalCandidateRow(const CandidateResult& base, const OptimalCandidate& candidate);
/// The row of the mixed plan: "混在", the mix of lengths, bars, steel, loss and its bound.
std::u16string mixedPlanRow(const optimal::CuttingStockResult& mixed);
/// The hint naming the steel the proposal saves against the default proposal.
std::u16string savingHint(double saving);

/// Builds the rows from the searches' results (the mix absent without 定尺の混在を許す).
OptimalProposal makeOptimalProposal(const CandidateEvaluation& evaluation, OptimalChoice perCandidate,
    std::optional<optimal::CuttingStockResult> mixed, std::optional<RemnantPlan> mixedRemnants = std::nullopt);

/// Runs the searches `flags` ask for on the expanded job: every candidate, then the mix when
/// ticked (each half of the time when both run). The job is not changed.
OptimalProposal proposeOptimalPlans(const AllocationJob& job, const CandidateEvaluation& evaluation,
    const OptimalFlags& flags, const OptimalChoiceRequest& request);

/// Makes row `row` of `proposal` the job's plan, as selectCandidate does for a default plan: the
/// plan is applied and `selected` names its candidate (for the mix, its longest length).
bool applyProposalRow(AllocationJob& job, const OptimalProposal& proposal, int row);

/// The same with remnants offered: `remnants` becomes the remnants the row cuts and `rest` the job
/// of the pieces they leave of `whole` before the plan is applied.
bool applyProposalRow(AllocationJob& rest, const OptimalProposal& proposal, int row, const AllocationJob& whole,
    RemnantPlan& remnants);

} // namespace varnholt
