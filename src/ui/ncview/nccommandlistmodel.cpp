// The command list model.
#include "ui/ncview/nccommandlistmodel.h"

#include <limits>

namespace varnholt {

NcCommandListModel::NcCommandListModel(const NcCommandList& list, QObject* parent)
    : QAbstractTableModel(parent)
    , m_list(list)
{
}

int NcCommandListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Qt counts rows in int, so a longer list is cut off at the largest int instead of wrapping to
    // a negative count.
    return static_cast<int>(std::min<std::size_t>(m_list.size(), std::numeric_limits<int>::max()));
}

int NcCommandListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant NcCommandListModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against the list's present size, because the list can change without the
    // model knowing.
    if (role != Qt::DisplayRole || !index.isValid() || static_cast<std::size_t>(index.row()) >= m_list.size())
        return {};
    const std::size_t row = static_cast<std::size_t>(index.row());
    const std::string_view text = index.column() == 0 ? m_list.command(row) : m_list.value(row);
    // A string_view need not end in a zero byte, so the length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant NcCommandListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return section == 0 ? QStringLiteral("コマンド") : QStringLiteral("座標");
}

void NcCommandListModel::refresh()
{
    // One reset covers any number of added rows, at the price of the views' selection.
    beginResetModel();
    endResetModel();
}

} // namespace varnholt
