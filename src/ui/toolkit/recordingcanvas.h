// A PageCanvas for tests: keeps every call (text, face, height, position, and the converted dots)
// instead of drawing. Text widths are measured with the real fonts at the canvas's resolution.
#pragma once

#include "ui/toolkit/pagecanvas.h"

#include <QList>

namespace varnholt {

class RecordingCanvas : public PageCanvas {
public:
    /// Paper at `dpi` dots per inch.
    explicit RecordingCanvas(int dpi);
    /// The screen (one page unit per pixel).
    static RecordingCanvas screen();

    const QList<CanvasCall>& calls() const { return m_calls; }
    /// The calls of one kind, in order.
    QList<CanvasCall> calls(CanvasOp op) const;
    /// The texts drawn, in order.
    QStringList texts() const;
    /// The first text call whose text equals `text`, or nullptr.
    const CanvasCall* findText(const QString& text) const;
    void clear() { m_calls.clear(); }

protected:
    void perform(const CanvasCall& call) override;
    double textWidthDots(const QFont& font, const QString& text) const override;

private:
    RecordingCanvas(double dotsPerMm, bool screen);
    QList<CanvasCall> m_calls;
};

} // namespace varnholt
