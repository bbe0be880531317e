// What the four result pages share: the "Page1～%d" label, stepping the shown sheet with the flash
// at either end, the red selection frame, opening and closing their input windows, and running a
// core edit through its questions.
#pragma once

#include "core/report/results/resultslistops.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace varnholt {

class PageCanvas;
class ReportPageHost;

/// "Page1～%d".
QString subPageLabel(int count);

/// Moves `shown` by `step` within 0..count-1; at either end the window flashes instead and false
/// is returned.
bool stepSubPage(int& shown, int count, int step, ReportPageHost& host);

/// The red frame of a selected cell (page units), drawn on the screen.
void drawSelectionFrame(PageCanvas& canvas, const QRect& cell);

/// Places an input window at the bottom of the screen of `page`, centred, so that it leaves the
/// upper part of the page in view.
void placeInputWindow(QWidget* window, const QWidget* page);

/// Shows a page's input window: made by `make` the first time, shown again when the user has
/// closed it (Esc or its close box) since.
template <class Window, class Make> Window& showInputWindow(QPointer<Window>& input, Make make)
{
    if (!input) {
        input = make();
        input->show();
    }
    if (input->isHidden())
        input->show();
    return *input;
}

/// Closes a page's input window, if it is open, and lets it go once its own events are done.
template <class Window> void closeInputWindow(QPointer<Window>& input)
{
    if (input) {
        input->close();
        input->deleteLater();
    }
    input = nullptr;
}

/// Runs a core edit: `call(answers)` is called with the number of questions answered Yes (or OK)
/// so far; each NeedsConfirmation asks its question through the seam and calls again after Yes,
/// a refusal shows its message, a beep sounds. True when the edit was made.
bool runEdit(QWidget* owner, const std::function<EditResult(int answers)>& call);

} // namespace varnholt
