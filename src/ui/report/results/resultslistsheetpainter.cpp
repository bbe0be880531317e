// Painter of the results list sheets.
#include "core/report/inspectionreport.h"
#include "core/report/results/resultshittest.h"
#include "core/report/results/resultssheets.h"
#include "ui/report/reportpainters.h"
#include "ui/report/results/resultspainting.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"

namespace varnholt {

namespace {

using namespace resultspaint;
using namespace resultsgeometry;

// Draws one sheet of the results list: for each side the rules, then the header, then the cell
// texts. Both frames use the same code, the right one moved by a shift in page units, while text
// heights are in millimetres. Row and column positions come from the geometry constants that the
// page view also uses for its selection frame, so the two line up. paintResultsListSheet() is the
// way in and tells its caller whether to go on to a further sheet.
constexpr double kCellMm = 3.0;
constexpr double kVerdictMm = 2.6;
constexpr double kHeaderMm = 2.8;

void paintFrameRules(PageCanvas& canvas, int shift)
{
    const int left = kFrameLeft + shift;
    const int right = kFrameRight + shift;
    const int bottom = kRowsTop + kResultsRows * kRowHeight;
    rule(canvas, left, kHeaderTop, right, kHeaderTop);
    // Only the first four columns have a second header row, so this line stops at edge 4.
    rule(canvas, left, kHeaderMiddle, kColumnEdges[4] + shift, kHeaderMiddle);
    // One line more than there are rows, as the last one closes the frame at the bottom.
    for (int r = 0; r <= kResultsRows; ++r)
        rule(canvas, left, kRowsTop + r * kRowHeight, right, kRowsTop + r * kRowHeight);
    for (int c = 0; c <= kResultsColumns; ++c) {
        // The four location columns share the "検査位置" caption above y 111.
        const int top = (c >= 1 && c <= 3) ? kHeaderMiddle : kHeaderTop;
        rule(canvas, kColumnEdges[c] + shift, top, kColumnEdges[c] + shift, bottom);
    }
}

void paintFrameHeader(PageCanvas& canvas, int shift)
{
    const auto cell = [&](int c) { return std::pair(kColumnEdges[c] + shift, kColumnEdges[c + 1] + shift); };
    drawCentred(canvas, kFaceGothic, 400, kHeaderMm, QStringLiteral("検査位置"), kColumnEdges[0] + shift,
        kColumnEdges[4] + shift, kHeaderTop + 5);
    const QString names[]
        = { QStringLiteral("部材No."), QStringLiteral("階"), QStringLiteral("方向"), QStringLiteral("部位") };
    for (int c = 0; c < 4; ++c) {
        const auto [l, r] = cell(c);
        drawCentred(canvas, kFaceGothic, 400, 2.4, names[c], l, r, kHeaderMiddle + 5);
    }
    const auto [vl, vr] = cell(kVerdictColumn);
    drawCentred(canvas, kFaceGothic, 400, 2.4, QStringLiteral("合否判定"), vl, vr, kHeaderTop + 13);
    const auto [dl, dr] = cell(kDataNoColumn);
    drawStacked(
        canvas, kFaceGothic, 400, 2.4, QStringLiteral("傷の\r\nデータNo."), dl, dr, kHeaderTop + 7, 11);
    // Numbers every fifth row in the margin left of the frame: r = 4 prints 5, r = 9 prints 10.
    for (int r = 4; r < kResultsRows; r += 5) {
        canvas.drawTextMm(kFaceGothic, 400, 0, QString::asprintf("%2d", r + 1), 2.4,
            mm(kFrameLeft + shift - 13), mm(kRowsTop + r * kRowHeight + 4));
    }
}

void paintFrameCells(PageCanvas& canvas, const ResultsFrame& frame, int shift)
{
    for (int r = 0; r < kResultsRows; ++r) {
        const int top = kRowsTop + r * kRowHeight;
        for (int c = 0; c < kResultsColumns; ++c) {
            const ResultCell& cell = frame[r][c];
            if (cell.empty())
                continue;
            // The verdict is set smaller than the other cells, 2.6 against 3.0 mm, and starts 2
            // units lower in its row.
            const double height = c == kVerdictColumn ? kVerdictMm : kCellMm;
            const int dy = c == kVerdictColumn ? 5 : 3;
            // One unit is kept free on each side, so a text cut to the cell's width stays off the
            // rules.
            drawCentred(canvas, kFaceGothic, 400, height, q(cell), kColumnEdges[c] + shift + 1,
                kColumnEdges[c + 1] + shift - 1, top + dy);
        }
    }
}

} // namespace

int resultsListSheetCount(const InspectionReport& report)
{
    return resultsSheetCount(report.results);
}

bool paintResultsListSheet(const InspectionReport& report, PageCanvas& canvas, int n)
{
    const auto& pages = report.results.resultsPages;
    // A sheet number out of range draws nothing, and false ends a caller's loop over the sheets.
    if (n < 0 || n >= static_cast<int>(pages.size()))
        return false;
    drawSheetNumber(canvas, QStringLiteral("No.8 - %1").arg(n + 1));
    drawTitle(canvas, QStringLiteral("超音波探傷検査結果一覧表 %1").arg(n + 1), 50);
    for (int side = 0; side < kResultsSides; ++side) {
        const int shift = side * kRightFrameShift;
        paintFrameRules(canvas, shift);
        paintFrameHeader(canvas, shift);
        paintFrameCells(canvas, pages[static_cast<std::size_t>(n)].frames[side], shift);
    }
    // With three pages, sheets 0 and 1 return true and sheet 2 returns false.
    return n + 1 < static_cast<int>(pages.size());
}

} // namespace varnholt
