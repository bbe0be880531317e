// Drawing helpers shared by the report's page painters (no window header): texts placed in page
// units with whole-millimetre centring, the page number, boxes drawn as four lines, and the lines
// of a text split at CR LF.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

namespace varnholt {

class PageCanvas;

/// Pen code of the report's lines on paper (5 dots; one pixel on screen).
inline constexpr int kReportPen = 5;

/// Page units (1/2.7 mm) to millimetres.
inline double unitsToMm(double units)
{
    return units / 2.7;
}

/// One text style of a page: face, weight and character cell height in mm.
struct TextStyle {
    QString face;
    int weight = 700;
    double heightMm = 4;
    int escapement = 0;
};

/// The width of `text` in whole millimetres, as the canvas measures it.
int measuredWidthMm(PageCanvas& canvas, const TextStyle& style, const QString& text);

/// `text` with its top-left at (x, y) page units.
void drawTextAt(PageCanvas& canvas, const TextStyle& style, const QString& text, double x, double y);
/// `text` centred between x = left and x = right (page units): left + (width − measured) / 2.
void drawTextCentred(
    PageCanvas& canvas, const TextStyle& style, const QString& text, double left, double right, double y);
/// `text` centred on the 210 mm sheet.
void drawTextSheetCentred(PageCanvas& canvas, const TextStyle& style, const QString& text, double y);
/// `text` with its right edge at x = right (page units).
void drawTextRight(PageCanvas& canvas, const TextStyle& style, const QString& text, double right, double y);

/// The rectangle (l, t)–(r, b) as the four lines (l, t)–(l, b − 1)–(r − 1, b − 1)–(r − 1, t)–(l, t).
void drawBoxUnits(PageCanvas& canvas, int left, int top, int right, int bottom);

/// The pieces of `text` between CR LF separators (one empty piece for an empty text).
QStringList textLines(std::u16string_view text);

/// A Qt text of a UTF-16 view.
inline QString qText(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace varnholt
