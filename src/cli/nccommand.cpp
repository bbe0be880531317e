// varnholt-cli nc: reads a DXF or Gerber file (or the NC files of a plate of a stock file) as the
// NC viewer does, and writes what it draws as JSON, and the viewer's picture as PNG or PDF.
#include "cli/commands.h"
#include "cli/jsonwriter.h"
#include "cli/pdfapplication.h"
#include "core/inventory/inventorycolumns.h"
#include "core/inventory/stockfile.h"
#include "core/nc/dxfreader.h"
#include "core/nc/gerberreader.h"
#include "core/nc/ncdrawingbuilder.h"
#include "core/nc/plateparts.h"
#include "core/records/atomicfile.h"
#include "core/text/utf.h"
#include "ui/ncview/ncpainter.h"
#include "ui/toolkit/pdffile.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

namespace varnholt::cli {

namespace {

// Gathers one run's data in NcRun and writes each requested output from it. Options are parsed
// first, then readFile fills the command list from a drawing file or, through readStock, from the
// parts of a stock plate, and buildDrawing turns that list into the drawing. JSON, PNG, PDF and
// text output only read the run, so the list and the drawing must be complete before the first of
// them starts. A damaged input still yields output of what was read, with status 2, while status 1
// marks a file that could not be read or written.
constexpr const char* kNcUsage
    = "usage: varnholt-cli nc FILE [--format dxf|gerber] [--json] [--commands] [--plate \"V x H\"]\n"
      "                       [--png OUT] [--pdf OUT] [--size WxH]\n"
      "       varnholt-cli nc --stk FILE.stk --number NUMBER [options]\n"
      "  Reads a DXF or Gerber file as the NC viewer does.\n"
      "  --format    dxf or gerber (default: dxf for a name ending in .dxf, else gerber)\n"
      "  --json      what is drawn, in world millimetres after every block transform\n"
      "  --commands  the command list: in the JSON as [command, value, code], else one row a line\n"
      "              (command, value and code separated by tabs)\n"
      "  --plate     the plate size V x H in millimetres, drawn under the drawing\n"
      "  --png OUT   the viewer's picture, fitted (--size WxH, default 1150x750)\n"
      "  --pdf OUT   the viewer's picture on A4 landscape\n"
      "  --stk FILE --number NUMBER  the plate NUMBER of a stock file with all its parts\n"
      "Exit status: 0; 2 when reading stopped at a damaged line; 1 when a file cannot be read or\n"
      "written.\n";

// Exactly one input is set once parseOptions succeeds: file, or stk together with number. An empty
// file therefore means a stock plate, which writePdf relies on for the document name. The width
// and height are pixels for the PNG; the PDF uses only the width, as its scale.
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

// Removes the first occurrence only, so a repeated flag stays behind and counts as a positional
// argument.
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
    // An absent option is no error, and value keeps what it had, so the calls can be chained with
    // && in parseOptions.
    if (at == args.end())
        return true;
    if (at + 1 == args.end())
        return false;
    value = *(at + 1);
    args.erase(at, at + 2);
    return true;
}

// Reads "1150x750" as 1150 and 750, both from 16 to 8192. The outputs are assigned only after
// every check has passed, so a bad text leaves the defaults alone.
bool parseSize(const std::string& text, int& width, int& height)
{
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    try {
        std::size_t used = 0;
        const long w = std::stol(text.substr(0, x), &used);
        // The number must reach right up to the x: for "1150x750" used is 4 and x is 4, while
        // "1150 x750" gives 4 against 5 and is refused. The same test on the rest refuses "750px".
        if (used != x)
            return false;
        const std::string rest = text.substr(x + 1);
        const long h = std::stol(rest, &used);
        if (used != rest.size() || w < 16 || h < 16 || w > 8192 || h > 8192)
            return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    } catch (...) {
        return false;
    }
}

// Takes the arguments by value because every option found is erased from them; what remains at the
// end is positional. Each refusal writes its own text to err, so the caller only has to return.
std::optional<NcOptions> parseOptions(Arguments args, std::ostream& err)
{
    NcOptions options;
    options.json = takeFlag(args, "--json");
    options.commands = takeFlag(args, "--commands");
    std::optional<std::string> size;
    // The chain stops at the first option that lacks its value, and the options after it are then
    // not looked at.
    const bool ok = takeValue(args, "--format", options.format) && takeValue(args, "--plate", options.plate)
        && takeValue(args, "--png", options.png) && takeValue(args, "--pdf", options.pdf)
        && takeValue(args, "--size", size) && takeValue(args, "--stk", options.stk)
        && takeValue(args, "--number", options.number);
    if (!ok) {
        err << kNcUsage;
        return std::nullopt;
    }
    if (size && !parseSize(*size, options.width, options.height)) {
        err << "varnholt-cli nc: --size takes WxH from 16 to 8192 pixels, for example 1150x750\n";
        return std::nullopt;
    }
    if (options.format && *options.format != "dxf" && *options.format != "gerber") {
        err << "varnholt-cli nc: --format takes dxf or gerber\n";
        return std::nullopt;
    }
    // The two input forms exclude each other: --stk needs --number and no positional argument, a
    // drawing file needs to be the single positional argument and refuses --number.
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
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char of a non-ASCII name can have. "PART.DXF" gives ".dxf" here.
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

// Walks the items in drawing order. Each item holds only a kind and an index into the array of
// that kind, so lines, arcs and the rest come out interleaved as they were drawn, not grouped by
// kind. A new kind needs its own case here, otherwise it is written as an empty object.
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
            // The polylines share one point array and own a range of it: first 10 with count 3
            // writes points 10, 11 and 12.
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

// Writes two tallies: the skipped entries under the names the drawing recorded, which vary with
// the input, and the four fixed reasons for things not drawn, which are present even when their
// count is 0.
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
        // The order command, value, code is what the usage text promises, and runNc keeps the same
        // order in its tab-separated rows.
        json.value(list.command(i));
        json.value(list.value(i));
        json.value(list.code(i));
        json.endArray();
    }
    json.endArray();
}

