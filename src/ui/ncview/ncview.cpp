// The NC viewer's fitting, zoom and centring rules over the shared viewport.
#include "ui/ncview/ncview.h"

#include "core/text/textops.h"

#include <algorithm>
#include <cmath>

namespace varnholt {

namespace {
// Keeps the viewer's scale and offsets over a plate or a drawing. fit() chooses the scale and
// remembers it in m_fitScale, which wheel() then uses as the middle of its zoom range. The canvas
// size and the plate must therefore be set before fit(), and fit() must run before the wheel is
// used.
constexpr double kZoomBound = 4096; // 2^12
} // namespace

// The first number, V, goes into x and the second, H, into y, the order setPlate() unpacks: "1500
// x 6000" becomes a plate 1500 high and 6000 wide.
std::optional<NcPoint> NcView::plateSize(std::u16string_view sizeText)
{
    double v = 0;
    double h = 0;
    if (scanText(sizeText, u"%lf x %lf", &v, &h) != 2 || !std::isfinite(v) || !std::isfinite(h) || !(v > 0)
        || !(h > 0))
        return std::nullopt;
    return NcPoint { v, h };
}

void NcView::setPlate(std::optional<NcPoint> verticalHorizontal)
{
    m_hasPlate = verticalHorizontal.has_value();
    m_plateHeight = m_hasPlate ? verticalHorizontal->x : 0;
    m_plateWidth = m_hasPlate ? verticalHorizontal->y : 0;
}

void NcView::fit(const NcBounds& extents)
{
    double minX = 0;
    double minY = 0;
    double width = 1000;
    double height = 1000;
    if (m_hasPlate) {
        width = m_plateWidth;
        height = m_plateHeight;
    } else if (!extents.empty()) {
        minX = extents.minX;
        minY = extents.minY;
        width = std::max(extents.maxX - extents.minX, 1e-3);
        height = std::max(extents.maxY - extents.minY, 1e-3);
    }
    // The larger ratio wins so that both sides fit. A plate 6000 wide and 1500 high on a 1150 x
    // 750 canvas gives 6600 / 1150 = 5.74 against 1650 / 750 = 2.2; the scale is 5.74 and the
    // margin 6000 / 20 = 300 on the left and right.
    const double byWidth = width * 1.1 / std::max(canvasWidth(), 1);
    const double byHeight = height * 1.1 / std::max(canvasHeight(), 1);
    const double scale = std::max(byWidth, byHeight);
    const double margin = (byWidth >= byHeight ? width : height) / 20;
    m_viewport.set(scale, margin - minX, margin - minY);
    m_fitScale = m_viewport.scale();
    m_wheelRest = 0;
}

bool NcView::wheel(int px, int py, int delta)
{
    if (delta == 0)
        return false;
    m_wheelRest += delta;
    bool changed = false;
    // A delta of 300 makes two steps and leaves 60 for the next call. A step that is already at
    // the bound is used up without moving the view.
    while (m_wheelRest >= 120 || m_wheelRest <= -120) {
        const bool forward = m_wheelRest > 0;
        m_wheelRest += forward ? -120 : 120;
        const double wanted = forward ? scale() / 2 : scale() * 2;
        const double bounded = std::clamp(wanted, m_fitScale / kZoomBound, m_fitScale * kZoomBound);
        if (bounded == scale())
            continue;
        m_viewport.centreOn(px, py, bounded);
        changed = true;
    }
    return changed;
}

void NcView::centreOn(int px, int py)
{
    m_viewport.centreOn(px, py, scale());
}

NcBounds NcView::visibleWorld() const
{
    NcBounds bounds;
    bounds.add(-offsetX(), -offsetY());
    bounds.add(canvasWidth() * scale() - offsetX(), canvasHeight() * scale() - offsetY());
    return bounds;
}

} // namespace varnholt
