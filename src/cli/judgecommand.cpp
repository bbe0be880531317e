// varnholt-cli judge: judges every flaw data number of an inspection report as the 判定 button of
// the flaw record page does, prints the verdicts and the explanation of each, and can write the
// judged report to a new file.
//
//   varnholt-cli judge FILE.ut [--out FILE.ut] [--json]
//
// Exit codes: 0 every data number judged, 2 a data number was refused, 1 a usage or file error.
#include "cli/commands.h"
#include "core/report/inspectionreport.h"
#include "core/report/reportio.h"
#include "core/report/results/judgement.h"
#include "core/report/results/resultslistops.h"
#include "core/report/results/resultsrowindex.h"
#include "core/text/textops.h"
#include "core/text/utf.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varnholt::cli {

namespace {

// Judges the data numbers found in a report's flaw records one after another and prints what each
// left behind, as text or JSON. runJudge opens the report and hands the same results data to
// judgeOne for every number, so each judgement works on the data as the earlier ones left it, and
// saveReport writes the final state. The row index and the frame lists are built once, before the
// first judgement. Results are printed before saving, so they appear even when the file cannot be
// written.
constexpr std::string_view kUsage = "usage: varnholt-cli judge FILE.ut [--out FILE.ut] [--json]\n"
                                    "  --out FILE.ut  write the judged report to this file\n"
                                    "  --json         print the results as one JSON object\n";

// An empty input means that no file was named. Without an output the judged report is not saved.
struct Options {
    std::string input;
    std::optional<std::string> output;
    bool json = false;
};

/// What the judgement of one data number left behind.
struct DataNoResult {
    int dataNo = 0;
    std::vector<std::u16string> verdicts; ///< column 19 of each range's first row, in order
    std::vector<std::pair<std::u16string, std::u16string>> results; ///< No.8 data number and verdict
    std::u16string report;
    // When set, verdicts and report stay empty, but results is still filled from the pages.
    std::optional<std::u16string> refusal;
};

// Works on the UTF-8 bytes: quotes, backslashes and control characters are escaped, and multi-byte
// characters pass through unchanged.
std::string jsonString(std::u16string_view text)
{
    std::string out = "\"";
    for (const char ch : toUtf8(text)) {
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(ch));
                out += escaped;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

/// The text with CR LF line ends as the terminal shows it.
std::string plainText(std::u16string_view text)
{
    std::string out;
    for (const char ch : toUtf8(text)) {
        if (ch != '\r')
            out += ch;
    }
    return out;
}

// Compares with the previous number only, so it relies on the records of one number standing
// together: 1, 1, 2 gives 1 and 2, while 1, 2, 1 would list 1 twice.
std::vector<int> dataNumbersOf(const ResultsData& data)
{
    std::vector<int> numbers;
    for (const FlawRecord& r : data.flawRecords) {
        if (numbers.empty() || numbers.back() != r.dataNo)
            numbers.push_back(r.dataNo);
    }
    return numbers;
}

// The frames (page × 2 + side) holding a row of each data number. Judging a number changes rows
// only within its own frames, so its rows are found there afterwards without a scan of every page.
std::unordered_map<int, std::vector<std::size_t>> framesByDataNo(const ResultsData& data)
{
    std::unordered_map<int, std::vector<std::size_t>> frames;
    for (std::size_t p = 0; p < data.resultsPages.size(); ++p) {
        for (std::size_t f = 0; f < data.resultsPages[p].frames.size(); ++f) {
            for (const auto& row : data.resultsPages[p].frames[f]) {
                std::vector<std::size_t>& list = frames[dataNumberOfCell(row[kDataNoColumn])];
                const std::size_t frame = p * kResultsSides + f;
                // Rows are visited frame by frame, so a frame already listed can only be the last
                // entry. This keeps each frame once even when several numbers alternate within it.
                if (list.empty() || list.back() != frame)
                    list.push_back(frame);
            }
        }
    }
    return frames;
}

DataNoResult judgeOne(
    ResultsData& data, int dataNo, ResultsRowIndex& index, const std::vector<std::size_t>& frames)
{
    DataNoResult result;
    result.dataNo = dataNo;
    // A returned refusal means the number was not judged. Otherwise the outcome is in data, where
    // the lines below collect it.
    if (auto refusal = judgeDataNo(data, dataNo, &index)) {
        result.refusal = refusal->text;
    } else {
        // Copied at once, because data has a single report field shared by all data numbers.
        result.report = data.judgementReport;
        // The records of the number are the half-open range from first to last. Both start at 0,
        // so the loop is empty unless the call sets them.
        std::size_t first = 0, last = 0;
        flawRecordsOf(data, dataNo, first, last);
        for (std::size_t i = first; i < last; ++i) {
            // Rows with range 0 add no verdict, so the list can be shorter than the number's
            // records.
            if (data.flawRecords[i].range != 0)
                result.verdicts.push_back(data.flawRecords[i].texts[kFlawVerdict].str());
        }
    }
    // Runs after a refusal too, and then shows the verdicts as they stand in the pages.
    for (const std::size_t frame : frames) {
        // Undoes the frame numbering: the quotient is the page and the remainder the side.
        for (const auto& row : data.resultsPages[frame / kResultsSides].frames[frame % kResultsSides]) {
            // A frame can also hold rows of other data numbers, so each row is checked again.
            if (dataNumberOfCell(row[kDataNoColumn]) == dataNo)
                result.results.emplace_back(row[kDataNoColumn].str(), row[kVerdictColumn].str());
        }
    }
    return result;
}

void writeJson(const std::vector<DataNoResult>& results, std::ostream& out)
{
    out << "{\"dataNumbers\": [";
    for (std::size_t i = 0; i < results.size(); ++i) {
        const DataNoResult& r = results[i];
        // The separator goes before each entry except the first, which leaves no trailing comma.
        out << (i ? ",\n  " : "\n  ") << "{\"dataNo\": " << r.dataNo << ", \"verdicts\": [";
        for (std::size_t v = 0; v < r.verdicts.size(); ++v)
            out << (v ? ", " : "") << jsonString(r.verdicts[v]);
        out << "], \"results\": [";
        for (std::size_t p = 0; p < r.results.size(); ++p)
            out << (p ? ", " : "") << "[" << jsonString(r.results[p].first) << ", "
                << jsonString(r.results[p].second) << "]";
        // The refusal is null for a judged number. For a refused one the report is an empty
        // string.
        out << "], \"report\": " << jsonString(r.report)
            << ", \"refusal\": " << (r.refusal ? jsonString(*r.refusal) : std::string("null")) << "}";
    }
    out << (results.empty() ? "]}\n" : "\n]}\n");
}

void writeText(const std::vector<DataNoResult>& results, std::ostream& out)
{
    if (results.empty())
        out << "探傷記録にデータNo.がありません。\n";
    for (const DataNoResult& r : results) {
        out << "データNo. " << r.dataNo << '\n';
        // Only the reason is shown for a refused number. Its rows in the results list appear in
        // the JSON form alone.
        if (r.refusal) {
            out << "  判定できません: " << plainText(*r.refusal) << "\n\n";
            continue;
        }
        out << "  判定:";
        for (const auto& v : r.verdicts)
            out << ' ' << toUtf8(v);
        out << '\n';
        out << "  結果一覧表:";
        for (std::size_t p = 0; p < r.results.size(); ++p)
            out << (p ? ", " : " ") << toUtf8(r.results[p].first) << ' ' << toUtf8(r.results[p].second);
        // Nothing is added after the report, so its own line ends separate it from the next data
        // number.
        out << "\n\n" << plainText(r.report);
    }
}

std::optional<Options> parseOptions(const Arguments& args, std::ostream& err)
{
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--out") {
            // Checked before the index moves on. The next argument is taken as the file name
            // whatever it looks like, and a repeated --out replaces the earlier one.
            if (i + 1 >= args.size()) {
                err << "varnholt-cli judge: --out needs a file name\n";
                return std::nullopt;
            }
            options.output = args[++i];
        } else if (arg.starts_with("--")) {
            // Only a leading "--" marks an option here. An argument such as "-x" is taken as the
            // report file.
            err << "varnholt-cli judge: unknown option '" << arg << "'\n" << kUsage;
            return std::nullopt;
        } else if (options.input.empty()) {
            options.input = arg;
        } else {
            err << "varnholt-cli judge: give one report file\n" << kUsage;
            return std::nullopt;
        }
    }
    // Also reached when the file argument is an empty string.
    if (options.input.empty()) {
        err << kUsage;
        return std::nullopt;
    }
    return options;
}

} // namespace

