// varnholt-cli report: prints an inspection report to a PDF file through the report's print job and
// page painters, as the print window does on the PDF printer (A4 portrait, 600 dpi, 100-dot
// margin), and can describe every printed sheet as JSON.
//
//   varnholt-cli report FILE.ut --pdf OUT [--pages LIST] [--weld-length percent|absolute] [--json]
//
// Exit codes: 0 written; 1 a usage error, a malformed page list, an unreadable report, an
// unwritable PDF or a page that has no painter yet (each with a message on stderr).
#include "cli/commands.h"
#include "cli/jsonwriter.h"
#include "cli/pdfapplication.h"
#include "cli/resultsjson.h"
#include "core/report/inspectionreport.h"
#include "core/report/reportio.h"
#include "core/text/utf.h"
#include "ui/report/reportprintjob.h"
#include "ui/report/reportprinttable.h"
#include "ui/toolkit/pdffile.h"
#include "ui/toolkit/printtarget.h"
#include "ui/toolkit/recordingcanvas.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace varnholt::cli {

namespace {

// Turns the command line into a set of pages, loads the report and sends the chosen pages to a
// PDF, to a JSON description, or to both. runReport drives the steps: options and page list are
// checked before the report is opened, and the JSON comes last, so a failed print leaves stdout
// empty. The PDF goes through printReport, while the JSON paints the same selection onto recording
// canvases and lists the calls they kept. Both need a live PdfApplication, and both work on the
// one report that runReport loaded and adjusted.
constexpr std::string_view kUsage
    = "usage: varnholt-cli report FILE.ut --pdf OUT [--pages LIST] [--weld-length percent|absolute] "
      "[--json]\n"
      "  --pdf OUT        write the printed report to OUT (PDF, A4 portrait); may be left out with --json\n"
      "  --pages LIST     pages and ranges of pages 0..11, such as 0-6,11 (default: all twelve)\n"
      "  --weld-length M  weld lengths of No.10 as percent (default) or absolute values\n"
      "  --json           describe every printed sheet as one JSON object on stdout\n";

struct Options {
    std::string input;
    std::string pdf;
    std::optional<std::string> pages;
    bool absolute = false;
    bool json = false;
};

// The whole text must be one number from 0 to kReportPageCount - 1. from_chars stops at the first
// character that does not fit, so comparing its end with the end of the text refuses "3x", and
// empty text fails as well.
std::optional<int> pageNumber(std::string_view text)
{
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value >= kReportPageCount)
        return std::nullopt;
    return value;
}

/// "0-6,11" as a selection; nothing when the list is malformed.
std::optional<ReportPrintSelection> parsePageList(std::string_view list)
{
    ReportPrintSelection selection;
    if (list.empty())
        return std::nullopt;
    std::size_t start = 0;
    // The test is <= so that an empty item after a trailing comma is still looked at: for "0," the
    // second round starts at 2, the size of the list, finds empty text and refuses the list. The
    // loop ends at the break after the last item or at a malformed one.
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string_view item
            = list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const std::size_t dash = item.find('-');
        // Without a dash, substr(0, npos) is the whole item and the range is a single page. "0-6"
        // gives 0 and 6; "-3" and "3-" leave one side empty and are refused, as is a falling range
        // such as "6-0". Overlapping ranges only set the same flags again.
        const auto first = pageNumber(item.substr(0, dash));
        const auto last = dash == std::string_view::npos ? first : pageNumber(item.substr(dash + 1));
        if (!first || !last || *last < *first)
            return std::nullopt;
        for (int page = *first; page <= *last; ++page)
            selection.pages[static_cast<std::size_t>(page)] = true;
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return selection;
}

