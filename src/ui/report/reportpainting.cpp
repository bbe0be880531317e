// Drawing helpers of the report's page painters.
#include "ui/report/reportpainting.h"

#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"

namespace varnholt {

// Places report texts on a PageCanvas and draws boxes as four lines. Positions arrive in page
// units and are turned into millimetres with unitsToMm. The centred and right-aligned variants
// first get the text's width from measuredWidthMm and then draw with the same style, so
// measurement and output agree. The measurement is itself a drawTextMm call, placed at x = 5000
// mm, far beyond the 210 mm sheet, and its return value is the width.
int measuredWidthMm(PageCanvas& canvas, const TextStyle& style, const QString& text)
{
    return canvas.drawTextMm(style.face, style.weight, style.escapement, text, style.heightMm, 5000.0, 0.0);
}

void drawTextAt(PageCanvas& canvas, const TextStyle& style, const QString& text, double x, double y)
{
    canvas.drawTextMm(
        style.face, style.weight, style.escapement, text, style.heightMm, unitsToMm(x), unitsToMm(y));
}

void drawTextCentred(
    PageCanvas& canvas, const TextStyle& style, const QString& text, double left, double right, double y)
{
    const double width = unitsToMm(right) - unitsToMm(left);
    // Units 27 to 297 are 10 mm to 110 mm, so a text 31 mm wide starts at 10 + (100 - 31) / 2 =
    // 44.5 mm.
    const double x = unitsToMm(left) + (width - measuredWidthMm(canvas, style, text)) / 2;
    canvas.drawTextMm(style.face, style.weight, style.escapement, text, style.heightMm, x, unitsToMm(y));
}

void drawTextSheetCentred(PageCanvas& canvas, const TextStyle& style, const QString& text, double y)
{
    // The sheet width is already in millimetres and is not converted; a 35 mm text starts at 87.5.
    const double x = (210.0 - measuredWidthMm(canvas, style, text)) / 2;
    canvas.drawTextMm(style.face, style.weight, style.escapement, text, style.heightMm, x, unitsToMm(y));
}

void drawTextRight(PageCanvas& canvas, const TextStyle& style, const QString& text, double right, double y)
{
    const double x = unitsToMm(right) - measuredWidthMm(canvas, style, text);
    canvas.drawTextMm(style.face, style.weight, style.escapement, text, style.heightMm, x, unitsToMm(y));
}

void drawBoxUnits(PageCanvas& canvas, int left, int top, int right, int bottom)
{
    canvas.drawLineUnits(left, top, left, bottom - 1, kReportPen);
    canvas.drawLineUnits(left, bottom - 1, right - 1, bottom - 1, kReportPen);
    canvas.drawLineUnits(right - 1, bottom - 1, right - 1, top, kReportPen);
    canvas.drawLineUnits(right - 1, top, left, top, kReportPen);
}

QStringList textLines(std::u16string_view text)
{
    return qText(text).split(QStringLiteral("\r\n"));
}

} // namespace varnholt
