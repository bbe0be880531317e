// "キープラン設定": how the key plan is made, from the axis grid or from pasted picture files.
#pragma once

#include <QDialog>

namespace varnholt {

class KeyPlanMethodWindow : public QDialog {
    Q_OBJECT
public:
    /// Opens with "柱のX軸、Y軸を設定して作成。" chosen.
    explicit KeyPlanMethodWindow(QWidget* owner);
    ~KeyPlanMethodWindow() override;

    /// After OK: 0 for the grid, 1 for pasted pictures.
    int pictureMode() const { return m_pictureMode; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onCommand(int id, int code);
    int m_pictureMode = 0;
};

} // namespace varnholt
