// Drawing the location-symbols page.
#include "ui/report/symbolspainter.h"

#include "core/report/inspectionreport.h"
#include "core/report/locationsymbols.h"
#include "core/report/symboltypes.h"
#include "ui/report/pagenumber.h"
#include "ui/report/reportpainters.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"

namespace varnholt {

namespace {

// Paints the location-symbols page: table rules alone on screen, and on paper the headings,
// pictures, symbol rows and source note as well. Layout is given in page units, 2.7 to the
// millimetre, and this conversion feeds the text calls, which take millimetres, while lines and
// bitmaps take units directly. Rule positions and symbolRowTop describe the same table and must
// change together. The page's controls use symbolRowTop as well.
double mm(double units)
{
    return units / 2.7;
}

QString qs(std::u16string_view text)
{
    return QString::fromStdU16String(std::u16string(text));
}

/// Text whose top-left corner is at page units (x, y).
void textAt(PageCanvas& canvas, const QString& face, int weight, double heightMm, std::u16string_view text,
    double x, double y)
{
    canvas.drawTextMm(face, weight, 0, qs(text), heightMm, mm(x), mm(y));
}

/// The width in whole millimetres, as measuring on paper gives it.
int measuredMm(PageCanvas& canvas, const QString& face, int weight, double heightMm, std::u16string_view text)
{
    // Places the text 5000 mm to the right, far off the sheet, because only the returned width is
    // wanted.
    return canvas.drawTextMm(face, weight, 0, qs(text), heightMm, 5000, 0);
}

void drawRules(PageCanvas& canvas)
{
    for (int y : kSymbolRuleYs)
        canvas.drawLineUnits(50, y, 516, y, 5);
    // The verticals stop at 660 and resume at 690, leaving room for the second heading at 674.
    for (int x : { 50, 100, 340, 515 }) {
        canvas.drawLineUnits(x, 270, x, 660, 5);
        canvas.drawLineUnits(x, 690, x, 765, 5);
    }
}

void drawRows(PageCanvas& canvas)
{
    for (int k = 0; k < kLocationSymbolRowCount; ++k) {
        const LocationSymbolRow& row = kLocationSymbolRows[k];
        const double y = symbolRowTop(k);
        // Centred in 50..100 by the whole-millimetre width.
        const int width = measuredMm(canvas, kFaceMincho, 700, 3.8, row.symbol);
        // With a symbol 8 mm wide the cell of 18.5 mm leaves 10.5 mm, so the text starts at about
        // 18.5 + 5.3 = 23.8 mm.
        canvas.drawTextMm(kFaceMincho, 700, 0, qs(row.symbol), 3.8, mm(50) + (mm(50) - width) / 2, mm(y));
        textAt(canvas, kFaceMincho, 700, 3.6, row.meaning, 105, y);
        textAt(canvas, kFaceMincho, 700, 3.8, row.example, 345, y);
    }
}

} // namespace

// Rows are 15 high. A larger step is a group without inner rules: 390 to 420 holds two rows, 495
// to 585 six. The step from 660 to 690 is the gap between the two tables.
const std::array<int, 21> kSymbolRuleYs = { 270, 285, 300, 315, 330, 345, 360, 375, 390, 420, 480, 495, 585,
    600, 645, 660, 690, 705, 735, 750, 765 };

// Each top is 3 units below its rule: row 0 at 273 under 270. Row 25 gives 648, and row 26 jumps
// the gap to 693, under the rule at 690.
int symbolRowTop(int row)
{
    return 273 + 15 * row + (row >= kAuxiliarySymbolHeadRow ? 30 : 0);
}

void paintLocationSymbolsPage(const InspectionReport& report, PageCanvas& canvas)
{
    if (canvas.isScreen()) {
        drawRules(canvas);
        return;
    }
    // The name and picture follow the stored choice, so a report printed right after Open prints
    // its own joint type.
    const int type = isSymbolType(report.symbolType) ? report.symbolType : 0;
    textAt(canvas, kFaceGothic, 700, 5, u"検査箇所記号", 100, 30);
    textAt(canvas, kFaceGothic, 400, 4, symbolTypeHeading(kSymbolTypes[type].name), 300, 30);
    canvas.drawBitmapUnits(kCompassPicture, kCompassX, kCompassY);
    canvas.drawBitmapUnits(kSymbolTypes[type].picture, kJointPictureX, kJointPictureY);
    textAt(canvas, kFaceGothic, 700, 4, u"検査部位記号", 200, 253);
    textAt(canvas, kFaceGothic, 700, 4, u"補助記号", 200, 674);
    constexpr std::u16string_view source
        = u"日本建築学会「鋼構造建築溶接部の超音波探傷検査基準・同解説」2008年";
    const int width = measuredMm(canvas, kFaceGothic, 300, 3.8, source);
    // Ends the note at unit 500, about 185.2 mm; a width of 120 mm makes it start at 65.2 mm.
    canvas.drawTextMm(kFaceGothic, 300, 0, qs(source), 3.8, mm(500) - width, mm(770));
    drawRows(canvas);
    drawPageNumber(canvas, u"No.6");
    drawRules(canvas);
}

// Fits the page painter to the signature with a canvas and a number; the number is unused and the
// result is always false.
bool paintLocationSymbolsSheet(const InspectionReport& report, PageCanvas& canvas, int)
{
    paintLocationSymbolsPage(report, canvas);
    return false;
}

} // namespace varnholt
