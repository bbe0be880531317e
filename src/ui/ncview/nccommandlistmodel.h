// The viewer's command list "コマンド" / "座標" as a model over the rows themselves: a file can give
// millions of rows, which are never copied into the view.
#pragma once

#include "core/nc/nccommand.h"

#include <QAbstractTableModel>

namespace varnholt {

class NcCommandListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    /// `list` must outlive the model.
    explicit NcCommandListModel(const NcCommandList& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// Call after rows were added to the list.
    void refresh();

private:
    const NcCommandList& m_list;
};

} // namespace varnholt
