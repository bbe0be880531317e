// The shapes of DXF entities in their own coordinates, before any block transform, and their emission
// into the drawing model through a transform. Curves stay exact under every affine transform: a circle
// under a non-uniform scale becomes an ellipse, a spline is transformed by its control points.
#pragma once

#include "core/nc/ncdrawing.h"
#include "core/nc/ncgeometry.h"

#include <cstdint>
#include <vector>

namespace varnholt {

/// A NURBS curve (or, without control points, the polyline through its fit points).
struct NcSplineDef {
    int degree = 3;
    std::vector<NcPoint> control;
    std::vector<double> knots; ///< empty: clamped and uniform
    std::vector<double> weights; ///< empty: all 1
    std::vector<NcPoint> fit;
};

struct NcShape {
    enum class Kind : std::uint8_t { Line, Arc, Circle, Ellipse, Spline };
    Kind kind = Kind::Line;
    /// The entity's plane has extrusion (0, 0, -1): its x is mirrored (an ellipse, which is stored in
    /// world coordinates, turns the other way instead).
    bool mirrored = false;
    NcPoint p0; ///< line start, or the centre
    NcPoint p1; ///< line end, or the ellipse's major axis
    double radius = 0; ///< arc and circle radius, ellipse ratio
    double start = 0; ///< arc degrees, ellipse radians
    double end = 0;
    std::uint32_t spline = 0; ///< index into the spline definitions
};

/// Adds `shape` transformed by `transform` to `out`.
void emitShape(
    const NcShape& shape, const std::vector<NcSplineDef>& splines, const NcAffine& transform, NcDrawing& out);

/// The points of a spline whose distance from the curve stays within `toleranceMm`.
std::vector<NcPoint> flattenSpline(const NcSplineDef& spline, double toleranceMm);

} // namespace varnholt
