// The NC viewer's painter: the plate, the origin axes, the DXF drawing and the placed parts, through
// an NcView. The viewer's canvas, its placement animation and the command line's pictures all paint
// with it. Everything is clipped in double precision before it becomes pixels, so any zoom is safe.
#pragma once

#include "core/nc/nccommand.h"
#include "core/nc/ncdrawing.h"
#include "core/nc/partshape.h"
#include "ui/ncview/ncview.h"

#include <QColor>
#include <string_view>
#include <vector>

class QImage;
class QPainter;

namespace varnholt {

/// What a picture shows, as the viewer's three check boxes choose it.
struct NcPicture {
    const NcDrawing* drawing = nullptr;
    std::vector<PartShape> placed; ///< parts with an origin, drawn at it
    bool showOrigin = false; ///< "原点表示"
    bool showNcData = true; ///< "NCデータ表示"
    bool showPlaced = true; ///< "ビューワー配置部材表示"
};

/// RGB(230, 230, 230): the drawing, the placed parts and the plate's border.
inline const QColor kNcLineColor(230, 230, 230);

/// Paints the whole picture over a black canvas of the view's size. `penWidth` 0 draws 1-pixel lines
/// (the screen); a PDF passes the width of a screen pixel in its own units.
void paintNcPicture(QPainter& painter, const NcView& view, const NcPicture& picture, double penWidth = 0);

/// The DXF geometry of a drawing model.
void drawDxf(QPainter& painter, const NcView& view, const NcDrawing& drawing);
/// The named block of the list in its own coordinates.
void drawBlock(QPainter& painter, const NcView& view, const NcCommandList& list, std::string_view name);

/// One part shape at the world origin (ox, oy), in the painter's current pen: a circle around the
/// origin, a rectangle with its lower-left corner there (H right, V up) or a sector.
void paintPartShape(QPainter& painter, const NcView& view, const PartShape& shape, double ox, double oy);

/// A frame while a part is being placed: the cached picture, then the part's shape at the pixel
/// (x, y) drawn by inverting pixels in RGB(230, 230, 230).
void paintPlacementFrame(
    QPainter& painter, const QImage& cache, const NcView& view, const PartShape& shape, int x, int y);

} // namespace varnholt
