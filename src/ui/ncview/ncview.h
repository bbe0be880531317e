// NcView: the NC viewer's drawing state. The world-to-pixel transform is the manual editor's viewport
// (millimetres, y upwards, a scale in millimetres per pixel and an offset in millimetres); NcView adds
// the plate, the fitting and zoom rules and the placement state.
#pragma once

#include "core/nc/ncgeometry.h"
#include "core/nc/partshape.h"
#include "ui/allocation/editorviewport.h"

#include <optional>
#include <string>

namespace varnholt {

class NcView {
public:
    /// The plate "V x H" from a サイズ text; nothing when it does not read or a side is not above 0.
    static std::optional<NcPoint> plateSize(std::u16string_view sizeText);

    void setCanvasSize(int width, int height) { m_viewport.setCanvasSize(width, height); }
    int canvasWidth() const { return m_viewport.width(); }
    int canvasHeight() const { return m_viewport.height(); }
    double scale() const { return m_viewport.scale(); }
    double offsetX() const { return m_viewport.offsetX(); }
    double offsetY() const { return m_viewport.offsetY(); }
    const EditorViewport& viewport() const { return m_viewport; }

    /// plateWidth = H, plateHeight = V; a plate of 0 x 0 is no plate.
    void setPlate(std::optional<NcPoint> verticalHorizontal);
    bool hasPlate() const { return m_hasPlate; }
    double plateWidth() const { return m_plateWidth; }
    double plateHeight() const { return m_plateHeight; }

    /// Fits the plate (or, without one, `extents`) into the canvas with a margin of a twentieth.
    void fit(const NcBounds& extents);
    /// The wheel: `delta` in eighths of a degree, a step per 120 (partial turns add up); each step
    /// forward halves the scale, backward doubles it, bounded to 2^±12 of the fitted scale; the
    /// point under (px, py) comes to the centre. False when nothing changed.
    bool wheel(int px, int py, int delta);
    /// Ctrl + left click: the point under (px, py) to the centre at the same scale.
    void centreOn(int px, int py);

    /// The transform in double precision, for painting without overflow.
    double pixelX(double x) const { return (x + offsetX()) / scale(); }
    double pixelY(double y) const { return canvasHeight() - (y + offsetY()) / scale(); }
    double worldX(int px) const { return m_viewport.toWorldX(px); }
    double worldY(int py) const { return m_viewport.toWorldY(py); }
    /// The world rectangle the canvas shows.
    NcBounds visibleWorld() const;

    // Placement: the chosen entry and its part row, the parsed shape; animating while the kind is
    // not None. The last position is where the shape was drawn last (pixels).
    int placementEntry = -1;
    int placementRow = -1;
    PartShape placementShape;
    PartShapeKind animation = PartShapeKind::None;
    int lastX = -1;
    int lastY = -1;

private:
    EditorViewport m_viewport;
    bool m_hasPlate = false;
    double m_plateWidth = 0;
    double m_plateHeight = 0;
    double m_fitScale = 1;
    int m_wheelRest = 0;
};

} // namespace varnholt
