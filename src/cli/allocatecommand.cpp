// varnholt-cli allocate: plans the cutting of a member list from stock lengths, as the allocation
// window does - run checks (questions answered yes), expansion, evaluation of every candidate and
// the plan of the proposed one or of the one asked for.
#include "cli/allocateinput.h"
#include "cli/allocateoptions.h"
#include "cli/allocateoutput.h"
#include "cli/allocateremnants.h"
#include "cli/commands.h"
#include "cli/optimalreport.h"
#include "cli/pdfoutput.h"
#include "core/allocation/remnantoptimal.h"
#include "core/allocation/runcheck.h"
#include "core/text/utf.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <sstream>

namespace varnholt::cli {

namespace {

std::string messageLine(const AllocationMessage& message)
{
    std::u16string text = message.text;
    for (std::size_t at = text.find(u"\r\n"); at != std::u16string::npos; at = text.find(u"\r\n", at))
        text.replace(at, 2, u"\n");
    return toUtf8(message.caption) + ": " + toUtf8(text) + "\n";
}

} // namespace

int runAllocate(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    const auto start = std::chrono::steady_clock::now();
    Arguments args = arguments;
    OptimalRequest optimal = takeOptimalOptions(args);
    const std::optional<std::string> pdf = takePdfOption(args);
    AllocateOptions options;
    if (!parseAllocateOptions(args, options, err))
        return 1;
    optimal.timeLimit = options.timeLimit;
    optimal.deadline = start
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(std::min(options.timeLimit, 1e7)));
    if (options.help) {
        out << kAllocateUsage << kOptimalUsage << kPdfUsage;
        return 0;
    }
    try {
        std::string error;
        std::optional<AllocateInput> input = readAllocateInput(std::filesystem::path(options.file), error);
        if (!input) {
            err << "varnholt-cli allocate: cannot read " << options.file << ": " << error << '\n';
            return 1;
        }
        // The kind of the remnants: the job's own, not 自由設定 that --stock switches to.
        const std::u16string remnantKind = options.kind ? fromUtf8(*options.kind)
            : input->namesKind                          ? std::u16string(input->choice.kindName())
                                                        : std::u16string();
        if (options.stock) {
            input->choice.selectKind(kFreeSettingKind);
            input->choice.freeText = fromUtf8(*options.stock);
        }
        if (options.inventory && (remnantKind.empty() || remnantKind == kFreeSettingName)) {
            err << "varnholt-cli allocate: the job names no 形鋼; give the kind of the remnants with "
                   "--kind\n";
            return 1;
        }

        AllocationJob job;
        // The run's confirmations are answered OK; a Yes/No question doubts the input itself, and
        // as no one is there to answer it, the run is refused with its text.
        const RunCheck check = validateRun(job, input->rows, fromUtf8(options.kerf), fromUtf8(options.head),
            fromUtf8(options.tail), input->choice, [&err](const AllocationMessage& question) {
                if (question.buttons != MessageButtons::YesNo)
                    return true;
                err << messageLine(question);
                return false;
            });
        for (const AllocationMessage& message : check.messages)
            err << messageLine(message);
        if (!check.go)
            return 2;

        expandPieces(job, input->rows);
        // With a stock file the remnants are filled first by the default rule and the candidates
        // plan the pieces left over; with --optimal each plan cuts the remnants of its own.
        std::optional<RemnantSupply> supply;
        RemnantPlan remnants;
        AllocationJob rest;
        RemnantOffer offer;
        if (options.inventory) {
            int code = 0;
            supply = readRemnantSupply(options, remnantKind, job, err, code);
            if (!supply)
                return code;
            remnants = planSupply(job, *supply);
            rest = restJob(job, remnants);
            offer = { &job, supplyRooms(job, *supply), remnants };
            optimal.remnants = &offer;
            optimal.remnantPlan = &remnants;
        }
        AllocationJob& planned = supply ? rest : job;
        // When the remnants take every piece there is nothing to buy: no candidate, no bar.
        const bool nothingToBuy = supply && planned.pieces.empty();
        CandidateEvaluation evaluation;
        if (!nothingToBuy) {
            evaluation = evaluateCandidates(planned);
            int chosen = evaluation.proposed;
            if (options.candidate) {
                const auto k = static_cast<std::size_t>(*options.candidate);
                if (k < evaluation.results.size() && evaluation.results[k].usable)
                    chosen = *options.candidate;
                else
                    err << "varnholt-cli allocate: candidate " << *options.candidate
                        << " cannot be chosen; planning the proposed one\n";
            }
            selectCandidate(planned, chosen);
        }
        JsonFields extra;
        if (supply)
            extra = [&](JsonWriter& json) { writeRemnantJson(json, job, *supply, remnants, planned); };

        // The report is held back until the remnants cut are registered: a refusal writes nothing.
        std::ostringstream report;
        if (optimal.optimal && !nothingToBuy) {
            const int code = writeOptimalReport(
                report, err, planned, evaluation, optimal, options.candidate, options.json, extra);
            if (code != 0)
                return code;
        } else if (options.json) {
            writePlanJson(report, planned, evaluation, extra);
        } else {
            writePlanText(report, planned, evaluation);
        }
        if (supply && !options.json)
            writeRemnantText(report, job, *supply, remnants);
        // The instructions print the plan reported, the remnant cuts first.
        if (pdf
            && writePlanPdf(planned, *pdf, err,
                   supply ? remnantPlanBars(job, *supply, remnants) : std::vector<PlanBar>())
                != 0)
            return 1;
        if (supply && options.registerCuts) {
            if (const int code = registerRemnantCuts(options, supply->stamp, job, remnants, err))
                return code;
        }
        out << report.str();
        return 0;
    } catch (const std::bad_alloc&) {
        err << "varnholt-cli allocate: out of memory\n";
        return 1;
    }
}

} // namespace varnholt::cli
