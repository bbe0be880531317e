// The kerf settings window "切断にともなう損失設定": the head trim, kerf and tail trim of the usage
// registration, each a number of at least 0.
#pragma once

#include <QDialog>

namespace varnholt {

class InventoryState;

class KerfWindow : public QDialog {
    Q_OBJECT
public:
    KerfWindow(QWidget* parent, InventoryState& state);
    ~KerfWindow() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InventoryState& m_state;
};

} // namespace varnholt
