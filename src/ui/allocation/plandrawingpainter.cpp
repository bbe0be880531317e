// Painting the plan drawing steps: rectangles and lines in the manner of the drawing steps (right and
// bottom edges exclusive), texts by their top-left or top-right corner, on a transparent background.
#include "ui/allocation/plandrawingpainter.h"

#include "ui/toolkit/fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace varnholt {

namespace {

QColor toColour(const Rgb& rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

} // namespace

void paintPlanSteps(QPainter& painter, const std::vector<PlanDrawStep>& steps)
{
    painter.save();
    for (const PlanDrawStep& step : steps) {
        switch (step.kind) {
        case PlanDrawStep::Kind::Rect:
            painter.setPen(QPen(toColour(step.pen), 0));
            painter.setBrush(toColour(step.fill));
            painter.drawRect(step.x1, step.y1, step.x2 - step.x1 - 1, step.y2 - step.y1 - 1);
            break;
        case PlanDrawStep::Kind::Line:
            painter.setPen(QPen(toColour(step.pen), 0));
            painter.drawLine(step.x1, step.y1, step.x2, std::max(step.y1, step.y2 - 1));
            break;
        case PlanDrawStep::Kind::Text: {
            const QFont font = makeFont(step.fontKind).value_or(painter.font());
            painter.setFont(font);
            painter.setPen(toColour(step.pen));
            const QFontMetrics metrics(font);
            const QString text = QString::fromStdU16String(step.text);
            const int x = step.alignRight ? step.x1 - metrics.horizontalAdvance(text) : step.x1;
            painter.drawText(QPoint(x, step.y1 + metrics.ascent()), text);
            break;
        }
        }
    }
    painter.restore();
}

} // namespace varnholt
