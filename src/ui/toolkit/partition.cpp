// The PARTITION separator.
#include "ui/toolkit/partition.h"

#include <QPainter>

namespace varnholt {

namespace {
// Edge flags: which sides get the edge.
constexpr int kLeft = 1;
constexpr int kTop = 2;
constexpr int kRight = 4;
constexpr int kBottom = 8;
// Edge types: raised outer 1, sunken outer 2, raised inner 4, sunken inner 8; etched = 2 | 4.
constexpr int kSunkenOuter = 2;
} // namespace

Partition::Partition(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Partition::setPartitionEdge(int settings)
{
    m_edgeType = settings / 65536;
    m_edgeFlags = settings % 65536;
    update();
}

void Partition::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // The outer line is dark for a sunken outer edge (etched), light for a raised one (bump).
    const QColor outer = (m_edgeType & kSunkenOuter) ? dark : light;
    const QColor inner = (m_edgeType & kSunkenOuter) ? light : dark;
    auto edge = [&](QPoint a, QPoint b, QPoint step) {
        painter.setPen(outer);
        painter.drawLine(a, b);
        painter.setPen(inner);
        painter.drawLine(a + step, b + step);
    };
    if (m_edgeFlags & kTop)
        edge(r.topLeft(), r.topRight(), QPoint(0, 1));
    if (m_edgeFlags & kLeft)
        edge(r.topLeft(), r.bottomLeft(), QPoint(1, 0));
    if (m_edgeFlags & kBottom)
        edge(r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1), QPoint(0, 1));
    if (m_edgeFlags & kRight)
        edge(r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0), QPoint(1, 0));
}

} // namespace varnholt
