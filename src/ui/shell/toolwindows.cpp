// Opening the tool windows.
#include "ui/shell/toolwindows.h"

#include "ui/allocation/allocationsetupwindow.h"
#include "ui/inventory/inventorywindow.h"
#include "ui/report/reportwindow.h"
#include "ui/sections/sectionwindow.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"

#include <QDialog>
#include <QString>

namespace varnholt {

namespace {

// Opens the tool windows for the main menu. runToolWindow maps a command number to a run function,
// and control comes back once that tool is done. The allocation and placeholder windows live on
// the stack or as a temporary around exec(), so they are gone on return; the other tools are
// handed on to run functions of their own.
class PlaceholderTool : public QDialog {
public:
    PlaceholderTool(QWidget* owner, const QString& title)
        : QDialog(owner)
    {
        setWindowTitle(title);
        setFixedSize(640, 400);
        placeWindow(this, 0);
    }

protected:
    void paintEvent(QPaintEvent*) override { paintTopRule(this); }
};

} // namespace

void runPlaceholderTool(QWidget* owner, const QString& title)
{
    PlaceholderTool tool(owner, title);
    tool.exec();
}

void runAllocationTool(QWidget* owner)
{
    AllocationSetupWindow(owner).exec();
}

void runSectionsTool(QWidget* owner)
{
    runSectionCatalogue(owner);
}

void runReportTool(QWidget* owner)
{
    runReportWindow(owner);
}

void runInventoryTool(QWidget* owner)
{
    runInventoryWindow(owner);
}

void runToolWindow(int command, QWidget* owner)
{
    switch (command) {
    case Command::Allocation:
        runAllocationTool(owner);
        break;
    case Command::Sections:
        runSectionsTool(owner);
        break;
    case Command::Report:
        runReportTool(owner);
        break;
    case Command::Inventory:
        runInventoryTool(owner);
        break;
    // About (104) and Exit (105) land here too and open nothing.
    default:
        break;
    }
}

} // namespace varnholt
