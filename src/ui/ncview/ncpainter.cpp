// The NC painter. Primitives outside the canvas are skipped by their bounds, lines are clipped in
// double precision, and curves become pixel-sized chords; lines are drawn in batches.
#include "ui/ncview/ncpainter.h"

#include "core/nc/ncdrawingbuilder.h"

#include <QLine>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

namespace varnholt {

namespace {

constexpr double kTwoPi = 2 * kNcPi;
constexpr double kChordErrorPx = 0.3;
constexpr int kMaxChords = 4096;

// Collects pixel lines and points in the view's pixels and draws them in batches.
class LineBatch {
public:
    LineBatch(QPainter& painter, const NcView& view)
        : m_painter(painter)
        , m_width(view.canvasWidth())
        , m_height(view.canvasHeight())
    {
        m_lines.reserve(kBatch);
    }
    ~LineBatch() { flush(); }

    /// A line between pixel positions in double precision.
    void line(double x0, double y0, double x1, double y1)
    {
        if (!clip(x0, y0, x1, y1))
            return;
        m_lines.emplace_back(px(x0), py(y0), px(x1), py(y1));
        if (m_lines.size() >= kBatch)
            flush();
    }
    void point(double x, double y)
    {
        if (x < -1 || y < -1 || x > m_width + 1 || y > m_height + 1)
            return;
        m_points.emplace_back(px(x), py(y));
        if (m_points.size() >= kBatch)
            flush();
    }
    void flush()
    {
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
    int px(double x) const { return static_cast<int>(std::trunc(x)); }
    int py(double y) const { return m_height - static_cast<int>(std::trunc(m_height - y)); }

    // Liang-Barsky against the canvas with a pixel to spare.
    bool clip(double& x0, double& y0, double& x1, double& y1) const
    {
        const double minX = -2;
        const double minY = -2;
        const double maxX = m_width + 2;
        const double maxY = m_height + 2;
        const double dx = x1 - x0;
        const double dy = y1 - y0;
        double t0 = 0;
        double t1 = 1;
        const double p[4] = { -dx, dx, -dy, dy };
        const double q[4] = { x0 - minX, maxX - x0, y0 - minY, maxY - y0 };
        for (int k = 0; k < 4; ++k) {
            if (p[k] == 0) {
                if (q[k] < 0)
                    return false;
                continue;
            }
            const double t = q[k] / p[k];
            if (p[k] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 > t1)
                return false;
        }
        const double ax = x0 + t0 * dx;
        const double ay = y0 + t0 * dy;
        x1 = x0 + t1 * dx;
        y1 = y0 + t1 * dy;
        x0 = ax;
        y0 = ay;
        return std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
    }

    QPainter& m_painter;
    int m_width;
    int m_height;
    std::vector<QLine> m_lines;
    std::vector<QPoint> m_points;
};

int chordCount(double radiusPx, double sweep)
{
    if (radiusPx <= kChordErrorPx)
        return 1;
    const double step = 2 * std::acos(1 - kChordErrorPx / radiusPx);
    return std::clamp(static_cast<int>(std::ceil(sweep / step)), 2, kMaxChords);
}

// The curve centre + u·cos t + v·sin t in pixels, t from t0 over `sweep`.
void curve(LineBatch& batch, double cx, double cy, double ux, double uy, double vx, double vy, double t0,
    double sweep)
{
    const double radius = std::max(std::hypot(ux, uy), std::hypot(vx, vy));
    if (radius < 0.5) {
        batch.point(cx, cy);
        return;
    }
    const int n = chordCount(radius, sweep);
    double x0 = cx + ux * std::cos(t0) + vx * std::sin(t0);
    double y0 = cy + uy * std::cos(t0) + vy * std::sin(t0);
    for (int k = 1; k <= n; ++k) {
        const double t = t0 + sweep * k / n;
        const double x1 = cx + ux * std::cos(t) + vx * std::sin(t);
        const double y1 = cy + uy * std::cos(t) + vy * std::sin(t);
        batch.line(x0, y0, x1, y1);
        x0 = x1;
        y0 = y1;
    }
}

double sweepOf(double start, double end, double period)
{
    double s = end - start;
    while (s <= 0)
        s += period;
    return s;
}

// A circular arc (world centre and radius, degrees counter-clockwise) in pixels: y turns downwards.
void arc(
    LineBatch& batch, const NcView& view, NcPoint center, double radius, double startDeg, double sweepDeg)
{
    const double r = radius / view.scale();
    curve(batch, view.pixelX(center.x), view.pixelY(center.y), r, 0, 0, -r, startDeg * kNcPi / 180,
        sweepDeg * kNcPi / 180);
}

bool visible(const NcBounds& world, double minX, double minY, double maxX, double maxY)
{
    return !(minX > world.maxX || maxX < world.minX || minY > world.maxY || maxY < world.minY);
}

void drawPlate(QPainter& painter, const NcView& view, double penWidth)
{
    auto clampPx
        = [](double v, int limit) { return static_cast<int>(std::trunc(std::clamp(v, -4.0, limit + 4.0))); };
    const int w = view.canvasWidth();
    const int h = view.canvasHeight();
    const int left = clampPx(view.pixelX(0), w);
    const int right = clampPx(view.pixelX(view.plateWidth()), w);
    const int top = h - clampPx(h - view.pixelY(view.plateHeight()), h);
    const int bottom = h - clampPx(h - view.pixelY(0), h);
    // The right and bottom edges one pixel further out, as the plate's area includes them.
    const QRect rect(QPoint(left, top), QPoint(right, bottom));
    painter.fillRect(rect, QColor(100, 100, 100));
    painter.setPen(QPen(kNcLineColor, penWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(left, top, right - left, bottom - top));
}

void drawAxes(QPainter& painter, const NcView& view, double penWidth)
{
    painter.setPen(QPen(QColor(255, 0, 0), penWidth));
    LineBatch batch(painter, view);
    batch.line(view.pixelX(-1000), view.pixelY(0), view.pixelX(1000), view.pixelY(0));
    batch.line(view.pixelX(0), view.pixelY(1000), view.pixelX(0), view.pixelY(-1000));
}

} // namespace

void drawDxf(QPainter& painter, const NcView& view, const NcDrawing& drawing)
{
    const NcBounds world = view.visibleWorld();
    const double s = view.scale();
    LineBatch batch(painter, view);
    for (const NcLine& line : drawing.lines()) {
        if (!visible(world, std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y),
                std::max(line.from.x, line.to.x), std::max(line.from.y, line.to.y)))
            continue;
        batch.line(view.pixelX(line.from.x), view.pixelY(line.from.y), view.pixelX(line.to.x),
            view.pixelY(line.to.y));
    }
    for (const NcCircle& circle : drawing.circles()) {
        const NcPoint c = circle.center;
        const double r = circle.radius;
        if (visible(world, c.x - r, c.y - r, c.x + r, c.y + r))
            arc(batch, view, c, r, 0, 360);
    }
    for (const NcArc& a : drawing.arcs()) {
        const NcPoint c = a.center;
        const double r = a.radius;
        if (visible(world, c.x - r, c.y - r, c.x + r, c.y + r))
            arc(batch, view, c, r, a.startDeg, sweepOf(a.startDeg, a.endDeg, 360));
    }
    for (const NcEllipse& e : drawing.ellipses()) {
        const double r = std::hypot(e.major.x, e.major.y);
        if (!visible(world, e.center.x - r, e.center.y - r, e.center.x + r, e.center.y + r))
            continue;
        const double sweep = e.end - e.start >= kTwoPi - 1e-12 ? kTwoPi : sweepOf(e.start, e.end, kTwoPi);
        curve(batch, view.pixelX(e.center.x), view.pixelY(e.center.y), e.major.x / s, -e.major.y / s,
            -e.major.y * e.ratio / s, -e.major.x * e.ratio / s, e.start, sweep);
    }
    const std::vector<NcPoint>& points = drawing.points();
    for (const NcPolyline& polyline : drawing.polylines()) {
        const NcBounds& b = polyline.bounds;
        if (!visible(world, b.minX, b.minY, b.maxX, b.maxY))
            continue;
        for (std::uint32_t k = 1; k < polyline.count; ++k) {
            const NcPoint p0 = points[polyline.first + k - 1];
            const NcPoint p1 = points[polyline.first + k];
            batch.line(view.pixelX(p0.x), view.pixelY(p0.y), view.pixelX(p1.x), view.pixelY(p1.y));
        }
    }
}

void drawBlock(QPainter& painter, const NcView& view, const NcCommandList& list, std::string_view name)
{
    drawDxf(painter, view, buildBlockDrawing(list, name));
}

void paintPartShape(QPainter& painter, const NcView& view, const PartShape& shape, double ox, double oy)
{
    LineBatch batch(painter, view);
    const double* n = shape.numbers;
    switch (shape.kind) {
    case ShapeKind::Circle:
        arc(batch, view, { ox, oy }, n[0], 0, 360);
        break;
    case ShapeKind::Rectangle: {
        // Four 1-pixel lines; the right and top edges one pixel inside.
        const double left = view.pixelX(ox);
        const double right = view.pixelX(ox + n[1]) - 1;
        const double bottom = view.pixelY(oy);
        const double top = view.pixelY(oy + n[0]) + 1;
        batch.line(left, bottom, right, bottom);
        batch.line(right, bottom, right, top);
        batch.line(right, top, left, top);
        batch.line(left, top, left, bottom);
        break;
    }
    case ShapeKind::Sector: {
        const double r = n[0];
        const double a1 = n[1] * kNcPi / 180;
        const double a2 = n[2] * kNcPi / 180;
        arc(batch, view, { ox, oy }, r, n[1], sweepOf(n[1], n[2], 360));
        const double cx = view.pixelX(ox);
        const double cy = view.pixelY(oy);
        batch.line(cx, cy, view.pixelX(ox + r * std::cos(a1)), view.pixelY(oy + r * std::sin(a1)));
        batch.line(cx, cy, view.pixelX(ox + r * std::cos(a2)), view.pixelY(oy + r * std::sin(a2)));
        break;
    }
    case ShapeKind::None:
        break;
    }
}

void paintNcPicture(QPainter& painter, const NcView& view, const NcPicture& picture, double penWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, view.canvasWidth(), view.canvasHeight()), Qt::black);
    painter.setClipRect(QRect(0, 0, view.canvasWidth(), view.canvasHeight()));
    if (view.hasPlate())
        drawPlate(painter, view, penWidth);
    if (picture.showOrigin)
        drawAxes(painter, view, penWidth);
    painter.setPen(QPen(kNcLineColor, penWidth));
    if (picture.showNcData && picture.drawing)
        drawDxf(painter, view, *picture.drawing);
    if (picture.showPlaced) {
        for (const PartShape& part : picture.placed) {
            if (part.placed)
                paintPartShape(painter, view, part, part.originX, part.originY);
        }
    }
    painter.restore();
}

} // namespace varnholt
