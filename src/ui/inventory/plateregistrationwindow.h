// The plate registration window: registers a part cut from the current plate, by its NC file or
// as a shape to place in the NC viewer, new or over the part selected on the plate page.
#pragma once

#include <QDialog>

class QTabBar;

namespace varnholt {

class InventoryState;
class NcFilePage;
class PlacementPage;
class PlatePage;

class PlateRegistrationWindow : public QDialog {
    Q_OBJECT
public:
    PlateRegistrationWindow(PlatePage* page, InventoryState& state);
    ~PlateRegistrationWindow() override;

    /// "使用した部材の登録": true when the part was registered (the window then closes).
    bool registerPart();

    QTabBar* tabs() const { return m_tabs; }
    NcFilePage* ncFilePage() const { return m_ncPage; }
    PlacementPage* placementPage() const { return m_placementPage; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onCommand(int id, int code, QWidget* control);
    void showPage(int index);

    PlatePage* m_page;
    InventoryState& m_state;
    QTabBar* m_tabs = nullptr;
    NcFilePage* m_ncPage = nullptr;
    PlacementPage* m_placementPage = nullptr;
    int m_shown = 0;
    int m_selection = -1;
};

} // namespace varnholt
