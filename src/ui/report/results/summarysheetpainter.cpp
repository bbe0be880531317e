// Painter of the summary sheets.
#include "core/report/inspectionreport.h"
#include "core/report/results/resultshittest.h"
#include "core/report/results/resultssheets.h"
#include "core/report/results/summaryops.h"
#include "ui/report/reportpainters.h"
#include "ui/report/results/resultspainting.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"

namespace varnholt {

namespace {

using namespace resultspaint;
using namespace summarygeometry;

// Draws one summary sheet onto a canvas that may be the screen or a printer. The first sheet
// carries an overall table above the member table; later sheets have the member table alone. Rules
// are drawn first and texts placed between the same column edges, so the edge numbers in the rule,
// caption and figure functions must change together. Counting the sheets, or printing from the
// first one, rebuilds the summary beforehand; drawing on the screen uses it as it stands.
constexpr double kCellMm = 2.8;
constexpr double kCaptionMm = 2.5;
constexpr int kOverallTop = 80;
constexpr int kOverallBands[] = { 100, 140, 190 }; ///< caption band, sub-captions, values

void paintOverallRules(PageCanvas& canvas)
{
    // The edges of the ten vertical rules. The caption and figure functions repeat these numbers
    // as their left and right limits.
    const int edges[] = { 43, 100, 151, 210, 248, 284, 359, 427, 494, 535 };
    rule(canvas, 43, kOverallTop, 535, kOverallTop);
    // Stops at 494 because the appearance column has its own caption height, closed by the rule at
    // 120.
    rule(canvas, 43, kOverallBands[0], 494, kOverallBands[0]);
    rule(canvas, 43, kOverallBands[1], 535, kOverallBands[1]);
    rule(canvas, 43, kOverallBands[2], 535, kOverallBands[2]);
    // The appearance column: caption, result, caption of the butt joints, their count.
    rule(canvas, 494, 120, 535, 120);
    for (int i = 0; i < 10; ++i) {
        const int x = edges[i];
        // Outer edges and group borders run from the table top; the others start below the group
        // captions, which span several columns. For example, x = 284 runs from 80 to 190, but x =
        // 100 only from 100 to 190.
        const bool inner = x != 43 && x != 284 && x != 494 && x != 535;
        rule(canvas, x, inner ? kOverallBands[0] : kOverallTop, x, kOverallBands[2]);
    }
}

void paintOverallCaptions(PageCanvas& canvas)
{
    const QString g = kFaceGothic;
    drawCentred(canvas, g, 400, 3, QStringLiteral("超音波探傷検査"), 43, 284, 85);
    drawCentred(canvas, g, 400, 3, QStringLiteral("傷発生率　％"), 284, 494, 85);
    struct Caption {
        const char16_t* text;
        int left, right;
    };
    const Caption captions[] = {
        { u"検査対象\r\n\r\n箇所数", 43, 100 },
        { u"検査\r\n\r\n実施数", 100, 151 },
        { u"検査率\r\n\r\n％", 151, 210 },
        { u"不合\r\n\r\n格数", 210, 248 },
        { u"合格率\r\n\r\n％", 248, 284 },
    };
    for (const Caption& c : captions)
        drawStacked(canvas, g, 400, kCaptionMm, q(c.text), c.left, c.right, 104, 11);
    drawCentred(canvas, g, 400, kCaptionMm, QStringLiteral("許容欠陥"), 284, 359, 116);
    drawCentred(canvas, g, 400, kCaptionMm, QStringLiteral("不合格欠陥"), 359, 427, 116);
    drawCentred(canvas, g, 400, kCaptionMm, QStringLiteral("合計"), 427, 494, 116);
    drawStacked(canvas, g, 400, 2.3, QStringLiteral("外観\r\n検査"), 494, 535, 82, 8);
    drawStacked(canvas, g, 400, 2.3, QStringLiteral("突合\r\nせ部"), 494, 535, 122, 8);
}

void paintOverallFigures(PageCanvas& canvas, const OverallFigures& f)
{
    const QString g = kFaceGothic;
    // Takes a width instead of a right edge: 43 with width 57 ends at 100, the next column's left
    // edge.
    const auto put = [&](const std::u16string& text, int x, int width, int y) {
        drawCentred(canvas, g, 400, kCellMm, q(text), x, x + width, y);
    };
    put(f.targetsText, 43, 57, 158);
    put(f.inspectedText, 100, 51, 158);
    put(f.inspectionRateText, 151, 59, 158);
    put(f.failedText, 210, 38, 158);
    put(f.passRateText, 248, 36, 158);
    // In the three flaw columns the rate stands above the count, at 145 and 170, so the order of
    // the calls is not the order on paper.
    put(f.allowedCountText, 284, 75, 170);
    put(f.allowedRateText, 284, 75, 145);
    put(f.failedCountText, 359, 68, 170);
    put(f.failedRateText, 359, 68, 145);
    put(f.totalCountText, 427, 67, 170);
    put(f.totalRateText, 427, 67, 145);
    put(f.appearanceText, 494, 41, 100);
    put(f.buttJointText, 494, 41, 158);
}

void paintMemberHeader(PageCanvas& canvas, int headerTop)
{
    const QString g = kFaceGothic;
    // The header is 92 high. paintSummarySheet subtracts the same 92 from rowsTop to find
    // headerTop, so both must change together or the header no longer meets the rows.
    const int bottom = headerTop + 92;
    const int band = headerTop + 20;
    rule(canvas, 43, headerTop, 535, headerTop);
    rule(canvas, 43, band, 174, band);
    rule(canvas, 236, band, 298, band);
    for (int c = 0; c <= kSummaryColumns; ++c) {
        const int x = kColumnEdges[c];
        // Edges 1 and 5 divide the two grouped captions, 43 to 174 and 236 to 298, so they begin
        // below the band that holds the group's name.
        const bool underBand = c == 1 || c == 5;
        rule(canvas, x, underBand ? band : headerTop, x, bottom);
    }
    drawCentred(canvas, g, 400, 3, QStringLiteral("検査部材"), 43, 174, headerTop + 5);
    drawCentred(canvas, g, 400, 3, QStringLiteral("傷箇所数"), 236, 298, headerTop + 5);
    drawCentred(canvas, g, 400, kCaptionMm, QStringLiteral("種別"), 43, 82, band + 30);
    drawCentred(canvas, g, 400, kCaptionMm, QStringLiteral("部材番号"), 82, 174, band + 30);
    // The first two entries are null because those captions were drawn above; the loop must start
    // at 2 so that no null pointer reaches q.
    const char16_t* captions[] = { nullptr, nullptr, u"検査\r\n\r\n対象\r\n\r\n箇所",
        u"検査\r\n\r\n実施\r\n\r\n箇所", u"合格\r\n\r\n傷", u"不合\r\n\r\n格傷", u"傷の\r\n\r\nデータNo.",
        u"検査\r\n\r\n完了日", u"補修\r\n\r\n箇所数", u"再検\r\n\r\n査日", u"仕口\r\n\r\nずれ\r\n\r\n食違い",
        u"外観\r\n\r\n検査" };
    for (int c = 2; c < kSummaryColumns; ++c) {
        // Columns 4 and 5 lose the band's height to their group caption, so their text starts
        // lower and is stacked more tightly.
        const bool banded = c == 4 || c == 5;
        const int top = banded ? band + 14 : headerTop + 14;
        const int pitch = banded ? 11 : 13;
        drawStacked(
            canvas, g, 400, kCaptionMm, q(captions[c]), kColumnEdges[c], kColumnEdges[c + 1], top, pitch);
    }
}

void paintMemberRows(PageCanvas& canvas, const SummaryPage& page, int pageIndex)
{
    const QString g = kFaceGothic;
    const int top = rowsTop(pageIndex);
    const int members = summaryTotalsRow(pageIndex);
    // The last pass, r == members, draws the top of the totals row, which does not follow from the
    // row height.
    for (int r = 0; r <= members; ++r) {
        const int y = r < members ? top + r * kRowHeight : kTotalsTop;
        rule(canvas, 43, y, 535, y);
    }
    rule(canvas, 43, kTotalsBottom, 535, kTotalsBottom);
    for (int c = 0; c <= kSummaryColumns; ++c) {
        const int x = kColumnEdges[c];
        // "合計" spans the first two columns of the totals row.
        rule(canvas, x, top, x, c == 1 ? kTotalsTop : kTotalsBottom);
    }
    drawCentred(canvas, g, 400, kCellMm, QStringLiteral("合計"), 43, 174, kTotalsTop + 5);
    // Numbers every fifth row in the margin left of the table: r = 4 prints 5, r = 9 prints 10.
    // The count starts again on each sheet.
    for (int r = 4; r < members; r += 5)
        canvas.drawTextMm(
            g, 400, 0, QString::asprintf("%2d", r + 1), 2.3, mm(31) - 2.3, mm(top + r * kRowHeight + 6));
    for (int r = 0; r <= members; ++r) {
        const int y = r < members ? top + r * kRowHeight : kTotalsTop;
        // The totals are stored directly after the member rows, so cells needs members + 1 rows.
        const auto& cells = page.cells[r];
        for (int c = 0; c < kSummaryColumns; ++c) {
            const int left = kColumnEdges[c] + 1, right = kColumnEdges[c + 1] - 1;
            if (r == members && c < 2)
                continue;
            if (c == 0) {
                const auto lines = memberKindLines(cells[c]);
                // A single line sits at y + 5; with two, the first moves up to y + 1 and the
                // second follows at y + 10.
                const int first = lines.size() > 1 ? y + 1 : y + 5;
                for (std::size_t i = 0; i < lines.size(); ++i)
                    drawCentred(
                        canvas, g, 400, 2.4, q(lines[i]), left, right, first + static_cast<int>(i) * 9);
            } else if (c == 6 && r < members) {
                // Member rows take this column from the separate list of data numbers; the totals
                // row falls through to its plain cell text.
                const auto lines = dataNoListLines(page.dataNoList[r]);
                const int first = lines.size() > 1 ? y + 1 : y + 5;
                for (std::size_t i = 0; i < lines.size(); ++i)
                    drawCentred(
                        canvas, g, 400, 2.4, q(lines[i]), left, right, first + static_cast<int>(i) * 10);
            } else {
                drawCentred(canvas, g, 400, kCellMm, q(cells[c]), left, right, y + 5);
            }
        }
    }
}

/// The print table hands out the report as const, yet it is always the window's or the command's
/// own object: bringing the summary up to date from No.8 is part of counting or printing it, as
/// showing the page is (without the page's message).
void bringSummaryUpToDate(const InspectionReport& report)
{
    prepareSummary(const_cast<ResultsData&>(report.results));
}

} // namespace

// Rebuilds before counting, since the rebuild can change the number of sheets. The inner call is
// the overload that takes the results data.
int summarySheetCount(const InspectionReport& report)
{
    bringSummaryUpToDate(report);
    return summarySheetCount(report.results);
}

bool paintSummarySheet(const InspectionReport& report, PageCanvas& canvas, int n)
{
    // A job that prints from the first sheet sees the counts of the list as it stands, even when
    // nobody counted the sheets before; the screen shows what the page's activation built.
    if (n == 0 && !canvas.isScreen())
        bringSummaryUpToDate(report);
    const auto& pages = report.results.summaryPages;
    // Read after the possible rebuild above, so that the range check and the result use the new
    // number of sheets.
    const int count = static_cast<int>(pages.size());
    // Sheet 0 is accepted even when there are no pages; any other sheet past the end draws
    // nothing.
    if (n < 0 || (n >= count && n > 0))
        return false;
    drawSheetNumber(canvas, QStringLiteral("No.7 - %1").arg(n + 1));
    drawTitle(canvas, QStringLiteral("超音波探傷検査及び外観検査結果一覧表"), 40);
    const int headerTop = rowsTop(n) - 92;
    if (n == 0) {
        paintOverallRules(canvas);
        paintOverallCaptions(canvas);
        const OverallFigures figures = overallFigures(report.results);
        // The grid and captions are drawn in any case; only the figures depend on this flag.
        if (figures.shown)
            paintOverallFigures(canvas, figures);
    }
    paintMemberHeader(canvas, headerTop);
    // A summary never built yet prints as one empty sheet.
    if (n < count)
        paintMemberRows(canvas, pages[static_cast<std::size_t>(n)], n);
    else
        paintMemberRows(canvas, SummaryPage(), n);
    // With no pages this is 1 < 0, so the single empty sheet ends the job.
    return n + 1 < count;
}

} // namespace varnholt
