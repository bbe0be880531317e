// Pictures of the program: SVG drawings compiled in as resources ":/pictures/<id>.svg" and rendered
// at their natural size (the width and height of the drawing). A folder that owns pictures lists
// them in its CMakeLists with qt_add_resources(... PREFIX "/pictures" ...).
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

namespace varnholt {

/// ":/pictures/<id>.svg".
QString picturePath(int id);

/// The natural size of picture `id`; an empty size when there is no such picture.
QSize pictureSize(int id);

/// Picture `id` rendered at its natural size; a null pixmap when there is none.
QPixmap loadPicture(int id);

/// Renders picture `id` into `target` (scaled to it); false when there is no such picture.
bool renderPicture(int id, QPainter& painter, const QRectF& target);

/// Renders the picture file at `path` (SVG, or an image Qt reads: BMP, PNG, JPEG) unscaled, or
/// gives a null image. A file is decoded once and kept while its time and size stay the same.
QImage loadPictureFile(const QString& path);

} // namespace varnholt
