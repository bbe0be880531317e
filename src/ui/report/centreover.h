// Placing a report dialog centred over the window that opens it, kept 10 pixels inside the screen.
#pragma once

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace varnholt {

inline void centreOver(QWidget* dialog, const QWidget* owner)
{
    QRect frame(QPoint(0, 0), dialog->frameGeometry().size().expandedTo(dialog->size()));
    frame.moveCenter(owner->window()->frameGeometry().center());
    if (const QScreen* screen = owner->screen()) {
        const QRect inside = screen->availableGeometry().adjusted(10, 10, -10, -10);
        frame.moveLeft(std::max(inside.left(), std::min(frame.left(), inside.right() - frame.width())));
        frame.moveTop(std::max(inside.top(), std::min(frame.top(), inside.bottom() - frame.height())));
    }
    dialog->move(frame.topLeft());
}

} // namespace varnholt
