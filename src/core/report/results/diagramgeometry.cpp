// Geometry of the defect position diagrams.
#include "core/report/results/diagramgeometry.h"

#include "core/report/results/flawgeometry.h"
#include "core/report/results/flawsheetrows.h"
#include "core/text/textops.h"

#include <algorithm>
#include <cmath>

namespace varnholt {

namespace {

/// Cells hold at most 15 characters, but "1e300" is one: lengths are bounded to a kilometre, far
/// beyond any weld, so every product below stays inside 64 bits.
constexpr std::int64_t kMaxWholeMm = 1'000'000'000;

/// floor(a / b) for b > 0, also for negative a.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division rounds toward zero, so a negative quotient with a remainder has to drop by one:
    // -7 / 2 gives -3 and becomes -4, while -8 / 2 leaves no remainder and stays -4.
    std::int64_t q = a / b;
    if ((a % b != 0) && (a < 0))
        --q;
    return q;
}

// Clamps before narrowing, so a 64-bit value beyond int never reaches the cast. The caller must
// keep low <= high.
int clampInt(std::int64_t v, int low, int high)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, low, high));
}

// Tick step in mm for a weld length; a length on a limit takes the finer step, so 1000 gives 50
// and 1001 gives 100. Above 10000 the step stays at 1000, and planGeometry has to coarsen it for
// very long welds.
std::int64_t tickStep(std::int64_t weld)
{
    if (weld <= 1000)
        return 50;
    if (weld <= 3000)
        return 100;
    if (weld <= 5000)
        return 200;
    if (weld <= 10000)
        return 500;
    return 1000;
}

DiagramTexts screenTexts(const ResultsData& data, std::size_t index)
{
    const FlawRecord& r = data.flawRecords[index];
    DiagramTexts t;
    const RangeOrdinal ordinal = rangeOrdinalOf(data, index);
    // For data number 3 and ordinal 2, a chained range reads "3-1,2" and an unchained one "3-2";
    // ordinal 0 shows the bare number.
    if (ordinal.k == 0)
        t.dataNo = formatString(u"データNo. %d", r.dataNo);
    else if (ordinal.chained)
        t.dataNo = formatString(u"データNo. %d-%d,%d", r.dataNo, ordinal.k - 1, ordinal.k);
    else
        t.dataNo = formatString(u"データNo. %d-%d", r.dataNo, ordinal.k);
    // A record never judged has no verdict yet.
    const std::u16string_view verdict
        = r.groupNo == 0 ? std::u16string_view() : (r.groupPassed == 1 ? u"合格" : u"不合格");
    t.verdict = formatString(u"判定= %s", verdict);
    return t;
}

void commonTexts(const FlawRecord& r, DiagramTexts& t)
{
    const auto& x = r.texts;
    t.member = formatString(u"部材番号 %s,%s,%s,%s", x[kFlawMember].view(), x[kFlawFloor].view(),
        x[kFlawDirection].view(), x[kFlawLocation].view());
    t.x = formatString(u"X= %s", x[kFlawX].view());
    t.depth = formatString(u"d= %s", x[kFlawDepth].view());
    t.offset = formatString(u"k= %s", x[kFlawOffset].view());
    t.region = formatString(u"領域= %s", x[kFlawRegion].view());
    if (!x[kFlawGroove].empty())
        t.groove = formatString(u"開先形状= %s   t= %smm", x[kFlawGroove].view(), x[kFlawThickness].view());
}

// Cells without a number are skipped and negative lengths never replace the initial 0. A result of
// 0 makes planGeometry draw nothing.
std::int64_t largestWeld(const ResultsData& data)
{
    std::int64_t largest = 0;
    for (const FlawRecord& r : data.flawRecords) {
        std::int64_t v = 0;
        if (readWholeMm(r.texts[kFlawWeldLength], v))
            largest = std::max(largest, v);
    }
    return largest;
}

