// The drag outline, drawn by a mouse-transparent overlay in inverting mode.
#include "ui/toolkit/dragoutline.h"

#include <QPainter>
#include <QPointer>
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

protected:
    void paintEvent(QPaintEvent*) override
    {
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

} // namespace

void dragOutline(QWidget* window, QSize size, QPoint point, int state)
{
    if (state == g_state.state || !window)
        return;
    if (state == 1)
        g_state.rect = QRect(point, size);
    g_state.state = state;
    if (!g_overlay || g_overlay->parentWidget() != window) {
        delete g_overlay;
        g_overlay = new OutlineOverlay(window);
    }
    g_overlay->setGeometry(window->rect());
    g_overlay->outline = g_state.rect;
    if (state == 1) {
        g_overlay->raise();
        g_overlay->show();
        g_overlay->update();
    } else {
        g_overlay->hide();
    }
}

DragOutlineState dragOutlineState()
{
    return g_state;
}

} // namespace varnholt
