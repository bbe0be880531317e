// The rows of the optimal plans in the result view.
#include "core/allocation/optimalproposal.h"

#include "core/allocation/optimal/optimalplan.h"
#include "core/text/textops.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace varnholt {

namespace {

// Runs the searches for optimal plans, words their results as rows, picks the row to propose and
// puts a chosen row's plan into the job. proposeOptimalPlans() searches the candidates first and
// the mix second, then makeOptimalProposal() gathers both into one OptimalProposal. Row numbers
// tie it together: candidates count from 0 and the mix sits at rows.size(), so the rows must be
// complete before the mix can be looked up. The pointers from plan() and remnants() lead into the
// proposal and are valid only while it lives unchanged.
std::u16string boundText(const optimal::CuttingStockResult& r, bool steel)
{
    if (r.provenOptimal)
        return u"最適";
    // The small slack absorbs rounding noise before rounding up: 12.0000000001 shows as 12, while
    // 12.3 shows as 13.
    const double bound = std::ceil(r.lowerBound - 1e-9);
    return steel ? formatString(u"下限 %.0lfmm", bound) : formatString(u"下限 %.0lf 本", bound);
}

} // namespace

// Row -1, an unusable candidate and a row beyond the candidates that is not the mix all give null,
// so callers can pass a row number unchecked.
const optimal::CuttingStockResult* OptimalProposal::plan(int row) const
{
    if (row >= 0 && row < static_cast<int>(perCandidate.candidates.size())) {
        const OptimalCandidate& c = perCandidate.candidates[static_cast<std::size_t>(row)];
        return c.usable ? &c.result : nullptr;
    }
    if (row == static_cast<int>(rows.size()) && mixed)
        return &*mixed;
    return nullptr;
}

const RemnantPlan* OptimalProposal::remnants(int row) const
{
    if (row >= 0 && row < static_cast<int>(perCandidate.candidates.size())) {
        const OptimalCandidate& c = perCandidate.candidates[static_cast<std::size_t>(row)];
        // A usable candidate can have a plan and still no remnants, so null here does not mean
        // that the row lacks a plan.
        return c.usable && c.remnants ? &*c.remnants : nullptr;
    }
    if (row == static_cast<int>(rows.size()) && mixed && mixedRemnants)
        return &*mixedRemnants;
    return nullptr;
}

double OptimalProposal::saving() const
{
    const optimal::CuttingStockResult* p = plan(proposed);
    // Without a proposed row, plan() gives null and the saving is 0.
    return p ? defaultSteel - p->steelTotal : 0;
}

std::u16string optimalCandidateRow(const CandidateResult& base, const OptimalCandidate& candidate)
{
    if (!candidate.usable)
        return base.line;
    const optimal::CuttingStockResult& r = candidate.result;
    return base.line
        + formatString(u"   → 最適化%4d本  鋼材 %.0lfmm  ロス %.0lfmm  ", r.barCount, r.steelTotal,
            r.steelTotal - r.pieceTotal)
        + boundText(r, false);
}

std::u16string mixedPlanRow(const optimal::CuttingStockResult& mixed)
{
    // Sorted longest first, with bars grouped by exactly equal length: bars of 6000, 12000 and
    // 6000 read as 12.0m×1 + 6.0m×2.
    std::map<double, int, std::greater<>> bars;
    for (const optimal::CutBar& bar : mixed.bars)
        ++bars[bar.stockLength];
    std::u16string mix;
    for (const auto& [length, count] : bars)
        mix += (mix.empty() ? u"" : u" + ") + formatString(u"%.1lfm×%d", length / 1000.0, count);
    return formatString(u"混在 %s の場合%4d本使用    鋼材総合計 %.0lfmm   ロスの合計 %.0lfmm   ", mix,
               mixed.barCount, mixed.steelTotal, mixed.steelTotal - mixed.pieceTotal)
        + boundText(mixed, true);
}

std::u16string savingHint(double saving)
{
    // The figure is shown in whole millimetres, so a saving such as 0.4 would read as 0 and gets
    // the wording for equal steel instead.
    if (saving > 0.5)
        return formatString(u"標準の提案より鋼材 %.0lfmm 節約", saving);
    return u"標準の提案と同じ鋼材量";
}

