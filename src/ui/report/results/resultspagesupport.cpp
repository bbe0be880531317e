// Shared parts of the result pages.
#include "ui/report/results/resultspagesupport.h"

#include "ui/report/reportpagehost.h"
#include "ui/toolkit/pagecanvas.h"
#include "ui/toolkit/seams.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace varnholt {

// Gives the result pages their common behaviour around page steps, selection and edits. The
// central piece is runEdit(), which repeats a core edit with a growing count of agreed questions
// until it is done or given up, so that core code can raise questions without knowing the user
// interface.
QString subPageLabel(int count)
{
    return QStringLiteral("Page1～%1").arg(count);
}

bool stepSubPage(int& shown, int count, int step, ReportPageHost& host)
{
    // With three sheets, stepping by 1 from index 2 gives 3, which is refused, and `shown` keeps
    // 2.
    const int next = shown + step;
    if (next < 0 || next >= count) {
        host.flashWindow();
        return false;
    }
    shown = next;
    return true;
}

void drawSelectionFrame(PageCanvas& canvas, const QRect& cell)
{
    canvas.drawRectUnits(cell.left(), cell.top(), cell.right(), cell.bottom(), 1, Qt::red);
}

void placeInputWindow(QWidget* window, const QWidget* page)
{
    const QScreen* screen = page->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size().expandedTo(window->size());
    // On a free area of 1920 by 1040 a frame of 900 by 300 goes to x 510, y 700, leaving 40 below
    // it. A window larger than the area starts at its left or top edge.
    window->move(area.left() + std::max(0, (area.width() - frame.width()) / 2),
        area.top() + std::max(0, area.height() - frame.height() - 40));
}

bool runEdit(QWidget* owner, const std::function<EditResult(int answers)>& call)
{
    // The whole edit is called anew each time, so it must leave the data alone while it still
    // returns NeedsConfirmation. The limit of eight calls ends an edit that never stops asking.
    for (int answers = 0; answers < 8; ++answers) {
        const EditResult result = call(answers);
        switch (result.status) {
        case EditStatus::Done:
            return true;
        case EditStatus::Beep:
            QApplication::beep();
            return false;
        case EditStatus::Refused:
            if (!result.message.text.empty())
                ask(owner, result.message);
            return false;
        case EditStatus::NeedsConfirmation: {
            const MessageAnswer answer = ask(owner, result.message);
            if (answer != MessageAnswer::Yes && answer != MessageAnswer::Ok)
                return false;
            // Leaves only the switch; the loop goes on with one more answer.
            break;
        }
        }
    }
    return false;
}

} // namespace varnholt
