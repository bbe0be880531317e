// The CANVAS drawing surface.
#include "ui/toolkit/canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace varnholt {

// Turns the paint and mouse events of a black widget into signals that carry the canvas itself, so
// one slot can serve several canvases. Each paint first fills the update area and then lets the
// owner draw within drawingRect(). The optional scroll bar is made once here, placed on every
// resize, and its position bounds the drawing area.
Canvas::Canvas(QWidget* parent, bool verticalScrollBar)
    : QWidget(parent)
{
    // Qt then erases nothing beforehand, so paintEvent must fill the whole update area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    if (verticalScrollBar) {
        m_scrollBar = new QScrollBar(Qt::Vertical, this);
        connect(
            m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) { emit scrolled(this, value); });
    }
}

QRect Canvas::drawingRect() const
{
    QRect r = rect();
    // QRect's right edge is inclusive: a bar at x 183 gives right 182, a width of 183.
    if (m_scrollBar)
        r.setRight(m_scrollBar->x() - 1);
    return r;
}

void Canvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_scrollBar) {
        const int w = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scrollBar);
        m_scrollBar->setGeometry(width() - w, 0, w, height());
    }
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    painter.setClipRect(drawingRect());
    emit paintRequested(this, painter);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        emit leftButtonDown(this, pos, event->modifiers());
    else if (event->button() == Qt::RightButton)
        emit rightButtonDown(this, pos, event->modifiers());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit leftButtonUp(this, event->position().toPoint(), event->modifiers());
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(this, event->position().toPoint(), event->buttons(), event->modifiers());
}

void Canvas::wheelEvent(QWheelEvent* event)
{
    emit wheelTurned(this, event->angleDelta().y(), event->position().toPoint(), event->modifiers());
    event->accept();
}

} // namespace varnholt
