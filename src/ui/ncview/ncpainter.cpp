// The NC painter. Primitives outside the canvas are skipped by their bounds, lines are clipped in
// double precision, and curves become pixel-sized chords; lines are drawn in batches.
#include "ui/ncview/ncpainter.h"

#include "core/nc/ncdrawingbuilder.h"

#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

namespace varnholt {

namespace {

constexpr double kTwoPi = 2 * kNcPi;
constexpr double kChordErrorPx = 0.5; // half a pixel: below what 1-pixel lines can show
// Bounds the work for huge radii. A full circle reaches it at a radius of about 1.7 million
// pixels; beyond that the chords stray further than kChordErrorPx.
constexpr int kMaxChords = 4096;

// Where the lines go: a QPainter, or straight into the pixels of the image it paints on. The image
// path draws 1-pixel solid lines itself, several times faster than a general painter, which the
// viewer needs to repaint hundreds of thousands of primitives at mouse speed; it is taken only when
// the result is the same (an RGB image, no transform, no clip, plain drawing).
class LineBatch {
public:
    // The pen is read here, so it must be set before the batch is made. It must also stay
    // unchanged while the batch lives: the image path keeps the colour found now, whereas queued
    // lines take the pen in force at flush().
    LineBatch(QPainter& painter, const NcView& view)
        : m_painter(painter)
        , m_width(view.canvasWidth())
        , m_height(view.canvasHeight())
    {
        QImage* image = painter.device() && painter.device()->devType() == QInternal::Image
            ? static_cast<QImage*>(painter.device())
            : nullptr;
        const QPen pen = painter.pen();
        if (image && painter.transform().isIdentity() && !painter.hasClipping()
            && painter.compositionMode() == QPainter::CompositionMode_SourceOver
            && pen.style() == Qt::SolidLine && pen.widthF() <= 1 && pen.color().alpha() == 255
            && image->width() >= m_width && image->height() >= m_height
            && (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32
                || image->format() == QImage::Format_ARGB32_Premultiplied)) {
            // From here on the pixels are written without any bounds check, which is why the image
            // must be at least as large as the canvas.
            m_bits = reinterpret_cast<quint32*>(image->bits());
            // Counted in pixels, not bytes, to match the quint32 pointer.
            m_stride = image->bytesPerLine() / 4;
            // The pen is known to be opaque, so this one value is right for all three formats:
            // with alpha 255, premultiplied and plain colours are equal.
            m_color = pen.color().rgba();
        } else {
            m_lines.reserve(kBatch);
        }
    }
    // The last partial batch is drawn here, so the painter must still be active when the batch
    // goes out of scope.
    ~LineBatch() { flush(); }

    /// A line between pixel positions in double precision.
    void line(double x0, double y0, double x1, double y1)
    {
        if (m_bits) {
            const double maxX = m_width - 1;
            const double maxY = m_height - 1;
            // Lines fully inside skip the call to clip(). The others are cut to the last pixel
            // column and row, because plot() trusts its coordinates.
            if ((x0 >= 0 && x0 <= maxX && x1 >= 0 && x1 <= maxX && y0 >= 0 && y0 <= maxY && y1 >= 0
                    && y1 <= maxY)
                || clip(x0, y0, x1, y1, 0, 0, maxX, maxY))
                plot(px(x0), py(y0), px(x1), py(y1));
            return;
        }
        // The margin of 2 puts the cut ends just off the canvas and still keeps the values small
        // enough for int.
        if (!clip(x0, y0, x1, y1, -2, -2, m_width + 2, m_height + 2))
            return;
        m_lines.emplace_back(px(x0), py(y0), px(x1), py(y1));
        if (m_lines.size() >= kBatch)
            flush();
    }
    void point(double x, double y)
    {
        if (x < 0 || y < 0 || x > m_width - 1 || y > m_height - 1)
            return;
        if (m_bits) {
            m_bits[static_cast<std::ptrdiff_t>(py(y)) * m_stride + px(x)] = m_color;
            return;
        }
        m_points.emplace_back(px(x), py(y));
        if (m_points.size() >= kBatch)
            flush();
    }
    void flush()
    {
        // On the image path both lists stay empty and this does nothing. Clearing keeps the
        // capacity, so later batches reuse the memory.
        if (!m_lines.empty())
            m_painter.drawLines(m_lines.data(), static_cast<int>(m_lines.size()));
        if (!m_points.empty())
            m_painter.drawPoints(m_points.data(), static_cast<int>(m_points.size()));
        m_lines.clear();
        m_points.clear();
    }

private:
    static constexpr std::size_t kBatch = 4096;

