// A static text of a printed form: a QLabel that keeps the layout of its text between repaints, so
// that pages with hundreds of fixed texts repaint fast.
#pragma once

#include <QLabel>
#include <QStaticText>

namespace varnholt {

class FixedLabel : public QLabel {
    Q_OBJECT
public:
    FixedLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStaticText m_layout;
};

} // namespace varnholt
