/*
 * Keeps a rectangular grid: rows are built with exactly `m_columnCount` cells, and a change of
 * that count resizes them all. Cell access checks its indices against the count alone, so code
 * that gets a mutable row through `row()` must not resize its cells. Texts set through the table's
 * methods are cut on the way in.
 */
#include "core/records/texttable.h"

#include <algorithm>

namespace varnholt {

namespace {
// `cell()` returns a reference, so the text for a cell outside the table must outlive the call.
const std::u16string emptyText;
}

TextTable::TextTable(int columnCount)
    : m_columnCount(std::max(1, columnCount))
{
}

// Fewer columns discard the cells beyond the new count for good; widening again brings back empty
// ones.
void TextTable::setColumnCount(int columnCount)
{
    m_columnCount = std::max(1, columnCount);
    for (TextRow& row : m_rows)
        row.cells.resize(static_cast<std::size_t>(m_columnCount));
}

// An empty list clears the specs but keeps the current column count.
void TextTable::setColumnSpecs(std::vector<ListColumnSpec> specs)
{
    for (ListColumnSpec& columnSpec : specs)
        columnSpec.title = fitToCapacity(columnSpec.title, 40);
    m_columnSpecs = std::move(specs);
    if (!m_columnSpecs.empty())
        setColumnCount(static_cast<int>(m_columnSpecs.size()));
}

const std::u16string& TextTable::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columnCount)
        return emptyText;
    return m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
}

void TextTable::setCell(int row, int column, std::u16string_view text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columnCount)
        return;
    m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)] = fitToCapacity(text);
}

// With three columns, two given texts leave the third cell empty, and a fourth text would be
// dropped.
TextRow TextTable::makeRow(const std::vector<std::u16string>& cells, std::int64_t itemData) const
{
    TextRow row;
    row.cells.resize(static_cast<std::size_t>(m_columnCount));
    for (std::size_t k = 0; k < cells.size() && k < row.cells.size(); ++k)
        row.cells[k] = fitToCapacity(cells[k]);
    row.itemData = itemData;
    return row;
}

// Item data is not renumbered later, so it is no unique key: with three rows, removing row 0 and
// appending gives the new row 2, which the old last row also holds.
int TextTable::appendRow(const std::vector<std::u16string>& cells)
{
    m_rows.push_back(makeRow(cells, rowCount()));
    return rowCount() - 1;
}

// Rows from `index` on move down one place but keep their item data.
int TextTable::insertRow(int index, const std::vector<std::u16string>& cells)
{
    index = std::clamp(index, 0, rowCount());
    m_rows.insert(m_rows.begin() + index, makeRow(cells, index));
    return index;
}

void TextTable::removeRow(int index)
{
    if (index >= 0 && index < rowCount())
        m_rows.erase(m_rows.begin() + index);
}

int TextTable::firstSelected() const
{
    for (int k = 0; k < rowCount(); ++k) {
        if (m_rows[static_cast<std::size_t>(k)].selected)
            return k;
    }
    return -1;
}

void TextTable::clearSelection()
{
    for (TextRow& row : m_rows) {
        row.selected = false;
        row.focused = false;
    }
}

// An index outside the table leaves nothing selected; focus is cleared in either case.
void TextTable::selectOnly(int index)
{
    clearSelection();
    if (index >= 0 && index < rowCount())
        m_rows[static_cast<std::size_t>(index)].selected = true;
}

// Focus and column specs are left out of the comparison as well.
bool TextTable::operator==(const TextTable& other) const
{
    if (m_columnCount != other.m_columnCount || m_rows.size() != other.m_rows.size())
        return false;
    for (std::size_t k = 0; k < m_rows.size(); ++k) {
        if (m_rows[k].cells != other.m_rows[k].cells || m_rows[k].checked != other.m_rows[k].checked)
            return false;
    }
    return true;
}

} // namespace varnholt