    // int() of the world formulas: x truncated, y as canvasHeight - int(distance from the bottom).
    // (Positions are clipped to the canvas first, so the conversions cannot overflow.)
    int px(double x) const { return static_cast<int>(x); }
    // With a height of 400, y = 100.3 gives 400 - int(299.7) = 101, where plain truncation would
    // give 100. A y from 0 to height - 1 stays in that range.
    int py(double y) const { return m_height - static_cast<int>(m_height - y); }

    // Both ends lie inside the image (clipped before). A DDA along the major axis in 16.16 fixed
    // point: no data-dependent branches, which matters for the many short lines of a drawing.
    void plot(int x0, int y0, int x1, int y1)
    {
        const int dx = x1 - x0;
        const int dy = y1 - y0;
        const int n = std::max(std::abs(dx), std::abs(dy));
        quint32* const bits = m_bits;
        const std::ptrdiff_t stride = m_stride;
        // Both ends share a pixel; this also keeps n = 0 out of the divisions below.
        if (n == 0) {
            bits[y0 * stride + x0] = m_color;
            return;
        }
        if (std::abs(dx) >= std::abs(dy)) {
            const int sx = dx > 0 ? 1 : -1;
            const long long step = (static_cast<long long>(dy) << 16) / n;
            // Adding 0x8000, half a pixel, makes the shift round to the nearest row. From (0,0) to
            // (4,2) the step is 32768 and the rows are 0, 1, 1, 2, 2. The truncated step loses
            // less than n/65536 pixel over the line, so the end pixel is still met for n up to
            // 32768.
            long long y = (static_cast<long long>(y0) << 16) + 0x8000;
            for (int i = 0, x = x0; i <= n; ++i, x += sx, y += step)
                bits[(y >> 16) * stride + x] = m_color;
        } else {
            // The steep case swaps the roles of x and y, so each row gets one pixel and no gaps
            // appear.
            const int sy = dy > 0 ? 1 : -1;
            const long long step = (static_cast<long long>(dx) << 16) / n;
            long long x = (static_cast<long long>(x0) << 16) + 0x8000;
            for (int i = 0, y = y0; i <= n; ++i, y += sy, x += step)
                bits[y * stride + (x >> 16)] = m_color;
        }
    }

    // Liang-Barsky against a rectangle.
    static bool clip(
        double& x0, double& y0, double& x1, double& y1, double minX, double minY, double maxX, double maxY)
    {
        if (x0 >= minX && x0 <= maxX && x1 >= minX && x1 <= maxX && y0 >= minY && y0 <= maxY && y1 >= minY
            && y1 <= maxY)
            return true;
        const double dx = x1 - x0;
        const double dy = y1 - y0;
        double t0 = 0;
        double t1 = 1;
        // One entry per side, in the order left, right, minimum y, maximum y. A negative p means
        // the line enters across that side, a positive one that it leaves.
        const double p[4] = { -dx, dx, -dy, dy };
        const double q[4] = { x0 - minX, maxX - x0, y0 - minY, maxY - y0 };
        for (int k = 0; k < 4; ++k) {
            // The line runs parallel to this side: it is either wholly outside or not limited by
            // it, and dividing by p is impossible.
            if (p[k] == 0) {
                if (q[k] < 0)
                    return false;
                continue;
            }
            // For x from -10 to 30 in the range 0 to 19, the left side gives t = 10/40 = 0.25 and
            // the right side 29/40 = 0.725, which cuts the line to x = 0 and x = 19.
            const double t = q[k] / p[k];
            if (p[k] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 > t1)
                return false;
        }
        // The new start waits in ax and ay because the new end is still computed from the old x0
        // and y0.
        const double ax = x0 + t0 * dx;
        const double ay = y0 + t0 * dy;
        // Rounding can leave a cut end a hair outside the rectangle; the clamp guarantees the
        // range that plot() relies on.
        x1 = std::clamp(x0 + t1 * dx, minX, maxX);
        y1 = std::clamp(y0 + t1 * dy, minY, maxY);
        x0 = std::clamp(ax, minX, maxX);
        y0 = std::clamp(ay, minY, maxY);
        // NaN passes every comparison above unnoticed, so such a line is dropped here before it is
        // converted to int.
        return std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
    }

