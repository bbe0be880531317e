// Painter of the flaw record sheets.
#include "core/report/inspectionreport.h"
#include "core/report/results/flawsheetrows.h"
#include "core/report/results/resultshittest.h"
#include "core/report/results/resultssheets.h"
#include "ui/report/reportpainters.h"
#include "ui/report/results/resultspainting.h"
#include "ui/report/results/resultspictures.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"

#include <vector>

namespace varnholt {

namespace {

using namespace resultspaint;
using flawgeometry::kColumnEdges;
using flawgeometry::kRowHeight;

// Draws one sheet of the flaw record table on a PageCanvas: sheet number, explanatory band on
// sheet 0, header, grid and cell texts. paintFlawRecordSheet gets the rows of the sheet from
// flawSheetRows and hands them to both paintRules and paintRow, so the lines left out between
// merged rows match the texts centred over them. Header, grid and texts take their borders from
// kColumnEdges, indexed by the same column numbers as kCaptions and the texts of a record.
// Positions are page units, converted with mm() where a call wants millimetres.
constexpr double kCellMm = 2.6;
constexpr double kSmallMm = 2.0;
constexpr double kCaptionMm = 2.3;
constexpr int kHeaderHeight = 60;
constexpr int kGroupBand = 20;

// One caption per column, in column order. Each CR LF starts a new stacked line, and an empty line
// between two characters takes up a full step.
const char16_t* const kCaptions[kFlawColumns] = { u"デ\r\n｜\r\nタ\r\nNo.", u"部\r\n材\r\nNo.", u"階",
    u"方\r\n位", u"部\r\n位", u"開\r\n先\r\n形\r\n状", u"探\r\n傷\r\n面", u"STB\r\n屈\r\n折\r\n角",
    u" 板\r\n 厚\r\n(mm)", u" 溶\r\n 接\r\n 長\r\n(mm)", u"X", u"Y", u"W", u"d", u"k", u"領\r\n\r\n域", u"L",
    u"評\r\n価\r\n長", u" 総\r\n 和\r\nΣe", u"判\r\n\r\n定" };

struct Group {
    int first, last; ///< columns
    const char16_t* caption;
};
// Column ranges include both ends: 10 to 14 covers X, Y, W, d and k. They must not overlap,
// because groupOf returns the first match.
const Group kGroups[] = { { 1, 4, u"検査位置" }, { 10, 14, u"欠陥位置" }, { 16, 18, u"欠陥長さ" } };

const Group* groupOf(int column)
{
    for (const Group& g : kGroups) {
        if (column >= g.first && column <= g.last)
            return &g;
    }
    return nullptr;
}

void paintBand(PageCanvas& canvas)
{
    const QString g = kFaceGothic;
    drawTitle(canvas, QStringLiteral("探傷記録"), 40);
    canvas.drawTextMm(g, 400, 0, QStringLiteral("開先形状"), 3, mm(40), mm(70));
    canvas.drawBitmapUnits(kGrooveShapesPicture, 30, 88);
    // The shape numbers of the band's nine sketches (3 × 3, 86 × 100 apart).
    for (int shape = 1; shape <= 9; ++shape) {
        // Shape 6 is in column 5 % 3 = 2 and row 5 / 3 = 1, so its number stands at x 30 + 172 +
        // 72 = 274, y 88 + 100 + 5 = 193.
        canvas.drawTextMm(g, 700, 0, QString::number(shape), 2.6, mm(30 + ((shape - 1) % 3) * 86 + 72),
            mm(88 + ((shape - 1) / 3) * 100 + 5));
    }
    canvas.drawTextMm(g, 400, 0, QStringLiteral("欠陥位置の表示"), 3, mm(300), mm(70));
    canvas.drawBitmapUnits(kDefectPositionPicture, 300, 88);
    const char16_t* legend[] = { u"X : 溶接部左端から欠陥までの距離", u"L : 欠陥指示長さ",
        u"Y : 開先面0点から探触子入射点までの距離", u"W : 探触子入射点から欠陥までの超音波伝達距離",
        u"d : 欠陥深さ", u"k : 開先面0点から欠陥までの距離", u"Σe: 欠陥総和" };
    for (int i = 0; i < 7; ++i)
        canvas.drawTextMm(g, 400, 0, q(legend[i]), 2.3, mm(300), mm(275 + 17 * i));
}

void paintHeader(PageCanvas& canvas, int top)
{
    const QString g = kFaceGothic;
    const int bottom = top + kHeaderHeight;
    rule(canvas, kColumnEdges[0], top, kColumnEdges[kFlawColumns], top);
    for (const Group& group : kGroups) {
        rule(canvas, kColumnEdges[group.first], top + kGroupBand, kColumnEdges[group.last + 1],
            top + kGroupBand);
        drawCentred(canvas, g, 400, 2.6, q(group.caption), kColumnEdges[group.first],
            kColumnEdges[group.last + 1], top + 5);
    }
    for (int c = 0; c < kFlawColumns; ++c) {
        const Group* group = groupOf(c);
        // A grouped column has its own caption only below the band of the group caption, so 40 of
        // the 60 units are left for it.
        const int area = group ? top + kGroupBand : top;
        const int height = bottom - area;
        const QString caption = q(kCaptions[c]);
        const int lines = static_cast<int>(caption.count(QStringLiteral("\r\n"))) + 1;
        const int pitch = std::min(11, height / lines);
        // Centres the block of lines. Four lines in 60 units take a pitch of 11 and start at (60 -
        // 44) / 2 + 2 = 10 below the area's top; only more than five lines there would be squeezed
        // closer.
        const int first = area + (height - lines * pitch) / 2 + 2;
        drawStacked(canvas, g, 400, kCaptionMm, caption, kColumnEdges[c], kColumnEdges[c + 1], first, pitch);
    }
}

void paintRules(PageCanvas& canvas, int headerTop, int rows, const std::vector<FlawSheetRow>& shown)
{
    const int rowsTop = headerTop + kHeaderHeight;
    const int bottom = rowsTop + rows * kRowHeight;
    for (int c = 0; c <= kFlawColumns; ++c) {
        // The loop also reaches kFlawColumns, the right edge of the table, for which groupOf gives
        // null.
        const Group* group = groupOf(c);
        // Borders inside a group start below its caption so as not to cut through it: those left
        // of columns 11 to 14 do, those left of 10 and 15 run the full height.
        const bool inner = group && c > group->first;
        rule(canvas, kColumnEdges[c], inner ? headerTop + kGroupBand : headerTop, kColumnEdges[c], bottom);
    }
    rule(canvas, kColumnEdges[0], bottom, kColumnEdges[kFlawColumns], bottom);
    rule(canvas, kColumnEdges[0], rowsTop, kColumnEdges[kFlawColumns], rowsTop);
    for (int r = 1; r < rows; ++r) {
        const int y = rowsTop + r * kRowHeight;
        // A span of 0 marks a row covered by a merged cell that starts further up. Rows beyond the
        // records are never covered, and the size test keeps the index in range for them.
        const bool evalCovered = r < static_cast<int>(shown.size()) && shown[r].evalSpan == 0;
        const bool sumCovered = r < static_cast<int>(shown.size()) && shown[r].sumSpan == 0;
        // The line between merged rows is left out in the merged columns.
        rule(canvas, kColumnEdges[0], y, kColumnEdges[17], y);
        if (!evalCovered)
            rule(canvas, kColumnEdges[17], y, kColumnEdges[18], y);
        // Edges 18 to 20 enclose columns 18 and 19, which are merged together by sumSpan; column
        // 17 follows evalSpan on its own.
        if (!sumCovered)
            rule(canvas, kColumnEdges[18], y, kColumnEdges[20], y);
    }
}

void paintRow(PageCanvas& canvas, const FlawRecord& record, const FlawSheetRow& row, int top)
{
    const QString g = kFaceGothic;
    for (int c = 0; c < kFlawColumns; ++c) {
        const ResultCell& cell = record.texts[c];
        if (cell.empty())
            continue;
        int span = 1;
        if (c == 17)
            span = row.evalSpan;
        else if (c == 18 || c == 19)
            span = row.sumSpan;
        // The text of a merged cell is drawn once, by the row where the merge starts; a text in a
        // covered row is skipped.
        if (span == 0)
            continue;
        const double height = (c == 1 || c == 19) ? kSmallMm : kCellMm;
        // Half the height of all merged rows, less a lift for the text height: 3 units for the
        // small columns 1 and 19, 4 for the others.
        const int y = top + (span * kRowHeight) / 2 - (c == 1 || c == 19 ? 3 : 4);
        int right = kColumnEdges[c + 1] - 1;
        // Leaves the right 7 units of column 0 free for the ordinal drawn below.
        if (c == 0 && row.rangeOrdinal > 0)
            right -= 7;
        drawCentred(canvas, g, 400, height, q(cell), kColumnEdges[c] + 1, right, y);
    }
    if (row.rangeOrdinal > 0) {
        const double x = mm(kColumnEdges[1] - 7);
        canvas.drawTextMm(g, 400, 0, QString::number(row.rangeOrdinal), 1.8, x, mm(top + 10));
        // A chained row shows the preceding ordinal above its own: with ordinal 3, a 2 stands over
        // the 3.
        if (row.chained)
            canvas.drawTextMm(g, 400, 0, QString::number(row.rangeOrdinal - 1), 1.8, x, mm(top + 2));
    }
    if (row.bracket) {
        const int x = kColumnEdges[18] + 3;
        // The bracket runs over all rows of the sum, 3 units short at both ends, with its ticks
        // pointing right.
        const int y1 = top + 3, y2 = top + row.sumSpan * kRowHeight - 3;
        rule(canvas, x, y1, x, y2);
        rule(canvas, x, y1, x + 3, y1);
        rule(canvas, x, y2, x + 3, y2);
    }
}

} // namespace

int flawRecordSheetCount(const InspectionReport& report)
{
    return flawSheetCount(report.results);
}

bool paintFlawRecordSheet(const InspectionReport& report, PageCanvas& canvas, int n)
{
    const ResultsData& data = report.results;
    const int count = flawPageCount(data);
    // An index out of range draws nothing and returns false, as the last sheet does, so a caller
    // looping on the result stops.
    if (n < 0 || n >= count)
        return false;
    drawSheetNumber(canvas, QStringLiteral("No.9 - %1").arg(n + 1));
    if (n == 0)
        paintBand(canvas);
    const int headerTop = flawgeometry::headerTop(n);
    const int rows = flawgeometry::pageRows(n);
    const std::vector<FlawSheetRow> shown = flawSheetRows(data, n);
    paintHeader(canvas, headerTop);
    paintRules(canvas, headerTop, rows, shown);
    const int rowsTop = flawgeometry::rowsTop(n);
    // Numbers every fifth row, 5, 10, 15 and so on, counting from 1 again on each sheet, whether
    // or not the row holds a record.
    for (int r = 4; r < rows; r += 5)
        canvas.drawTextMm(kFaceGothic, 400, 0, QString::asprintf("%2d", r + 1), 2.3, mm(15),
            mm(rowsTop + r * kRowHeight + 6));
    for (std::size_t r = 0; r < shown.size(); ++r) {
        const FlawRecord& record = data.flawRecords[static_cast<std::size_t>(shown[r].record)];
        paintRow(canvas, record, shown[r], rowsTop + static_cast<int>(r) * kRowHeight);
    }
    return n + 1 < count;
}

} // namespace varnholt
