// The results of `varnholt-cli allocate`.
#include "cli/allocateoutput.h"

#include "cli/jsonwriter.h"
#include "core/text/textops.h"
#include "core/text/utf.h"

namespace varnholt::cli {

double planSteelTotal(const AllocationJob& job)
{
    if (job.bars.empty())
        return 0;
    const double length = job.bars.front().length;
    double sum = 0;
    bool alike = true;
    for (const StockBar& bar : job.bars) {
        sum += bar.length;
        alike = alike && bar.length == length;
    }
    return alike ? static_cast<double>(job.bars.size()) * length : sum;
}

void writePlanText(std::ostream& out, const AllocationJob& job, const CandidateEvaluation& evaluation)
{
    for (const CandidateResult& result : evaluation.results)
        out << toUtf8(result.line) << '\n';
    if (evaluation.hint)
        out << toUtf8(kChoiceHint) << '\n';
    const auto slots = piecesByBar(job);
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const StockBar* bar = findBar(job, static_cast<std::int64_t>(k) + 1);
        if (!bar)
            continue;
        std::u16string line = formatString(u"%3d 本目 %.1lfm", bar->number, bar->length / 1000);
        for (std::size_t index : slots[k]) {
            const Piece& piece = job.pieces[index];
            line += formatString(u"  %s(%d) %.1lf", piece.mark, piece.sequence, piece.length);
        }
        line += formatString(u"  残り %.0lf", bar->room());
        out << toUtf8(line) << '\n';
    }
}

void writeCandidateFields(JsonWriter& json, const CandidateResult& result)
{
    json.key("length");
    json.value(result.length);
    json.key("usable");
    json.value(result.usable);
    json.key("line");
    json.value(std::u16string_view(result.line));
}

void writePlanFieldsJson(JsonWriter& json, const AllocationJob& job)
{
    const double steel = planSteelTotal(job);
    const double pieces = pieceTotal(job);
    json.key("barCount");
    json.value(job.barCount);
    json.key("steelTotal");
    json.value(steel);
    json.key("pieceTotal");
    json.value(pieces);
    json.key("loss");
    json.value(steel - pieces);
}

void writeBarsJson(JsonWriter& json, const AllocationJob& job)
{
    json.key("bars");
    json.beginArray();
    const auto slots = piecesByBar(job);
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const StockBar* bar = findBar(job, static_cast<std::int64_t>(k) + 1);
        if (!bar)
            continue;
        json.beginObject();
        json.key("number");
        json.value(bar->number);
        json.key("length");
        json.value(bar->length);
        json.key("used");
        json.value(bar->used);
        json.key("room");
        json.value(bar->room());
        json.key("pieces");
        json.beginArray();
        for (std::size_t index : slots[k]) {
            const Piece& piece = job.pieces[index];
            json.beginObject();
            json.key("mark");
            json.value(std::u16string_view(piece.mark));
            json.key("length");
            json.value(piece.length);
            json.key("sequence");
            json.value(piece.sequence);
            json.key("position");
            json.value(piece.position);
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
}

void writePlanJson(std::ostream& out, const AllocationJob& job, const CandidateEvaluation& evaluation,
    const JsonFields& extra)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("candidates");
    json.beginArray();
    for (const CandidateResult& result : evaluation.results) {
        json.beginObject();
        writeCandidateFields(json, result);
        json.endObject();
    }
    json.endArray();
    json.key("proposed");
    json.value(evaluation.proposed);
    json.key("selected");
    json.value(job.selected);
    json.key("hint");
    json.value(evaluation.hint);
    writePlanFieldsJson(json, job);
    writeBarsJson(json, job);
    if (extra)
        extra(json);
    json.endObject();
    json.finish();
}

} // namespace varnholt::cli
