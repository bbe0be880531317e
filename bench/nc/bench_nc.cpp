// Speed of the NC viewer's work: reading 50 MB DXF and Gerber files into rows and the drawing model
// (time per 10 MB and the process's peak memory), and painting 100,000 entities into the viewer's
// 1150 x 750 canvas fitted, zoomed into a corner, and one mouse move while a part is placed.
#include "core/nc/dxfreader.h"
#include "core/nc/gerberreader.h"
#include "core/nc/ncdrawingbuilder.h"
#include "ui/ncview/ncpainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/resource.h>

namespace {

using namespace varnholt;

// Generates DXF and Gerber programs from fixed rules and times two kinds of work on them. The
// reading benchmarks write a file of about this size to the temporary directory, then read it into
// a command list and build the drawing from it. The painting benchmarks share one drawing, made
// once from DXF text in memory, and paint it through an NcView into an image of the canvas size.
// main has to create the Qt application before the benchmarks run.
constexpr std::size_t kFileBytes = 50u << 20;

// Six decimals, so 40 becomes 40.000000. The buffer is ample for the coordinates and angles
// generated here, which stay within some thousands; snprintf would cut a longer text short instead
// of writing past the end.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

// Appends one DXF group: the code on a line of its own, the value on the next. Code 0 with SECTION
// becomes "0\r\nSECTION\r\n".
void pair(std::string& out, int code, const std::string& value)
{
    out += std::to_string(code);
    out += "\r\n";
    out += value;
    out += "\r\n";
}

// A nesting as CAD programs write it (R2000 order, CRLF): a part block of polylines with bulges and
// holes, 2,000 inserts of it, and loose polylines, arcs and circles up to the size.
// Written in pieces to `file` when given (so that generating a file does not count in the readers'
// peak memory), else returned whole.
std::string nestingDxf(std::size_t bytes, std::size_t maxEntities = SIZE_MAX, std::ofstream* file = nullptr)
{
    // The fixed seed makes every run read and paint the same geometry.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(0, 3000);
    std::string out;
    std::size_t written = 0;
    // Empties the buffer into the file once it holds more than 1 MiB and adds its size to
    // `written`, so that `written + out.size()` stays the length generated so far. Without a file
    // it does nothing and the text keeps growing in memory.
    auto drain = [&] {
        if (file && out.size() > (1u << 20)) {
            written += out.size();
            file->write(out.data(), static_cast<std::streamsize>(out.size()));
            out.clear();
        }
    };
    pair(out, 0, "SECTION");
    pair(out, 2, "HEADER");
    pair(out, 9, "$INSUNITS");
    pair(out, 70, "4");
    pair(out, 0, "ENDSEC");
    pair(out, 0, "SECTION");
    pair(out, 2, "BLOCKS");
    pair(out, 0, "BLOCK");
    pair(out, 8, "0");
    pair(out, 2, "PART");
    pair(out, 10, "0.0");
    pair(out, 20, "0.0");
    pair(out, 0, "LWPOLYLINE");
    pair(out, 100, "AcDbEntity");
    pair(out, 8, "CUT");
    pair(out, 100, "AcDbPolyline");
    pair(out, 90, "4");
    pair(out, 70, "1");
    // The third number is the bulge of the edge that starts at the corner, the tangent of a
    // quarter of the arc's angle: 0.4 turns the edge from (40, 0) to (40, 30) into an arc of about
    // 87 degrees.
    const double corners[4][3] = { { 0, 0, 0 }, { 40, 0, 0.4 }, { 40, 30, 0 }, { 0, 30, 0 } };
    for (const auto& c : corners) {
        pair(out, 10, number(c[0]));
        pair(out, 20, number(c[1]));
        pair(out, 42, number(c[2]));
    }
    pair(out, 0, "CIRCLE");
    pair(out, 8, "CUT");
    pair(out, 10, "20.0");
    pair(out, 20, "15.0");
    pair(out, 40, "5.0");
    pair(out, 0, "ENDBLK");
    pair(out, 0, "ENDSEC");
    pair(out, 0, "SECTION");
    pair(out, 2, "ENTITIES");
    std::size_t count = 0;
    // The inserts are written whatever the two limits say, and they count as entities: the loop
    // below starts with `count` at 2000.
    for (int i = 0; i < 2000; ++i, ++count) {
        pair(out, 0, "INSERT");
        pair(out, 100, "AcDbEntity");
        pair(out, 8, "0");
        pair(out, 100, "AcDbBlockReference");
        pair(out, 2, "PART");
        pair(out, 10, number(place(random)));
        pair(out, 20, number(place(random) / 2));
        // Turns the inserts by 0, 90, 180 and 270 degrees in rotation.
        pair(out, 50, number(i % 4 * 90.0));
    }
    // Ends at whichever limit comes first. The size is tested before an entity is added, so the
    // text passes `bytes` by at most one entity and the closing groups.
    while (written + out.size() < bytes && count < maxEntities) {
        drain();
        // Parts follow each other along rows of the plate, as a nesting program writes them.
        const std::size_t slot = count % 24000;
        // The slots form a grid of 160 columns and 150 rows, 19 by 10 mm apart, with up to 3 mm of
        // random shift. Entity 2000 falls in column 80 of row 12, near (1520, 120). After 24,000
        // entities the grid starts over, and later ones lie on top of earlier ones.
        const double x = (slot % 160) * 19.0 + place(random) / 1000;
        const double y = (slot / 160) * 10.0 + place(random) / 1000;
        // One entity in three is an arc, the other two are closed polylines.
        if (count % 3 == 0) {
            pair(out, 0, "ARC");
            pair(out, 5, "1A2B");
            pair(out, 100, "AcDbEntity");
            pair(out, 8, "CUT");
            pair(out, 100, "AcDbCircle");
            pair(out, 10, number(x));
            pair(out, 20, number(y));
            pair(out, 30, "0.0");
            pair(out, 40, number(3 + count % 17));
            pair(out, 100, "AcDbArc");
            pair(out, 50, number(count % 360));
            // Start and end angle coincide when `count` is a multiple of 60: entity 2040 gets 240
            // degrees for both.
            pair(out, 51, number((count * 7) % 360));
        } else {
            pair(out, 0, "LWPOLYLINE");
            pair(out, 5, "1A2C");
            pair(out, 100, "AcDbEntity");
            pair(out, 8, "CUT");
            pair(out, 100, "AcDbPolyline");
            pair(out, 90, "6");
            pair(out, 70, "1");
            // `k` is an angle in radians, so the six vertices lie about 57 degrees apart on a
            // circle of radius 10, and the closing edge spans the remaining 74 or so. The bulge
            // after the third vertex makes the edge to the fourth an arc.
            for (int k = 0; k < 6; ++k) {
                pair(out, 10, number(x + 10 * std::cos(k)));
                pair(out, 20, number(y + 10 * std::sin(k)));
                if (k == 2)
                    pair(out, 42, "0.25");
            }
        }
        ++count;
    }
    pair(out, 0, "ENDSEC");
    pair(out, 0, "EOF");
    // Writes what the last drain left in the buffer; with a file the returned string is therefore
    // empty.
    if (file) {
        file->write(out.data(), static_cast<std::streamsize>(out.size()));
        out.clear();
    }
    return out;
}

// Writes a Gerber program of about `bytes` bytes straight to the file, holding little more than 1
// MiB of it in memory, for the same reason as the DXF generator: text kept whole would raise the
// process's peak before the reader starts.
void gerberProgram(std::size_t bytes, std::ofstream& file)
{
    // The coordinates are in millimetres with four decimals, so a step of 1237 is 0.1237 mm.
    std::string out = "%FSLAX24Y24*%\n%MOMM*%\n%ADD10C,0.2*%\nD10*\nG01*\n";
    std::size_t written = 0;
    long x = 0;
    long y = 0;
    for (long i = 0; written + out.size() < bytes; ++i) {
        if (out.size() > (1u << 20)) {
            written += out.size();
            file.write(out.data(), static_cast<std::streamsize>(out.size()));
            out.clear();
        }
        x = (x + 1237) % 3000000;
        y = (y + 731) % 1500000;
        // Every 50th point is a move (D02) and the 49 after it draw (D01). Point 0 is a move,
        // X1237Y731D02*, so the first line drawn has a defined start.
        out += "X" + std::to_string(x) + "Y" + std::to_string(y) + (i % 50 == 0 ? "D02*\n" : "D01*\n");
        if (i % 1000 == 0)
            out += "G04 contour " + std::to_string(i) + "*\n";
    }
    out += "M02*\n";
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
}

// Lets `generate` fill a file in the temporary directory and returns its path. The stream closes
// on return, so the caller can rely on the file's size; removing the file is left to the caller.
template <class Generate> std::filesystem::path writeTemp(const std::string& name, Generate&& generate)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    std::ofstream file(path, std::ios::binary);
    generate(file);
    return path;
}

