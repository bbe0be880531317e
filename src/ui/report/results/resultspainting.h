// Drawing helpers shared by the painters of the result pages: page units to millimetres, texts
// centred in a cell and cut to its width, stacked captions, grid lines and the page headings.
#pragma once

#include <QString>
#include <string_view>

namespace varnholt {

class PageCanvas;

namespace resultspaint {

inline constexpr double kUnitsPerMm = 2.7;

inline double mm(double units)
{
    return units / kUnitsPerMm;
}

inline QString q(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

/// The text centred between left and right (page units) with its top at `top`; a text wider than
/// the cell loses characters at its end until it fits.
void drawCentred(PageCanvas& canvas, const QString& face, int weight, double heightMm, const QString& text,
    int left, int right, int top);

/// Lines separated by "\r\n", each centred between left and right, the first at `top`, `pitch`
/// units apart (an empty line keeps its place).
void drawStacked(PageCanvas& canvas, const QString& face, int weight, double heightMm, const QString& text,
    int left, int right, int top, int pitch);

/// A ruled line of the form: pen code 5.
void rule(PageCanvas& canvas, int x1, int y1, int x2, int y2);

/// "No.N - n" right-aligned at 192.6 mm, 5.9 mm from the top.
void drawSheetNumber(PageCanvas& canvas, const QString& text);

/// A page title in "ＭＳ 明朝" weight 700, 5 mm high, centred on the page at `top` units.
void drawTitle(PageCanvas& canvas, const QString& text, int top);

} // namespace resultspaint
} // namespace varnholt
