// The part-shape text of a placement part: "V x H" for a rectangle, "R = r" for a circle and
// "R = r a1° a2°" for a sector, followed once the part is placed by " ORG_X x ORG_Y y".
#pragma once

#include <string>
#include <string_view>

namespace varnholt {

/// Kinds of a part shape, as the viewer animates and draws them.
enum class PartShapeKind { None = 0, Circle = 1, Rectangle = 2, Sector = 3 };

/// A parsed part-shape text. The numbers are in millimetres and degrees:
/// Circle: numbers[0] = radius; Rectangle: numbers[0] = V (vertical), numbers[1] = H (horizontal);
/// Sector: radius, start angle, end angle (counter-clockwise). Unused numbers are 0.
struct PartShape {
    PartShapeKind kind = PartShapeKind::None;
    double numbers[3] = { 0, 0, 0 };
    bool placed = false; ///< the text holds "ORG_X" followed by two readable numbers
    double originX = 0; ///< placement origin in mm (world coordinates), when placed
    double originY = 0;
};

/// Parses a part-shape text. The shape is the text before "ORG_X": exactly one "x" makes a
/// rectangle of two numbers; otherwise the characters "R", "=" and "°" are deleted, two deleted make a
/// circle of one number and four a sector of three. A shape whose numbers do not all read (or are not
/// finite) is kind None. Numbers are read in the "C" locale.
PartShape parseShape(std::u16string_view text);

/// The text of a placed part: `shape` followed by " ORG_X %.1lf ORG_Y %.1lf".
std::u16string placedShapeText(std::u16string_view shape, double originX, double originY);

} // namespace varnholt
