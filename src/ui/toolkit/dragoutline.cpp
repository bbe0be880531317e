// The drag outline, drawn by a mouse-transparent overlay in inverting mode.
#include "ui/toolkit/dragoutline.h"

#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace varnholt {

namespace {

class OutlineOverlay : public QWidget {
public:
    explicit OutlineOverlay(QWidget* window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(window->rect());
    }

    QRect outline;
    bool shown = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!shown)
            return;
        QPainter painter(this);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(QColor(230, 230, 230), 1));
        painter.setBrush(Qt::NoBrush);
        // Right and bottom one pixel inside the rectangle.
        painter.drawRect(QRect(outline.left(), outline.top(), outline.width() - 1, outline.height() - 1));
    }
};

DragOutlineState g_state;
QPointer<OutlineOverlay> g_overlay;

/// The four edges of an outline: all that needs repainting when it appears or goes.
QRegion outlineEdges(const QRect& r)
{
    if (r.isEmpty())
        return {};
    QRegion edges;
    edges += QRect(r.left(), r.top(), r.width(), 1);
    edges += QRect(r.left(), r.bottom(), r.width(), 1);
    edges += QRect(r.left(), r.top(), 1, r.height());
    edges += QRect(r.right(), r.top(), 1, r.height());
    return edges;
}

} // namespace

void dragOutline(QWidget* window, QSize size, QPoint point, int state)
{
    if (state == g_state.state || !window)
        return;
    const QRect previous = g_state.rect;
    if (state == 1)
        g_state.rect = QRect(point, size);
    g_state.state = state;
    if (!g_overlay || g_overlay->parentWidget() != window) {
        delete g_overlay;
        g_overlay = new OutlineOverlay(window);
    }
    g_overlay->setGeometry(window->rect());
    g_overlay->outline = g_state.rect;
    g_overlay->shown = state == 1;
    if (state == 1) {
        g_overlay->raise();
        g_overlay->show();
    }
    // Only the edges of the outline that goes and of the one that comes are drawn again, so a drag
    // step does not repaint the whole window under it.
    g_overlay->update(outlineEdges(previous) + outlineEdges(g_state.rect));
}

DragOutlineState dragOutlineState()
{
    return g_state;
}

} // namespace varnholt
