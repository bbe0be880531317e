// Drawing the key plan.
#include "ui/report/keyplanpainter.h"

#include "core/report/inspectionreport.h"
#include "core/report/keyplangrid.h"
#include "ui/report/pagenumber.h"
#include "ui/report/reportpainters.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"

namespace varnholt {

namespace {

constexpr double kUnitsPerMm = 2.7;

double mm(int units)
{
    return units / kUnitsPerMm;
}

void drawLabel(PageCanvas& canvas, const KeyPlanLabel& label, int weight, double heightMm)
{
    canvas.drawTextMm(kFaceMincho, weight, label.upward ? 900 : 0, QString::fromStdU16String(label.text),
        heightMm, mm(label.x), mm(label.y));
}

void drawFrame(PageCanvas& canvas, const PageRect& r, int pen)
{
    canvas.drawLineUnits(r.left, r.top, r.right, r.top, pen);
    canvas.drawLineUnits(r.right, r.top, r.right, r.bottom, pen);
    canvas.drawLineUnits(r.right, r.bottom, r.left, r.bottom, pen);
    canvas.drawLineUnits(r.left, r.bottom, r.left, r.top, pen);
}

void drawPictures(const KeyPlan& plan, PageCanvas& canvas)
{
    for (int i = 0; i < keyPlanPictureCount(plan); ++i) {
        const PageRect& box = plan.pictureBoxes[i];
        // A file that grew after it was placed is cut at its box.
        canvas.clipUnits(box.left, box.top, box.right, box.bottom);
        canvas.drawBitmapFileUnits(QString::fromStdU16String(plan.picturePaths[i].str()), box.left, box.top);
        canvas.endClip();
    }
}

void drawGrid(const KeyPlan& plan, PageCanvas& canvas)
{
    const bool paper = !canvas.isScreen();
    const bool portrait = plan.sheetLayout == 1;
    const KeyPlanGrid grid = keyPlanGrid(plan, paper ? KeyPlanSurface::Paper : KeyPlanSurface::Screen);
    for (const KeyPlanLine& line : grid.lines)
        canvas.drawLineUnits(line.x1, line.y1, line.x2, line.y2, 5);
    for (const KeyPlanLabel& label : grid.labels)
        drawLabel(canvas, label, 700, 4);
    for (const KeyPlanShape& shape : grid.shapes) {
        // The glyph stands on a white square that hides the axis lines under it, on paper as on
        // the screen (a text cell is filled with the background where it is written).
        canvas.drawRectUnits(shape.x - 7, shape.y - 7, shape.x + 7, shape.y + 7, 0, Qt::white, Qt::white);
        drawLabel(canvas, shape.glyph, 900, 5);
    }
    if (paper || keyPlanHasGrid(plan)) {
        // Upright at the top left on a portrait plan, upward at the bottom left on a turned one.
        const int x = paper ? 80 : 50;
        const int y = portrait ? (paper ? 80 : 60) : 600;
        const KeyPlanLabel title { u"キープラン", x, y, !portrait };
        drawLabel(canvas, title, 700, 5);
    }
}

} // namespace

void paintKeyPlanPage(const KeyPlan& plan, PageCanvas& canvas)
{
    if (canvas.isScreen()) {
        drawFrame(canvas, plan.frame, 1);
        drawPictures(plan, canvas);
        drawGrid(plan, canvas);
        return;
    }
    drawPictures(plan, canvas);
    if (const auto arrow = keyPlanNorthArrow(plan))
        canvas.drawBitmapUnits(arrow->picture, arrow->x, arrow->y);
    drawGrid(plan, canvas);
    drawPageNumber(canvas, u"No.5");
    drawFrame(canvas, plan.frame, 5);
}

bool paintKeyPlanSheet(const InspectionReport& report, PageCanvas& canvas, int)
{
    paintKeyPlanPage(report.keyPlan, canvas);
    return false;
}

} // namespace varnholt
