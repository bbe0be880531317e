/*
 * Moves table rows to and from a flat run of text records. No row boundary is stored, so writer
 * and reader must use the same column count. Both stream readers and the byte reader hand each
 * text to one filler, which rebuilds rows by counting cells and adds them after the rows already
 * in the table. The remaining functions delete, find and copy rows through the table's selection
 * flags and cell texts.
 */
#include "core/records/listrecords.h"

#include "core/records/recordreader.h"
#include "core/records/textrecord.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace varnholt {

namespace {

// The filling rule shared by readListRecords and readListSection: the first record of a row
// appends the row, the following ones fill its cells.
class ListFiller {
public:
    // A column count below 1 is raised to 1, so each record then makes a row. The table is held by
    // reference and must outlive the filler.
    ListFiller(TextTable& target, int columns)
        : m_target(target)
        , m_columns(std::max(1, columns))
    {
    }

    // With three columns, record 1 appends a row, records 2 and 3 set cells 1 and 2, and record 4
    // starts the next row. Data that ends mid-row leaves the remaining cells empty.
    void take(const std::u16string& text)
    {
        if (m_cell == 0) {
            m_row = m_target.appendRow({ text });
            m_cell = m_columns == 1 ? 0 : 1;
        } else {
            m_target.setCell(m_row, m_cell, text);
            m_cell = m_cell + 1 == m_columns ? 0 : m_cell + 1;
        }
    }

private:
    TextTable& m_target;
    int m_columns;
    // Next cell to fill; 0 means that the next record starts a new row.
    int m_cell = 0;
    int m_row = -1;
};

} // namespace

int writeListRecords(std::ostream& out, const TextTable& list, int columns)
{
    for (int r = 0; r < list.rowCount(); ++r) {
        // Columns beyond the table's own still write a record, an empty one, which keeps the rows
        // aligned for the reader.
        for (int c = 0; c < columns; ++c)
            writeTextRecord(out, fitToCapacity(list.cell(r, c)));
    }
    return list.rowCount();
}

int readListRecords(std::istream& in, TextTable& target, int columns)
{
    ListFiller filler(target, columns);
    int count = 0;
    while (const auto record = readTextRecord(in)) {
        filler.take(record->text);
        ++count;
    }
    return count;
}

ListBytesRead readListBytes(std::string_view bytes, TextTable& target, int columns)
{
    RecordReader reader(bytes);
    ListFiller filler(target, columns);
    ListBytesRead read;
    while (const auto text = reader.next()) {
        filler.take(*text);
        ++read.records;
    }
    read.damaged = reader.damaged();
    // Meaningful only when `damaged` is set; after intact data it is the start of the last record.
    read.damagedAt = reader.offset();
    return read;
}

// Without the start marker the whole stream is consumed and 0 returned; without the end marker
// everything up to the end of the data is taken.
int readListSection(std::istream& in, TextTable& target, int columns, std::u16string_view startMarker,
    std::u16string_view endMarker)
{
    bool started = false;
    while (!started) {
        const auto record = readTextRecord(in);
        if (!record)
            return 0;
        started = record->text == startMarker;
    }
    ListFiller filler(target, columns);
    int count = 0;
    while (const auto record = readTextRecord(in)) {
        if (record->text == endMarker)
            break;
        filler.take(record->text);
        ++count;
    }
    return count;
}

int deleteSelectedRows(TextTable& list, DeleteMode mode)
{
    int index = list.firstSelected();
    if (index < 0)
        return -1;
    if (mode == DeleteMode::One) {
        list.removeRow(index);
        // After the removal `index` names the row that followed; when the last row was deleted
        // there is none, and nothing gets selected.
        if (index < list.rowCount()) {
            list.row(index).selected = true;
            list.row(index).focused = false;
        }
        return 1;
    }
    int deleted = 0;
    // The search starts afresh after each removal, because the later rows have moved up by one.
    for (; index >= 0; index = list.firstSelected()) {
        list.removeRow(index);
        ++deleted;
    }
    return deleted;
}

// Passing the last result as `after` continues the search. Rows selected earlier stay selected.
int findRowByText(TextTable& list, std::u16string_view text, int column, int after)
{
    for (int r = std::max(0, after + 1); r < list.rowCount(); ++r) {
        if (list.cell(r, column) == text) {
            list.row(r).selected = true;
            return r;
        }
    }
    return -1;
}

void insertListColumns(TextTable& list, const std::vector<ListColumnSpec>& specs)
{
    list.setColumnSpecs(specs);
    list.clear();
}

int copyClickedRow(const TextTable& list, const ListNotification& notification,
    std::vector<std::u16string>* cells, int count)
{
    if (!notification.isClick)
        return 0;
    if (notification.row < 0)
        return -2;
    // A null `cells` still reports the click; results 0 and -2 leave the vector untouched.
    if (cells) {
        cells->assign(static_cast<std::size_t>(std::max(0, count)), std::u16string());
        for (int c = 0; c < count; ++c)
            (*cells)[static_cast<std::size_t>(c)] = list.cell(notification.row, c);
    }
    return 1;
}

} // namespace varnholt
