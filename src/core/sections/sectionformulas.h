// Section area and perimeter of one size row by the kind's formula family, and the note that
// tells which outer corner radius the hollow sections assume.
#pragma once

#include "core/sections/sizerow.h"

#include <string>

namespace varnholt {

inline constexpr double kPi = 3.141592653589793;
/// Mass of the raised pattern of a checkered plate (縞鋼板), kg/m2, on top of thickness x density.
inline constexpr double kCheckeredPatternMass = 1.67;

struct SectionProperties {
    double area = 0; ///< cm2
    double perimeter = 0; ///< mm, outer perimeter
};

/// Area and perimeter of `row` of kind `kind` (index into kinds()). The plate kinds and a bad
/// index give zeros.
SectionProperties sectionProperties(int kind, const SizeRow& row);

/// The text of the bend-radius note ("外側曲率半径を 2.5ｔ として算出"), or empty when the note is
/// hidden for this kind (only kind codes 17 to 21 show it).
std::u16string bendRadiusNote(int kind);

} // namespace varnholt