    QPainter& m_painter;
    int m_width;
    int m_height;
    // Null selects the QPainter path in line() and point().
    quint32* m_bits = nullptr;
    std::ptrdiff_t m_stride = 0;
    quint32 m_color = 0;
    std::vector<QLine> m_lines;
    std::vector<QPoint> m_points;
};

int chordCount(double radiusPx, double sweep)
{
    // Below this radius the argument of acos() would drop under 0 and finally out of its domain.
    if (radiusPx <= kChordErrorPx)
        return 1;
    // The chord angle whose sagitta is the allowed error: 2·acos(1 - e/r), about 2·sqrt(2e/r).
    const double step = radiusPx < 4 * kChordErrorPx ? 2 * std::acos(1 - kChordErrorPx / radiusPx)
                                                     : 2 * std::sqrt(2 * kChordErrorPx / radiusPx);
    // At a radius of 100 pixels the step is 2·sqrt(1/100) = 0.2, so a full circle takes ceil(31.4)
    // = 32 chords. The minimum of 2 keeps a full circle from becoming one chord that ends where it
    // starts.
    return std::clamp(static_cast<int>(std::ceil(sweep / step)), 2, kMaxChords);
}

// The curve centre + u·cos t + v·sin t in pixels, t from t0 over `sweep`; the chord ends follow by
// rotating (cos t, sin t) step by step.
void curve(LineBatch& batch, double cx, double cy, double ux, double uy, double vx, double vy, double t0,
    double sweep)
{
    const double radius = std::max(std::hypot(ux, uy), std::hypot(vx, vy));
    // A curve smaller than a pixel is drawn as a dot at its centre, so small holes do not vanish
    // when zoomed out.
    if (radius < 0.5) {
        batch.point(cx, cy);
        return;
    }
    const int n = chordCount(radius, sweep);
    // Sine and cosine of the step are computed once; each further point then costs only
    // multiplications and additions.
    const double stepCos = std::cos(sweep / n);
    const double stepSin = std::sin(sweep / n);
    double c = std::cos(t0);
    double s = std::sin(t0);
    double x0 = cx + ux * c + vx * s;
    double y0 = cy + uy * c + vy * s;
    for (int k = 1; k <= n; ++k) {
        // The new cosine is held back until the sine has been updated, since both formulas need
        // the old pair.
        const double next = c * stepCos - s * stepSin;
        s = s * stepCos + c * stepSin;
        c = next;
        const double x1 = cx + ux * c + vx * s;
        const double y1 = cy + uy * c + vy * s;
        batch.line(x0, y0, x1, y1);
        x0 = x1;
        y0 = y1;
    }
}

double sweepOf(double start, double end, double period)
{
    // An end at or before the start is taken as lying a turn further on: 350 to 10 degrees gives
    // -340 + 360 = 20. Equal angles give a full turn, and a difference above one period is not
    // reduced.
    double s = end - start;
    while (s <= 0)
        s += period;
    return s;
}

// A circular arc (world centre and radius, degrees counter-clockwise) in pixels: y turns downwards.
void arc(
    LineBatch& batch, const NcView& view, NcPoint center, double radius, double startDeg, double sweepDeg)
{
    // The scale is world units per pixel: a radius of 50 at scale 0.5 becomes 100 pixels.
    const double r = radius / view.scale();
    curve(batch, view.pixelX(center.x), view.pixelY(center.y), r, 0, 0, -r, startDeg * kNcPi / 180,
        sweepDeg * kNcPi / 180);
}

bool visible(const NcBounds& world, double minX, double minY, double maxX, double maxY)
{
    // Boxes that merely touch count as visible, and so does one with NaN bounds. The test only
    // sorts out what is surely outside; the exact cut is left to LineBatch.
    return !(minX > world.maxX || maxX < world.minX || minY > world.maxY || maxY < world.minY);
}

void drawPlate(QPainter& painter, const NcView& view, double penWidth)
{
    // Clamping before the conversion keeps a strongly zoomed plate within int, while edges outside
    // the canvas stay outside it.
    auto clampPx
        = [](double v, int limit) { return static_cast<int>(std::trunc(std::clamp(v, -4.0, limit + 4.0))); };
    const int w = view.canvasWidth();
    const int h = view.canvasHeight();
    const int left = clampPx(view.pixelX(0), w);
    const int right = clampPx(view.pixelX(view.plateWidth()), w);
    // The y values are truncated from the bottom edge, as LineBatch::py() does, so that the plate
    // and the lines drawn over it round alike.
    const int top = h - clampPx(h - view.pixelY(view.plateHeight()), h);
    const int bottom = h - clampPx(h - view.pixelY(0), h);
    // The right and bottom edges one pixel further out, as the plate's area includes them.
    const QRect rect(QPoint(left, top), QPoint(right, bottom));
    painter.fillRect(rect, QColor(100, 100, 100));
    painter.setPen(QPen(kNcLineColor, penWidth));
    painter.setBrush(Qt::NoBrush);
    // The outline reaches one pixel past the given width and height. With left 10 and right 20 the
    // fill covers columns 10 to 20, and the width of 10 puts the outline on exactly those two.
    painter.drawRect(QRect(left, top, right - left, bottom - top));
}

void drawAxes(QPainter& painter, const NcView& view, double penWidth)
{
    painter.setPen(QPen(QColor(255, 0, 0), penWidth));
    // Made after setPen(), because the batch takes its colour from the pen at construction.
    LineBatch batch(painter, view);
    batch.line(view.pixelX(-1000), view.pixelY(0), view.pixelX(1000), view.pixelY(0));
    batch.line(view.pixelX(0), view.pixelY(1000), view.pixelX(0), view.pixelY(-1000));
}

} // namespace

// Draws with whatever pen the caller has set. Each primitive is tested in world coordinates first,
// so those out of view cost no conversion to pixels.
void drawDxf(QPainter& painter, const NcView& view, const NcDrawing& drawing)
{
    const NcBounds world = view.visibleWorld();
    const double s = view.scale();
    // The view's transform with one multiplication per coordinate.
    const double inverse = 1 / s;
    const double ox = view.offsetX();
    const double oy = view.offsetY();
    const double height = view.canvasHeight();
    auto toX = [&](double x) { return (x + ox) * inverse; };
    auto toY = [&](double y) { return height - (y + oy) * inverse; };
    LineBatch batch(painter, view);
    for (const NcLine& line : drawing.lines()) {
        if (!visible(world, std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y),
                std::max(line.from.x, line.to.x), std::max(line.from.y, line.to.y)))
            continue;
        batch.line(toX(line.from.x), toY(line.from.y), toX(line.to.x), toY(line.to.y));
    }
    for (const NcCircle& circle : drawing.circles()) {
        const NcPoint c = circle.center;
        const double r = circle.radius;
        if (visible(world, c.x - r, c.y - r, c.x + r, c.y + r))
            curve(batch, toX(c.x), toY(c.y), r * inverse, 0, 0, -r * inverse, 0, kTwoPi);
    }
    for (const NcArc& a : drawing.arcs()) {
        const NcPoint c = a.center;
        const double r = a.radius;
        // The box is that of the whole circle, so an arc may pass although its visible part lies
        // elsewhere; its chords are then clipped away one by one.
        if (visible(world, c.x - r, c.y - r, c.x + r, c.y + r))
            curve(batch, toX(c.x), toY(c.y), r * inverse, 0, 0, -r * inverse, a.startDeg * kNcPi / 180,
                sweepOf(a.startDeg, a.endDeg, 360) * kNcPi / 180);
    }
    for (const NcEllipse& e : drawing.ellipses()) {
        const double r = std::hypot(e.major.x, e.major.y);
        if (!visible(world, e.center.x - r, e.center.y - r, e.center.x + r, e.center.y + r))
            continue;
        // The small tolerance lets a full ellipse whose end suffered from rounding still close,
        // and a longer range is held to one turn, which sweepOf() would not do.
        const double sweep = e.end - e.start >= kTwoPi - 1e-12 ? kTwoPi : sweepOf(e.start, e.end, kTwoPi);
        // The second axis is the major one turned by 90 degrees and scaled by the ratio, with y
        // negated for the canvas. A major axis of (10, 0) with ratio 0.5 gives (0, 5) in the world
        // and (0, -5) times the inverse scale in pixels.
        curve(batch, toX(e.center.x), toY(e.center.y), e.major.x * inverse, -e.major.y * inverse,
            -e.major.y * e.ratio * inverse, -e.major.x * e.ratio * inverse, e.start, sweep);
    }
    const std::vector<NcPoint>& points = drawing.points();
    for (const NcPolyline& polyline : drawing.polylines()) {
        const NcBounds& b = polyline.bounds;
        if (!visible(world, b.minX, b.minY, b.maxX, b.maxY))
            continue;
        // All polylines share one point array, each owning `count` entries from `first`. Starting
        // at 1 draws nothing for none or one point, and no closing segment is added.
        for (std::uint32_t k = 1; k < polyline.count; ++k) {
            const NcPoint p0 = points[polyline.first + k - 1];
            const NcPoint p1 = points[polyline.first + k];
            batch.line(toX(p0.x), toY(p0.y), toX(p1.x), toY(p1.y));
        }
    }
}

