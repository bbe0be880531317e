// The results of `varnholt-cli allocate`.
#include "cli/allocateoutput.h"

#include "cli/jsonwriter.h"
#include "core/text/textops.h"
#include "core/text/utf.h"

#include <algorithm>
#include <charconv>

namespace varnholt::cli {

namespace {

// The plan's lines are built straight in UTF-8: a long plan has a million pieces, and formatting
// each through the UTF-16 formatter costs seconds. The numbers come out as the C locale prints
// them (std::to_chars), the same text the formatter gives.
void appendInteger(std::string& out, long long value, std::size_t width = 0)
{
    // A 64-bit integer takes at most 20 characters with its sign, so the conversion always fits
    // and ec needs no check.
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    const auto size = static_cast<std::size_t>(end - buffer);
    // Pads on the left and never cuts: with width 3, 7 becomes "  7" and 1000 stays four
    // characters long.
    if (size < width)
        out.append(width - size, ' ');
    out.append(buffer, size);
}

void appendFixed(std::string& out, double value, int precision)
{
    // Fixed notation of a very large double can need over 300 digits. to_chars then reports an
    // error, and the formatter below takes over.
    char buffer[64];
    const auto [end, ec]
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    // The fallback knows two formats, no decimals for precision 0 and one decimal otherwise. A
    // caller wanting another precision must extend it too.
    if (ec == std::errc())
        out.append(buffer, end);
    else
        out += toUtf8(formatString(precision == 0 ? u"%.0lf" : u"%.1lf", value));
}

bool hasSurrogate(std::u16string_view text)
{
    // True for well-formed pairs as well as lone halves. The answer only chooses the slower
    // conversion route, so a pair costs time but does not change the text.
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; });
}

} // namespace

// Multiplying rounds once, while repeated adding can gather an error: ten lengths of 0.1 add up to
// 0.9999999999999999 but multiply to 1. The sum is kept alongside for bars of mixed lengths, so
// one pass serves both cases.
double planSteelTotal(const AllocationJob& job)
{
    // front() below needs at least one bar.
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
    // Entry k holds the indexes into job.pieces of the pieces on bar number k + 1.
    const auto slots = piecesByBar(job);
    std::string line;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const StockBar* bar = findBar(job, static_cast<std::int64_t>(k) + 1);
        // A number without a bar prints nothing, so the numbers shown can have gaps.
        if (!bar)
            continue;
        // One buffer is refilled for every bar and written out whole, which spares an allocation
        // per bar in long plans.
        line.clear();
        appendInteger(line, bar->number, 3);
        line += " 本目 ";
        // Lengths are in millimetres and only this figure is shown in metres: 12000 gives "12.0m".
        appendFixed(line, bar->length / 1000, 1);
        line += 'm';
        for (std::size_t index : slots[k]) {
            const Piece& piece = job.pieces[index];
            line += "  ";
            // A lone surrogate is converted with what follows it, as in the whole line.
            line += hasSurrogate(piece.mark) ? toUtf8(formatString(u"%s(", piece.mark))
                                             : toUtf8(piece.mark) + '(';
            appendInteger(line, piece.sequence);
            line += ") ";
            appendFixed(line, piece.length, 1);
        }
        line += "  残り ";
        appendFixed(line, bar->room(), 0);
        line += '\n';
        out << line;
    }
}

// Writes members only, without braces. The caller must have an object open and must close it.
void writeCandidateFields(JsonWriter& json, const CandidateResult& result)
{
    json.key("length");
    json.value(result.length);
    json.key("usable");
    json.value(result.usable);
    json.key("line");
    json.value(std::u16string_view(result.line));
}

// The loss is whatever the steel holds beyond the bare piece lengths: 24000 of steel with 22500 of
// pieces gives 1500. Like the candidate fields, these go into an object the caller has opened.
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
    std::string line;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        // Bars count from 1 and slots from 0, hence the + 1. The same numbers are left out here as
        // in the text output.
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
    // The proposal comes from the evaluation and the selection from the job, so the two can
    // differ.
    json.value(evaluation.proposed);
    json.key("selected");
    json.value(job.selected);
    json.key("hint");
    json.value(evaluation.hint);
    writePlanFieldsJson(json, job);
    writeBarsJson(json, job);
    // An empty function tests false, so the default argument adds nothing. The callback runs while
    // the outer object is still open: it must write key and value pairs and close whatever it
    // opens.
    if (extra)
        extra(json);
    json.endObject();
    json.finish();
}

} // namespace varnholt::cli
