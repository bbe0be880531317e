// Loading the program's pictures.
#include "ui/toolkit/pictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace varnholt {

QString picturePath(int id)
{
    return QStringLiteral(":/pictures/%1.svg").arg(id);
}

QSize pictureSize(int id)
{
    if (!QFile::exists(picturePath(id)))
        return {};
    QSvgRenderer renderer(picturePath(id));
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QPixmap loadPicture(int id)
{
    QSvgRenderer renderer(picturePath(id));
    if (!QFile::exists(picturePath(id)) || !renderer.isValid())
        return {};
    QPixmap pixmap(renderer.defaultSize());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
    return pixmap;
}

bool renderPicture(int id, QPainter& painter, const QRectF& target)
{
    if (!QFile::exists(picturePath(id)))
        return false;
    QSvgRenderer renderer(picturePath(id));
    if (!renderer.isValid())
        return false;
    renderer.render(&painter, target);
    return true;
}

QImage loadPictureFile(const QString& path)
{
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return {};
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read();
}

} // namespace varnholt
