// Switching tab pages.
#include "ui/toolkit/tabpages.h"

#include <QTabBar>
#include <QWidget>

namespace varnholt {

int switchTabPage(std::span<QWidget* const> pages, int& current, const QTabBar* tabs)
{
    if (!tabs)
        return 0;
    // A tab bar without a selection reports -1, which is rejected below.
    const int next = tabs->currentIndex();
    if (next == current || next < 0 || next >= static_cast<int>(pages.size()))
        return 0;
    // `current` may start outside the pages, such as -1; then nothing is hidden. TabPage is no
    // QWidget, hence the dynamic_cast.
    if (current >= 0 && current < static_cast<int>(pages.size()) && pages[current]) {
        pages[current]->hide();
        if (auto* page = dynamic_cast<TabPage*>(pages[current]))
            page->pageDeactivated();
    }
    current = next;
    // A null page still counts as switched to.
    if (pages[current])
        pages[current]->show();
    return 1;
}

} // namespace varnholt
