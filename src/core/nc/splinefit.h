// A spline given only by the points it passes through (fit points): the cubic B-spline that
// interpolates them, with chord-length parameters and averaged knots.
#pragma once

#include "core/nc/ncshape.h"

namespace varnholt {

/// Fills `spline.control`, `knots` and `degree` (at most `degree`, lowered for few points) from
/// `spline.fit`. Without a solution (coincident points, too many points) the control points are the
/// fit points themselves with degree 1, a polyline through them.
void interpolateFitPoints(NcSplineDef& spline, int degree);

} // namespace varnholt