// Goes through the arguments once; a repeated option overwrites the earlier value. Errors are
// written to err here, so the caller only has to return its exit code when nothing comes back.
std::optional<Options> parseOptions(const Arguments& args, std::ostream& err)
{
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that needs a value but stands last fails its test and drops through to the
        // unexpected argument branch, since its dashes also keep it from being taken as the input
        // file. A second file name ends there too, because the input is already set.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--pdf" && hasValue) {
            options.pdf = args[++i];
        } else if (arg == "--pages" && hasValue) {
            options.pages = args[++i];
        } else if (arg == "--weld-length" && hasValue) {
            const std::string& mode = args[++i];
            if (mode != "percent" && mode != "absolute") {
                err << "varnholt-cli report: --weld-length takes percent or absolute\n" << kUsage;
                return std::nullopt;
            }
            options.absolute = mode == "absolute";
        } else if (arg == "--json") {
            options.json = true;
        } else if (!arg.starts_with("--") && options.input.empty()) {
            options.input = arg;
        } else {
            err << "varnholt-cli report: unexpected argument '" << arg << "'\n" << kUsage;
            return std::nullopt;
        }
    }
    // Without --pdf the command only describes the report (--json).
    if (options.input.empty() || (options.pdf.empty() && !options.json)) {
        err << kUsage;
        return std::nullopt;
    }
    return options;
}

// Writes one painted sheet as an object. The sheet number counts through the whole print, while n
// is the position within its page number, as writeJson reads it from the sequence.
void writeSheetLayout(JsonWriter& json, int sheet, int page, int n, const RecordingCanvas& canvas)
{
    json.beginObject();
    json.key("sheet");
    json.value(sheet);
    json.key("page");
    json.value(page);
    json.key("n");
    json.value(n);
    // Converts printer dots to millimetres: at 600 dpi one dot is 25.4 / 600, about 0.042 mm. Only
    // texts with an anchor other than top left need it, for their x position.
    const double mmPerDot = 25.4 / kPdfPrinterDpi;
    json.key("texts");
    json.beginArray();
    for (const CanvasCall& call : canvas.calls(CanvasOp::Text)) {
        json.beginObject();
        json.key("text");
        json.value(call.text.toStdU16String());
        json.key("face");
        json.value(call.face.toStdU16String());
        json.key("weight");
        json.value(call.weight);
        json.key("escapement");
        json.value(call.escapement);
        json.key("heightMm");
        json.value(call.heightMm);
        // Where it was drawn: after an anchor's shift, from the converted dots.
        const bool topLeft = call.anchor == TextAnchor::TopLeft;
        json.key("xMm");
        json.value(topLeft ? call.x1 : call.p1.x() * mmPerDot);
        json.key("yMm");
        json.value(call.y1);
        json.endObject();
    }
    json.endArray();
    json.key("lines");
    json.beginArray();
    for (const CanvasCall& call : canvas.calls(CanvasOp::Line)) {
        json.beginArray();
        for (double v : { call.x1, call.y1, call.x2, call.y2 })
            json.value(v);
        json.endArray();
    }
    json.endArray();
    json.key("pictures");
    json.beginArray();
    // Goes through all calls instead of asking for one kind, so bitmaps and bitmap files stay in
    // the order in which they were painted. A bitmap is named by its id, a bitmap file by its
    // path.
    for (const CanvasCall& call : canvas.calls()) {
        if (call.op != CanvasOp::Bitmap && call.op != CanvasOp::BitmapFile)
            continue;
        json.beginObject();
        if (call.op == CanvasOp::Bitmap) {
            json.key("id");
            json.value(call.bitmapId);
        } else {
            json.key("path");
            json.value(call.path.toStdU16String());
        }
        json.key("x");
        json.value(call.x1);
        json.key("y");
        json.value(call.y1);
        if (call.clip) {
            // Cut at its box (page units)
            json.key("clip");
            json.beginArray();
            for (int v : { call.clip->left, call.clip->top, call.clip->right, call.clip->bottom })
                json.value(v);
            json.endArray();
        }
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

// The report is not const because writeResultsJson rebuilds its summary. That happens before the
// layout is painted, so the recorded sheets see the rebuilt summary too.
void writeJson(std::ostream& out, InspectionReport& report, const ReportPrintSelection& selection,
    const std::vector<std::u16string>& warnings)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("sheets");
    json.beginObject();
    for (int page = 0; page < kReportPageCount; ++page) {
        if (!selection.pages[static_cast<std::size_t>(page)])
            continue;
        json.key(std::to_string(page));
        json.value(reportSheetCount(report, page));
    }
    json.endObject();
    writeResultsJson(json, report);
    json.key("layout");
    json.beginArray();
    ReportSheetSequence sheets(report, selection);
    for (int sheet = 1; !sheets.atEnd(); ++sheet) {
        // Page and sheet number are read before paintNext, which moves the sequence on; read
        // afterwards, they would belong to the following sheet. Each sheet gets a fresh canvas, so
        // its calls do not mix with those of the sheet before.
        const int page = sheets.page();
        const int n = sheets.sheet();
        RecordingCanvas canvas(kPdfPrinterDpi);
        sheets.paintNext(canvas);
        writeSheetLayout(json, sheet, page, n, canvas);
    }
    json.endArray();
    json.key("warnings");
    json.beginArray();
    for (const std::u16string& warning : warnings)
        json.value(warning);
    json.endArray();
    json.endObject();
    json.finish();
}

} // namespace