int runJudge(const Arguments& args, std::ostream& out, std::ostream& err)
{
    // Help is recognised only as the first argument. Later on, "--help" is refused as an unknown
    // option.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return 0;
    }
    const auto options = parseOptions(args, err);
    if (!options)
        return 1;

    InspectionReport report;
    const std::filesystem::path input = std::filesystem::path(options->input);
    const OpenReportResult opened = openReport(input, report);
    if (!opened.opened) {
        err << "varnholt-cli judge: cannot read the report '" << options->input << "': " << opened.reason
            << '\n';
        return 1;
    }

    std::vector<DataNoResult> results;
    bool refused = false;
    ResultsRowIndex index(report.results);
    const auto frames = framesByDataNo(report.results);
    // Stands in for a data number that has flaw records but no row in the result pages. Being a
    // named vector, it lets the conditional below pass a reference without copying a list.
    const std::vector<std::size_t> noFrames;
    for (const int dataNo : dataNumbersOf(report.results)) {
        const auto it = frames.find(dataNo);
        results.push_back(
            judgeOne(report.results, dataNo, index, it == frames.end() ? noFrames : it->second));
        // One refusal does not stop the others from being judged. It is only remembered for the
        // exit code.
        refused = refused || results.back().refusal.has_value();
    }

    if (options->json)
        writeJson(results, out);
    else
        writeText(results, out);

    // The report is saved even when some numbers were refused. A failed write returns 1, which
    // takes precedence over the 2 for a refusal.
    if (options->output) {
        std::string reason;
        if (!saveReport(std::filesystem::path(*options->output), report, &reason)) {
            err << "varnholt-cli judge: cannot write the report '" << *options->output << "': " << reason
                << '\n';
            return 1;
        }
    }
    return refused ? 2 : 0;
}

} // namespace varnholt::cli
