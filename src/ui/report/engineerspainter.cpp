// Drawing the engineers page.
#include "ui/report/engineerspainter.h"

#include "core/report/inspectionreport.h"
#include "ui/report/pagenumber.h"
#include "ui/report/reportpainters.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"

namespace varnholt {

namespace {

// Draws the certificates page in an order that depends on the canvas. On screen the frame comes
// first and the pictures go over it; on paper the pictures come first and the frame, with pen 5
// instead of 1, goes over them. The rule follows the frame's left and right edges but stays at y
// 80 wherever the frame's top is.
void drawFrameAndRule(const PageRect& r, PageCanvas& canvas, int pen)
{
    canvas.drawLineUnits(r.left, r.top, r.right, r.top, pen);
    canvas.drawLineUnits(r.right, r.top, r.right, r.bottom, pen);
    canvas.drawLineUnits(r.right, r.bottom, r.left, r.bottom, pen);
    canvas.drawLineUnits(r.left, r.bottom, r.left, r.top, pen);
    canvas.drawLineUnits(r.left, 80, r.right, 80, pen);
}

void drawPictures(const EngineerCertificates& certificates, PageCanvas& canvas)
{
    for (int i = 0; i < certificateCount(certificates); ++i) {
        const PageRect& box = certificates.boxes[i];
        // A file that grew after it was placed is cut at its box.
        canvas.clipUnits(box.left, box.top, box.right, box.bottom);
        canvas.drawBitmapFileUnits(QString::fromStdU16String(certificates.paths[i].str()), box.left, box.top);
        canvas.endClip();
    }
}

} // namespace

void paintEngineersPage(const EngineerCertificates& certificates, PageCanvas& canvas)
{
    if (canvas.isScreen()) {
        drawFrameAndRule(certificates.frame, canvas, 1);
        drawPictures(certificates, canvas);
        return;
    }
    const QString heading = QStringLiteral("超音波検査技術者認定登録証");
    // This call is made for the width it returns; x 5000 mm keeps its text off the sheet. The next
    // one centres the heading in the 490 units from x 40, at 2.7 units to the millimetre: a width
    // of 100 gives 14.8 + (181.5 - 100) / 2, about 55.6 mm.
    const int width = canvas.drawTextMm(kFaceMincho, 700, 0, heading, 5, 5000, 0);
    canvas.drawTextMm(kFaceMincho, 700, 0, heading, 5, 40 / 2.7 + (490 / 2.7 - width) / 2, 60 / 2.7);
    drawPictures(certificates, canvas);
    drawFrameAndRule(certificates.frame, canvas, 5);
    drawPageNumber(canvas, u"No.11");
}

bool paintEngineersSheet(const InspectionReport& report, PageCanvas& canvas, int)
{
    paintEngineersPage(report.certificates, canvas);
    return false;
}

} // namespace varnholt