void drawBlock(QPainter& painter, const NcView& view, const NcCommandList& list, std::string_view name)
{
    // The drawing is built anew on each call and lives only until drawDxf() returns.
    drawDxf(painter, view, buildBlockDrawing(list, name));
}

void paintPartShape(QPainter& painter, const NcView& view, const PartShape& shape, double ox, double oy)
{
    LineBatch batch(painter, view);
    // The meaning of the numbers depends on the kind: a circle has its radius first, a rectangle
    // height then width, a sector radius, start and end angle in degrees. The origin is the
    // centre, the lower left corner or the tip respectively.
    const double* n = shape.numbers;
    switch (shape.kind) {
    case PartShapeKind::Circle:
        arc(batch, view, { ox, oy }, n[0], 0, 360);
        break;
    case PartShapeKind::Rectangle: {
        // Four 1-pixel lines; the right and top edges one pixel inside.
        const double left = view.pixelX(ox);
        // A width of 40 pixels from column 100 thus covers columns 100 to 139.
        const double right = view.pixelX(ox + n[1]) - 1;
        const double bottom = view.pixelY(oy);
        const double top = view.pixelY(oy + n[0]) + 1;
        batch.line(left, bottom, right, bottom);
        batch.line(right, bottom, right, top);
        batch.line(right, top, left, top);
        batch.line(left, top, left, bottom);
        break;
    }
    case PartShapeKind::Sector: {
        const double r = n[0];
        const double a1 = n[1] * kNcPi / 180;
        const double a2 = n[2] * kNcPi / 180;
        // The arc runs counter-clockwise from the first angle to the second, so 350 to 10 is a
        // sector of 20 degrees; the two lines below join its ends to the tip.
        arc(batch, view, { ox, oy }, r, n[1], sweepOf(n[1], n[2], 360));
        const double cx = view.pixelX(ox);
        const double cy = view.pixelY(oy);
        batch.line(cx, cy, view.pixelX(ox + r * std::cos(a1)), view.pixelY(oy + r * std::sin(a1)));
        batch.line(cx, cy, view.pixelX(ox + r * std::cos(a2)), view.pixelY(oy + r * std::sin(a2)));
        break;
    }
    case PartShapeKind::None:
        break;
    }
}

