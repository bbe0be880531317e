/*
 * Presents a TextTable to Qt's item views without copying it: each read goes straight to the
 * table. Edits from a view arrive in setData(), which hands them to setCell() and setChecked(),
 * the same methods that program code calls, so both routes announce a change alike. Inserting,
 * removing and clearing rows are wrapped in Qt's begin and end calls, which the views need to keep
 * their indexes valid. The selection belongs to the view and is only carried to and from the row
 * flags by storeSelection() and showSelection().
 */
#include "ui/models/texttablemodel.h"

namespace varnholt {

namespace {

std::vector<std::u16string> toCells(const QStringList& cells)
{
    std::vector<std::u16string> out;
    out.reserve(static_cast<std::size_t>(cells.size()));
    for (const QString& cell : cells)
        out.push_back(cell.toStdU16String());
    return out;
}

// Format 1 is right and 2 is centred; every other value falls back to left.
Qt::Alignment alignmentOf(int format)
{
    switch (format) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

TextTableModel::TextTableModel(TextTable& table, bool checkable, QObject* parent)
    : QAbstractTableModel(parent)
    , m_table(table)
    , m_checkable(checkable)
{
}

int TextTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children; without this test a tree view would
    // find the whole table again under each row.
    return parent.isValid() ? 0 : m_table.rowCount();
}

int TextTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes of another model and positions outside the table, so the table is only asked
    // for cells it has.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::fromStdU16String(m_table.cell(index.row(), index.column()));
    case Qt::CheckStateRole:
        if (m_checkable && index.column() == 0)
            return m_table.row(index.row()).checked ? Qt::Checked : Qt::Unchecked;
        // An empty variant means no check box at all, which differs from an unchecked one.
        return {};
    case Qt::TextAlignmentRole: {
        const auto& specs = m_table.columnSpecs();
        // The table can have more columns than specs; such a column leaves the alignment to the
        // view.
        if (index.column() < static_cast<int>(specs.size()))
            return QVariant::fromValue(alignmentOf(specs[static_cast<std::size_t>(index.column())].format));
        return {};
    }
    default:
        return {};
    }
}

bool TextTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    if (role == Qt::CheckStateRole && m_checkable && index.column() == 0) {
        setChecked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
        return true;
    }
    if (role == Qt::EditRole) {
        setCell(index.row(), index.column(), value.toString());
        return true;
    }
    return false;
}

Qt::ItemFlags TextTableModel::flags(const QModelIndex& index) const
{
    // ItemIsEditable is not added, so views open no editor on these cells even though setData()
    // accepts the edit role.
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (m_checkable && index.isValid() && index.column() == 0)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const auto& specs = m_table.columnSpecs();
    // Row headers and columns without a spec get Qt's default, the section number counted from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(specs.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    const ListColumnSpec& columnSpec = specs[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole)
        return QString::fromStdU16String(columnSpec.title);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(columnSpec.format));
    return {};
}

void TextTableModel::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= m_table.rowCount() || column < 0 || column >= m_table.columnCount())
        return;
    m_table.setCell(row, column, text.toStdU16String());
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, { Qt::DisplayRole, Qt::EditRole });
}

int TextTableModel::appendRow(const QStringList& cells)
{
    return insertRow(m_table.rowCount(), cells);
}

int TextTableModel::insertRow(int row, const QStringList& cells)
{
    // With 3 rows, a request for row 9 becomes 3 and appends, and -1 becomes 0. The views must be
    // told the clamped row, which is also the one returned.
    row = std::clamp(row, 0, m_table.rowCount());
    beginInsertRows({}, row, row);
    m_table.insertRow(row, toCells(cells));
    endInsertRows();
    return row;
}

void TextTableModel::removeRow(int row)
{
    if (row < 0 || row >= m_table.rowCount())
        return;
    // The views have to hear of the removal before the row goes, since they may still look at it
    // in response.
    beginRemoveRows({}, row, row);
    m_table.removeRow(row);
    endRemoveRows();
}

void TextTableModel::clear()
{
    beginResetModel();
    m_table.clear();
    endResetModel();
}

void TextTableModel::setChecked(int row, bool checked)
{
    if (row < 0 || row >= m_table.rowCount())
        return;
    m_table.row(row).checked = checked;
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, { Qt::CheckStateRole });
}

void TextTableModel::refresh()
{
    // A reset makes attached views drop their selection and current cell; to keep them, call
    // storeSelection() before the table changes and showSelection() afterwards.
    beginResetModel();
    endResetModel();
}

void TextTableModel::storeSelection(const QItemSelectionModel& selection)
{
    const QModelIndex current = selection.currentIndex();
    for (int r = 0; r < m_table.rowCount(); ++r) {
        TextRow& row = m_table.row(r);
        // A row counts as selected only when its whole width is, so a single selected cell does
        // not set the flag.
        row.selected = selection.isRowSelected(r, {});
        row.focused = current.isValid() && current.row() == r;
    }
}

void TextTableModel::showSelection(QItemSelectionModel& selection) const
{
    QItemSelection rows;
    for (int r = 0; r < m_table.rowCount(); ++r) {
        if (m_table.row(r).selected)
            rows.select(index(r, 0), index(r, m_table.columnCount() - 1));
    }
    // Replaces the view's previous selection but leaves its current cell alone; the focused flag
    // is not restored here.
    selection.select(rows, QItemSelectionModel::ClearAndSelect);
}

} // namespace varnholt