// Fills the plan and the circle, or returns with `drawn` still false when a needed cell is empty.
// The offset k is not among the required cells: without a number it counts as 0.
void planGeometry(DiagramGeometry& g, const FlawRecord& r, std::int64_t scale)
{
    const auto& x = r.texts;
    for (int c : { kFlawGroove, kFlawThickness, kFlawWeldLength, kFlawX, kFlawDepth, kFlawLength }) {
        if (x[c].empty())
            return;
    }
    std::int64_t t = 0, weld = 0, pos = 0, d = 0, k = 0, length = 0;
    // The results of these reads are ignored on purpose of the zero initial values: a failed read
    // leaves its variable at 0, so a thickness without a number ends at the t < 1 check below,
    // before t is used as a divisor.
    readWholeMm(x[kFlawThickness], t);
    readWholeMm(x[kFlawWeldLength], weld);
    readWholeMm(x[kFlawX], pos);
    readWholeMm(x[kFlawDepth], d);
    readWholeMm(x[kFlawOffset], k);
    readWholeMm(x[kFlawLength], length);
    // A plate without thickness or a plan without length has no scale to draw on.
    if (t < 1 || scale < 1 || weld < 0)
        return;
    g.drawn = true;
    g.scale = scale;
    const int B = g.base;
    // Maps mm to page x: at scale 1000, 500 mm lands on 180 + 500 * 340 / 1000 = 350. The clamp to
    // 180..520 keeps positions beyond the scale, or negative ones, on the plan's edges.
    const auto planX = [&](std::int64_t v) {
        return clampInt(kDiagramPlanLeft + floorDiv(v * kDiagramPlanWidth, scale), kDiagramPlanLeft,
            kDiagramPlanLeft + kDiagramPlanWidth);
    };
    g.tickTop = B + 5;
    g.tickBottom = B + 100;
    g.labelY = B + 115;
    g.weldEndX = planX(weld);
    // A weld of 1000000 starts with step 1000, which would give 1000 ticks; one pass raises the
    // step to 10000 and leaves 100. Without this loop the tick list would grow with the weld
    // length.
    std::int64_t step = tickStep(weld);
    while (weld / step >= kDiagramMaxTicks)
        step *= 10;
    g.step = step;
    // The weld end is left out here and added once afterwards. A weld of 120 gets ticks at 0, 50,
    // 100 and 120; a weld of 0 gets just the closing tick.
    for (std::int64_t v = 0; v < weld; v += step)
        g.ticks.push_back({ v, planX(v) });
    g.ticks.push_back({ weld, g.weldEndX });
    // Below 500 mm the step is 50, so multiples of 50 already have a tick and are skipped: a weld
    // of 75 gets dotted lines at 10, 20, 30, 40, 60 and 70.
    if (weld < 500) {
        for (std::int64_t v = 10; v < weld; v += 10) {
            if (v % step != 0)
                g.dottedX.push_back(planX(v));
        }
    }
    g.surfaceY.push_back(B + 30);
    // Shape 5 ends up with three surface lines, at B + 30, B + 10 and, from its groove offset, B +
    // 54. Shape 0 has offset 0 and keeps only the first.
    if (g.grooveShape == 5)
        g.surfaceY.push_back(B + 10);
    if (grooveOffset(g.grooveShape) > 0)
        g.surfaceY.push_back(B + grooveOffset(g.grooveShape));

    // The bar and the circle stay inside their slot whatever k and d say.
    const int slotTop = diagramSlotTop(g.slot) + 19;
    const int slotBottom = diagramSlotTop(g.slot) + kDiagramSlotHeight;
    // The plate thickness spans 53 units below B + 30. In slot 0 (B = 94), k = 10 and t = 20 give
    // 94 + 30 + 26 = 150. The bar and the circle share this height and differ only in how close to
    // the slot's edge they may come.
    const std::int64_t depthY = B + 30 + floorDiv(k * 53, t);
    g.barY = clampInt(depthY, slotTop + 3, slotBottom - 3);
    g.barX = planX(pos);
    // planX caps barX at 520, so the upper bound is never below 0, as std::clamp requires. A bar
    // that would run past the plan is cut at its right edge.
    g.barLength = clampInt(
        floorDiv(length * kDiagramPlanWidth, scale), 0, kDiagramPlanLeft + kDiagramPlanWidth - g.barX);
    // Depth runs to the left: d = 0 puts the centre at 124 and d = t at 71. The limits keep the
    // whole circle between x 32 and 170.
    g.circleX = clampInt(124 - floorDiv(d * 53, t), 32 + kDiagramCircleRadius, 170 - kDiagramCircleRadius);
    g.circleY = clampInt(depthY, slotTop + kDiagramCircleRadius, slotBottom - kDiagramCircleRadius);
}

} // namespace

