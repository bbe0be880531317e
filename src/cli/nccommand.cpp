// varnholt-cli nc: reads a DXF or Gerber file (or the NC files of a plate of a stock file) as the
// NC viewer does, and writes what it draws as JSON, and the viewer's picture as PNG or PDF.
#include "cli/commands.h"
#include "cli/jsonwriter.h"
#include "core/nc/dxfreader.h"
#include "core/nc/gerberreader.h"
#include "core/nc/ncdrawingbuilder.h"
#include "core/nc/plateparts.h"
#include "core/text/utf.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

namespace varnholt::cli {

namespace {

constexpr const char* kNcUsage
    = "usage: varnholt-cli nc FILE [--format dxf|gerber] [--json] [--commands] [--plate \"V x H\"]\n"
      "                       [--png OUT] [--pdf OUT] [--size WxH]\n"
      "       varnholt-cli nc --stk FILE.stk --number NUMBER [options]\n"
      "  Reads a DXF or Gerber file as the NC viewer does.\n"
      "  --format    dxf or gerber (default: dxf for a name ending in .dxf, else gerber)\n"
      "  --json      what is drawn, in world millimetres after every block transform\n"
      "  --commands  with --json, also the command list as [command, value, code]\n"
      "  --plate     the plate size V x H in millimetres, drawn under the drawing\n"
      "  --png OUT   the viewer's picture, fitted (--size WxH, default 1150x750)\n"
      "  --pdf OUT   the viewer's picture on A4 landscape\n"
      "  --stk FILE --number NUMBER  the plate NUMBER of a stock file with all its parts\n"
      "Exit status: 0; 2 when reading stopped at a damaged line; 1 when a file cannot be read or\n"
      "written.\n";

struct NcOptions {
    std::string file;
    std::optional<std::string> format;
    bool json = false;
    bool commands = false;
    std::optional<std::string> plate;
    std::optional<std::string> png;
    std::optional<std::string> pdf;
    int width = 1150;
    int height = 750;
    std::optional<std::string> stk;
    std::optional<std::string> number;
};

bool takeFlag(Arguments& args, const std::string& name)
{
    const auto at = std::find(args.begin(), args.end(), name);
    if (at == args.end())
        return false;
    args.erase(at);
    return true;
}

// "--name VALUE": false when the option is there without a value.
bool takeValue(Arguments& args, const std::string& name, std::optional<std::string>& value)
{
    const auto at = std::find(args.begin(), args.end(), name);
    if (at == args.end())
        return true;
    if (at + 1 == args.end())
        return false;
    value = *(at + 1);
    args.erase(at, at + 2);
    return true;
}

bool parseSize(const std::string& text, int& width, int& height)
{
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    try {
        std::size_t used = 0;
        const long w = std::stol(text.substr(0, x), &used);
        if (used != x)
            return false;
        const std::string rest = text.substr(x + 1);
        const long h = std::stol(rest, &used);
        if (used != rest.size() || w < 16 || h < 16 || w > 16384 || h > 16384)
            return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    } catch (...) {
        return false;
    }
}

std::optional<NcOptions> parseOptions(Arguments args, std::ostream& err)
{
    NcOptions options;
    options.json = takeFlag(args, "--json");
    options.commands = takeFlag(args, "--commands");
    std::optional<std::string> size;
    const bool ok = takeValue(args, "--format", options.format) && takeValue(args, "--plate", options.plate)
        && takeValue(args, "--png", options.png) && takeValue(args, "--pdf", options.pdf)
        && takeValue(args, "--size", size) && takeValue(args, "--stk", options.stk)
        && takeValue(args, "--number", options.number);
    if (!ok) {
        err << kNcUsage;
        return std::nullopt;
    }
    if (size && !parseSize(*size, options.width, options.height)) {
        err << "varnholt-cli nc: --size takes WxH, for example 1150x750\n";
        return std::nullopt;
    }
    if (options.format && *options.format != "dxf" && *options.format != "gerber") {
        err << "varnholt-cli nc: --format takes dxf or gerber\n";
        return std::nullopt;
    }
    if (options.stk) {
        if (!args.empty() || !options.number) {
            err << kNcUsage;
            return std::nullopt;
        }
    } else {
        if (args.size() != 1 || options.number) {
            err << kNcUsage;
            return std::nullopt;
        }
        options.file = args[0];
    }
    return options;
}

bool isDxfName(const std::string& path)
{
    std::string extension = std::filesystem::u8path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".dxf";
}

void writePoint(JsonWriter& json, NcPoint p)
{
    json.beginArray();
    json.value(p.x);
    json.value(p.y);
    json.endArray();
}

void writeItems(JsonWriter& json, const NcDrawing& drawing)
{
    json.key("items");
    json.beginArray();
    for (const NcItem& item : drawing.items()) {
        json.beginObject();
        switch (item.kind) {
        case NcItemKind::Line: {
            const NcLine& line = drawing.lines()[item.index];
            json.key("kind");
            json.value("line");
            json.key("from");
            writePoint(json, line.from);
            json.key("to");
            writePoint(json, line.to);
            break;
        }
        case NcItemKind::Arc: {
            const NcArc& arc = drawing.arcs()[item.index];
            json.key("kind");
            json.value("arc");
            json.key("center");
            writePoint(json, arc.center);
            json.key("radius");
            json.value(arc.radius);
            json.key("start");
            json.value(arc.startDeg);
            json.key("end");
            json.value(arc.endDeg);
            break;
        }
        case NcItemKind::Circle: {
            const NcCircle& circle = drawing.circles()[item.index];
            json.key("kind");
            json.value("circle");
            json.key("center");
            writePoint(json, circle.center);
            json.key("radius");
            json.value(circle.radius);
            break;
        }
        case NcItemKind::Ellipse: {
            const NcEllipse& ellipse = drawing.ellipses()[item.index];
            json.key("kind");
            json.value("ellipse");
            json.key("center");
            writePoint(json, ellipse.center);
            json.key("major");
            writePoint(json, ellipse.major);
            json.key("ratio");
            json.value(ellipse.ratio);
            json.key("start");
            json.value(ellipse.start);
            json.key("end");
            json.value(ellipse.end);
            break;
        }
        case NcItemKind::Polyline: {
            const NcPolyline& polyline = drawing.polylines()[item.index];
            json.key("kind");
            json.value("polyline");
            json.key("points");
            json.beginArray();
            for (std::uint32_t k = 0; k < polyline.count; ++k)
                writePoint(json, drawing.points()[polyline.first + k]);
            json.endArray();
            break;
        }
        }
        json.endObject();
    }
    json.endArray();
}

void writeCounts(JsonWriter& json, const NcDrawing& drawing)
{
    json.key("skipped");
    json.beginObject();
    for (const auto& [name, count] : drawing.skipped()) {
        json.key(name);
        json.value(static_cast<std::int64_t>(count));
    }
    json.endObject();
    const NcNotDrawn& notDrawn = drawing.notDrawn();
    json.key("notDrawn");
    json.beginObject();
    json.key("incomplete");
    json.value(static_cast<std::int64_t>(notDrawn.incomplete));
    json.key("missingBlock");
    json.value(static_cast<std::int64_t>(notDrawn.missingBlock));
    json.key("cycle");
    json.value(static_cast<std::int64_t>(notDrawn.cycle));
    json.key("badNumber");
    json.value(static_cast<std::int64_t>(notDrawn.badNumber));
    json.endObject();
}

void writeCommands(JsonWriter& json, const NcCommandList& list)
{
    json.key("commands");
    json.beginArray();
    for (std::size_t i = 0; i < list.size(); ++i) {
        json.beginArray();
        json.value(list.command(i));
        json.value(list.value(i));
        json.value(list.code(i));
        json.endArray();
    }
    json.endArray();
}

struct NcRun {
    bool dxf = true;
    NcCommandList list;
    NcDrawing drawing;
    NcReadResult result;
};

void writeJson(std::ostream& out, const NcRun& run, const NcOptions& options)
{
    JsonWriter json(out, 0);
    json.beginObject();
    json.key("format");
    json.value(run.dxf ? "dxf" : "gerber");
    json.key("units");
    json.value("mm");
    json.key("insunits");
    if (run.result.insunits)
        json.value(static_cast<std::int64_t>(*run.result.insunits));
    else
        json.null();
    json.key("extents");
    const NcBounds& extents = run.drawing.extents();
    if (extents.empty()) {
        json.null();
    } else {
        json.beginArray();
        json.value(extents.minX);
        json.value(extents.minY);
        json.value(extents.maxX);
        json.value(extents.maxY);
        json.endArray();
    }
    writeItems(json, run.drawing);
    writeCounts(json, run.drawing);
    json.key("error");
    if (run.result.status == NcReadResult::Status::Damaged
        || run.result.status == NcReadResult::Status::Binary) {
        json.beginObject();
        json.key("line");
        json.value(static_cast<std::int64_t>(std::max<std::size_t>(run.result.line, 1)));
        json.key("message");
        json.value(failureReason(run.result));
        json.endObject();
    } else {
        json.null();
    }
    if (options.commands)
        writeCommands(json, run.list);
    json.endObject();
    json.finish();
}

int readFile(const NcOptions& options, NcRun& run, std::ostream& err)
{
    run.dxf = options.format ? *options.format == "dxf" : isDxfName(options.file);
    const std::filesystem::path path = std::filesystem::u8path(options.file);
    run.result = run.dxf ? readDxf(path, run.list) : readGerber(path, run.list);
    if (run.result.status == NcReadResult::Status::CannotOpen) {
        err << "varnholt-cli nc: cannot read " << options.file << " (" << run.result.reason << ")\n";
        return 1;
    }
    run.drawing = buildDrawing(run.list);
    if (!run.result.ok()) {
        err << "varnholt-cli nc: " << options.file << ": " << toUtf8(failureReason(run.result)) << '\n';
        return 2;
    }
    return 0;
}

} // namespace

int runNc(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
        out << kNcUsage;
        return 0;
    }
    const std::optional<NcOptions> options = parseOptions(arguments, err);
    if (!options)
        return 1;
    NcRun run;
    const int status = readFile(*options, run, err);
    if (status == 1)
        return 1;
    if (options->json)
        writeJson(out, run, *options);
    return status;
}

} // namespace varnholt::cli
