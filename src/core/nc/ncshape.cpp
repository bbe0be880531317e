// Emitting shapes through a transform, and flattening splines.
#include "core/nc/ncshape.h"

#include <algorithm>
#include <cmath>

namespace varnholt {

namespace {

// Places decoded shapes in the drawing through an affine transform. emitShape picks a path by
// kind: lines map their end points, arcs and circles stay circular while the transform allows it
// and otherwise become ellipses, and addConjugateEllipse finds perpendicular axes for ellipses
// that cannot be passed on directly. Splines have their points transformed first and are then
// flattened to a polyline, so the tolerance holds in world millimetres at any scale. The Nurbs
// evaluator relies on the degree and count checks that flattenSpline makes before constructing it.
constexpr double kTwoPi = 2 * kNcPi;
constexpr double kDegree = kNcPi / 180.0;
constexpr double kSplineToleranceMm = 0.01;

double dot(NcPoint u, NcPoint v)
{
    return u.x * v.x + u.y * v.y;
}

double cross(NcPoint u, NcPoint v)
{
    return u.x * v.y - u.y * v.x;
}

// The elliptical arc center + u·cos t + v·sin t, t from t1 counter-clockwise to t2 (t2 > t1), for any
// u and v (the image of a circle or an ellipse under an affine map), written with its major axis,
// ratio and parameters as the model keeps it.
void addConjugateEllipse(
    NcDrawing& out, NcPoint center, NcPoint u, NcPoint v, double t1, double t2, bool whole)
{
    // At t0 the distance from the centre is greatest, which makes a and b perpendicular. For u =
    // (1, 0), v = (0, 3), atan2(0, -8) gives t0 = π/2, so a = (0, 3) and b = (-1, 0).
    const double t0 = 0.5 * std::atan2(2 * dot(u, v), dot(u, u) - dot(v, v));
    const double cs = std::cos(t0);
    const double sn = std::sin(t0);
    NcPoint a { u.x * cs + v.x * sn, u.y * cs + v.y * sn };
    NcPoint b { -u.x * sn + v.x * cs, -u.y * sn + v.y * cs };
    // The same points are a·cos(t - t0) + b·sin(t - t0), so both ends shift by t0.
    double s = t1 - t0;
    double e = t2 - t0;
    // t0 already favours the longer axis, so this matters only when rounding decides between
    // nearly equal ones. The quarter turn keeps the points unchanged.
    if (dot(b, b) > dot(a, a)) {
        const NcPoint oldA = a;
        a = b;
        b = { -oldA.x, -oldA.y };
        s -= kNcPi / 2;
        e -= kNcPi / 2;
    }
    // The model takes the minor axis as the left perpendicular of the major one, so a `b` on the
    // right needs a negated parameter: 10° to 50° becomes -50° to -10°.
    if (cross(a, b) < 0) {
        // Turned over: the same points with the parameter running the other way.
        const double oldS = s;
        s = -e;
        e = -oldS;
    }
    const double lengthA = std::sqrt(dot(a, a));
    // The transform has collapsed the shape to a point, and the ratio would divide by zero.
    if (lengthA == 0)
        return;
    const double ratio = std::sqrt(dot(b, b)) / lengthA;
    if (whole)
        out.addEllipse(center, a, ratio, 0, kTwoPi);
    else
        out.addEllipse(center, a, ratio, s, e);
}

// Counter-clockwise sweep, above zero: 350° to 10° gives 20°, and equal angles give a full turn.
double sweepRadians(double start, double end)
{
    double s = end - start;
    while (s <= 0)
        s += kTwoPi;
    return s;
}

void emitArc(const NcShape& shape, const NcAffine& t, NcDrawing& out, bool whole)
{
    const NcPoint center = t.apply(shape.p0);
    const double r = shape.radius;
    // A pure shift keeps radius and angles exactly as read, with no trigonometric rounding.
    if (t.linearIsIdentity()) {
        if (whole)
            out.addCircle(center, r);
        else
            out.addArc(center, r, shape.start, shape.end);
        return;
    }
    if (t.isSimilarity()) {
        const double scale = std::hypot(t.a, t.b);
        if (whole) {
            out.addCircle(center, r * scale);
            return;
        }
        // Direction of the transformed x axis. A mirror sends angle θ to phi - θ, so the ends also
        // swap to stay counter-clockwise: under mirrorX phi is 180 and 0 to 90 becomes 90 to 180.
        const double phi = std::atan2(t.b, t.a) / kDegree;
        if (t.determinant() > 0)
            out.addArc(center, r * scale, shape.start + phi, shape.end + phi);
        else
            out.addArc(center, r * scale, phi - shape.end, phi - shape.start);
        return;
    }
    // The images of the two radius vectors need not be perpendicular or equally long, hence the
    // general ellipse path.
    const NcPoint u = t.applyLinear({ r, 0 });
    const NcPoint v = t.applyLinear({ 0, r });
    const double t1 = whole ? 0 : shape.start * kDegree;
    const double t2 = whole ? kTwoPi : t1 + sweepRadians(t1, shape.end * kDegree);
    addConjugateEllipse(out, center, u, v, t1, t2, whole);
}

// Here shape.radius holds the axis ratio and p1 the major axis as a vector from the centre.
void emitEllipse(const NcShape& shape, const NcAffine& t, NcDrawing& out)
{
    const NcPoint major = shape.p1;
    const double sign = shape.mirrored ? -1 : 1;
    const double ratio = shape.radius;
    const double span = std::abs(shape.end - shape.start);
    const bool whole = span == 0 || span >= kTwoPi - 1e-12;
    // A ratio above 1 takes the long way, where the axes are exchanged so that the longer one is
    // the major.
    if (t.linearIsIdentity() && !shape.mirrored && ratio <= 1) {
        out.addEllipse(t.apply(shape.p0), major, ratio, shape.start, shape.end);
        return;
    }
    // Mirroring only flips the minor axis, which reverses the direction of travel: major (4, 0)
    // with ratio 0.5 gives (0, 2), or (0, -2) when mirrored.
    const NcPoint minor { -major.y * ratio * sign, major.x * ratio * sign };
    const double t1 = whole ? 0 : shape.start;
    const double t2 = whole ? kTwoPi : t1 + sweepRadians(shape.start, shape.end);
    addConjugateEllipse(out, t.apply(shape.p0), t.applyLinear(major), t.applyLinear(minor), t1, t2, whole);
}

void emitSpline(const NcSplineDef& def, const NcAffine& t, NcDrawing& out)
{
    // Works on a copy, since a block's definition is used again by its other placements. Moving
    // the control points moves the curve exactly, as affine maps allow.
    NcSplineDef world = def;
    for (NcPoint& p : world.control)
        p = t.apply(p);
    for (NcPoint& p : world.fit)
        p = t.apply(p);
    out.addPolyline(flattenSpline(world, kSplineToleranceMm));
}

// A NURBS evaluator over a knot vector that has been checked by the reader.
class Nurbs {
public:
    explicit Nurbs(const NcSplineDef& def)
        : m_def(def)
        , m_n(static_cast<int>(def.control.size()))
        , m_p(def.degree)
    {
        if (def.knots.empty()) {
            // Clamped uniform knots: 5 control points of degree 3 give 0 0 0 0 1 2 2 2 2, so the
            // curve starts and ends on its end control points.
            for (int i = 0; i <= m_n + m_p; ++i)
                m_knots.push_back(std::clamp(i - m_p, 0, m_n - m_p));
        } else {
            m_knots = def.knots;
        }
        m_weights = def.weights.size() == def.control.size() ? def.weights
                                                             : std::vector<double>(def.control.size(), 1.0);
    }

