// Drawing the usage bar.
#include "core/inventory/usagebar.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorynumbers.h"
#include "core/inventory/usagerules.h"
#include "core/text/textops.h"

namespace varnholt {

namespace {

// Turns the state's current piece into drawing steps, scaled to the canvas width. The full bar
// comes first and the used stretches are laid over it, so the order of the steps matters. A piece
// written off whole or without parts returns early with its own label.
constexpr Rgb kBorder { 230, 230, 230 };
constexpr Rgb kBar { 180, 180, 180 };
constexpr Rgb kUsed { 80, 80, 80 };
constexpr Rgb kWhite { 255, 255, 255 };

PlanDrawStep rect(int x1, int x2, Rgb fill)
{
    PlanDrawStep step;
    step.kind = PlanDrawStep::Kind::Rect;
    step.x1 = x1;
    step.y1 = 23;
    step.x2 = x2;
    step.y2 = 43;
    step.pen = kBorder;
    step.fill = fill;
    return step;
}

PlanDrawStep text(int x, int y, std::u16string content, int fontKind = 1, bool alignRight = false)
{
    PlanDrawStep step;
    step.kind = PlanDrawStep::Kind::Text;
    step.x1 = x;
    step.y1 = y;
    step.pen = kWhite;
    step.fontKind = fontKind;
    step.alignRight = alignRight;
    step.text = std::move(content);
    return step;
}

} // namespace

std::vector<PlanDrawStep> usageBarSteps(const InventoryState& state, int width)
{
    std::vector<PlanDrawStep> steps;
    const double length = state.stockLength;
    // Written this way round so that a NaN length is turned away too, before the division below.
    if (!(length > 0))
        return steps;
    const int x0 = width / 20;
    // Leaves a twentieth of the width free on each side: for 1000 pixels and 7200 mm, x0 is 50, k
    // is 0.125 and the bar ends at 950.
    const double k = width * 0.9 / length;
    const int right = x0 + static_cast<int>(length * k);
    steps.push_back(rect(x0, right, kBar));
    steps.push_back(text(right - 20, 1, formatString(u"%.1lfm", length / 1000), 3));
    if (writtenOffWhole(state)) {
        steps.push_back(rect(x0, right, kUsed));
        steps.push_back(text(20, 5, u"使用済み"));
        steps.push_back(text(right - 20, 45, u"残り 0.0"));
        return steps;
    }
    if (state.linearList.empty()) {
        steps.push_back(text(20, 5, u"未使用"));
        return steps;
    }
    // Position along the piece in mm; with trim 10 and kerf 2, a 2000 mm part moves it from 12 to
    // 2014, leaving 5186 of 7200.
    double a = state.headTrim + state.kerf;
    // The extra pixel makes neighbours overlap, so rounding down leaves no gap between them.
    int lastRight = x0 + static_cast<int>(a * k) + 1;
    steps.push_back(rect(x0, lastRight, kUsed));
    for (const TextRow& part : state.linearList.rows()) {
        const int left = x0 + static_cast<int>(a * k);
        a += storedNumber(part.cells[UsageField::Length]) + state.kerf;
        lastRight = x0 + static_cast<int>(a * k) + 1;
        steps.push_back(rect(left, lastRight, kUsed));
        steps.push_back(text(left + 4, 27, part.cells[UsageField::Mark]));
    }
    steps.push_back(text(lastRight, 45, formatString(u"残り %.0lf", length - a), 1, true));
    return steps;
}

} // namespace varnholt
