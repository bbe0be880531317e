// Drawing page calls with QPainter.
#include "ui/toolkit/paintercanvas.h"

#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pictures.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace varnholt {

// The division by 25.4 is undone in PageCanvas, which restores the whole dpi for its conversions.
PainterCanvas::PainterCanvas(QPainter& painter, int dpi)
    : PageCanvas(dpi / 25.4, false)
    , m_painter(painter)
{
}

PainterCanvas::PainterCanvas(QPainter& painter, double dotsPerMm, bool screen)
    : PageCanvas(dotsPerMm, screen)
    , m_painter(painter)
{
}

// At 2.7 pixels per mm, figures in mm and in page units meet on the same pixels: 10 mm and 27
// units are both 27 pixels.
ScreenCanvas::ScreenCanvas(QPainter& painter)
    : PainterCanvas(painter, 2.7, true)
{
}

double PainterCanvas::textWidthDots(const QFont& font, const QString& text) const
{
    // Measured for the device being painted on, so that right-aligned and centred texts are
    // shifted by the width they will have there.
    const QFontMetricsF metrics(font, m_painter.device());
    return metrics.horizontalAdvance(text);
}

void PainterCanvas::perform(const CanvasCall& call)
{
    QPainter& p = m_painter;
    // Texts and lines set all the state they use; only pictures, shapes and clipped calls need it
    // kept apart.
    const bool keepState = (call.op != CanvasOp::Text && call.op != CanvasOp::Line) || call.clip.has_value();
    if (keepState)
        p.save();
    // Within what the painter already clips to (a paint event's region, the printable area).
    if (call.clip)
        p.setClipRect(call.clip->dots, Qt::IntersectClip);
    auto pen = [&] {
        if (call.penDots <= 0)
            return QPen(Qt::NoPen);
        // A flat cap ends the line exactly at its end point, where Qt's default square cap would
        // add half the pen width.
        QPen pen(
            call.colour, call.penDots, call.dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        return pen;
    };
    switch (call.op) {
    case CanvasOp::Text: {
        p.setFont(call.font);
        p.setPen(call.colour);
        drawTextEscaped(p, call.p1, call.text, call.escapement);
        break;
    }
    case CanvasOp::Line:
        p.setPen(pen());
        p.drawLine(call.p1, call.p2);
        break;
    case CanvasOp::Rect:
    case CanvasOp::Ellipse: {
        p.setPen(pen());
        p.setBrush(call.fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(call.fill));
        // Built from two points, the rectangle is exactly p2 - p1 in size: 10 to 20 is 10 wide.
        // normalized() swaps corners given in reverse.
        const QRectF r(QPointF(call.p1), QPointF(call.p2));
        if (call.op == CanvasOp::Rect)
            p.drawRect(r.normalized());
        else
            p.drawEllipse(r.normalized());
        break;
    }
    case CanvasOp::Bitmap: {
        const QRectF target(QPointF(call.p1), QPointF(call.p2));
        renderPicture(call.bitmapId, p, target);
        break;
    }
    case CanvasOp::BitmapFile: {
        const QImage image = loadPictureFile(call.path);
        if (!image.isNull())
            p.drawImage(QRectF(QPointF(call.p1), QPointF(call.p2)), image);
        break;
    }
    }
    // Must test the same condition as the save() above. The cases leave by break rather than
    // return, so each saved state is restored.
    if (keepState)
        p.restore();
}

} // namespace varnholt
