// The recording canvas of the tests.
#include "ui/toolkit/recordingcanvas.h"

#include <QFontMetricsF>
#include <QStringList>

namespace varnholt {

// An inch has 25.4 mm, so 254 dpi gives 10 dots per mm.
RecordingCanvas::RecordingCanvas(int dpi)
    : PageCanvas(dpi / 25.4, false)
{
}

RecordingCanvas::RecordingCanvas(double dotsPerMm, bool screen)
    : PageCanvas(dotsPerMm, screen)
{
}

RecordingCanvas RecordingCanvas::screen()
{
    // The private constructor takes dots per mm directly, with no conversion from dpi.
    return RecordingCanvas(2.7, true);
}

void RecordingCanvas::perform(const CanvasCall& call)
{
    // A copy is appended, so the list keeps the drawing order that the queries below rely on.
    m_calls.append(call);
}

double RecordingCanvas::textWidthDots(const QFont& font, const QString& text) const
{
    // The font has a pixel size, so its metrics do not depend on a device.
    return QFontMetricsF(font).horizontalAdvance(text);
}

QList<CanvasCall> RecordingCanvas::calls(CanvasOp op) const
{
    // The result holds copies and stays valid after clear() or further drawing.
    QList<CanvasCall> out;
    for (const CanvasCall& call : m_calls) {
        if (call.op == op)
            out.append(call);
    }
    return out;
}

QStringList RecordingCanvas::texts() const
{
    QStringList out;
    for (const CanvasCall& call : m_calls) {
        if (call.op == CanvasOp::Text)
            out.append(call.text);
    }
    return out;
}

// The comparison is exact. The pointer leads into the list of calls, so drawing more or calling
// clear() can invalidate it; look the text up again afterwards.
const CanvasCall* RecordingCanvas::findText(const QString& text) const
{
    for (const CanvasCall& call : m_calls) {
        if (call.op == CanvasOp::Text && call.text == text)
            return &call;
    }
    return nullptr;
}

} // namespace varnholt
