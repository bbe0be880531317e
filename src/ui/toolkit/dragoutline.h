// The drag outline: an inverting rectangle shown over a window while the user drags something.
// Showing it at a point and hiding it again restore the window exactly (XOR drawing).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace varnholt {

/// With state 1 the outline (size `size`, top-left at `point`, window pixels) is shown; with state
/// 0 the outline shown last is removed. A call with the state already in force does nothing, so a
/// drag calls 0 then 1 at each mouse move.
void dragOutline(QWidget* window, QSize size, QPoint point, int state);

/// The rectangle drawn last and whether it is shown (for tests).
struct DragOutlineState {
    QRect rect;
    int state = 0;
};
DragOutlineState dragOutlineState();

} // namespace varnholt
