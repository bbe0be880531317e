// CANVAS: a drawing surface with a black background that keeps no state of its own. It hands its
// painting and mouse input to its owner window through signals; the owner does all drawing and hit
// testing. Positions are client pixels of the canvas.
#pragma once

#include <QWidget>

class QPainter;
class QScrollBar;

namespace varnholt {

class Canvas : public QWidget {
    Q_OBJECT
public:
    /// With `verticalScrollBar` the canvas shows a standard scroll bar along its right edge; its
    /// moves arrive as scrolled(). The drawing area is then the rest of the canvas (drawingRect()).
    explicit Canvas(QWidget* parent, bool verticalScrollBar = false);

    /// The scroll bar, or nullptr when the canvas has none.
    QScrollBar* verticalScrollBar() const { return m_scrollBar; }
    /// The area the owner draws into (the whole canvas less the scroll bar).
    QRect drawingRect() const;

signals:
    /// Draw the canvas now; the painter is open on the canvas and clipped to the update region.
    void paintRequested(varnholt::Canvas* canvas, QPainter& painter);
    void leftButtonDown(varnholt::Canvas* canvas, QPoint position, Qt::KeyboardModifiers modifiers);
    void rightButtonDown(varnholt::Canvas* canvas, QPoint position, Qt::KeyboardModifiers modifiers);
    void leftButtonUp(varnholt::Canvas* canvas, QPoint position, Qt::KeyboardModifiers modifiers);
    void mouseMoved(
        varnholt::Canvas* canvas, QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    /// The mouse wheel: `delta` in eighths of a degree (120 = one notch), positive away from the user.
    void wheelTurned(varnholt::Canvas* canvas, int delta, QPoint position, Qt::KeyboardModifiers modifiers);
    /// The scroll bar moved to `value`.
    void scrolled(varnholt::Canvas* canvas, int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QScrollBar* m_scrollBar = nullptr;
};

} // namespace varnholt
