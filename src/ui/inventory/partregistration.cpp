// The fields and questions the part registration windows share.
#include "ui/inventory/partregistration.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorystate.h"
#include "core/inventory/usagerules.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/seams.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QTableView>

namespace varnholt {

// Gives the part registration windows a common start and common checks. Field ids double as column
// numbers, so one number finds both the control and the cell. A new part starts with empty cells,
// and the job number goes into the field, not yet into `part`. For an existing row the skip box
// and the remarks field are left untouched.
void startPartFields(QWidget* window, const InventoryState& state, const TextTable& list, int selection,
    std::vector<std::u16string>& part, std::initializer_list<int> columns, int skipId)
{
    if (selection < 0) {
        part.assign(UsageField::Count, {});
        setControlText(
            window, UsageField::Job, QString::fromStdU16String(state.currentCell(StockField::Job)));
        control<QCheckBox>(window, skipId)->setChecked(true);
        findControl(window, UsageField::Remarks)->setEnabled(false);
        return;
    }
    part = list.row(selection).cells;
    for (int column : columns)
        setControlText(window, column, QString::fromStdU16String(part[static_cast<std::size_t>(column)]));
}

bool confirmNewMark(QWidget* window, QTableView* view, TextTable& list, std::u16string_view mark)
{
    // A negative row means the mark is new: no question is asked and the selection stays.
    if (rowWithMark(list, mark) < 0)
        return true;
    const bool yes = ask(window, duplicateMarkQuestion()) == MessageAnswer::Yes;
    view->clearSelection();
    list.clearSelection();
    return yes;
}

bool keepEnterInFields(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // The caller must not pass the event on after true, because QDialog would press its default
    // button.
    event->accept();
    return true;
}

} // namespace varnholt