// Linux reports ru_maxrss in KiB, hence the division. It is the highest value since the process
// started and never falls, so a later benchmark also reports the peak of an earlier one.
double peakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_ReadDxf50MB(benchmark::State& state)
{
    const std::filesystem::path path = writeTemp(
        "varnholt-bench-nesting.dxf", [](std::ofstream& file) { nestingDxf(kFileBytes, SIZE_MAX, &file); });
    // Taken from the file itself, because the generator overshoots the requested size a little.
    const double megabytes = std::filesystem::file_size(path) / 1048576.0;
    std::size_t items = 0;
    double seconds = 0;
    for (auto _ : state) {
        // A clock of its own beside the benchmark's: it stops before the list and the drawing are
        // freed at the end of the round, which the benchmark's time includes.
        const auto start = std::chrono::steady_clock::now();
        NcCommandList list;
        readDxf(path, list);
        const NcDrawing drawing = buildDrawing(list);
        items = drawing.items().size();
        benchmark::DoNotOptimize(items);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Mean time of a round scaled to 10 MB: 1.5 s over 3 rounds of a 50 MB file gives 0.1.
    state.counters["s_per_10MB"] = seconds / state.iterations() * 10.0 / megabytes;
    state.counters["items"] = static_cast<double>(items);
    // The process's peak: the file's bytes, its rows and the model (run one benchmark at a time
    // with --benchmark_filter for the figure of one format).
    state.counters["peak_MB"] = peakMegabytes();
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadDxf50MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadGerber50MB(benchmark::State& state)
{
    const std::filesystem::path path
        = writeTemp("varnholt-bench-plate.gbr", [](std::ofstream& file) { gerberProgram(kFileBytes, file); });
    const double megabytes = std::filesystem::file_size(path) / 1048576.0;
    std::size_t rows = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        NcCommandList list;
        readGerber(path, list);
        const NcDrawing drawing = buildDrawing(list);
        // Counts the command rows of the list, where the DXF benchmark counts the items of the
        // drawing.
        rows = list.size();
        benchmark::DoNotOptimize(drawing.items().size());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["s_per_10MB"] = seconds / state.iterations() * 10.0 / megabytes;
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak_MB"] = peakMegabytes();
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadGerber50MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100,000 entities: the file above cut to that many loose entities (no inserts).
const NcDrawing& paintDrawing()
{
    // Built on the first call and kept for the painting benchmarks, which all call this before
    // their timed loops.
    static const NcDrawing drawing = [] {
        // The size limit is never reached, so the count ends the text: 2,000 inserts and 98,000
        // loose entities.
        std::string bytes = nestingDxf(SIZE_MAX, 100'000);
        NcCommandList list;
        readDxfBytes(bytes, list);
        NcDrawing all = buildDrawing(list);
        return all;
    }();
    return drawing;
}

// Canvas size and plate are set before `fit`, which is given the extents alone. The canvas size
// has to match the images the benchmarks paint into.
NcView fittedView(const NcDrawing& drawing)
{
    NcView view;
    view.setCanvasSize(1150, 750);
    view.setPlate(NcPoint { 1600, 3100 });
    view.fit(drawing.extents());
    return view;
}

void BM_PaintFitted(benchmark::State& state)
{
    const NcDrawing& drawing = paintDrawing();
    const NcView view = fittedView(drawing);
    NcPicture picture;
    picture.drawing = &drawing;
    QImage image(1150, 750, QImage::Format_RGB32);
    for (auto _ : state) {
        // The painter lives for one round, so beginning and ending the painting are part of the
        // time.
        QPainter painter(&image);
        paintNcPicture(painter, view, picture);
    }
    state.counters["entities"] = 100'000;
    state.counters["items"] = static_cast<double>(drawing.items().size());
}
BENCHMARK(BM_PaintFitted)->Unit(benchmark::kMillisecond);

void BM_PaintZoomedCorner(benchmark::State& state)
{
    const NcDrawing& drawing = paintDrawing();
    // The point (50, 50) is converted to pixels again before every step, since a wheel step
    // changes the view and the old pixel would no longer lie over it.
    NcView view = fittedView(drawing);
    // Four wheel steps forward over the lower-left corner of the plate.
    for (int k = 0; k < 4; ++k)
        view.wheel(static_cast<int>(view.pixelX(50)), static_cast<int>(view.pixelY(50)), 120);
    NcPicture picture;
    picture.drawing = &drawing;
    QImage image(1150, 750, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        paintNcPicture(painter, view, picture);
    }
}
BENCHMARK(BM_PaintZoomedCorner)->Unit(benchmark::kMillisecond);

void BM_MouseMoveWhilePlacing(benchmark::State& state)
{
    const NcDrawing& drawing = paintDrawing();
    const NcView view = fittedView(drawing);
    NcPicture picture;
    picture.drawing = &drawing;
    // Holds the finished picture. The timed call gets this image and not the drawing, so a mouse
    // move does not paint the entities again.
    QImage cache(1150, 750, QImage::Format_RGB32);
    {
        // The block ends this painter before the image is used as a source.
        QPainter painter(&cache);
        paintNcPicture(painter, view, picture);
    }
    PartShape shape;
    shape.kind = PartShapeKind::Sector;
    shape.numbers[0] = 300;
    shape.numbers[1] = 0;
    shape.numbers[2] = 135;
    QImage screen(1150, 750, QImage::Format_RGB32);
    int x = 100;
    for (auto _ : state) {
        QPainter painter(&screen);
        paintPlacementFrame(painter, cache, view, shape, x, 400);
        // Moves the pointer one pixel a round, from 1 to 1000 and back to 1, so it stays within
        // the canvas width of 1150.
        x = x % 1000 + 1;
    }
}
BENCHMARK(BM_MouseMoveWhilePlacing)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application is created, because Qt picks its platform plugin then;
    // offscreen lets the benchmarks run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
