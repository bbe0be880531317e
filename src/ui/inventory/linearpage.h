// The linear page "リニアー管理材" of the usage window: the current piece's parts, its usage bar
// and drawing, the write-off and the used-part registration.
#pragma once

#include <QWidget>

class QPainter;
class QTableView;

namespace varnholt {

class Canvas;
class InventoryState;
class PicturePanel;
class TextTableModel;
class UsageWindow;

class LinearPage : public QWidget {
    Q_OBJECT
public:
    LinearPage(UsageWindow* window, InventoryState& state);
    ~LinearPage() override;

    /// Shows the current stock row: header, drawing, parts and bar (the page lists were refreshed).
    void refresh();

    QTableView* partList() const { return m_list; }
    Canvas* bar() const { return m_bar; }
    /// The selected part row (-1: none), as the list shows it now.
    int selectedRow() const;

    /// A part was registered, deleted or the piece written off: the inventory and the page follow.
    void partsChanged();
    /// The trims changed: 残り and the bar follow at once; the list keeps its selection.
    void trimsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onCommand(int id, int code, QWidget* control);
    void paintBar(Canvas* canvas, QPainter& painter);
    void openUsedPart();

    UsageWindow* m_window;
    InventoryState& m_state;
    Canvas* m_bar = nullptr;
    QTableView* m_list = nullptr;
    TextTableModel* m_model = nullptr;
    PicturePanel* m_drawing = nullptr;
};

} // namespace varnholt