// Everything the outputs need from one input. The drawing is built from the list, so a change to
// the list after buildDrawing would not show in the pictures. It also has to outlive each
// NcPicture made from it, since the picture keeps a pointer to the drawing.
struct NcRun {
    bool dxf = true;
    NcCommandList list;
    NcDrawing drawing;
    // For a stock plate this is the first failure of a part file that could be opened, not the
    // state of one single file.
    NcReadResult result;
    std::optional<NcPoint> plate; ///< V, H
    // With --stk: the plate's parts.
    bool stock = false;
    TextTable parts { UsageField::Count };
    std::vector<NcPlacementEntry> offered;
};

// Writes the plate size, the labels that loadPlateParts offered and the parts that already have a
// position on the plate. Called for stock plates only, so a size given with --plate does not
// appear in the JSON.
void writePlate(JsonWriter& json, const NcRun& run)
{
    json.key("plate");
    if (run.plate) {
        json.beginArray();
        json.value(run.plate->x);
        json.value(run.plate->y);
        json.endArray();
    } else {
        json.null();
    }
    json.key("offered");
    json.beginArray();
    for (const NcPlacementEntry& entry : run.offered)
        json.value(entry.label);
    json.endArray();
    json.key("placed");
    json.beginArray();
    for (int row = 0; row < run.parts.rowCount(); ++row) {
        // In these rows the Length cell holds the shape text and the Weight cell the kind of part.
        const PartShape shape = parseShape(run.parts.cell(row, UsageField::Length));
        const std::u16string& kind = run.parts.cell(row, UsageField::Weight);
        // An empty label for the kind alone means that such a part cannot be placed. The two empty
        // texts stand in for the other label parts, which do not matter for this test.
        if (placementLabel(u"", u"", kind).empty() || !shape.placed)
            continue;
        json.beginObject();
        json.key("mark");
        json.value(run.parts.cell(row, UsageField::Mark));
        json.key("kind");
        json.value(kind);
        json.key("numbers");
        json.beginArray();
        // How many entries of shape.numbers belong to the shape: 1 for a circle, 2 for a
        // rectangle, 3 for a sector. Other kinds write an empty array.
        const int count = shape.kind == PartShapeKind::Circle ? 1
            : shape.kind == PartShapeKind::Rectangle          ? 2
            : shape.kind == PartShapeKind::Sector             ? 3
                                                              : 0;
        for (int k = 0; k < count; ++k)
            json.value(shape.numbers[k]);
        json.endArray();
        json.key("origin");
        writePoint(json, { shape.originX, shape.originY });
        json.endObject();
    }
    json.endArray();
}