int runReport(const Arguments& args, std::ostream& out, std::ostream& err)
{
    const std::optional<Options> options = parseOptions(args, err);
    if (!options)
        return 1;
    ReportPrintSelection selection;
    if (options->pages) {
        const auto parsed = parsePageList(*options->pages);
        if (!parsed) {
            err << "varnholt-cli report: malformed page list '" << *options->pages << "'\n";
            return 1;
        }
        selection = *parsed;
    } else {
        selection.pages.fill(true);
    }
    // Checked before the report is opened, so a page without a painter costs no reading and leaves
    // no PDF behind. The default selection of all pages goes through the same test.
    for (int page = 0; page < kReportPageCount; ++page) {
        if (selection.pages[static_cast<std::size_t>(page)] && !reportPagePainted(page)) {
            err << "varnholt-cli report: page " << page << " cannot be printed yet\n";
            return 1;
        }
    }

    InspectionReport report;
    const OpenReportResult opened = openReport(std::filesystem::path(options->input), report);
    if (!opened.opened) {
        err << "varnholt-cli report: cannot read " << options->input << ": " << opened.reason << '\n';
        return 1;
    }
    std::vector<std::u16string> warnings;
    // These messages do not stop the command. They go to stderr at once and are kept for the
    // "warnings" array of the JSON.
    for (const ReportMessage& message : opened.messages) {
        err << "varnholt-cli report: " << toUtf8(message.text) << '\n';
        warnings.push_back(message.text);
    }
    // Set after opening, so the option, or its percent default, replaces whatever value openReport
    // left in the report.
    report.weldLengthAbsolute = options->absolute ? 1 : 0;
    if (selection.pages[PageSummary])
        reportIncompleteSummary(report, err);
    if (options->pdf.empty()) {
        PdfApplication application; // the layout is measured with the real fonts
        writeJson(out, report, selection, warnings);
        return 0;
    }

    PdfApplication application;
    PrintTarget target;
    target.printerName = kPdfPrinterName;
    target.settings = makePrinterSettings(kPdfPrinterName);
    target.settingsFor = kPdfPrinterName;
    target.settings->setOutputFileName(qtPath(std::filesystem::path(options->pdf)));
    target.orientation = 1;
    target.colour = reportColourRequest(report, selection, true);
    // Keeps the Qt printer in step with the colour requested for the selection: 2 prints in
    // colour, any other value in greyscale.
    target.settings->setColorMode(target.colour == 2 ? QPrinter::Color : QPrinter::GrayScale);
    measureSettings(target);
    const int printed = printReport(report, target, selection);
    // A print that produced nothing counts as failed even when no reason was recorded, so the
    // reason is added only if there is one.
    if (!target.failure.isEmpty() || printed <= 0) {
        err << "varnholt-cli report: cannot write " << options->pdf;
        if (!target.failure.isEmpty())
            err << ": " << toUtf8(target.failure.toStdU16String());
        err << '\n';
        return 1;
    }
    if (options->json)
        writeJson(out, report, selection, warnings);
    return 0;
}

} // namespace varnholt::cli
