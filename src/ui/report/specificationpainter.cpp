// The No.1 painter: on paper the labels and values of the form, then its ruled lines; on screen the
// lines only (the page's controls show the texts).
#include "core/report/inspectionreport.h"
#include "core/report/pagefields.h"
#include "ui/report/pagenumber.h"
#include "ui/report/reportpainters.h"
#include "ui/report/reportpainting.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"

#include <array>

namespace varnholt {

namespace {

// Draws the ruled specification form on a canvas, and on paper the labels and values inside its
// cells. Control enters at paintSpecificationSheet, which runs drawTexts for anything but a screen
// and then drawRules for both. The two share no constants: cell edges are written once as line
// positions and again as text bounds, so moving a rule means moving the matching text too. Values
// are read from the report's specification data by fixed index, and nothing is written back.
struct Span {
    int from;
    int to;
};

// All positions are page units. Blocks are set apart by short vertical gaps, such as 166 to 173 or
// 403 to 410, where no outer edge is drawn.
void drawRules(PageCanvas& canvas)
{
    // Full-width rules: the top and bottom of the blocks, plus the rows that have no label column
    // on their left.
    for (int y : { 86, 141, 166, 173, 192, 211, 220, 237, 254, 271, 288, 295, 403, 410, 554, 562, 616, 625,
             661, 669, 739 })
        canvas.drawLineUnits(47, y, 528, y, kReportPen);
    // These start at 96 so that the column from 47 to 96 stays undivided beside its rows; that is
    // where the downward and block labels stand. Rows are 18 apart, so 295 to 403 holds six and
    // 410 to 554 holds eight.
    for (int y : { 313, 331, 349, 367, 385, 428, 446, 464, 482, 500, 518, 536, 580, 598, 643 })
        canvas.drawLineUnits(96, y, 528, y, kReportPen);
    auto vertical = [&canvas](int x, std::initializer_list<Span> spans) {
        for (const Span& span : spans)
            canvas.drawLineUnits(x, span.from, x, span.to, kReportPen);
    };
    // The left and right edges use the same spans, so the frame breaks at the same heights on both
    // sides. Some spans overlap slightly, as 173 to 211 and 210 to 288 do, which keeps the edge
    // unbroken there.
    const std::initializer_list<Span> edges = { { 86, 166 }, { 173, 211 }, { 210, 288 }, { 295, 403 },
        { 410, 554 }, { 562, 616 }, { 625, 681 }, { 669, 739 } };
    vertical(47, edges);
    vertical(528, edges);
    vertical(96, { { 86, 166 }, { 173, 192 }, { 295, 403 }, { 410, 554 }, { 562, 616 }, { 625, 661 } });
    // The lower span splits only the row from 643 to 661, between the judgement label and its
    // value.
    vertical(157, { { 192, 211 }, { 643, 661 } });
    vertical(176, { { 173, 192 }, { 220, 288 }, { 295, 403 }, { 410, 554 }, { 562, 616 } });
    vertical(235, { { 173, 192 } });
    vertical(312, { { 192, 211 }, { 295, 403 }, { 410, 554 }, { 562, 616 } });
    vertical(392, { { 192, 211 }, { 295, 403 }, { 410, 554 }, { 562, 616 } });
    vertical(354, { { 220, 288 } });
}

QString q(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

// Gives one decimal at all times, so 45 with the degree sign becomes "45.0°" and zero still prints
// as "0.0" with its unit rather than leaving the cell blank.
QString numberWithUnit(double value, std::u16string_view unit)
{
    return q(formatString(u"%.1lf", value)) + qText(unit);
}

/// A text written downward, centred in the height of its cell.
void drawDownward(PageCanvas& canvas, const TextStyle& style, const QString& text, int top, int bottom)
{
    // The length comes back in whole millimetres while top and bottom are page units, hence the
    // factor 2.7 below. A 16 mm text between 295 and 403 takes 43.2 of the 108 units and starts at
    // 295 + 32.4 = 327.4.
    const int lengthMm = measuredWidthMm(canvas, style, text);
    const double x = 70 + (47 - lengthMm) / 2.0;
    const double y = top + (bottom - top - lengthMm * 2.7) / 2;
    drawTextAt(canvas, style, text, x, y);
}

// Fills the form from top to bottom. The centring calls take the left and right bounds of a cell
// and then the top of the text, so their bounds follow the vertical rules closely but not always
// exactly.
void drawTexts(const SpecificationData& data, PageCanvas& canvas)
{
    const TextStyle title { kFaceGothic, 700, 5 };
    const TextStyle head800 { kFaceGothic, 800, 4 };
    const TextStyle head900 { kFaceGothic, 900, 4 };
    const TextStyle label700 { kFaceGothic, 700, 4 };
    const TextStyle label600 { kFaceGothic, 600, 4 };
    const TextStyle labelSmall { kFaceGothic, 600, 3.6 };
    const TextStyle downward { kFaceGothic, 600, 4, 2700 };
    const TextStyle project { kFaceMincho, 700, 4.5 };
    const TextStyle value700 { kFaceMincho, 700, 4 };
    const TextStyle value600 { kFaceMincho, 600, 4 };
    // The index is not checked here. The calls below use 0 to 33, so the data must hold at least
    // 34 fields in this order.
    auto field = [&data](int index) { return q(data.fields[static_cast<std::size_t>(index)].str()); };

    drawPageNumber(canvas, u"No.1");
    drawTextSheetCentred(canvas, title, QStringLiteral("溶接部超音波斜角探傷検査仕様"), 60);
    drawTextCentred(canvas, head800, QStringLiteral("工事名"), 47, 94, 93);
    // Each line of the project name is centred by itself, 14 units below the one before: 93, 107,
    // 121, with the cell closing at 141.
    const QStringList lines = textLines(data.headTexts[SpecProject]);
    for (int i = 0; i < lines.size(); ++i)
        drawTextCentred(canvas, project, lines[i], 96, 530, 93 + 14 * i);
    drawTextCentred(canvas, head900, QStringLiteral("施工者"), 47, 94, 148);
    drawTextCentred(canvas, project, q(data.headTexts[SpecContractor].str()), 96, 530, 148);

    drawTextCentred(canvas, label700, QStringLiteral("検査範囲"), 47, 94, 177);
    drawTextCentred(canvas, value600, field(0), 94, 173, 177);
    drawTextCentred(canvas, label700, QStringLiteral("検査日"), 173, 235, 177);
    drawTextCentred(canvas, value700, q(inspectionDateText(data)), 235, 528, 177);
    drawTextCentred(canvas, label700, QStringLiteral("被検査物の材質"), 47, 157, 196);
    drawTextCentred(canvas, value700, field(1), 157, 308, 196);
    drawTextCentred(canvas, label700, QStringLiteral("被検査物の板厚"), 308, 397, 196);
    drawTextCentred(canvas, value700, field(2), 397, 528, 196);

    drawTextCentred(canvas, label700, QStringLiteral("検査技術者"), 47, 173, 223);
    drawTextCentred(canvas, label700, QStringLiteral("NDT方法・レベル"), 173, 354, 223);
    drawTextCentred(canvas, label700, QStringLiteral("認証番号"), 354, 528, 223);
    // Three engineers with three consecutive fields each: row 0 takes fields 3 to 5 at y 240, row
    // 2 takes 9 to 11 at y 274. Each y is 3 units below the rule that opens the row.
    for (int r = 0; r < 3; ++r) {
        const double y = 240 + 17 * r;
        drawTextCentred(canvas, value600, field(3 + 3 * r), 47, 173, y);
        drawTextCentred(canvas, value600, field(4 + 3 * r), 173, 354, y);
        drawTextCentred(canvas, value600, field(5 + 3 * r), 354, 528, y);
    }

    drawDownward(canvas, downward, QStringLiteral("探 傷 器"), 295, 403);
    drawDownward(canvas, downward, QStringLiteral("探 触 子"), 410, 554);
    // Text tops lie 4 units below the rules of drawRules, 299 under 295 and 317 under 313; the
    // probe rows keep the same distance from 410 on.
    const std::array<int, 6> detectorRows = { 299, 317, 335, 353, 371, 389 };
    const std::array<const char16_t*, 6> detectorLabels
        = { u"探傷器名", u"製造番号", u"点検年月日", u"点検責任者", u"増幅直線性", u"時間軸の直線性" };
    const std::array<int, 8> probeRows = { 414, 432, 450, 468, 486, 504, 522, 540 };
    const std::array<const char16_t*, 8> probeLabels
        = { u"製造所名", u"製造番号", u"呼称", u"STB屈折角", u"入射点", u"不感帯", u"分解能", u"感度余裕値" };
    // Two detectors with their probes stand side by side. The left half begins at 97 and the right
    // at 313; labels span 79 units and values run from x0 + 80 to x0 + 206, that is 177 to 303 and
    // 393 to 519.
    for (int d = 0; d < 2; ++d) {
        const int x0 = d == 0 ? 97 : 313;
        for (std::size_t i = 0; i < detectorRows.size(); ++i)
            drawTextCentred(
                canvas, label600, QString::fromUtf16(detectorLabels[i]), x0, x0 + 79, detectorRows[i]);
        const auto value
            = [&](const QString& text, int row, const TextStyle& style = TextStyle { kFaceMincho, 600, 4 }) {
                  drawTextCentred(
                      canvas, style, text, x0 + 80, x0 + 206, detectorRows[static_cast<std::size_t>(row)]);
              };
        // Detector fields come in groups of five, 12 to 16 and 17 to 21. The inspection date in
        // row 2 is kept among the dates instead, so the field index falls one behind the row from
        // row 3 on.
        value(field(12 + 5 * d), 0);
        value(field(13 + 5 * d), 1);
        // The second detector's date must directly follow the first one's in the date order,
        // because it is reached by adding d.
        const ReiwaDate& check = data.dates[SpecDetector1Check + d];
        // A year of zero or less leaves the cell empty instead of printing a date.
        if (check.reiwaYear > 0)
            value(q(reiwaDateText(check)), 2, value700);
        value(field(14 + 5 * d), 3);
        value(field(15 + 5 * d), 4);
        value(field(16 + 5 * d), 5);

        for (std::size_t i = 0; i < probeRows.size(); ++i)
            drawTextCentred(canvas, label600, QString::fromUtf16(probeLabels[i]), x0, x0 + 79, probeRows[i]);
        const auto probeValue = [&](const QString& text, int row) {
            drawTextCentred(
                canvas, value600, text, x0 + 80, x0 + 206, probeRows[static_cast<std::size_t>(row)]);
        };
        // Probe fields come in groups of three after the detector fields: 22 to 24, then 25 to 27.
        probeValue(field(22 + 3 * d), 0);
        probeValue(field(23 + 3 * d), 1);
        probeValue(field(24 + 3 * d), 2);
        const auto& n = data.numbers;
        // Each probe owns five consecutive numbers. For the second one, number 5 is the angle in
        // row 3, numbers 6 to 8 are the millimetre values in rows 4 to 6, and number 9 is the db
        // value in row 7.
        probeValue(numberWithUnit(n[static_cast<std::size_t>(5 * d)], u"°"), 3);
        for (int k = 1; k <= 3; ++k)
            probeValue(numberWithUnit(n[static_cast<std::size_t>(5 * d + k)], u" mm"), 3 + k);
        probeValue(numberWithUnit(n[static_cast<std::size_t>(5 * d + 4)], u" db"), 7);
    }

    drawTextCentred(canvas, label600, QStringLiteral("探傷条件"), 48, 96, 584);
    drawTextCentred(canvas, label600, QStringLiteral("接触媒質"), 97, 176, 566);
    drawTextCentred(canvas, label600, QStringLiteral("感度補正量"), 97, 176, 584);
    drawTextCentred(canvas, label600, QStringLiteral("探傷範囲"), 97, 176, 602);
    drawTextCentred(canvas, value600, field(28), 177, 303, 566);
    // Number 10 follows the two groups of five that belong to the probes.
    drawTextCentred(canvas, value600, numberWithUnit(data.numbers[10], u" db"), 177, 303, 584);
    drawTextCentred(canvas, value600, field(31), 177, 303, 602);
    drawTextCentred(canvas, labelSmall, QStringLiteral("距離振幅特性曲線"), 313, 392, 566);
    drawTextCentred(canvas, label600, QStringLiteral("検査時期"), 313, 392, 584);
    drawTextCentred(canvas, label600, QStringLiteral("探傷感度"), 313, 392, 602);
    drawTextCentred(canvas, value600, field(29), 393, 519, 566);
    drawTextCentred(canvas, value600, field(30), 393, 519, 584);
    drawTextCentred(canvas, value600, field(32), 393, 519, 602);

    drawTextCentred(canvas, label600, QStringLiteral("適用規格"), 48, 96, 637);
    // Set from the left and passed on as a single text, unlike the project name and the remarks,
    // which are split into lines.
    drawTextAt(canvas, value600, q(data.headTexts[SpecStandard].str()), 101, 628);
    drawTextCentred(canvas, label600, QStringLiteral("合否判定"), 97, 157, 647);
    drawTextAt(canvas, value600, field(33), 162, 647);
    drawTextCentred(canvas, label600, QStringLiteral("記事"), 48, 96, 673);
    // Lines are 13 units apart from 685, so the first four start at 685, 698, 711 and 724, above
    // the closing rule at 739.
    const QStringList remarks = textLines(data.remarks);
    for (int i = 0; i < remarks.size(); ++i)
        drawTextAt(canvas, value600, remarks[i], 52, 685 + 13 * i);
}

} // namespace

bool paintSpecificationSheet(const InspectionReport& report, PageCanvas& canvas, int)
{
    // Drawing the texts on screen as well would double those the controls already show.
    if (!canvas.isScreen())
        drawTexts(report.specificationPage, canvas);
    drawRules(canvas);
    return false;
}

} // namespace varnholt
