// A PageCanvas that draws with a QPainter: on a printer or PDF (dots from the dpi), or on the screen
// (ScreenCanvas: one page unit per pixel).
#pragma once

#include "ui/toolkit/pagecanvas.h"

class QPainter;

namespace varnholt {

class PainterCanvas : public PageCanvas {
public:
    /// Draws with `painter` (already open on its device) at `dpi` dots per inch.
    PainterCanvas(QPainter& painter, int dpi);

    QPainter& painter() { return m_painter; }

protected:
    PainterCanvas(QPainter& painter, double dotsPerMm, bool screen);
    void perform(const CanvasCall& call) override;
    double textWidthDots(const QFont& font, const QString& text) const override;

private:
    QPainter& m_painter;
};

/// The screen: page units are window pixels, millimetres are 2.7 pixels, lines are one pixel wide.
class ScreenCanvas : public PainterCanvas {
public:
    explicit ScreenCanvas(QPainter& painter);
};

} // namespace varnholt
