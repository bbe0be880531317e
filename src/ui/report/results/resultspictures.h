// The pictures the result pages draw.
#pragma once

namespace varnholt {

/// The member sketches under the location buttons of the No.8 input window: a column, a beam.
inline constexpr int kColumnSketchPicture = 186;
inline constexpr int kBeamSketchPicture = 187;

/// The explanatory band of the first No.9 sheet: the groove shapes and how a position is given.
inline constexpr int kGrooveShapesPicture = 188;
inline constexpr int kDefectPositionPicture = 189;

/// The section picture of groove shape 1..9 (134 × 100).
inline constexpr int grooveSectionPicture(int shape)
{
    return 240 + shape;
}

} // namespace varnholt