void paintPlacementFrame(
    QPainter& painter, const QImage& cache, const NcView& view, const PartShape& shape, int x, int y)
{
    // Copying the cached picture wipes the part drawn in the previous frame. It comes before the
    // XOR mode is set, which would otherwise mix the picture with the old pixels.
    painter.drawImage(0, 0, cache);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // This mode also makes LineBatch go through the painter, since its direct pixel writes would
    // overwrite instead of combining.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(kNcLineColor, 0));
    // The position arrives in canvas pixels and is converted, because paintPartShape() expects a
    // world origin.
    paintPartShape(painter, view, shape, view.worldX(x), view.worldY(y));
    painter.restore();
}

// Paints from back to front: black ground, plate, axes, NC drawing, placed parts. Later layers
// cover earlier ones, so the order decides what stays visible.
void paintNcPicture(QPainter& painter, const NcView& view, const NcPicture& picture, double penWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, view.canvasWidth(), view.canvasHeight()), Qt::black);
    if (view.hasPlate())
        drawPlate(painter, view, penWidth);
    if (picture.showOrigin)
        drawAxes(painter, view, penWidth);
    // drawPlate() and drawAxes() leave their own pens behind, so the line pen is set again for the
    // drawing and the parts.
    painter.setPen(QPen(kNcLineColor, penWidth));
    if (picture.showNcData && picture.drawing)
        drawDxf(painter, view, *picture.drawing);
    if (picture.showPlaced) {
        for (const PartShape& part : picture.placed) {
            if (part.placed)
                paintPartShape(painter, view, part, part.originX, part.originY);
        }
    }
    // Every batch belongs to a function that has returned by now, so no queued line is left to be
    // drawn with the restored pen.
    painter.restore();
}

} // namespace varnholt
