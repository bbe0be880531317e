// The DXF and Gerber readers and the drawing model over small fixture files.
#include "core/nc/dxfreader.h"
#include "core/nc/gerberreader.h"
#include "core/nc/ncdrawingbuilder.h"
#include "core/nc/nctext.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace varnholt {
namespace {

// The macro is a string literal that the build sets, so the fixtures are found whatever the
// working directory is.
const std::filesystem::path kData = std::filesystem::path(VARNHOLT_TEST_DATA_DIR) / "nc";

// Reads in binary mode, so carriage returns and zero bytes come through as they are. A file that
// cannot be opened gives an empty string, not an error.
std::string fileBytes(const std::string& name)
{
    std::ifstream in(kData / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct Counts {
    std::size_t lines, arcs, circles, ellipses, polylines;
};

// The braces fill Counts by position, so this order has to follow the order of its fields.
Counts countsOf(const NcDrawing& d)
{
    return { d.lines().size(), d.arcs().size(), d.circles().size(), d.ellipses().size(),
        d.polylines().size() };
}

// One fixture file and what reading and drawing it must give. errorLine is 0 in the rows whose
// status is Read. notDrawn is filled by position with the incomplete entities first, and extents
// holds minX, minY, maxX, maxY.
struct FixtureCase {
    const char* file;
    NcReadResult::Status status;
    std::size_t errorLine;
    Counts counts;
    NcNotDrawn notDrawn;
    std::vector<std::pair<std::string, long long>> skipped;
    double extents[4];
};

TEST(DxfFixtures, DrawWhatTheFilesHold)
{
    using S = NcReadResult::Status;
    // Some numbers can be worked out by hand. 9.848 and -1.736 are 10 cos 10° and -10 sin 10°, as
    // for an arc of radius 10 about the origin that crosses 0°; its full circle would pull minX
    // down to -10. The eight lines of r2000_blocks are two inserts of a four-sided rectangle. A
    // bulge is the tangent of a quarter of the arc's angle, so bulge 1 is a half circle, and over
    // a chord of 20 it reaches 10 to the side.
    const FixtureCase cases[] = {
        // A LINE without 21 is incomplete and the next LINE starts afresh; TEXT after a CIRCLE draws
        // nothing; an INSERT of a missing block; paper space skipped and counted.
        { "r12_entities.dxf", S::Read, 0, { 1, 1, 1, 0, 0 }, { 1, 1, 0, 0 },
            { { "TEXT", 2 }, { "MTEXT", 1 }, { "LINE", 1 } },
            { 9.84807753012208, -1.736481776669304, 55, 55 } },
        { "r12_entities_crlf.dxf", S::Read, 0, { 1, 1, 1, 0, 0 }, { 1, 1, 0, 0 },
            { { "TEXT", 2 }, { "MTEXT", 1 }, { "LINE", 1 } },
            { 9.84807753012208, -1.736481776669304, 55, 55 } },
        // A block inserted twice (names ignore case) and one never inserted.
        { "r2000_blocks.dxf", S::Read, 0, { 8, 0, 0, 0, 0 }, {}, { { "HATCH", 1 } }, { 0, 0, 100, 90 } },
        { "r2000_blocks_crlf.dxf", S::Read, 0, { 8, 0, 0, 0, 0 }, {}, { { "HATCH", 1 } }, { 0, 0, 100, 90 } },
        // -Z arc and insert, a nested non-uniform insert (circle to ellipse), a 3 x 2 array, and an
        // extrusion along x skipped.
        { "mirrored_nested.dxf", S::Read, 0, { 1, 1, 7, 1, 0 }, {}, { { "CIRCLE", 1 } },
            { -30, -5, 105, 142.5 } },
        { "cycles.dxf", S::Read, 0, { 3, 0, 0, 0, 0 }, { 0, 0, 2, 0 }, {}, { 0, 0, 110, 3 } },
        { "no_endblk.dxf", S::Read, 0, { 2, 0, 0, 0, 0 }, {}, {}, { 0, 0, 105, 100 } },
        { "mid_pair.dxf", S::Damaged, 21, { 1, 0, 0, 0, 0 }, { 1, 0, 0, 0 }, {}, { 0, 0, 3, 4 } },
        { "bad_code.dxf", S::Damaged, 15, { 1, 0, 0, 0, 0 }, {}, {}, { 0, 0, 9, 9 } },
        { "long_line.dxf", S::Read, 0, { 1, 0, 0, 0, 0 }, {}, { { "TEXT", 1 } }, { 1, 2, 3, 4 } },
        // Bulge 1 as LWPOLYLINE and as R12 POLYLINE; a closed 3-D polyline projected.
        { "bulge.dxf", S::Read, 0, { 3, 2, 0, 0, 0 }, {}, {}, { 0, -10, 20, 110 } },
        { "curves.dxf", S::Read, 0, { 0, 0, 0, 1, 1 }, {}, {},
            { -7.6571373978539e-15, -5.773502691896258, 30, 10 } },
        { "bad_numbers.dxf", S::Read, 0, { 1, 0, 0, 0, 0 }, { 0, 0, 0, 2 }, {}, { 1.5, -0.5, 10, 2 } },
    };
    for (const FixtureCase& c : cases) {
        // Adds the file name to any failure below, since the checks themselves show just numbers.
        SCOPED_TRACE(c.file);
        // A new list for each case, because the readers append; rows left from another file would
        // change the counts.
        NcCommandList list;
        const NcReadResult result = readDxf(kData / c.file, list);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.line, c.errorLine);
        const NcDrawing drawing = buildDrawing(list);
        const Counts counts = countsOf(drawing);
        EXPECT_EQ(counts.lines, c.counts.lines);
        EXPECT_EQ(counts.arcs, c.counts.arcs);
        EXPECT_EQ(counts.circles, c.counts.circles);
        EXPECT_EQ(counts.ellipses, c.counts.ellipses);
        EXPECT_EQ(counts.polylines, c.counts.polylines);
        EXPECT_EQ(drawing.notDrawn(), c.notDrawn);
        // Compares vectors, so the order of the skipped types counts as well as their numbers.
        EXPECT_EQ(drawing.skipped(), c.skipped);
        // minY alone gets a wide tolerance. The spline in curves.dxf has y = 60ut(1 - 2t) with u =
        // 1 - t, lowest near t = 0.789 at -10/√3 = -5.7735, and the chords drawn for it may stop
        // short of that point.
        const NcBounds& e = drawing.extents();
        EXPECT_NEAR(e.minX, c.extents[0], 1e-9);
        EXPECT_NEAR(e.minY, c.extents[1], 0.01); // the spline's low point within its tolerance
        EXPECT_NEAR(e.maxX, c.extents[2], 1e-9);
        EXPECT_NEAR(e.maxY, c.extents[3], 1e-9);
    }
}

TEST(DxfFixtures, CrlfAndBomReadLikeLf)
{
    for (const char* pair : { "r12_entities", "r2000_blocks" }) {
        NcCommandList lf;
        NcCommandList crlf;
        readDxf(kData / (std::string(pair) + ".dxf"), lf);
        readDxf(kData / (std::string(pair) + "_crlf.dxf"), crlf);
        // Has to stop the test on a mismatch, because the loop below uses the same index in both
        // lists.
        ASSERT_EQ(lf.size(), crlf.size()) << pair;
        for (std::size_t i = 0; i < lf.size(); ++i)
            EXPECT_EQ(lf.at(i), crlf.at(i)) << pair << " row " << i;
    }
}

TEST(DxfFixtures, InsertPlacesItsBlockWithEveryTransform)
{
    // PART: a 20 x 10 rectangle from (10, 10), base (10, 10); inserted at (100, 50), scale 2, 90°.
    NcCommandList list;
    readDxf(kData / "r2000_blocks.dxf", list);
    const NcDrawing drawing = buildDrawing(list);
    ASSERT_EQ(drawing.lines().size(), 8u);
    // The rectangle's first side runs from (10, 10) to (30, 10). Less the base that is (0, 0) to
    // (20, 0), scaled by 2 it ends at (40, 0), turned by 90° at (0, 40), and moved to the insert
    // point it runs from (100, 50) to (100, 90). Doing the steps in another order would give other
    // points.
    const NcLine& first = drawing.lines()[0];
    EXPECT_DOUBLE_EQ(first.from.x, 100);
    EXPECT_DOUBLE_EQ(first.from.y, 50);
    EXPECT_DOUBLE_EQ(first.to.x, 100);
    EXPECT_DOUBLE_EQ(first.to.y, 90);
    // The block keeps its name although its first entity has a layer.
    bool sawBlock = false;
    // Goes through the raw rows and not the drawing, since block names and layers are checked here
    // as the list holds them. value(i) is compared with narrow text, while at(i) gives UTF-16
    // text.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list.code(i) == nckeyword::kBlock && list.value(i) == "PART")
            sawBlock = true;
        if (list.code(i) == nckeyword::kLwPolyline) {
            // An entity's row carries its layer as its value, with "Layer " in front.
            EXPECT_EQ(list.value(i), "Layer CUT");
            EXPECT_EQ(list.at(i - 3).command, u"BLOCK") << "it follows BLOCK, BaseX, BaseY";
        } else {
            // Covers the BLOCK row too: a layer written back to the wrong row would overwrite the
            // block's name and show up here.
            EXPECT_NE(list.value(i), "Layer CUT") << "only the LWPOLYLINE has layer CUT";
        }
    }
    EXPECT_TRUE(sawBlock);
}

TEST(DxfFixtures, MirroredArcsAndEllipses)
{
    NcCommandList list;
    readDxf(kData / "mirrored_nested.dxf", list);
    const NcDrawing drawing = buildDrawing(list);
    ASSERT_EQ(drawing.arcs().size(), 1u);
    // An extrusion along -Z mirrors x, so an angle a becomes 180 - a, and the two ends change
    // places to keep the arc counterclockwise. 0° to 90° about x = 20 in the entity's own axes
    // thus becomes 90° to 180° about x = -20.
    const NcArc& arc = drawing.arcs()[0];
    EXPECT_DOUBLE_EQ(arc.center.x, -20);
    EXPECT_DOUBLE_EQ(arc.startDeg, 90);
    EXPECT_DOUBLE_EQ(arc.endDeg, 180);
    // Unequal scales turn the circle into an ellipse whose major axis is the longer one, here
    // along y with half-length 10. The ratio 0.5 makes the other half-length 5, so it reaches x =
    // 105, the maxX in the table above.
    const NcEllipse& ellipse = drawing.ellipses()[0];
    EXPECT_DOUBLE_EQ(ellipse.center.x, 100);
    EXPECT_DOUBLE_EQ(ellipse.center.y, 20);
    EXPECT_DOUBLE_EQ(ellipse.major.x, 0);
    EXPECT_DOUBLE_EQ(ellipse.major.y, 10);
    EXPECT_DOUBLE_EQ(ellipse.ratio, 0.5);
    EXPECT_DOUBLE_EQ(drawing.circles()[0].center.x, 40); // the -Z insert at -50 mirrors its circle at 10
}

TEST(DxfFixtures, SplineStaysWithinTolerance)
{
    NcCommandList list;
    readDxf(kData / "curves.dxf", list);
    const NcDrawing drawing = buildDrawing(list);
    ASSERT_EQ(drawing.polylines().size(), 1u);
    const NcPolyline& polyline = drawing.polylines()[0];
    // Polylines keep no points of their own: first and count mark out a stretch of the drawing's
    // shared point array. The pointer is good for as long as the drawing lives unchanged.
    const NcPoint* p = &drawing.points()[polyline.first];
    EXPECT_DOUBLE_EQ(p[0].x, 0);
    EXPECT_DOUBLE_EQ(p[polyline.count - 1].x, 30);
    // Bezier with control points (0,0) (10,20) (20,-20) (30,0): check the chords against the curve.
    auto curve = [](double t) {
        // The Bernstein form without its first term, which is zero because the curve starts at (0,
        // 0). At t = 0.5 it gives x = 3.75 + 7.5 + 3.75 = 15 and y = 7.5 - 7.5 = 0.
        const double u = 1 - t;
        return NcPoint { 3 * u * u * t * 10 + 3 * u * t * t * 20 + t * t * t * 30,
            3 * u * u * t * 20 - 3 * u * t * t * 20 };
    };
    // Takes 1001 points of the true curve and finds the distance from each to the nearest chord,
    // so a stretch with too few chords fails even if its end points lie on the curve.
    for (int k = 0; k <= 1000; ++k) {
        const NcPoint c = curve(k / 1000.0);
        double best = 1e9;
        for (std::uint32_t i = 0; i + 1 < polyline.count; ++i) {
            const NcPoint a = p[i];
            const NcPoint b = p[i + 1];
            const double dx = b.x - a.x;
            const double dy = b.y - a.y;
            // Projects the curve point onto the chord's line: 0 is at a, 1 at b. Neighbouring
            // points must differ, since the squared chord length is the divisor.
            double t = ((c.x - a.x) * dx + (c.y - a.y) * dy) / (dx * dx + dy * dy);
            // Without the clamp the distance would be to the endless line through a and b, and a
            // chord far away could pass as near.
            t = std::clamp(t, 0.0, 1.0);
            best = std::min(best, std::hypot(a.x + t * dx - c.x, a.y + t * dy - c.y));
        }
        // Slightly over 0.01, which leaves room for rounding.
        EXPECT_LE(best, 0.0101);
    }
}

TEST(DxfFixtures, LongValuesAndNamesAreCutAndDecoded)
{
    NcCommandList list;
    readDxf(kData / "long_line.dxf", list);
    bool sawLine = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list.code(i) == nckeyword::kLine) {
            sawLine = true;
            // "Layer " takes 6 characters and the name 249, so the whole value is cut at 255,
            // prefix included.
            EXPECT_EQ(list.at(i).value, u"Layer " + std::u16string(249, u'L'));
        }
    }
    EXPECT_TRUE(sawLine);

    // The same layer name stored as UTF-8 and as code page 932; both must decode to the same text.
    for (const char* file : { "names_utf8.dxf", "names_cp932.dxf" }) {
        NcCommandList names;
        readDxf(kData / file, names);
        ASSERT_GE(names.size(), 2u) << file;
        EXPECT_EQ(names.at(1).value, u"Layer 切断") << file;
    }
}

