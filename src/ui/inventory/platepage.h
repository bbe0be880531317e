// The plate page "プレーン管理材" of the usage window: the current plate's parts, the plate
// write-off and the plate-part registration. The NC viewer's button stays disabled until a viewer
// is attached with setNcViewer.
#pragma once

#include <QWidget>
#include <functional>

class QTableView;

namespace varnholt {

class InventoryState;
class TextTableModel;
class UsageWindow;

class PlatePage : public QWidget {
    Q_OBJECT
public:
    PlatePage(UsageWindow* window, InventoryState& state);
    ~PlatePage() override;

    /// Shows the current stock row: header and parts (the page lists were refreshed).
    void refresh();
    /// The selected part row (-1: none).
    int selectedRow() const;
    QTableView* partList() const { return m_list; }

    /// What "使用状況... (NC Viewer)" opens (modal, on the page's state); the button is enabled
    /// while one is set. The viewer mirrors its placements itself and then calls partsChanged.
    void setNcViewer(std::function<void(PlatePage& page, InventoryState& state)> open);

    /// A part was registered, placed or deleted: the inventory and the page follow.
    void partsChanged();

private:
    void onCommand(int id, int code, QWidget* control);

    UsageWindow* m_window;
    InventoryState& m_state;
    QTableView* m_list = nullptr;
    TextTableModel* m_model = nullptr;
    std::function<void(PlatePage&, InventoryState&)> m_ncViewer;
};

} // namespace varnholt