OptimalProposal makeOptimalProposal(const CandidateEvaluation& evaluation, OptimalChoice perCandidate,
    std::optional<optimal::CuttingStockResult> mixed, std::optional<RemnantPlan> mixedRemnants)
{
    OptimalProposal p;
    // A mix that was not asked for does not count as a failure; one that was searched and failed
    // does, even when the candidates succeeded.
    p.solved = perCandidate.solved && (!mixed || mixed->solved);
    p.error = !perCandidate.solved ? perCandidate.error : mixed && !mixed->solved ? mixed->error : "";
    p.defaultSteel = perCandidate.defaultProposedSteel;
    p.cutShort = perCandidate.cutShort || (mixed && mixed->timeLimitReached);
    // There may be fewer optimal candidates than evaluated ones; the remaining rows keep their
    // default line, so row numbers still match the evaluation.
    for (std::size_t k = 0; k < evaluation.results.size(); ++k)
        p.rows.push_back(k < perCandidate.candidates.size()
                ? optimalCandidateRow(evaluation.results[k], perCandidate.candidates[k])
                : evaluation.results[k].line);
    p.proposed = perCandidate.proposed;
    // Moved only after its fields and candidates have been read above, and before plan() below,
    // which looks in the proposal's own copy.
    p.perCandidate = std::move(perCandidate);
    if (mixed && mixed->solved) {
        p.mixedRow = mixedPlanRow(*mixed);
        // The mix is not stored in the proposal yet, so this can only find a candidate's plan.
        // Null means that no candidate is proposed, and the mix then wins without a comparison.
        const optimal::CuttingStockResult* best = p.plan(p.proposed);
        // The mix is proposed only where it saves steel: on equal steel one length is simpler.
        if (!best || mixed->steelTotal < best->steelTotal - 1e-6)
            p.proposed = static_cast<int>(p.rows.size());
    } else {
        // A failed mix goes together with its remnants, so plan() and remnants() find nothing at
        // the mix row.
        mixed.reset();
        mixedRemnants.reset();
    }
    p.mixed = std::move(mixed);
    p.mixedRemnants = std::move(mixedRemnants);
    return p;
}

OptimalProposal proposeOptimalPlans(const AllocationJob& job, const CandidateEvaluation& evaluation,
    const OptimalFlags& flags, const OptimalChoiceRequest& request)
{
    OptimalChoiceRequest single = request;
    single.mixed = false;
    const auto now = std::chrono::steady_clock::now();
    // Only a finite deadline still ahead is halved; half of max() would turn no limit into a
    // limit. The mix keeps the full deadline and so inherits unused time: with 20 s in all,
    // candidates done after 4 s leave it 16 s.
    if (flags.mixed && request.deadline > now
        && request.deadline != std::chrono::steady_clock::time_point::max())
        single.deadline = now + (request.deadline - now) / 2;
    OptimalChoice perCandidate = chooseOptimalPlan(job, evaluation, single);
    std::optional<optimal::CuttingStockResult> mixed;
    std::optional<RemnantPlan> mixedRemnants;
    // If the candidates failed, the proposal is unsolved whatever the mix gives, so that search is
    // spared.
    if (flags.mixed && perCandidate.solved) {
        OptimalChoiceRequest mix = request;
        mix.mixed = true;
        OptimalChoice choice = chooseOptimalPlan(job, evaluation, mix);
        if (choice.mixed)
            mixed = std::move(*choice.mixed);
        mixedRemnants = std::move(choice.mixedRemnants);
    }
    return makeOptimalProposal(evaluation, std::move(perCandidate), std::move(mixed), std::move(mixedRemnants));
}

// Without a plan in the row it returns false before touching the job.
bool applyProposalRow(AllocationJob& job, const OptimalProposal& proposal, int row)
{
    const optimal::CuttingStockResult* plan = proposal.plan(row);
    if (!plan)
        return false;
    applyOptimalPlan(job, *plan);
    double length = 0;
    for (const optimal::CutBar& bar : plan->bars)
        length = std::max(length, bar.stockLength);
    // The longest bar length is compared exactly with the candidates and the first match wins, so
    // a length listed twice selects its first slot. With no match, selected stays -1.
    job.selected = -1;
    for (int k = 0; k < candidateCount(job); ++k) {
        if (job.candidates[static_cast<std::size_t>(k)] == length) {
            job.selected = k;
            break;
        }
    }
    return true;
}

bool applyProposalRow(AllocationJob& rest, const OptimalProposal& proposal, int row, const AllocationJob& whole,
    RemnantPlan& remnants)
{
    if (!proposal.plan(row))
        return false;
    if (const RemnantPlan* cut = proposal.remnants(row)) {
        // The job of the remaining pieces is rebuilt only if this row leaves other pieces than the
        // current remnants do. The comparison needs the old remnants, so they are replaced
        // afterwards.
        if (cut->rest != remnants.rest)
            useRemnantPlan(rest, whole, *cut);
        remnants = *cut;
    }
    return applyProposalRow(rest, proposal, row);
}

} // namespace varnholt