// Collects the shapes for the picture with the same two tests as writePlate, plus one more: a
// shape of kind None is left out here, as it has no outline to paint, whereas the JSON would list
// it. Without --stk the parts table is empty and so is the result.
std::vector<PartShape> placedShapes(const NcRun& run)
{
    std::vector<PartShape> placed;
    for (int row = 0; row < run.parts.rowCount(); ++row) {
        if (placementLabel(u"", u"", run.parts.cell(row, UsageField::Weight)).empty())
            continue;
        const PartShape shape = parseShape(run.parts.cell(row, UsageField::Length));
        if (shape.placed && shape.kind != PartShapeKind::None)
            placed.push_back(shape);
    }
    return placed;
}

// Builds a fresh view for each output, so the PNG and the PDF can have different canvas heights.
// The canvas size and the plate are set before fit is called; keep that order.
NcView pictureView(const NcRun& run, int width, int height)
{
    NcView view;
    view.setCanvasSize(width, height);
    view.setPlate(run.plate);
    view.fit(run.drawing.extents());
    return view;
}

NcPicture pictureOf(const NcRun& run)
{
    NcPicture picture;
    // A borrowed pointer: the run must stay alive and unmoved as long as the picture is used.
    picture.drawing = &run.drawing;
    picture.placed = placedShapes(run);
    return picture;
}

int writePng(const NcRun& run, const NcOptions& options, std::ostream& err)
{
    PdfApplication application;
    QImage image(options.width, options.height, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is saved; a QPainter must be finished
        // before its device is read.
        QPainter painter(&image);
        paintNcPicture(painter, pictureView(run, options.width, options.height), pictureOf(run));
    }
    // The PNG is encoded in memory first, so saveFileReporting gets the complete file at once and
    // its result is the one place where a write failure is noticed. The string_view only borrows
    // bytes, which must live until that call returns.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const SaveResult saved = saveFileReporting(
        std::filesystem::u8path(*options.png), std::string_view(bytes.constData(), bytes.size()));
    if (!saved) {
        err << "varnholt-cli nc: cannot write " << *options.png << " (" << saved.reason << ")\n";
        return 1;
    }
    return 0;
}

int writePdf(const NcRun& run, const NcOptions& options, std::ostream& err)
{
    PdfApplication application;
    PdfFileSettings settings;
    settings.layout = QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    // With --stk there is no drawing file, so the stock file lends its name. Only the file name is
    // used, without its folders.
    settings.documentName = QString::fromStdString(
        std::filesystem::u8path(options.file.empty() ? *options.stk : options.file).filename().string());
    const NcPicture picture = pictureOf(run);
    const PdfFileResult result
        = writePdfFile(std::filesystem::u8path(*options.pdf), settings, [&](QPainter& painter, int) {
              // The screen picture at its width, scaled to the page: lines as wide as a screen pixel.
              const QPaintDevice* device = painter.device();
              // The picture is laid out at options.width and stretched to the page. A device 9200
              // wide and 6000 high with the default width 1150 gives a factor of 8 and a height of
              // 6000 / 8 = 750. The height follows from the page, so the height in --size has no
              // effect on the PDF.
              const double factor = device->width() / double(options.width);
              const int height = static_cast<int>(device->height() / factor);
              painter.scale(factor, factor);
              paintNcPicture(painter, pictureView(run, options.width, height), picture, 1.0);
              return false;
          });
    if (!result.ok()) {
        err << "varnholt-cli nc: cannot write " << *options.pdf << " (" << result.reason.toStdString()
            << ")\n";
        return 1;
    }
    return 0;
}

// Writes one object whose optional parts take two forms: insunits, extents and error are null when
// there is nothing to tell, while the plate fields and the commands are left out altogether unless
// --stk or --commands was given.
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
    // Only these two states are reported here. A drawing file that cannot be opened ends the run
    // before any JSON, and an unopened part file of a plate shows only on the error stream and in
    // the exit status.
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
    if (run.stock)
        writePlate(json, run);
    if (options.commands)
        writeCommands(json, run.list);
    json.endObject();
    json.finish();
}

