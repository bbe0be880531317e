// Geometry of the drawn key plan.
#include "core/report/keyplangrid.h"

#include "core/text/textops.h"

#include <algorithm>
#include <cstdint>

namespace varnholt {

namespace {

using Wide = std::int64_t;

// Turns the stored counts, pitches and shifts into lines, labels, shapes and an arrow. keyPlanGrid
// works out the grid's origin for the sheet layout, walks the X axes and then the Y axes, and
// hands the same origin to addShapes so that the glyphs fall on the crossings. Positions stay
// 64-bit until they have been tested against the drawing limit and are narrowed to int only then.
// The counts are clamped beforehand because they bound the loops and the array indexes.
bool inLimit(Wide v)
{
    return v >= -kKeyPlanDrawLimit && v <= kKeyPlanDrawLimit;
}

Wide clampLimit(Wide v)
{
    return std::clamp<Wide>(v, -kKeyPlanDrawLimit, kKeyPlanDrawLimit);
}

int clampCount(int count)
{
    return std::clamp(count, 0, KeyPlan::kMaxAxes);
}

/// A horizontal (y fixed) or vertical (x fixed) line, cut to the drawing limit; false when none of
/// it lies inside.
bool clipAxisLine(Wide x1, Wide y1, Wide x2, Wide y2, KeyPlanLine& out)
{
    const bool vertical = x1 == x2;
    const Wide fixed = vertical ? x1 : y1;
    const Wide a = vertical ? y1 : x1;
    const Wide b = vertical ? y2 : x2;
    // A horizontal line at y 50 from x 100 to 40000 is kept as 100 to 32767, while one at y 40000
    // is dropped whole, since clamping the fixed coordinate would move the axis.
    if (!inLimit(fixed) || std::max(a, b) < -kKeyPlanDrawLimit || std::min(a, b) > kKeyPlanDrawLimit)
        return false;
    const int f = static_cast<int>(fixed);
    const int ca = static_cast<int>(clampLimit(a));
    const int cb = static_cast<int>(clampLimit(b));
    out = vertical ? KeyPlanLine { f, ca, f, cb } : KeyPlanLine { ca, f, cb, f };
    return true;
}

void addLine(KeyPlanGrid& grid, Wide x1, Wide y1, Wide x2, Wide y2)
{
    KeyPlanLine line;
    if (clipAxisLine(x1, y1, x2, y2, line))
        grid.lines.push_back(line);
}

std::optional<KeyPlanLabel> label(std::u16string text, Wide x, Wide y, bool upward)
{
    if (!inLimit(x) || !inLimit(y))
        return std::nullopt;
    return KeyPlanLabel { std::move(text), static_cast<int>(x), static_cast<int>(y), upward };
}

void addLabel(KeyPlanGrid& grid, std::u16string text, Wide x, Wide y, bool upward)
{
    if (auto l = label(std::move(text), x, y, upward))
        grid.labels.push_back(*l);
}

std::u16string numberLabel(int i)
{
    return formatString(u"%d", i + 1);
}

std::u16string letterLabel(int j)
{
    // With at most 20 axes the letters run from A to T, so the addition stays within the alphabet.
    return std::u16string(1, static_cast<char16_t>(u'A' + j));
}

struct GridFigures {
    int xCount, yCount;
    Wide px, py, gx, gy;
};

void addShapes(KeyPlanGrid& grid, const KeyPlan& plan, const GridFigures& g, bool portrait, bool paper)
{
    for (int i = 0; i < g.xCount; ++i) {
        for (int j = 0; j < g.yCount; ++j) {
            // Rows are Y axes and columns are X axes, so j comes first. The range test below must
            // precede the use of the code as an index into the glyphs.
            const int code = plan.columnShape[j][i];
            if (code < 1 || code > KeyPlan::kMaxShapeCode)
                continue;
            // The landscape plan is turned, so X axes step up the sheet and Y axes step left. With
            // the origin at 467, 702 and pitches 50 and 30, the crossing i = 2, j = 1 lies at 437,
            // 602.
            const Wide x = portrait ? g.gx + i * g.px : g.gx - j * g.py;
            const Wide y = portrait ? g.gy - j * g.py : g.gy - i * g.px;
            if (!inLimit(x) || !inLimit(y))
                continue;
            const Wide d = paper ? 7 : 5;
            const std::u16string text(1, kColumnShapeGlyphs[code]);
            // Upward text grows up from its turning point, so its offset goes down the sheet: on
            // paper the crossing 437, 602 gets its glyph at 430, 609.
            auto glyph = portrait ? label(text, x - d, y - d, false) : label(text, x - d, y + d, true);
            if (glyph)
                grid.shapes.push_back({ code, static_cast<int>(x), static_cast<int>(y), *glyph });
        }
    }
}

} // namespace

bool keyPlanHasGrid(const KeyPlan& plan)
{
    return plan.xCount != 0 || plan.yCount != 0;
}

KeyPlanGrid keyPlanGrid(const KeyPlan& plan, KeyPlanSurface surface)
{
    KeyPlanGrid grid;
    if (!keyPlanHasGrid(plan))
        return grid;
    const bool paper = surface == KeyPlanSurface::Paper;
    const bool portrait = plan.sheetLayout == 1;
    GridFigures g { clampCount(plan.xCount), clampCount(plan.yCount), plan.xPitch, plan.yPitch, 0, 0 };
    const Wide lastX = g.xCount - 1;
    const Wide lastY = g.yCount - 1;
    if (portrait) {
        g.gx = Wide { plan.originX } + plan.gridShiftX;
        // Page y grows downward, so a shift along the plan's Y direction is subtracted.
        g.gy = Wide { plan.originY } - plan.gridShiftY;
        for (int i = 0; i < g.xCount; ++i) {
            const Wide x = g.gx + i * g.px;
            addLine(grid, x, g.gy + 20, x, g.gy - lastY * g.py - 20);
            addLabel(grid, numberLabel(i), x - 4, g.gy + (paper ? 28 : 24), false);
        }
        for (int j = 0; j < g.yCount; ++j) {
            const Wide y = g.gy - j * g.py;
            addLine(grid, g.gx - 20, y, g.gx + lastX * g.px + 20, y);
            addLabel(grid, letterLabel(j), g.gx - (paper ? 36 : 28), y - 4, false);
        }
    } else {
        // The shifts trade places with the turned plan: gridShiftY moves it left and gridShiftX
        // moves it up.
        g.gx = Wide { plan.originX } - plan.gridShiftY;
        g.gy = Wide { plan.originY } - plan.gridShiftX;
        for (int i = 0; i < g.xCount; ++i) {
            const Wide y = g.gy - i * g.px;
            addLine(grid, g.gx + 20, y, g.gx - lastY * g.py - 20, y);
            addLabel(grid, numberLabel(i), g.gx + (paper ? 28 : 24), y + 4, true);
        }
        for (int j = 0; j < g.yCount; ++j) {
            const Wide x = g.gx - j * g.py;
            addLine(grid, x, g.gy + 20, x, g.gy - lastX * g.px - 20);
            addLabel(grid, letterLabel(j), x - 4, g.gy + (paper ? 36 : 28), true);
        }
    }
    addShapes(grid, plan, g, portrait, paper);
    return grid;
}

std::optional<KeyPlanArrow> keyPlanNorthArrow(const KeyPlan& plan)
{
    if (!keyPlanHasGrid(plan))
        return std::nullopt;
    const int angle = plan.northAngle;
    if (angle != 0 && angle != 90 && angle != 180 && angle != 270)
        return std::nullopt;
    // Only the four right angles get this far, so quarter is 0 to 3 and the picture number stays
    // within 167 to 170.
    const int quarter = angle / 90;
    // Count times pitch reaches one pitch past the last axis. In portrait, five axes 50 apart from
    // x 100 end at 300, and the arrow spans 260 to 350.
    const Wide xs = Wide { clampCount(plan.xCount) } * plan.xPitch;
    const Wide ys = Wide { clampCount(plan.yCount) } * plan.yPitch;
    Wide x = 0;
    Wide y = 0;
    int picture = 0;
    if (plan.sheetLayout == 1) {
        picture = 167 + quarter;
        x = Wide { plan.originX } + plan.gridShiftX + xs - kNorthArrowSize;
        y = Wide { plan.originY } - plan.gridShiftY - ys - kNorthArrowSize;
    } else {
        // The turned sheet adds a quarter turn, wrapping at four: angle 90 gives 169 and angle 270
        // gives 167.
        picture = 167 + (quarter + 1) % 4;
        x = Wide { plan.originX } - plan.gridShiftY - ys - kNorthArrowSize;
        y = Wide { plan.originY } - plan.gridShiftX - xs;
    }
    if (!inLimit(x) || !inLimit(y))
        return std::nullopt;
    return KeyPlanArrow { picture, static_cast<int>(x), static_cast<int>(y) };
}

} // namespace varnholt
