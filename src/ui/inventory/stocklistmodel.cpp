// The stock list's model.
#include "ui/inventory/stocklistmodel.h"

namespace varnholt {

// Turns a click on a check box in column 0 into the markToggled signal and leaves the table
// untouched. The receiver changes the table and then calls rowsChanged() to have the view repaint.
StockListModel::StockListModel(TextTable& table, QObject* parent)
    : TextTableModel(table, true, parent)
{
}

bool StockListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::CheckStateRole && index.isValid() && index.column() == 0) {
        emit markToggled(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
        // False tells the view that no data was changed here.
        return false;
    }
    return false;
}

void StockListModel::rowsChanged()
{
    // Without rows, rowCount() - 1 would be -1 and give an invalid index.
    if (rowCount() == 0)
        return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace varnholt
