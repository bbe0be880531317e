// The painters of No.2 to No.4: on paper every text of the page's table (explanationtexts.h) and
// its picture; on screen and paper the page number and the ruled lines and boxes.
#include "core/report/inspectionreport.h"
#include "ui/report/explanationtexts.h"
#include "ui/report/pagenumber.h"
#include "ui/report/reportpainters.h"
#include "ui/report/reportpainting.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"

namespace varnholt {

namespace {

// Paints three fixed sheets from the explanation tables and from coordinates written into the
// code; no report data is read. Each sheet painter adds texts and picture only when the canvas is
// not a screen, then draws its lines, if it has them, and the page number. drawTexts serves the
// first two sheets: an entry with a positive right edge is centred between x and right, any other
// starts at x.
void drawTexts(PageCanvas& canvas, ReportPage page)
{
    for (const ExplanationText& entry : explanationTexts(page)) {
        const TextStyle style { kFaceMincho, 700, entry.heightMm };
        if (entry.right > 0)
            drawTextCentred(canvas, style, entry.text, entry.x, entry.right, entry.y);
        else
            drawTextAt(canvas, style, entry.text, entry.x, entry.y);
    }
}

void drawDefectEvaluationLines(PageCanvas& canvas)
{
    // Rows are 16 units apart but 17 high, so neighbours overlap by one unit: the first spans 141
    // to 158 and the second starts at 157. A changed row height needs both numbers changed.
    for (int top : { 141, 157, 173 }) {
        drawBoxUnits(canvas, 149, top, 255, top + 17);
        drawBoxUnits(canvas, 254, top, 360, top + 17);
    }
    for (int top : { 358, 374, 390 })
        drawBoxUnits(canvas, 114, top, 452, top + 17);
    // The dividers leave a first column 103 units wide and five of 47 (405 + 47 = 452); they end
    // at 407, the bottom of the last row (390 + 17).
    for (int x : { 217, 264, 311, 358, 405 })
        canvas.drawLineUnits(x, 358, x, 407, kReportPen);
    drawBoxUnits(canvas, 114, 648, 257, 729);
    drawBoxUnits(canvas, 256, 648, 341, 729);
    drawBoxUnits(canvas, 340, 648, 441, 729);
    // The upper line crosses the first box alone, the lower one all three.
    canvas.drawLineUnits(114, 664, 256, 664, kReportPen);
    canvas.drawLineUnits(114, 680, 440, 680, kReportPen);
}

void drawRejectionTableLines(PageCanvas& canvas)
{
    canvas.drawLineUnits(84, 94, 516, 94, kReportPen);
    // This line starts at 150 to leave the corner cell whole, which the next line divides
    // diagonally.
    canvas.drawLineUnits(150, 124, 516, 124, kReportPen);
    canvas.drawLineUnits(84, 94, 150, 140, kReportPen);
    // 31 lines from 140 to 500 give 30 rows of 12 units.
    for (int y = 140; y <= 500; y += 12)
        canvas.drawLineUnits(84, y, 516, y, kReportPen);
    for (int x : { 84, 150, 272, 394, 516 })
        canvas.drawLineUnits(x, 94, x, 500, kReportPen);
    // These split the three wide columns in two, but only from y 124 down, so the heading above
    // spans both halves.
    for (int x : { 215, 337, 459 })
        canvas.drawLineUnits(x, 124, x, 500, kReportPen);
}

} // namespace

bool paintDefectEvaluationSheet(const InspectionReport&, PageCanvas& canvas, int)
{
    if (!canvas.isScreen())
        drawTexts(canvas, PageDefectEvaluation);
    drawDefectEvaluationLines(canvas);
    drawPageNumber(canvas, u"No.2");
    return false;
}

bool paintRejectionTableSheet(const InspectionReport&, PageCanvas& canvas, int)
{
    if (!canvas.isScreen()) {
        drawTexts(canvas, PageRejectionTable);
        canvas.drawBitmapUnits(kDistanceAmplitudePicture, 60, 568);
    }
    drawRejectionTableLines(canvas);
    drawPageNumber(canvas, u"No.3");
    return false;
}

bool paintDefectPositionSheet(const InspectionReport&, PageCanvas& canvas, int)
{
    if (!canvas.isScreen()) {
        // The first entry is the heading and gets a fixed place and height here, not those in its
        // table entry, so the loop below starts at 1. The table must therefore not be empty. The
        // remaining entries start at their x, and a right edge has no effect on this sheet.
        drawTextAt(
            canvas, { kFaceMincho, 700, 5.0 }, explanationTexts(PageDefectPosition).front().text, 68, 59);
        canvas.drawBitmapUnits(kDefectPositionPicture, 80, 100);
        const auto& texts = explanationTexts(PageDefectPosition);
        for (std::size_t i = 1; i < texts.size(); ++i)
            drawTextAt(
                canvas, { kFaceMincho, 700, texts[i].heightMm }, texts[i].text, texts[i].x, texts[i].y);
    }
    drawPageNumber(canvas, u"No.4");
    return false;
}

} // namespace varnholt
