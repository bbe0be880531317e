// Drawing helpers of the result pages.
#include "ui/report/results/resultspainting.h"

#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"

#include <QStringList>

namespace varnholt::resultspaint {

// Draws the texts and lines of the result pages, with positions in page units and text heights in
// millimetres. Fitting happens in drawCentred(): a text sure to fit is anchored at the cell's
// centre, while a longer one is measured, cut from its end and placed by its measured width.
// Stacked captions and titles go through it too.
void drawCentred(PageCanvas& canvas, const QString& face, int weight, double heightMm, const QString& text,
    int left, int right, int top)
{
    if (text.isEmpty())
        return;
    // A cell of 54 units is 20 mm wide: six characters of 3 mm count as 18 and are drawn at once,
    // seven count as 21 and are measured.
    const double widthMm = mm(right - left);
    // No glyph is wider than its cell height: a text short enough is drawn centred without the
    // measuring call.
    if (text.size() * heightMm <= widthMm) {
        canvas.drawTextMm(
            face, weight, 0, text, heightMm, mm(left + right) / 2, mm(top), TextAnchor::TopCentre);
        return;
    }
    QString shown = text;
    // Placed 5000 mm across, far off the sheet, because only the returned width is wanted.
    int measured = canvas.drawTextMm(face, weight, 0, shown, heightMm, 5000, 0);
    while (measured > widthMm && shown.size() > 1) {
        // A surrogate pair is one character in two code units, so both go together and no half is
        // left behind.
        shown.chop(shown.size() >= 2 && shown.at(shown.size() - 1).isLowSurrogate() ? 2 : 1);
        measured = canvas.drawTextMm(face, weight, 0, shown, heightMm, 5000, 0);
    }
    canvas.drawTextMm(face, weight, 0, shown, heightMm, mm(left) + (widthMm - measured) / 2, mm(top));
}

void drawStacked(PageCanvas& canvas, const QString& face, int weight, double heightMm, const QString& text,
    int left, int right, int top, int pitch)
{
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (int i = 0; i < lines.size(); ++i)
        drawCentred(canvas, face, weight, heightMm, lines[i], left, right, top + i * pitch);
}

void rule(PageCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.drawLineUnits(x1, y1, x2, y2, 5);
}

void drawSheetNumber(PageCanvas& canvas, const QString& text)
{
    canvas.drawTextMm(kFaceMincho, 300, 0, text, 3.8, 192.6, 5.9, TextAnchor::TopRight);
}

void drawTitle(PageCanvas& canvas, const QString& text, int top)
{
    // 567 units are 210 mm, the width of an A4 sheet.
    drawCentred(canvas, kFaceMincho, 700, 5, text, 0, 567, top);
}

} // namespace varnholt::resultspaint
