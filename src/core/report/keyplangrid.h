// The drawn key plan of page No.5 as plain geometry: the axis lines, their labels, the column
// shapes at the intersections and the north arrow, in page units, for either sheet layout. All
// arithmetic is 64-bit: pitches, shifts and origins read from a damaged file may be any int32, and
// whatever then falls outside kKeyPlanDrawLimit is cut off (lines) or left out (labels, shapes,
// arrow) instead of wrapping round.
#pragma once

#include "core/report/keyplan.h"

#include <optional>
#include <string>
#include <vector>

namespace varnholt {

/// Coordinates the plan is drawn within, page units (well beyond the sheet on every side; every
/// plan the set-up window can make lies inside).
inline constexpr int kKeyPlanDrawLimit = 32767;

/// Screen and paper place the labels and glyphs a few units apart.
enum class KeyPlanSurface { Screen, Paper };

struct KeyPlanLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const KeyPlanLine&, const KeyPlanLine&) = default;
};

/// A text of the plan: its top-left corner, or for upward text (written a quarter turn counter-
/// clockwise, escapement 900) the point the text turns about.
struct KeyPlanLabel {
    std::u16string text;
    int x = 0, y = 0;
    bool upward = false;
    friend bool operator==(const KeyPlanLabel&, const KeyPlanLabel&) = default;
};

/// A column shape: its code (1..4), the intersection and where its glyph goes.
struct KeyPlanShape {
    int code = 0;
    int x = 0, y = 0; ///< the intersection
    KeyPlanLabel glyph;
};

struct KeyPlanGrid {
    /// Axis lines: the X axes, then the Y axes.
    std::vector<KeyPlanLine> lines;
    /// Axis labels, in the order of the lines.
    std::vector<KeyPlanLabel> labels;
    /// Intersections with a shape code 1..4, X axis by X axis.
    std::vector<KeyPlanShape> shapes;
};

/// The lines, labels and shapes of the plan (empty when both counts are 0). Counts outside 0..20
/// are taken as the nearest of those.
KeyPlanGrid keyPlanGrid(const KeyPlan& plan, KeyPlanSurface surface);

/// Whether the title "キープラン" and the plan are shown at all: a count is set.
bool keyPlanHasGrid(const KeyPlan& plan);

/// The north arrow: its picture (167 right, 168 up, 169 left, 170 down on the sheet) and the top-
/// left corner of its 90 × 90 units.
struct KeyPlanArrow {
    int picture = 0;
    int x = 0, y = 0;
    friend bool operator==(const KeyPlanArrow&, const KeyPlanArrow&) = default;
};
inline constexpr int kNorthArrowSize = 90;

/// Nothing when both counts are 0, the angle is -1 (or not one of the four), or the corner lies
/// outside the drawing limit.
std::optional<KeyPlanArrow> keyPlanNorthArrow(const KeyPlan& plan);

} // namespace varnholt
