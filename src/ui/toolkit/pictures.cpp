// Loading the program's pictures.
#include "ui/toolkit/pictures.h"

#include <QCache>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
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

namespace {

QImage decodePictureFile(const QString& path)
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

/// A decoded picture file and the file as it was when it was decoded.
struct DecodedPicture {
    QDateTime modified;
    qint64 size = 0;
    QImage image;
};

/// Pages paint and print their pasted pictures again at every repaint and every step of a drag:
/// decode each file once while it stays unchanged. The cost is in KiB; about 256 MiB are kept.
QCache<QString, DecodedPicture>& decodedPictures()
{
    static QCache<QString, DecodedPicture> cache(256 * 1024);
    return cache;
}

} // namespace

QImage loadPictureFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    const QString key = info.absoluteFilePath();
    const QDateTime modified = info.lastModified();
    auto& cache = decodedPictures();
    if (const DecodedPicture* hit = cache.object(key)) {
        if (hit->modified == modified && hit->size == info.size())
            return hit->image;
    }
    QImage image = decodePictureFile(path);
    if (image.isNull()) {
        cache.remove(key);
        return image;
    }
    const qsizetype cost = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    cache.insert(key, new DecodedPicture { modified, info.size(), image }, cost);
    return image;
}

} // namespace varnholt
