// The drawing model's adders and bounds.
#include "core/nc/ncdrawing.h"

#include <cmath>

namespace varnholt {

namespace {

// Collects shapes in one array per kind, plus an item list that keeps the drawing order as kind
// and index. Each adder first refuses unusable values and a full drawing, then appends the item,
// the shape and its bounds to the extents. The item's index is the array's size before the shape
// is pushed, so the two pushes must stay in that order. Angles are normalized before storing, and
// the bounds functions treat an end below the start as a sweep through zero.
constexpr double kTwoPi = 2 * kNcPi;

double normalizeDegrees(double a)
{
    // fmod keeps the sign of `a`, so -90 stays -90 and becomes 270 below.
    double r = std::fmod(a, 360.0);
    if (r < 0)
        r += 360.0;
    // Adding 360 to a tiny negative remainder can round to 360 itself; snapping to 0 keeps the
    // result below 360.
    if (r >= 360.0 - 1e-10)
        r = 0;
    return r;
}

double normalizeRadians(double a)
{
    double r = std::fmod(a, kTwoPi);
    if (r < 0)
        r += kTwoPi;
    if (r >= kTwoPi - 1e-12)
        r = 0;
    return r;
}

// The counter-clockwise sweep from `start` to `end` in (0, period]; equal angles sweep all round.
double sweep(double start, double end, double period)
{
    // From 350 to 10 gives -340, then 20. The angles must be finite, and the loop is short only if
    // they are near each other, as normalized ones are.
    double s = end - start;
    while (s <= 0)
        s += period;
    return s;
}

bool finitePoint(NcPoint p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

// An arc reaches furthest at its end points or where it crosses an axis direction, so only those
// are added. From 350 to 10 the sweep is 20; direction 0 lies 10 after the start and counts, while
// direction 90 lies 100 after it and does not.
NcBounds arcBounds(NcPoint center, double radius, double startDeg, double endDeg)
{
    NcBounds bounds;
    const double span = sweep(startDeg, endDeg, 360.0);
    const double toRad = kNcPi / 180.0;
    bounds.add(
        center.x + radius * std::cos(startDeg * toRad), center.y + radius * std::sin(startDeg * toRad));
    bounds.add(center.x + radius * std::cos(endDeg * toRad), center.y + radius * std::sin(endDeg * toRad));
    static constexpr double kDx[4] = { 1, 0, -1, 0 };
    static constexpr double kDy[4] = { 0, 1, 0, -1 };
    for (int k = 0; k < 4; ++k) {
        if (sweep(startDeg, 90.0 * k, 360.0) <= span || span >= 360.0)
            bounds.add(center.x + radius * kDx[k], center.y + radius * kDy[k]);
    }
    return bounds;
}

NcBounds ellipseBounds(const NcEllipse& e)
{
    // The major axis turned by 90 degrees counter-clockwise and scaled by the ratio.
    const NcPoint minor { -e.major.y * e.ratio, e.major.x * e.ratio };
    auto at = [&](double t) {
        return NcPoint { e.center.x + e.major.x * std::cos(t) + minor.x * std::sin(t),
            e.center.y + e.major.y * std::cos(t) + minor.y * std::sin(t) };
    };
    NcBounds bounds;
    const double span = e.end - e.start;
    const bool whole = span >= kTwoPi - 1e-12;
    const NcPoint p0 = at(e.start);
    const NcPoint p1 = at(e.end);
    bounds.add(p0.x, p0.y);
    bounds.add(p1.x, p1.y);
    // x(t) = major.x cos t + minor.x sin t has its extremes where tan t = minor.x / major.x, at
    // two parameters half a turn apart; y works the same way.
    const double tx = std::atan2(minor.x, e.major.x);
    const double ty = std::atan2(minor.y, e.major.y);
    const double candidates[4] = { tx, tx + kNcPi, ty, ty + kNcPi };
    const double realSpan = whole ? kTwoPi : sweep(e.start, e.end, kTwoPi);
    for (double t : candidates) {
        // On a partial ellipse only extremes inside the sweep count; the end points are already
        // in.
        if (whole || sweep(e.start, normalizeRadians(t), kTwoPi) <= realSpan) {
            const NcPoint p = at(t);
            bounds.add(p.x, p.y);
        }
    }
    return bounds;
}

void NcDrawing::addSkipped(const std::string& name, long long count)
{
    for (auto& [kind, total] : m_skipped) {
        if (kind == name) {
            total += count;
            return;
        }
    }
    m_skipped.emplace_back(name, count);
}

bool NcDrawing::admit()
{
    if (full()) {
        // Remembers that a shape was refused, so the drawing is known to be incomplete.
        m_truncated = true;
        return false;
    }
    return true;
}

void NcDrawing::addLine(NcPoint from, NcPoint to)
{
    // A line of no length is dropped.
    if (!finitePoint(from) || !finitePoint(to) || (from.x == to.x && from.y == to.y) || !admit())
        return;
    m_items.push_back({ NcItemKind::Line, static_cast<std::uint32_t>(m_lines.size()) });
    m_lines.push_back({ from, to });
    m_extents.add(from.x, from.y);
    m_extents.add(to.x, to.y);
}

void NcDrawing::addArc(NcPoint center, double radius, double startDeg, double endDeg)
{
    // Written as !(radius > 0) so that NaN is refused as well.
    if (!finitePoint(center) || !(radius > 0) || !std::isfinite(radius) || !std::isfinite(startDeg)
        || !std::isfinite(endDeg) || !admit())
        return;
    // 0 and 360 both become 0, and equal angles sweep all round, so such an arc keeps its full
    // turn.
    const NcArc arc { center, radius, normalizeDegrees(startDeg), normalizeDegrees(endDeg) };
    m_items.push_back({ NcItemKind::Arc, static_cast<std::uint32_t>(m_arcs.size()) });
    m_arcs.push_back(arc);
    m_extents.add(arcBounds(arc.center, arc.radius, arc.startDeg, arc.endDeg));
}

void NcDrawing::addCircle(NcPoint center, double radius)
{
    if (!finitePoint(center) || !(radius > 0) || !std::isfinite(radius) || !admit())
        return;
    m_items.push_back({ NcItemKind::Circle, static_cast<std::uint32_t>(m_circles.size()) });
    m_circles.push_back({ center, radius });
    m_extents.add(center.x - radius, center.y - radius);
    m_extents.add(center.x + radius, center.y + radius);
}

void NcDrawing::addEllipse(NcPoint center, NcPoint major, double ratio, double start, double end)
{
    if (!finitePoint(center) || !finitePoint(major) || (major.x == 0 && major.y == 0) || !(ratio > 0)
        || !std::isfinite(ratio) || !std::isfinite(start) || !std::isfinite(end) || !admit())
        return;
    NcEllipse ellipse { center, major, ratio, 0, kTwoPi };
    const double span = std::abs(end - start);
    // Equal parameters or a span of a full turn keep the preset 0 to 2π; normalizing 0 and 2π
    // would make both 0.
    if (span > 0 && span < kTwoPi - 1e-12) {
        ellipse.start = normalizeRadians(start);
        ellipse.end = normalizeRadians(end);
        if (ellipse.start == ellipse.end) {
            ellipse.start = 0;
            ellipse.end = kTwoPi;
        }
    }
    m_items.push_back({ NcItemKind::Ellipse, static_cast<std::uint32_t>(m_ellipses.size()) });
    m_ellipses.push_back(ellipse);
    m_extents.add(ellipseBounds(ellipse));
}

void NcDrawing::addPolyline(const std::vector<NcPoint>& points)
{
    if (points.size() < 2 || !admit())
        return;
    NcBounds bounds;
    for (NcPoint p : points) {
        // Every point is checked before anything is stored, so a bad one leaves no partial
        // polyline behind.
        if (!finitePoint(p))
            return;
        bounds.add(p.x, p.y);
    }
    m_items.push_back({ NcItemKind::Polyline, static_cast<std::uint32_t>(m_polylines.size()) });
    // Points of all polylines share one array; the offset must be taken before this polyline's
    // points are inserted.
    m_polylines.push_back(
        { static_cast<std::uint32_t>(m_points.size()), static_cast<std::uint32_t>(points.size()), bounds });
    m_points.insert(m_points.end(), points.begin(), points.end());
    m_extents.add(bounds);
}

} // namespace varnholt
