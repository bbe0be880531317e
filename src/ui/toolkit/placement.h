// Where a window goes on the screen: placeWindow's 17 modes (0..8 relative to the screen, 9..16 to
// the parent window's rectangle) and the clamp that keeps it 10 pixels inside the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace varnholt {

/// The top-left corner for a window of size `window` on a screen of size `screen`, with the parent
/// window's rectangle `parent` (used by modes 9..16). Modes outside 0..16 keep the centred position.
QPoint placementFor(QSize window, QSize screen, QRect parent, int mode);

/// Moves `window` (a top-level window; its frame size counts) to placementFor(...) on its screen,
/// with its parent window's frame rectangle, keeping its size.
void placeWindow(QWidget* window, int mode);

} // namespace varnholt
