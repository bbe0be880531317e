// A static text with a kept layout.
#include "ui/report/fixedlabel.h"

#include <QPainter>

namespace varnholt {

// Draws a label's text as plain text from a prepared QStaticText, whose content is replaced only
// when the label's text differs.
FixedLabel::FixedLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    m_layout.setTextFormat(Qt::PlainText);
    m_layout.setPerformanceHint(QStaticText::AggressiveCaching);
}

void FixedLabel::paintEvent(QPaintEvent*)
{
    // QLabel::setText is not virtual, so a changed text is noticed here, at the next paint.
    if (m_layout.text() != text())
        m_layout.setText(text());
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(QPointF(contentsRect().topLeft()), m_layout);
}

} // namespace varnholt
