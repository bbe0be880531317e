// The usage registration window "使用鋼材登録": what was cut from the inventory's current stock
// piece, on the page of its kind (linear material by length, plates by part). It follows the
// inventory's current row; the user cannot switch pages by hand.
#pragma once

#include <QDialog>

class QTabBar;

namespace varnholt {

class InventoryState;
class InventoryWindow;
class LinearPage;
class PlatePage;

class UsageWindow : public QDialog {
    Q_OBJECT
public:
    /// Modeless, owned by the inventory window; the trims are set to 10, 2 and 10 mm.
    explicit UsageWindow(InventoryWindow& owner);
    ~UsageWindow() override;

    /// The inventory's current row changed (ignored unless `sender` is the inventory window):
    /// the page of its kind is shown and refreshed.
    void stockSelected(QWidget* sender);

    LinearPage* linearPage() const { return m_linear; }
    PlatePage* platePage() const { return m_plate; }
    QTabBar* tabs() const { return m_tabs; }
    InventoryWindow& owner() const { return m_owner; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void tabChosen(int index);

    InventoryWindow& m_owner;
    InventoryState& m_state;
    QTabBar* m_tabs = nullptr;
    LinearPage* m_linear = nullptr;
    PlatePage* m_plate = nullptr;
    int m_shown = 0; ///< the page shown (follows the current stock row's kind)
    int m_quiet = 0;
};

} // namespace varnholt
