// The cover painter: on paper every text of the cover, then the approval boxes; on screen only the
// boxes (the page's controls show the texts).
#include "ui/report/coverpainter.h"

#include "core/report/inspectionreport.h"
#include "core/report/pagefields.h"
#include "ui/report/reportpainters.h"
#include "ui/report/reportpainting.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"

namespace varnholt {

void drawApprovalBoxes(PageCanvas& canvas)
{
    for (int x : { 192, 260, 328 })
        drawBoxUnits(canvas, x, 486, x + 69, 577);
    canvas.drawLineUnits(192, 513, 396, 513, kReportPen);
}

bool paintCoverSheet(const InspectionReport& report, PageCanvas& canvas, int)
{
    if (!canvas.isScreen()) {
        const CoverData& cover = report.cover;
        const TextStyle large { kFaceMincho, 700, 8 };
        const TextStyle normal { kFaceMincho, 700, 5 };
        const TextStyle small { kFaceMincho, 700, 4 };
        drawTextSheetCentred(canvas, large, QStringLiteral("超音波探傷検査成績書"), 80);
        drawTextAt(canvas, normal, QStringLiteral("工事名 :"), 78, 259);
        // Each line of the project name is centred between x 150 and 450, 15 units below the one
        // before; a third line stands at y 289.
        const QStringList lines = textLines(cover.projectName);
        for (int i = 0; i < lines.size(); ++i)
            drawTextCentred(canvas, normal, lines[i], 150, 450, 259 + 15 * i);
        drawTextSheetCentred(
            canvas, normal, qText(reiwaDateText({ cover.reiwaYear, cover.month, cover.day })), 400);
        drawTextAt(canvas, normal, QStringLiteral("承 認    技術者    作 成 "), 210, 495);
        drawTextSheetCentred(canvas, large, qText(cover.companyLines[CompanyName]), 608);
        drawTextSheetCentred(canvas, small, qText(cover.companyLines[CompanyAddress]), 648);
        const char16_t* prefixes[] = { u"TEL   :", u"FAX   :", u"URL   :", u"E-mail:" };
        // Prefixes and company lines are paired by position, so the four entries from
        // CompanyTelephone on must stay consecutive and in this order.
        for (int i = 0; i < 4; ++i) {
            drawTextAt(canvas, small,
                QString::fromUtf16(prefixes[i]) + qText(cover.companyLines[CompanyTelephone + i]), 190,
                662 + 16 * i);
        }
    }
    drawApprovalBoxes(canvas);
    return false;
}

} // namespace varnholt
