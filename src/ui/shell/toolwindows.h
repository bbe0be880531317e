// The four tools of the main menu. Each function opens its tool's window modally and returns when
// it has closed. One function per tool, so that each tool's window is wired here in one line.
#pragma once

class QWidget;
class QString;

namespace varnholt {

/// Menu commands of the main window.
namespace Command {
inline constexpr int About = 104;
inline constexpr int Exit = 105;
inline constexpr int Allocation = 106;
inline constexpr int Inventory = 119;
inline constexpr int Report = 159;
inline constexpr int Sections = 181;
} // namespace Command

/// 106: the stock-length allocation set-up window.
void runAllocationTool(QWidget* owner);
/// 181: the section steel catalogue.
void runSectionsTool(QWidget* owner);
/// 159: the inspection report.
void runReportTool(QWidget* owner);
/// 119: the steel inventory (the main window shows its notice first).
void runInventoryTool(QWidget* owner);

/// Runs the tool of a menu command (106, 119, 159, 181); other commands do nothing.
void runToolWindow(int command, QWidget* owner);

/// An empty modal window with the tool's title, for a tool whose window is not built yet.
void runPlaceholderTool(QWidget* owner, const QString& title);

} // namespace varnholt
