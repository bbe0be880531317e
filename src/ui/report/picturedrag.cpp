// Dragging pictures on the report pages.
#include "ui/report/picturedrag.h"

#include "ui/toolkit/dragoutline.h"
#include "ui/toolkit/pictures.h"

#include <QCursor>
#include <QWidget>

namespace varnholt {

// Tracks one picture drag as a target, a corner position and an active flag, and pairs each
// outline shown with one removal. Starting during a drag ends the old one first, while moving or
// ending without a drag does nothing. The free functions supply a new drag's starting point, size
// and error message.
void PictureDrag::start(QWidget* page, Target target, QPoint at)
{
    if (m_active)
        end(page);
    m_target = std::move(target);
    m_position = at;
    m_active = true;
    dragOutline(page, m_target.size, at, 1);
}

void PictureDrag::move(QWidget* page, QPoint at)
{
    if (!m_active)
        return;
    // The old outline comes off where it was drawn, so m_position may change only after this call.
    dragOutline(page, m_target.size, m_position, 0);
    m_position = at;
    dragOutline(page, m_target.size, at, 1);
}

void PictureDrag::end(QWidget* page)
{
    if (!m_active)
        return;
    dragOutline(page, m_target.size, m_position, 0);
    m_active = false;
}

QPoint pointerForNewPicture(QWidget* page)
{
    const QWidget* window = page->window();
    const QPoint wanted = window->mapToGlobal(window->rect().center()) - QPoint(100, 0);
    QCursor::setPos(page->screen(), wanted);
    return page->mapFromGlobal(QCursor::pos(page->screen()));
}

std::optional<QSize> pictureFileSize(const QString& path)
{
    const QImage image = loadPictureFile(path);
    if (image.isNull())
        return std::nullopt;
    return image.size();
}

Message unreadablePictureMessage(const QString& path)
{
    return { (QStringLiteral("画像ファイルを読み込めません。\r\n") + path).toStdU16String(), u"Error",
        MessageIcon::Warning, MessageButtons::Ok };
}

} // namespace varnholt