int diagramSheetCount(const ResultsData& data)
{
    const std::size_t count = data.flawRecords.size();
    // Rounds up to whole sheets: 5 records need one, 6 need two. No records still give one sheet.
    return std::max<int>(1, static_cast<int>((count + kDiagramsPerSheet - 1) / kDiagramsPerSheet));
}

int grooveOffset(int shape)
{
    // Entry 0 is a filler so that the shape number can index the table directly.
    static constexpr int kOffsets[] = { 0, 89, 83, 64, 85, 54, 87, 88, 88, 64 };
    return shape >= 1 && shape <= 9 ? kOffsets[shape] : 0;
}

// Leaves `value` untouched on failure; callers rely on this by starting from 0. The fraction is
// cut toward zero, so 12.9 reads as 12 and -0.5 as 0.
bool readWholeMm(std::u16string_view text, std::int64_t& value)
{
    double v = 0;
    if (!readCellNumber(text, v) || !std::isfinite(v))
        return false;
    // The clamp must come before the cast, since converting a double outside the 64-bit range is
    // undefined.
    v = std::clamp(v, -static_cast<double>(kMaxWholeMm), static_cast<double>(kMaxWholeMm));
    value = static_cast<std::int64_t>(std::trunc(v));
    return true;
}

DiagramGeometry diagramGeometry(const ResultsData& data, std::size_t index, int slot, bool absolute)
{
    DiagramGeometry g;
    g.slot = slot;
    g.base = diagramBase(slot);
    if (index >= data.flawRecords.size())
        return g;
    const FlawRecord& r = data.flawRecords[index];
    // The paper texts start as a copy of the screen texts and differ in two: the data number loses
    // its range ordinal, and the verdict comes from the record's own cell instead of the group
    // result.
    g.screenTexts = screenTexts(data, index);
    commonTexts(r, g.screenTexts);
    g.paperTexts = g.screenTexts;
    g.paperTexts.dataNo = formatString(u"データNo. %d", r.dataNo);
    g.paperTexts.verdict = formatString(u"判定= %s", r.texts[kFlawVerdict].view());
    std::int64_t shape = 0;
    // The length test admits a single digit only: "3.5" would truncate to 3 but is refused, and
    // the shape stays 0.
    if (readWholeMm(r.texts[kFlawGroove], shape) && shape >= 1 && shape <= 9
        && r.texts[kFlawGroove].size() == 1)
        g.grooveShape = static_cast<int>(shape);
    // With absolute lengths the diagrams share the longest weld as scale, so a 500 mm weld beside
    // a 1000 mm one ends at x 350. Otherwise its own length is the scale and it ends at 520.
    std::int64_t scale = 0;
    if (absolute)
        scale = largestWeld(data);
    else
        readWholeMm(r.texts[kFlawWeldLength], scale);
    planGeometry(g, r, scale);
    return g;
}

std::vector<DiagramGeometry> diagramSheet(const ResultsData& data, int sheet, bool absolute)
{
    std::vector<DiagramGeometry> out;
    if (sheet < 0)
        return out;
    for (int slot = 0; slot < kDiagramsPerSheet; ++slot) {
        // Sheet 1, slot 2 shows record 7. Negative sheets are turned away above because the
        // conversion to size_t would make them huge.
        const std::size_t index = static_cast<std::size_t>(sheet) * kDiagramsPerSheet + slot;
        if (index >= data.flawRecords.size())
            break;
        out.push_back(diagramGeometry(data, index, slot, absolute));
    }
    return out;
}

} // namespace varnholt
