// The stock list as the inventory window shows it: a TextTableModel whose check boxes do not
// change the table when clicked, but report the user's toggle, so that only the inventory's rules
// decide whether a mark is set.
#pragma once

#include "ui/models/texttablemodel.h"

namespace varnholt {

class StockListModel : public TextTableModel {
    Q_OBJECT
public:
    explicit StockListModel(TextTable& table, QObject* parent = nullptr);

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    /// The rows' texts and marks changed in place (same number of rows): the view repaints them,
    /// keeping its selection and scroll position.
    void rowsChanged();

signals:
    /// The user clicked the check box of `row`, asking for the mark to become `checked`.
    void markToggled(int row, bool checked);
};

} // namespace varnholt
