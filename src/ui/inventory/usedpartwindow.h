// The used-part window: registers a part cut from the current linear piece (job, mark, length,
// remarks), new or over the part selected on the linear page.
#pragma once

#include <QDialog>

namespace varnholt {

class InventoryState;
class LinearPage;

class UsedPartWindow : public QDialog {
    Q_OBJECT
public:
    UsedPartWindow(LinearPage* page, InventoryState& state);
    ~UsedPartWindow() override;

    /// "使用した部材の登録": true when the part was registered.
    bool registerPart();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onCommand(int id, int code, QWidget* control);
    void showFigures();
    void focusField(int id);

    LinearPage* m_page;
    InventoryState& m_state;
    int m_selection = -1;
};

} // namespace varnholt
