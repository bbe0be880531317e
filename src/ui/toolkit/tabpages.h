// Tab pages: each tab of a QTabBar shows one page widget; switching hides the current page and
// tells it (pageDeactivated), then shows the page of the new tab.
#pragma once

#include <span>

class QTabBar;
class QWidget;

namespace varnholt {

/// Implemented by page widgets that want to know when they are hidden by a tab switch.
class TabPage {
public:
    virtual ~TabPage() = default;
    virtual void pageDeactivated() = 0;
};

/// Call on the tab bar's currentChanged: hides pages[current] (and calls its pageDeactivated when it
/// is a TabPage), sets current to the tab bar's selection and shows that page. Returns 1 when it
/// switched, 0 when the selection equals `current` or lies outside the pages.
int switchTabPage(std::span<QWidget* const> pages, int& current, const QTabBar* tabs);

} // namespace varnholt