TEST(DxfFixtures, BinaryAndMissingFilesReadNothing)
{
    NcCommandList list;
    EXPECT_EQ(readDxf(kData / "binary.dxf", list).status, NcReadResult::Status::Binary);
    EXPECT_EQ(readDxf(kData / "no such file.dxf", list).status, NcReadResult::Status::CannotOpen);
    // The data folder itself: a path that exists but is no file counts as one that cannot be
    // opened.
    EXPECT_EQ(readDxf(kData, list).status, NcReadResult::Status::CannotOpen);
    // One list went through the three calls, so none of the failures may leave a row behind.
    EXPECT_TRUE(list.empty());
}

TEST(GerberReader, ListsCodesAndWholeLines)
{
    NcCommandList list;
    readDxf(kData / "mid_pair.dxf", list); // a DXF first: the Gerber codes are indices after its rows
    // Both readers append to the list they get, so the Gerber rows start here.
    const std::size_t first = list.size();
    readGerber(kData / "plate_crlf.gbr", list);
    struct Row {
        std::u16string command, value;
    };
    // A known code at the start of a line goes into the command and the rest into the value; other
    // lines stay whole with an empty value. D100* must not be split as D10 and 0*, and G1 or a G01
    // behind N10 is not taken as a code. The last two rows are one line of 300 characters, divided
    // as 255 + 45, where the DXF reader cuts.
    const Row expected[] = {
        { u"%FSLAX24Y24*%", u"" },
        { u"%MOMM*%", u"" },
        { u"G04", u" cutting plate*" },
        { u"D10", u"*" },
        { u"D100*", u"" },
        { u"D11*", u"" },
        { u"G01", u"X100Y200D01*" },
        { u"G1X5*", u"" },
        { u"N10G01X1*", u"" },
        { u"G20*", u"" },
        { u"M02", u"*" },
        { std::u16string(255, u'X'), u"" },
        { std::u16string(45, u'X'), u"" },
    };
    ASSERT_EQ(list.size() - first, std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const NcCommand row = list.at(first + k);
        EXPECT_EQ(row.command, expected[k].command) << k;
        EXPECT_EQ(row.value, expected[k].value) << k;
        // The code is the row's index in the whole list, not within the Gerber file, so with rows
        // before it the first code is not 0.
        EXPECT_EQ(row.code, static_cast<int>(first + k));
        EXPECT_EQ(row.format, NcFormat::Gerber);
    }
    // Gerber rows whose codes fall in 10..59 are not values of the DXF's unfinished LINE.
    const NcDrawing drawing = buildDrawing(list);
    // The same counts as mid_pair.dxf gives alone in the table above: the Gerber rows add nothing
    // to the drawing and do not complete the LINE that the DXF left open.
    EXPECT_EQ(drawing.lines().size(), 1u);
    EXPECT_EQ(drawing.notDrawn().incomplete, 1);
}

