// Picture panels and the picture window.
#include "ui/toolkit/picturepanel.h"

#include "ui/toolkit/controls.h"
#include "ui/toolkit/pictures.h"
#include "ui/toolkit/placement.h"

#include <QDialog>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace varnholt {

namespace {
// The height of a system edge, as the frame margins count it.
constexpr int kEdge = 2;
// Pixels by which the shadow lies right of and below the frame; a panel with a shadow is larger by
// the same amount in both directions.
constexpr int kShadowOffset = 7;
} // namespace

// Takes exactly one kind value, not a mix of bits: 3 (none plus etched) matches no case and gives
// -1. The constructor reads -1 as "leave this panel unsized".
int PicturePanel::frameMargin(int kind)
{
    switch (kind) {
    case kFrameNone:
        return 0;
    case kFrameEtched:
        return 3;
    case kFrameRaised:
        return kEdge + 2;
    case kFramePressed:
        return kEdge;
    case kFramePressedWide:
        return kEdge + 10;
    default:
        return -1;
    }
}

// Works out the geometry once, from the picture's natural size outwards: margin, frame, shadow,
// panel size. An unknown frame kind returns early with m_sized still false, and that flag keeps
// resizeEvent and paintEvent from using the empty rectangles.
PicturePanel::PicturePanel(QWidget* parent, int bitmapId, int flags)
    : QWidget(parent)
    , m_bitmapId(bitmapId)
    , m_flags(flags)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_bitmapSize = pictureSize(bitmapId);
    m_pixmap = loadPicture(bitmapId);
    const int margin = frameMargin(flags & 0x1f);
    hide();
    if (margin < 0)
        return;
    m_marginX = margin;
    m_marginY = margin;
    QSize size = (flags & kPictureStretch) ? this->size() : m_bitmapSize + QSize(2 * margin, 2 * margin);
    m_frameRect = QRect(QPoint(0, 0), size);
    // The panel grows so that the shadow is not cut off. A 100 x 50 picture in a raised frame
    // (margin 4) gives a 108 x 58 frame, a shadow of that size at (7, 7) and a 115 x 65 panel.
    if (flags & kPictureShadow) {
        m_shadowRect = m_frameRect.translated(kShadowOffset, kShadowOffset);
        size += QSize(kShadowOffset, kShadowOffset);
    }
    // Set before resize(), because resizeEvent ignores a panel that is not yet marked as sized.
    m_sized = true;
    resize(size);
}

void PicturePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A stretched panel follows the size its owner gives it.
    if (m_sized && (m_flags & kPictureStretch)) {
        const int shadow = (m_flags & kPictureShadow) ? kShadowOffset : 0;
        // The reverse of the constructor's sum: the shadow's share comes off the panel size. At
        // 200 x 100 with a shadow the frame is 193 x 93, and the shadow, moved by 7, ends exactly
        // at the panel's edge.
        m_frameRect = QRect(0, 0, width() - shadow, height() - shadow);
        if (shadow)
            m_shadowRect = m_frameRect.translated(shadow, shadow);
    }
}

void PicturePanel::setPicture(int bitmapId)
{
    m_bitmapId = bitmapId;
    m_pixmap = loadPicture(bitmapId);
    update();
}

// Paints from back to front: the shadow first so that the frame covers all but its right and
// bottom strips, then the frame, whose button kinds also fill the interior, and the picture last.
void PicturePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_sized)
        return;
    if (m_flags & kPictureShadow)
        painter.fillRect(m_shadowRect, palette().color(QPalette::Dark));
    const QRect frame = m_frameRect;
    switch (m_flags & 0x1f) {
    case kFrameEtched:
        qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
        break;
    case kFrameRaised:
        qDrawWinButton(&painter, frame, palette(), false, &palette().brush(QPalette::Button));
        break;
    case kFramePressed:
    case kFramePressedWide:
        qDrawWinButton(&painter, frame, palette(), true, &palette().brush(QPalette::Button));
        break;
    default:
        break;
    }
    if (!m_pixmap.isNull()) {
        if (m_flags & kPictureStretch)
            painter.drawPixmap(frame, m_pixmap);
        else
            painter.drawPixmap(m_marginX, m_marginY, m_pixmap);
    }
    // The painter is a local of this function, so receivers must be connected directly and must
    // not keep the reference after they return.
    if (m_bitmapId >= 183 && m_bitmapId <= 191)
        emit picturePainted(m_bitmapId, painter);
}

PicturePanel* createPicturePanel(QWidget* parent, int bitmapId, int flags)
{
    return new PicturePanel(parent, bitmapId, flags);
}

namespace {

// A dialog that takes its fixed size from its panel: a 115 x 65 panel with margin 10 gives a 135 x
// 85 window.
class PictureWindow : public QDialog {
public:
    PictureWindow(QWidget* owner, const PictureWindowParameters& parameters)
        : QDialog(owner)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        resize(660, 400);
        auto* panel = createPicturePanel(this, parameters.bitmapId, parameters.flags);
        panel->move(parameters.margin, parameters.margin);
        panel->lower();
        panel->show();
        // Must come before placeWindow, which uses the window's current size to find its position.
        setFixedSize(panel->width() + 2 * parameters.margin, panel->height() + 2 * parameters.margin);
        placeWindow(this, parameters.placement);
        setWindowTitle(parameters.title);
    }

protected:
    void paintEvent(QPaintEvent*) override { paintTopRule(this); }
};

} // namespace

// The window is allocated here and deletes itself on close, so the returned pointer dangles after
// that; a caller that keeps it needs a guarded pointer such as QPointer.
QDialog* openPictureWindow(QWidget* owner, const PictureWindowParameters& parameters)
{
    auto* window = new PictureWindow(owner, parameters);
    window->show();
    return window;
}

} // namespace varnholt
