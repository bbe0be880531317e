// Window placement.
#include "ui/toolkit/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace varnholt {

// Starts from a centred position, lets the mode replace one or both coordinates, then clamps.
// Modes 1 to 8 run clockwise round the screen from the top left corner; 9 to 16 run the same way
// round the parent, with the window's centre on the parent's corner or edge middle.
QPoint placementFor(QSize window, QSize screen, QRect parent, int mode)
{
    const int w = window.width();
    const int h = window.height();
    const int sw = screen.width();
    const int sh = screen.height();
    int cx = sw / 2;
    int cy = sh / 2;
    // The parent's rectangle as left, top, right, bottom (right and bottom exclusive).
    const int left = parent.x();
    const int top = parent.y();
    const int right = parent.x() + parent.width();
    const int bottom = parent.y() + parent.height();
    // Modes 10, 12, 14 and 16 replace only one coordinate, so the other must already be centred on
    // the parent.
    if (mode >= 9 && mode <= 16) {
        cx = left + (right - left) / 2;
        cy = top + (bottom - top) / 2;
    }
    int x = cx - w / 2;
    int y = cy - h / 2;
    switch (mode) {
    case 1:
        x = 10;
        y = 0;
        break;
    case 2:
        y = 0;
        break;
    case 3:
        y = 0;
        x = sw - w - 10;
        break;
    case 4:
        x = sw - w - 10;
        break;
    case 5:
        y = sh - h - 10;
        x = sw - w - 10;
        break;
    case 6:
        y = sh - h - 10;
        break;
    case 7:
        y = sh - h - 10;
        x = 10;
        break;
    case 8:
        y = y - 10;
        x = 10;
        break;
    case 9:
        y = top - h / 2;
        x = left - w / 2;
        break;
    case 10:
        y = top - h / 2;
        break;
    case 11:
        y = top - h / 2;
        x = right - w / 2;
        break;
    case 12:
        x = right - w / 2;
        break;
    case 13:
        y = bottom - h / 2;
        x = right - w / 2;
        break;
    case 14:
        y = bottom - h / 2;
        break;
    case 15:
        y = bottom - h / 2;
        x = left - w / 2;
        break;
    case 16:
        x = left - w / 2;
        break;
    default:
        break;
    }
    // The far edge is handled before the near one, so a window too large for the screen ends at 10
    // and keeps its top left corner visible. With a screen width of 1024, a 400 wide window at x =
    // 700 moves to 614. The near-edge test also turns the y = 0 of modes 1 to 3 into 10.
    if (x > 9 && x + w > sw)
        x = sw - w - 10;
    if (x <= 9)
        x = 10;
    if (y > 9 && y + h > sh)
        y = sh - h - 10;
    if (y <= 9)
        y = 10;
    return { x, y };
}

// Without a parent the screen's rectangle stands in for it, so modes 9 to 16 still work.
void placeWindow(QWidget* window, int mode)
{
    if (!window)
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    QRect parentRect = screenRect;
    if (QWidget* parent = window->parentWidget())
        parentRect = parent->window()->frameGeometry();
    const QSize size = window->isVisible() ? window->frameGeometry().size() : window->size();
    // Positions are relative to the screen the window is on.
    parentRect.translate(-screenRect.topLeft());
    // The screen's origin is added back afterwards: on a screen starting at (1920, 0), a parent at
    // (2000, 100) is passed on as (80, 100).
    const QPoint at = placementFor(size, screenRect.size(), parentRect, mode);
    window->move(at + screenRect.topLeft());
}

} // namespace varnholt
