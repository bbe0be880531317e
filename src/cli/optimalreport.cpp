// varnholt-cli allocate --optimal.
#include "cli/optimalreport.h"

#include "cli/allocateoutput.h"
#include "cli/jsonwriter.h"
#include "core/allocation/optimal/optimalchoice.h"
#include "core/allocation/optimal/optimalplan.h"
#include "core/text/textops.h"
#include "core/text/utf.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <vector>

namespace varnholt::cli {

// Replaces the default allocation of a job by a searched one and reports it as text or JSON.
// takeOptimalOptions strips the switches, and writeOptimalReport then picks one of two reports:
// the best plan for each candidate length, or a single plan mixing the lengths. Both follow the
// same path: run the search, give the job the pieces left after remnants, apply the plan to the
// job, and only then write. The order matters because the bars and the plan text are written from
// the job, not from the search result.
const char* const kOptimalUsage
    = "  --optimal      plan every candidate with the fewest bars (proven against the LP bound)\n"
      "  --mixed        with --optimal: one plan that mixes the candidate lengths for the least steel\n"
      "  --time-limit S with --optimal: seconds for the whole command, the default plans included\n"
      "                 (default 10); the best plan found by then is reported, marked unproven\n";

namespace {

// The default evaluation's lines, as the plain output shows them.
void writeDefaultLines(std::ostream& out, const CandidateEvaluation& evaluation)
{
    for (const CandidateResult& result : evaluation.results)
        out << toUtf8(result.line) << '\n';
    if (evaluation.hint)
        out << toUtf8(kChoiceHint) << '\n';
}

std::u16string provenText(const optimal::CuttingStockResult& r)
{
    return r.provenOptimal ? u"最適" : u"未証明";
}

// Loss and saving come from different bases. With 60000 mm of steel, 57500 mm of pieces and a
// default plan of 72000 mm for this length, the loss is 2500 mm and the saving 12000 mm.
std::u16string candidateLine(const OptimalCandidate& plan, double pieces)
{
    if (!plan.usable)
        return formatString(u"%.0lfmm より長い部材があります。", plan.length);
    const optimal::CuttingStockResult& r = plan.result;
    return formatString(
        u"%.0lfmm の場合%4d本使用    鋼材総合計 %.0lfmm   ロスの合計 %.0lfmm   下限 %.3lf本   %s   "
        u"標準の割り付け %d本 (節約 %.0lfmm)",
        plan.length, r.barCount, r.steelTotal, r.steelTotal - pieces, r.lpBound, provenText(r),
        static_cast<int>(plan.defaultBars), plan.defaultSteel - r.steelTotal);
}

void writeResultFields(JsonWriter& json, const optimal::CuttingStockResult& r)
{
    json.key("barCount");
    json.value(r.barCount);
    json.key("steelTotal");
    json.value(r.steelTotal);
    json.key("loss");
    json.value(r.steelTotal - r.pieceTotal);
    // The LP bound is written only when the LP was finished; lowerBound is there in either case,
    // so a reader of the JSON should rely on that one.
    if (r.lpComplete) {
        json.key("lpBound");
        json.value(r.lpBound);
    }
    json.key("lowerBound");
    json.value(r.lowerBound);
    json.key("lpComplete");
    json.value(r.lpComplete);
    json.key("proven");
    json.value(r.provenOptimal);
    json.key("seconds");
    json.value(r.seconds);
    json.key("timeLimitReached");
    json.value(r.timeLimitReached);
}

void writeCandidatesJson(
    JsonWriter& json, const CandidateEvaluation& evaluation, const std::vector<OptimalCandidate>& plans)
{
    json.key("candidates");
    json.beginArray();
    for (std::size_t k = 0; k < evaluation.results.size(); ++k) {
        const CandidateResult& result = evaluation.results[k];
        json.beginObject();
        writeCandidateFields(json, result);
        json.key("defaultBarCount");
        json.value(result.barCount);
        json.key("defaultSteelTotal");
        json.value(result.steelTotal);
        // Plans and default results are matched by index, so both must keep the same candidate
        // order. The mixed report passes no plans, and its candidates then carry the default
        // figures only.
        if (k < plans.size() && plans[k].usable) {
            json.key("optimal");
            json.beginObject();
            writeResultFields(json, plans[k].result);
            json.key("saving");
            json.value(plans[k].saving());
            json.endObject();
        }
        json.endObject();
    }
    json.endArray();
}

// The head of an optimal report's JSON object: the candidates, the kind of report, the proposal
// (`proposed` only for the per-candidate report, which also names the default's) and the plan.
void writeOptimalHead(JsonWriter& w, const AllocationJob& job, const CandidateEvaluation& evaluation,
    const std::vector<OptimalCandidate>& plans, std::optional<int> proposed)
{
    // Opened here and closed in writeOptimalTail. Between the two calls the reports add their own
    // bound fields to the same object, so neither function works without the other.
    w.beginObject();
    writeCandidatesJson(w, evaluation, plans);
    w.key("optimal");
    w.value(true);
    w.key("mixed");
    // Tests whether the optional holds a value, not the value itself: candidate 0 as the proposal
    // still gives mixed = false.
    w.value(!proposed);
    w.key("proposed");
    w.value(proposed ? *proposed : evaluation.proposed);
    if (proposed) {
        w.key("defaultProposed");
        w.value(evaluation.proposed);
    }
    w.key("selected");
    w.value(job.selected);
    w.key("hint");
    w.value(evaluation.hint);
    writePlanFieldsJson(w, job);
}

// The end of an optimal report's JSON object: the time limit, the steel saved against the default
// plan and the bars.
void writeOptimalTail(JsonWriter& w, const AllocationJob& job, const OptimalChoice& choice, double steelTotal,
    const OptimalRequest& request, const JsonFields& extra)
{
    w.key("timeLimit");
    w.value(request.timeLimit);
    w.key("timeLimitReached");
    w.value(choice.cutShort);
    w.key("defaultSteelTotal");
    w.value(choice.defaultProposedSteel);
    w.key("saving");
    w.value(choice.defaultProposedSteel - steelTotal);
    writeBarsJson(w, job);
    // The caller's additional fields go last, while the object is still open; an empty function
    // adds nothing.
    if (extra)
        extra(w);
    w.endObject();
    w.finish();
}

// Bars of the plan by stock length, longest first: "%.0lfmm × %d本".
std::u16string lengthMix(const AllocationJob& job)
{
    // std::greater puts the longest first. Bars of 9000, 12000 and 12000 give "  12000mm × 2本
    // 9000mm × 1本". The two leading spaces are cut off by reportMixed, and a job without bars
    // gives an empty text.
    std::map<double, int, std::greater<double>> counts;
    for (const StockBar& bar : job.bars)
        ++counts[bar.length];
    std::u16string text;
    for (const auto& [length, n] : counts)
        text += formatString(u"  %.0lfmm × %d本", length, n);
    return text;
}

// The search's request: with the remnants offered, if any.
OptimalChoiceRequest choiceRequest(const OptimalRequest& request, bool mixed)
{
    OptimalChoiceRequest choice;
    choice.mixed = mixed;
    // The search is bound by the deadline; the timeLimit of the request is used in this code only
    // for what is printed.
    choice.deadline = request.deadline;
    choice.remnants = request.remnants;
    return choice;
}

// With remnants offered, the job takes the pieces the chosen plan leaves for new bars.
void useRemnants(AllocationJob& job, const OptimalRequest& request, const std::optional<RemnantPlan>& remnants)
{
    // Needs three things: remnants in the request, a remnant plan from the search, and a place to
    // hand that plan back to the caller. If one is missing, the job keeps its pieces.
    if (!request.remnants || !remnants || !request.remnantPlan)
        return;
    useRemnantPlan(job, *request.remnants->job, *remnants);
    *request.remnantPlan = *remnants;
}

// The line that says the time limit ended the search before every plan was proven.
void writeCutShortLine(std::ostream& out, const OptimalRequest& request)
{
    out << toUtf8(formatString(
        u"時間制限 %.1lf 秒で探索を打ち切りました (最適とは証明されていません)。", request.timeLimit))
        << '\n';
}

// Searches a plan for each candidate length and applies one of them to the job. Returns 0 after
// writing, or 2 when the search gives no plan to apply.
int reportPerCandidate(std::ostream& out, std::ostream& err, AllocationJob& job,
    const CandidateEvaluation& evaluation, const OptimalRequest& request, std::optional<int> candidate,
    bool json, const JsonFields& extra)
{
    OptimalChoice choice = chooseOptimalPlan(job, evaluation, choiceRequest(request, false));
    if (!choice.solved) {
        err << "varnholt-cli allocate: " << choice.error << '\n';
        return 2;
    }
    const std::vector<OptimalCandidate>& plans = choice.candidates;
    const int proposed = choice.proposed;
    int chosen = proposed;
    // The user's choice counts only if that candidate has a usable plan; otherwise the proposal
    // stands, without a message. The JSON shows both: candidate 2 chosen over proposal 0 gives
    // proposed 0 and selected 2.
    if (candidate && *candidate < static_cast<int>(plans.size())
        && plans[static_cast<std::size_t>(*candidate)].usable)
        chosen = *candidate;
    if (chosen < 0)
        return 2; // evaluateCandidates always finds the longest candidate usable after validateRun
    // The pieces are settled before the plan is applied, because the plan covers only what the
    // remnants leave over.
    useRemnants(job, request, plans[static_cast<std::size_t>(chosen)].remnants);
    applyOptimalPlan(job, plans[static_cast<std::size_t>(chosen)].result);
    job.selected = chosen;

    const double pieces = pieceTotal(job);
    if (json) {
        JsonWriter w(out);
        writeOptimalHead(w, job, evaluation, plans, proposed);
        const optimal::CuttingStockResult& r = plans[static_cast<std::size_t>(chosen)].result;
        if (r.lpComplete) {
            w.key("lpBound");
            w.value(r.lpBound);
        }
        w.key("lowerBound");
        w.value(r.lowerBound);
        w.key("proven");
        w.value(r.provenOptimal);
        writeOptimalTail(w, job, choice, r.steelTotal, request, extra);
        return 0;
    }
    writeDefaultLines(out, evaluation);
    out << toUtf8(u"最適な割り付け:") << '\n';
    for (const OptimalCandidate& plan : plans)
        out << toUtf8(candidateLine(plan, pieces)) << '\n';
    if (choice.cutShort)
        writeCutShortLine(out, request);
    // Measured against the plan the default evaluation proposes, not the default plan of the
    // chosen length as in the candidate lines. It can be negative for a length the user picked:
    // 60000 mm proposed against 66000 mm chosen gives -6000 mm.
    const double saving
        = choice.defaultProposedSteel - plans[static_cast<std::size_t>(chosen)].result.steelTotal;
    out << toUtf8(formatString(u"%.0lfmm の最適な割り付け   標準の提案より鋼材 %.0lfmm 節約",
        plans[static_cast<std::size_t>(chosen)].length, saving))
        << '\n';
    // The empty evaluation carries no candidate lines or hint, which writeDefaultLines has already
    // printed above.
    writePlanText(out, job, CandidateEvaluation {});
    return 0;
}

int reportMixed(std::ostream& out, std::ostream& err, AllocationJob& job,
    const CandidateEvaluation& evaluation, const OptimalRequest& request, bool json, const JsonFields& extra)
{
    OptimalChoice choice = chooseOptimalPlan(job, evaluation, choiceRequest(request, true));
    if (!choice.solved) {
        err << "varnholt-cli allocate: " << choice.error << '\n';
        return 2;
    }
    // A reference into choice, which must therefore live to the end of the function. The mixed
    // plan is read only after solved has been checked.
    const optimal::CuttingStockResult& r = *choice.mixed;
    useRemnants(job, request, choice.mixedRemnants);
    applyOptimalPlan(job, r);
    job.selected = -1; // the plan belongs to no single candidate
    const double saving = choice.defaultProposedSteel - r.steelTotal;
    if (json) {
        JsonWriter w(out);
        writeOptimalHead(w, job, evaluation, {}, std::nullopt);
        if (r.lpComplete) {
            w.key("lpBound");
            w.value(r.lpBound);
        }
        w.key("lowerBound");
        w.value(r.lowerBound);
        // The mixed plan has no candidate entry of its own, so lpComplete and seconds, which the
        // other report gives per candidate, are written at the top level.
        w.key("lpComplete");
        w.value(r.lpComplete);
        w.key("proven");
        w.value(r.provenOptimal);
        w.key("seconds");
        w.value(r.seconds);
        writeOptimalTail(w, job, choice, r.steelTotal, request, extra);
        return 0;
    }
    writeDefaultLines(out, evaluation);
    out << toUtf8(
        formatString(u"混合の場合%4d本使用    鋼材総合計 %.0lfmm   ロスの合計 %.0lfmm   下限 %.0lfmm   %s   "
                     u"標準の提案より鋼材 %.0lfmm 節約",
            r.barCount, r.steelTotal, r.steelTotal - r.pieceTotal, r.lowerBound, provenText(r), saving))
        << '\n';
    const std::u16string mix = lengthMix(job);
    // Drops the two spaces that lengthMix puts before its first entry; the empty check matters
    // because substr(2) throws on a text shorter than that.
    if (!mix.empty())
        out << toUtf8(mix.substr(2)) << '\n';
    if (r.timeLimitReached)
        writeCutShortLine(out, request);
    writePlanText(out, job, CandidateEvaluation {});
    return 0;
}

} // namespace

// Removes each --optimal and --mixed from args, so the caller's own parsing does not meet them.
// The time limit, the deadline and the remnants are not filled in here.
OptimalRequest takeOptimalOptions(Arguments& args)
{
    OptimalRequest request;
    std::erase_if(args, [&](const std::string& arg) {
        if (arg == "--optimal")
            return request.optimal = true;
        // --mixed implies --optimal. The assignment yields true, which also tells erase_if to drop
        // the argument.
        if (arg == "--mixed")
            return request.mixed = request.optimal = true;
        return false;
    });
    return request;
}

int writeOptimalReport(std::ostream& out, std::ostream& err, AllocationJob& job,
    const CandidateEvaluation& evaluation, const OptimalRequest& request, std::optional<int> candidate,
    bool json, const JsonFields& extra)
{
    // A mixed plan belongs to no single length, so a candidate chosen by the user is not passed
    // on.
    if (request.mixed)
        return reportMixed(out, err, job, evaluation, request, json, extra);
    return reportPerCandidate(out, err, job, evaluation, request, candidate, json, extra);
}

} // namespace varnholt::cli
