// TextTableModel: shows a core TextTable in a QTableView/QTreeView (and a one-column table in a
// QComboBox). The table stays the home of the data; the model only adapts it and announces
// changes made through it.
#pragma once

#include "core/records/texttable.h"

#include <QAbstractTableModel>
#include <QItemSelectionModel>

namespace varnholt {

class TextTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    /// `table` must outlive the model. With `checkable`, column 0 shows each row's check box.
    explicit TextTableModel(TextTable& table, bool checkable = false, QObject* parent = nullptr);

    TextTable& table() { return m_table; }
    const TextTable& table() const { return m_table; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Changes through the model, announced to the views.
    void setCell(int row, int column, const QString& text);
    int appendRow(const QStringList& cells);
    int insertRow(int row, const QStringList& cells);
    void removeRow(int row);
    void clear();
    void setChecked(int row, bool checked);

    /// Call after the table was changed directly (for example by readListRecords or
    /// deleteSelectedRows): the views show it anew.
    void refresh();

    /// Copies the view's selection into the rows' selected and focused flags.
    void storeSelection(const QItemSelectionModel& selection);
    /// Shows the rows' selected flags in the view's selection.
    void showSelection(QItemSelectionModel& selection) const;

private:
    TextTable& m_table;
    bool m_checkable;
};

} // namespace varnholt