TEST(NcNumbers, ReadInTheCLocale)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Leading blanks and a plus sign are accepted, but the number must reach the end of the text,
    // so "1,5" and "12abc" fail instead of giving 1 and 12. A number too large for a double fails
    // too and does not become infinity.
    const Case cases[] = { { "1.5", true, 1.5 }, { "  -2", true, -2 }, { "+3e2", true, 300 },
        { ".25", true, 0.25 }, { "1,5", false, 0 }, { "nan", false, 0 }, { "inf", false, 0 },
        { "1e999", false, 0 }, { "", false, 0 }, { "abc", false, 0 }, { "12abc", false, 0 } };
    for (const Case& c : cases) {
        double value = 0;
        EXPECT_EQ(parseNcNumber(c.text, value), c.ok) << c.text;
        // What value holds after a failed parse is not checked.
        if (c.ok)
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(NcReaders, SurviveRandomAndMutatedFiles)
{
    // The seed is fixed and the standard defines the sequence of mt19937, so a failing round comes
    // back on the next run.
    std::mt19937 random(20261218);
    const std::string seeds[] = { fileBytes("r2000_blocks.dxf"), fileBytes("mirrored_nested.dxf"),
        fileBytes("cycles.dxf"), fileBytes("bulge.dxf"), fileBytes("curves.dxf") };
    // Pieces that open or close structures, break the pairing of code and value lines, or bring in
    // extreme numbers: 1e308 is close to the largest double, so scaling it can overflow.
    const char pieces[][12] = { "\n0\n", "INSERT", "BLOCK", "ENDBLK", "\n2\nA\n", "1e308", "-", "\r\n",
        "SECTION", "32767", "VERTEX", "\n71\n31\n" };
    for (int round = 0; round < 300; ++round) {
        // Rounds take the five seeds in turn, 60 each.
        std::string bytes = seeds[round % std::size(seeds)];
        const int edits = 1 + static_cast<int>(random() % 8);
        // An erase can empty the file, and random() % 0 below would be undefined.
        for (int k = 0; k < edits && !bytes.empty(); ++k) {
            const std::size_t at = random() % bytes.size();
            switch (random() % 3) {
            case 0:
                bytes[at] = static_cast<char>(random());
                break;
            case 1:
                // Inserted as a C string, so the copy ends at the terminator and not at the
                // array's 12 bytes.
                bytes.insert(at, pieces[random() % std::size(pieces)]);
                break;
            default:
                // Takes out 0 to 15 bytes; erase stops at the end of the string if fewer are left.
                bytes.erase(at, random() % 16);
                break;
            }
        }
        NcCommandList list;
        readDxfBytes(bytes, list);
        // The same bytes go in as Gerber behind the DXF rows, so the builder also meets lists of
        // mixed formats.
        readGerberBytes(bytes, list);
        const NcDrawing drawing = buildDrawing(list);
        // Nested inserts and arrays multiply, so a small edit can ask for a huge drawing; the
        // builder must stop at the limit. Beyond that a round passes by coming back without a
        // crash.
        EXPECT_LE(drawing.items().size(), NcDrawing::kPrimitiveLimit);
    }
}

} // namespace
} // namespace varnholt

