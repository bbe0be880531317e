// The "JIS規格" window: the standards with their titles and grades, one line each.
#pragma once

#include <QDialog>

namespace varnholt {

class JisWindow : public QDialog {
    Q_OBJECT
public:
    explicit JisWindow(QWidget* parent);
    ~JisWindow() override;

    /// The line shown for each standard (the G3114 grades over two lines).
    static QStringList lines();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace varnholt
