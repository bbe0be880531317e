// Placing pictures on the report pages.
#include "ui/report/pictureplacement.h"

#include "core/report/fixedtext.h"
#include "ui/toolkit/pagecanvas.h"
#include "ui/toolkit/seams.h"

#include <QWidget>

namespace varnholt {

namespace {

QRect rectOf(const PageRect& box)
{
    return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

} // namespace

PicturePlacement::PicturePlacement(QWidget* page)
    : m_page(page)
{
}

PicturePlacement::~PicturePlacement()
{
    // The outline is the program's one: a page closed in the middle of a drag must not leave it
    // counted as shown.
    m_drag.end(m_page);
}

bool PicturePlacement::startNew(int slot, const QString& path)
{
    const auto size = pictureFileSize(path);
    // A path longer than the report keeps would name another file when read back.
    if (!size || path.size() > static_cast<qsizetype>(FixedText<260>::maxLength)) {
        ask(m_page->window(), unreadablePictureMessage(path));
        return false;
    }
    m_drag.start(m_page, { slot, path, *size }, pointerForNewPicture(m_page));
    return true;
}

void PicturePlacement::pickUp(int slot, const PageRect& box, const QString& path, QPoint point)
{
    // A picture that no longer reads keeps the size of its box.
    const QSize size = pictureFileSize(path).value_or(QSize(box.right - box.left, box.bottom - box.top));
    m_blankBox = box;
    m_page->update(rectOf(box));
    m_drag.start(m_page, { slot, path, size }, point);
}

PictureDrag::Target PicturePlacement::takeForDrop()
{
    PictureDrag::Target target = m_drag.target();
    m_drag.end(m_page);
    m_blankBox.reset();
    return target;
}

bool PicturePlacement::cancel()
{
    if (!m_drag.active())
        return false;
    m_drag.end(m_page);
    if (m_blankBox)
        m_page->update(rectOf(*m_blankBox));
    m_blankBox.reset();
    return true;
}

void PicturePlacement::move(QPoint at)
{
    if (m_drag.active())
        m_drag.move(m_page, at);
}

void PicturePlacement::paintBlankBox(PageCanvas& canvas) const
{
    if (m_blankBox)
        canvas.drawRectUnits(m_blankBox->left, m_blankBox->top, m_blankBox->right, m_blankBox->bottom, 0,
            Qt::white, Qt::white);
}

} // namespace varnholt