// Finds the plate by its number, copies its usage rows into run.parts and loads the drawings of
// those parts into one list. A return of 1 before run.stock is set means there is nothing to show;
// after it, that some part file could not be opened while the rest was loaded.
int readStock(const NcOptions& options, NcRun& run, std::ostream& err)
{
    TextTable stock = makeStockList();
    TextTable usage = makeUsageList();
    const StockFileRead read = readStockFile(std::filesystem::u8path(*options.stk), stock, usage);
    if (read.status != StockReadStatus::Read) {
        err << "varnholt-cli nc: cannot read " << *options.stk << " as a stock file"
            << (read.reason.empty() ? "" : " (" + read.reason + ")") << '\n';
        return 1;
    }
    const std::u16string number = fromUtf8(*options.number);
    int stockRow = -1;
    // Stops at the first row with this number, so of duplicates the topmost one counts. The
    // comparison is exact, done on the UTF-16 text.
    for (int row = 0; row < stock.rowCount() && stockRow < 0; ++row) {
        if (stock.cell(row, StockField::ManagementNumber) == number)
            stockRow = row;
    }
    if (stockRow < 0) {
        err << "varnholt-cli nc: no stock row " << *options.number << " in " << *options.stk << '\n';
        return 1;
    }
    run.stock = true;
    // A size that cannot be read is no error here, unlike --plate: the plate is then just missing
    // from the picture and null in the JSON.
    run.plate = NcView::plateSize(stock.cell(stockRow, StockField::Size));
    for (const TextRow& row : usage.rows()) {
        if (row.cells[UsageField::ManagementNumber] == number)
            run.parts.appendRow(row.cells);
    }
    const NcPlateLoad load = loadPlateParts(run.parts, run.list, run.offered);
    run.result.insunits = load.insunits;
    run.drawing = buildDrawing(run.list);
    int status = 0;
    for (const NcFileFailure& failure : load.failures) {
        err << "varnholt-cli nc: " << toUtf8(failure.path) << ": " << toUtf8(failureReason(failure.result))
            << '\n';
        // Status 1 outranks 2 whatever the order of the failures: damaged then unopened goes from
        // 2 to 1, unopened then damaged stays at 1.
        if (failure.result.status == NcReadResult::Status::CannotOpen) {
            status = 1;
        } else {
            if (status == 0)
                status = 2;
            // Keeps the first failure of an opened file for the JSON; later ones go only to the
            // error stream.
            if (run.result.ok())
                run.result = failure.result;
        }
    }
    // Set again because the loop may have replaced the whole result, and with it the units of the
    // plate, by those of the failed file.
    run.result.insunits = load.insunits;
    return status;
}

// Returns the exit status so far: 0 for a full read, 1 when there is nothing to show, 2 when
// reading stopped early. For a stock plate, 1 can also come with a usable run.
int readFile(const NcOptions& options, NcRun& run, std::ostream& err)
{
    if (options.stk)
        return readStock(options, run, err);
    if (options.plate) {
        // Checked before the drawing is opened, so a bad plate size is reported without reading
        // the file.
        run.plate = NcView::plateSize(fromUtf8(*options.plate));
        if (!run.plate) {
            err << "varnholt-cli nc: --plate takes \"V x H\" in millimetres above 0\n";
            return 1;
        }
    }
    run.dxf = options.format ? *options.format == "dxf" : isDxfName(options.file);
    const std::filesystem::path path = std::filesystem::u8path(options.file);
    run.result = run.dxf ? readDxf(path, run.list) : readGerber(path, run.list);
    if (run.result.status == NcReadResult::Status::CannotOpen) {
        err << "varnholt-cli nc: cannot read " << options.file << " (" << run.result.reason << ")\n";
        return 1;
    }
    // Built before the result is checked, so that a damaged file still shows the rows read up to
    // the damage.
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
    int status = readFile(*options, run, err);
    // Without a stock plate, status 1 means no drawing exists. With one, the parts that did load
    // are still written and the 1 is kept for the end.
    if (status == 1 && !run.stock)
        return 1;
    if (options->json)
        writeJson(out, run, *options);
    // A failed write replaces a 2 from reading by 1, and the PDF is still tried after a failed
    // PNG.
    if (options->png && writePng(run, *options, err) != 0)
        status = 1;
    if (options->pdf && writePdf(run, *options, err) != 0)
        status = 1;
    // A warning only: the status does not change, and the outputs hold the primitives up to the
    // limit.
    if (run.drawing.truncated())
        err << "varnholt-cli nc: the drawing holds more than " << NcDrawing::kPrimitiveLimit
            << " primitives; only the first are drawn\n";
    // With --json the commands are already inside the object, so mixing rows into the same stream
    // would break it. The summary line appears only when no output option was given.
    if (options->commands && !options->json) {
        for (std::size_t i = 0; i < run.list.size(); ++i)
            out << run.list.command(i) << '\t' << run.list.value(i) << '\t' << run.list.code(i) << '\n';
    } else if (!options->json && !options->png && !options->pdf)
        out << run.list.size() << " rows, " << run.drawing.items().size() << " items drawn\n";
    return status;
}

} // namespace varnholt::cli