namespace varnholt {
namespace {

TEST(DxfFixtures, FitPointSplinePassesThroughItsPoints)
{
    NcCommandList list;
    readDxf(kData / "fit_spline.dxf", list);
    const NcDrawing drawing = buildDrawing(list);
    ASSERT_EQ(drawing.polylines().size(), 1u);
    const NcPolyline& polyline = drawing.polylines()[0];
    EXPECT_GT(polyline.count, 20u); // a curve, not the five points joined
    const NcPoint* p = &drawing.points()[polyline.first];
    for (const NcPoint fit :
        { NcPoint { 0, 0 }, NcPoint { 10, 10 }, NcPoint { 20, 0 }, NcPoint { 30, -10 }, NcPoint { 40, 0 } }) {
        // Measures to the polyline's vertices and not to its chords. Samples need not fall on a
        // fit point, hence the loose bound of 0.5.
        double best = 1e9;
        for (std::uint32_t i = 0; i < polyline.count; ++i)
            best = std::min(best, std::hypot(p[i].x - fit.x, p[i].y - fit.y));
        EXPECT_LT(best, 0.5) << fit.x;
    }
    EXPECT_DOUBLE_EQ(p[0].x, 0);
    EXPECT_NEAR(p[polyline.count - 1].x, 40, 1e-9);
    EXPECT_GT(drawing.extents().maxY, 10); // it swings past the top point between samples
}

} // namespace
} // namespace varnholt