    double first() const { return m_knots[m_p]; }
    double last() const { return m_knots[m_n]; }
    const std::vector<double>& knots() const { return m_knots; }
    int degree() const { return m_p; }
    int count() const { return m_n; }

    // De Boor's algorithm on weighted coordinates, divided by the weight at the end.
    NcPoint at(double u) const
    {
        int k = m_p;
        // Stops at the last span, so u equal to last() is still evaluated there.
        while (k < m_n - 1 && u >= m_knots[k + 1])
            ++k;
        // Degree + 1 entries are used, so 32 suffice for the highest degree let through, 31.
        double x[32], y[32], w[32];
        for (int j = 0; j <= m_p; ++j) {
            const int i = k - m_p + j;
            w[j] = m_weights[i];
            x[j] = m_def.control[i].x * w[j];
            y[j] = m_def.control[i].y * w[j];
        }
        for (int r = 1; r <= m_p; ++r) {
            // Runs downwards because x[j - 1] must still hold the previous round's value.
            for (int j = m_p; j >= r; --j) {
                const int i = k - m_p + j;
                const double denominator = m_knots[i + m_p - r + 1] - m_knots[i];
                const double alpha = denominator == 0 ? 0 : (u - m_knots[i]) / denominator;
                x[j] = (1 - alpha) * x[j - 1] + alpha * x[j];
                y[j] = (1 - alpha) * y[j - 1] + alpha * y[j];
                w[j] = (1 - alpha) * w[j - 1] + alpha * w[j];
            }
        }
        return w[m_p] == 0 ? NcPoint { x[m_p], y[m_p] } : NcPoint { x[m_p] / w[m_p], y[m_p] / w[m_p] };
    }

private:
    const NcSplineDef& m_def;
    int m_n;
    int m_p;
    std::vector<double> m_knots;
    std::vector<double> m_weights;
};

double distanceToChord(NcPoint p, NcPoint a, NcPoint b)
{
    const NcPoint d { b.x - a.x, b.y - a.y };
    const double length = std::hypot(d.x, d.y);
    // A closed piece has no chord direction, so the distance to its common end point is used.
    if (length == 0)
        return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs(cross(d, { p.x - a.x, p.y - a.y })) / length;
}

// Appends the points after p0, ending with p1; the caller must have stored p0 already.
void refine(const Nurbs& curve, double u0, NcPoint p0, double u1, NcPoint p1, double tolerance, int depth,
    std::vector<NcPoint>& out)
{
    const double um = 0.5 * (u0 + u1);
    const NcPoint pm = curve.at(um);
    // The quarter points catch an S-shaped piece that crosses its chord in the middle.
    const NcPoint q1 = curve.at(0.5 * (u0 + um));
    const NcPoint q3 = curve.at(0.5 * (um + u1));
    const double deviation
        = std::max({ distanceToChord(pm, p0, p1), distanceToChord(q1, p0, p1), distanceToChord(q3, p0, p1) });
    if (depth < 20 && deviation > tolerance) {
        refine(curve, u0, p0, um, pm, tolerance, depth + 1, out);
        refine(curve, um, pm, u1, p1, tolerance, depth + 1, out);
        return;
    }
    out.push_back(p1);
}

} // namespace

std::vector<NcPoint> flattenSpline(const NcSplineDef& def, double toleranceMm)
{
    const int n = static_cast<int>(def.control.size());
    // Control data that cannot be evaluated falls back to the fit points, which may be empty.
    if (n < 2 || def.degree < 1 || def.degree >= n || def.degree > 31)
        return def.fit;
    const Nurbs curve(def);
    std::vector<NcPoint> out;
    out.push_back(curve.at(curve.first()));
    const std::vector<double>& knots = curve.knots();
    for (int k = curve.degree(); k < curve.count(); ++k) {
        const double a = knots[k];
        const double b = knots[k + 1];
        // Repeated knots make spans of zero length, which add no points.
        if (!(b > a))
            continue;
        // A few even steps per knot span first, so that no wiggle hides between two samples.
        constexpr int kSteps = 4;
        for (int s = 0; s < kSteps; ++s) {
            const double u0 = a + (b - a) * s / kSteps;
            const double u1 = s + 1 == kSteps ? b : a + (b - a) * (s + 1) / kSteps;
            // out.back() is the curve point at u0, because refine ends by storing the end of the
            // previous step.
            refine(curve, u0, out.back(), u1, curve.at(u1), toleranceMm, 0, out);
        }
    }
    return out;
}

void emitShape(
    const NcShape& shape, const std::vector<NcSplineDef>& splines, const NcAffine& transform, NcDrawing& out)
{
    // Leaves before mirrorX is applied, since emitEllipse handles the mirrored flag itself and
    // would otherwise mirror twice.
    if (shape.kind == NcShape::Kind::Ellipse) {
        emitEllipse(shape, transform, out);
        return;
    }
    const NcAffine t = shape.mirrored ? transform * NcAffine::mirrorX() : transform;
    switch (shape.kind) {
    case NcShape::Kind::Line:
        out.addLine(t.apply(shape.p0), t.apply(shape.p1));
        break;
    case NcShape::Kind::Arc:
        emitArc(shape, t, out, false);
        break;
    case NcShape::Kind::Circle:
        emitArc(shape, t, out, true);
        break;
    case NcShape::Kind::Spline:
        // A spline index outside the list draws nothing.
        if (shape.spline < splines.size())
            emitSpline(splines[shape.spline], t, out);
        break;
    case NcShape::Kind::Ellipse:
        break;
    }
}

} // namespace varnholt
