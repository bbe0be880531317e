// The inventory's document record and its edit history.
#include "core/inventory/inventorystate.h"

#include "core/inventory/inventorycolumns.h"

namespace varnholt {

namespace {

const std::u16string kNoText;

TextRow plainRow(TextRow row)
{
    row.selected = false;
    row.focused = false;
    return row;
}

} // namespace

InventoryState::InventoryState()
    : stock(makeStockList())
    , usage(makeUsageList())
    , clock(systemLocalTime)
    , linearList(makeLinearPartList())
    , plateList(makePlatePartList())
    , linearPart(UsageField::Count)
    , platePart(UsageField::Count)
{
}

const TextRow* InventoryState::current() const
{
    if (currentRow < 0 || currentRow >= stock.rowCount())
        return nullptr;
    return &stock.row(currentRow);
}

const std::u16string& InventoryState::currentCell(int column) const
{
    return current() ? stock.cell(currentRow, column) : kNoText;
}

void InventoryState::record(RowEdit edit)
{
    if (m_open)
        m_open->edits.push_back(std::move(edit));
}

void InventoryState::setCell(InventoryList which, int row, int column, std::u16string_view text)
{
    TextTable& table = mutableList(which);
    if (row < 0 || row >= table.rowCount() || table.cell(row, column) == fitToCapacity(text))
        return;
    TextRow before = plainRow(table.row(row));
    table.setCell(row, column, text);
    record({ which, row, std::move(before), plainRow(table.row(row)) });
}

void InventoryState::setChecked(int row, bool checked)
{
    if (row < 0 || row >= stock.rowCount() || stock.row(row).checked == checked)
        return;
    TextRow before = plainRow(stock.row(row));
    stock.row(row).checked = checked;
    record({ InventoryList::Stock, row, std::move(before), plainRow(stock.row(row)) });
}

void InventoryState::replaceRow(InventoryList which, int row, TextRow replacement)
{
    TextTable& table = mutableList(which);
    if (row < 0 || row >= table.rowCount())
        return;
    replacement.cells.resize(static_cast<std::size_t>(table.columnCount()));
    for (std::u16string& cell : replacement.cells)
        cell = fitToCapacity(cell);
    TextRow& target = table.row(row);
    TextRow before = plainRow(target);
    replacement.selected = target.selected;
    replacement.focused = target.focused;
    replacement.itemData = target.itemData;
    target = std::move(replacement);
    record({ which, row, std::move(before), plainRow(target) });
}

int InventoryState::appendRow(InventoryList which, const std::vector<std::u16string>& cells, bool checked)
{
    TextTable& table = mutableList(which);
    const int row = table.appendRow(cells);
    table.row(row).checked = checked;
    record({ which, row, std::nullopt, plainRow(table.row(row)) });
    return row;
}

void InventoryState::removeRow(InventoryList which, int row)
{
    TextTable& table = mutableList(which);
    if (row < 0 || row >= table.rowCount())
        return;
    record({ which, row, plainRow(table.row(row)), std::nullopt });
    table.removeRow(row);
    if (which == InventoryList::Stock)
        shiftCurrentOnRemove(row);
}

void InventoryState::shiftCurrentOnInsert(int index)
{
    if (currentRow >= index)
        ++currentRow;
}

void InventoryState::shiftCurrentOnRemove(int index)
{
    if (currentRow == index)
        currentRow = -1;
    else if (currentRow > index)
        --currentRow;
}

void InventoryState::beginStep()
{
    if (m_depth++ == 0)
        m_open = EditStep { {}, currentRow, currentRow };
}

bool InventoryState::commitStep()
{
    if (m_depth == 0 || --m_depth > 0)
        return false;
    EditStep step = std::move(*m_open);
    m_open.reset();
    if (step.edits.empty())
        return false;
    step.currentAfter = currentRow;
    m_undo.push_back(std::move(step));
    m_redo.clear();
    changed = true;
    return true;
}

void InventoryState::apply(const RowEdit& edit, bool forward)
{
    TextTable& table = mutableList(edit.list);
    const std::optional<TextRow>& from = forward ? edit.before : edit.after;
    const std::optional<TextRow>& to = forward ? edit.after : edit.before;
    if (from && to) {
        if (edit.index < table.rowCount()) {
            TextRow& target = table.row(edit.index);
            const bool selected = target.selected;
            target = *to;
            target.selected = selected;
        }
    } else if (to) {
        const int index = table.insertRow(edit.index, to->cells);
        table.row(index).checked = to->checked;
        if (edit.list == InventoryList::Stock)
            shiftCurrentOnInsert(index);
    } else if (from && edit.index < table.rowCount()) {
        table.removeRow(edit.index);
        if (edit.list == InventoryList::Stock)
            shiftCurrentOnRemove(edit.index);
    }
}

bool InventoryState::undo()
{
    if (m_undo.empty() || m_open)
        return false;
    EditStep step = std::move(m_undo.back());
    m_undo.pop_back();
    for (auto edit = step.edits.rbegin(); edit != step.edits.rend(); ++edit)
        apply(*edit, false);
    currentRow = step.currentBefore < stock.rowCount() ? step.currentBefore : -1;
    m_redo.push_back(std::move(step));
    changed = true;
    return true;
}

bool InventoryState::redo()
{
    if (m_redo.empty() || m_open)
        return false;
    EditStep step = std::move(m_redo.back());
    m_redo.pop_back();
    for (const RowEdit& edit : step.edits)
        apply(edit, true);
    currentRow = step.currentAfter < stock.rowCount() ? step.currentAfter : -1;
    m_undo.push_back(std::move(step));
    changed = true;
    return true;
}

void InventoryState::clearHistory()
{
    m_undo.clear();
    m_redo.clear();
}

void InventoryState::loadLists(TextTable newStock, TextTable newUsage)
{
    stock = std::move(newStock);
    usage = std::move(newUsage);
    currentRow = -1;
    changed = false;
    clearHistory();
    linearList.clear();
    plateList.clear();
    linearSelection = -1;
    plateSelection = -1;
    stockLength = 0;
    remainingLength = 0;
}

} // namespace varnholt
