// Painter of the defect position diagrams.
#include "core/report/inspectionreport.h"
#include "core/report/results/diagramgeometry.h"
#include "ui/report/reportpainters.h"
#include "ui/report/results/resultspainting.h"
#include "ui/report/results/resultspictures.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"

namespace varnholt {

namespace {

using namespace resultspaint;

// Draws one sheet of defect diagrams as a column of slots, each with a strip of labels on top and
// the groove picture and plan below. paintDefectDiagramSheet gets the finished geometry from
// diagramSheet and passes it, diagram by diagram, to the helpers; a report without flaw records
// gets blank slots and a message instead. Positions are integer units, turned into millimetres by
// mm() where text is drawn.
constexpr double kLabelMm = 2.6;
// Six dividers make seven fields. Field i starts its text at kLabelX[i] and ends at divider i, the
// last one at the frame's right edge, 527, so both arrays must change together.
constexpr int kStripDividers[] = { 122, 270, 318, 360, 405, 459 };
/// Label x positions (units) of data number, member, X, d, k, region, verdict.
constexpr int kLabelX[] = { 34, 124, 275, 323, 365, 410, 464 };
const QColor kDefectRed(220, 0, 0);

void paintSlotFrame(PageCanvas& canvas, int slot)
{
    const int top = diagramSlotTop(slot);
    const int bottom = top + kDiagramSlotHeight;
    canvas.drawRectUnits(32, top, 527, bottom, 5);
    rule(canvas, 32, top + 19, 527, top + 19);
    for (int x : kStripDividers)
        rule(canvas, x, top, x, top + 19);
    // Splits the slot below the strip: the groove picture starts at x = 34, left of this line.
    rule(canvas, 170, top + 19, 170, bottom);
}

void paintLabels(PageCanvas& canvas, int slot, const DiagramTexts& texts)
{
    const double y = mm(diagramSlotTop(slot) + 4);
    const std::u16string* labels[] = { &texts.dataNo, &texts.member, &texts.x, &texts.depth, &texts.offset,
        &texts.region, &texts.verdict };
    for (int i = 0; i < 7; ++i) {
        // Each label stays inside its part of the strip.
        const int right = i + 1 < 7 ? kStripDividers[i] : 527;
        QString text = q(*labels[i]);
        // The text is drawn at x = 5000 mm, far off the page, just to get its width back, and
        // loses a character until it fits. Field 0, for example, has 122 - 34 = 88 units. One
        // character is kept however narrow the field, which also ends the loop.
        while (text.size() > 1
            && canvas.drawTextMm(kFaceGothic, 400, 0, text, kLabelMm, 5000, 0) > mm(right - kLabelX[i]))
            text.chop(1);
        canvas.drawTextMm(kFaceGothic, 400, 0, text, kLabelMm, mm(kLabelX[i]), y);
    }
}

void paintPlan(PageCanvas& canvas, const DiagramGeometry& g)
{
    for (const DiagramTick& tick : g.ticks) {
        rule(canvas, tick.x, g.tickTop, tick.x, g.tickBottom);
        canvas.drawTextMm(
            kFaceGothic, 400, 900, QString::number(tick.value), 1.8, mm(tick.x - 5), mm(g.labelY));
    }
    for (int x : g.dottedX)
        canvas.drawDottedLineUnits(x, g.tickTop, x, g.tickBottom);
    for (int y : g.surfaceY)
        rule(canvas, kDiagramPlanLeft, y, g.weldEndX, y);
    const int half = kDiagramBarThickness / 2;
    // The bottom edge is counted from the top edge, not from the centre, so an odd thickness is
    // kept whole: 5 gives half = 2 and a bar from barY - 2 to barY + 3. A length of 0 draws no
    // bar.
    if (g.barLength > 0)
        canvas.drawRectUnits(g.barX, g.barY - half, g.barX + g.barLength,
            g.barY - half + kDiagramBarThickness, 0, kDefectRed, kDefectRed);
}

void paintCircle(PageCanvas& canvas, const DiagramGeometry& g)
{
    const int r = kDiagramCircleRadius;
    canvas.drawEllipseUnits(
        g.circleX - r, g.circleY - r, g.circleX + r, g.circleY + r, 0, kDefectRed, kDefectRed);
}

void paintEmptySheet(PageCanvas& canvas)
{
    canvas.drawTextMm(
        kFaceGothic, 400, 0, QStringLiteral("記録に残す欠陥のきずはありませんでした。"), 4.5, 74.1, 50);
    // Captions without values. The eighth text, the groove line, has no field in the strip, so the
    // loop below draws it by itself.
    DiagramTexts empty { u"データNo.", u"部材番号", u"X=", u"d=", u"k=", u"領域=", u"判定=",
        u"開先形状=      t= " };
    for (int slot = 0; slot < kDiagramsPerSheet; ++slot) {
        paintSlotFrame(canvas, slot);
        paintLabels(canvas, slot, empty);
        canvas.drawTextMm(kFaceGothic, 400, 0, q(empty.groove), kLabelMm, 16.3, mm(diagramBase(slot) + 101));
    }
}

} // namespace

int defectDiagramSheetCount(const InspectionReport& report)
{
    return diagramSheetCount(report.results);
}

bool paintDefectDiagramSheet(const InspectionReport& report, PageCanvas& canvas, int n)
{
    const ResultsData& data = report.results;
    const int count = diagramSheetCount(data);
    // False stands for both "no such sheet" and "no sheet after this one", so a caller that prints
    // until false stops either way.
    if (n < 0 || n >= count)
        return false;
    canvas.drawTextMm(
        kFaceMincho, 300, 0, QStringLiteral("No.10 - %1").arg(n + 1), 3.8, 192.6, 5.9, TextAnchor::TopRight);
    canvas.drawTextMm(kFaceMincho, 700, 0, QStringLiteral("UT記録欠陥位置図（斜角探傷）"), 5, 14.8, 18.5);
    // Reached with n = 0 only if diagramSheetCount gives at least 1 for an empty list, because the
    // range check comes first.
    if (data.flawRecords.empty()) {
        paintEmptySheet(canvas);
        return false;
    }
    const bool paper = !canvas.isScreen();
    const std::vector<DiagramGeometry> diagrams = diagramSheet(data, n, report.weldLengthAbsolute != 0);
    // Frames are drawn for the whole sheet before the diagrams, so slots left over on a partly
    // filled sheet still show as empty frames.
    for (int slot = 0; slot < kDiagramsPerSheet; ++slot)
        paintSlotFrame(canvas, slot);
    for (const DiagramGeometry& g : diagrams) {
        const DiagramTexts& texts = paper ? g.paperTexts : g.screenTexts;
        paintLabels(canvas, g.slot, texts);
        if (g.grooveShape > 0)
            canvas.drawBitmapUnits(grooveSectionPicture(g.grooveShape), 34, g.base);
        if (!texts.groove.empty()) {
            const double y = paper ? mm(g.base + 101) : mm(g.base + 103);
            canvas.drawTextMm(kFaceGothic, 400, 0, q(texts.groove), kLabelMm, paper ? 16.3 : mm(44), y);
        }
        // A record whose geometry is not drawn keeps its labels and groove text but gets neither
        // plan nor circle.
        if (g.drawn) {
            paintPlan(canvas, g);
            paintCircle(canvas, g);
        }
    }
    return n + 1 < count;
}

} // namespace varnholt
