// The result view's picture of a plan, as drawing steps in canvas pixels: every visible bar with its
// number and length, its cut marks and their labels, the pieces' marks, the red remainder and the
// line below it. The result view paints these steps; tests check them without a display.
#pragma once

#include "core/allocation/printout/planbars.h"

#include <string>
#include <vector>

namespace varnholt {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct PlanDrawStep {
    enum class Kind {
        Text, ///< text in `fontKind`, white, at (x1, y1); with `alignRight` x1 is where the text ends
        Rect, ///< filled rectangle from (x1, y1) up to but not including (x2, y2), outlined in `pen`
        Line, ///< line from (x1, y1) to (x2, y2) in `pen`
    };
    Kind kind = Kind::Text;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb pen;
    Rgb fill;
    int fontKind = 0;
    bool alignRight = false;
    std::u16string text;
};

/// Pixels per bar row of the result view; the scroll position moves in these steps.
inline constexpr int kResultRowPixels = 60;

/// Rows of the drawing on a canvas `width` pixels wide: one per bar, then the rows that list the
/// pieces lying on no bar under the title "未配置".
int resultPlanRows(const PlanBars& plan, int width);
/// The same from the counts alone: `bars` bars and `freePieces` pieces on no bar.
int resultPlanRows(std::size_t bars, std::size_t freePieces, int width);

/// The steps for a canvas of `width` × `height` pixels scrolled down by `scrollPos` pixels. The
/// scale fits the longest of the first candidate and every bar into 90 % of the width. Nothing is
/// drawn when the plan has no length to scale by.
std::vector<PlanDrawStep> drawResultPlan(const PlanBars& plan, int width, int height, int scrollPos);

} // namespace varnholt
