// The fixed texts of pages No.2 to No.4.
#include "ui/report/explanationtexts.h"

#include "core/report/results/flawgeometry.h"

#include <cmath>

namespace varnholt {

namespace {

// Builds the fixed text lists of three report pages and works out the figures of the rejection
// table from the judgement's own boundaries. The small helpers at the top fill one entry with its
// paper and its screen place, and one function for each page appends such entries. For the
// rejection table, rejectionRow turns a thickness into seven strings, and addRow spreads them over
// fixed column edges. explanationTexts keeps the finished lists in statics and hands out const
// references to them.
ExplanationText at(const char16_t* text, double x, double y, double heightMm = 3.8)
{
    return { QString::fromUtf16(text), x, 0, y, heightMm, static_cast<int>(x), static_cast<int>(y), {} };
}

// The paper centres the text between left and right, while the screen needs its own left edge, so
// screenX has to be given. A negative screenY takes over the paper y cut to a whole number: y 650
// shows at 650. Where screen and paper differ, as in 表－１ with 143 against 144, the caller passes
// both.
ExplanationText centred(
    const char16_t* text, double left, double right, double y, int screenX, int screenY = -1)
{
    return { QString::fromUtf16(text), left, right, y, 3.8, screenX,
        screenY < 0 ? static_cast<int>(y) : screenY, {} };
}

// Paper keeps the leading ideographic blanks as the indent. The screen drops them and starts at
// screenX instead, so a legend line at paper x 150 shows at 170.
ExplanationText continued(const char16_t* text, double x, double y, int screenX)
{
    ExplanationText entry = at(text, x, y);
    entry.screenX = screenX;
    entry.screenTrimmed = true;
    return entry;
}

// cellX needs one x for each blank-separated piece of the text, in the same order. An empty list
// gives screenX 0 and leaves the text in one static.
ExplanationText cells(
    const char16_t* text, double left, double right, double y, std::vector<int> cellX, int screenY)
{
    // Braced initialisers are evaluated from left to right, so front() is read before the vector
    // is moved into the last field.
    return { QString::fromUtf16(text), left, right, y, 3.8, cellX.empty() ? 0 : cellX.front(), screenY,
        std::move(cellX) };
}

std::vector<ExplanationText> defectEvaluation()
{
    std::vector<ExplanationText> t;
    t.push_back(at(u"欠陥の評価", 81, 27, 5.0));
    t.push_back(at(u"（１）合否判定の対象とする欠陥", 81, 50));
    t.push_back(at(u"　合否判定の対象とする欠陥は、最大エコー高さがＬ線を超え、", 100, 70));
    t.push_back(at(u"かつ欠陥指示長さが表－１に示す最小値以上のものとする。", 100, 82));
    t.push_back(at(u"これに満たない指示は評価に含めない。", 100, 94));
    t.push_back(at(u"表－１　欠陥指示長さの最小値", 189, 116));
    // 表－１: printed in two columns, shown in cells at x 154 and 259
    const char16_t* table1[3][2] = { { u"被検材の板厚（㎜）", u"欠陥指示長さ（㎜）" },
        { u"6以上 20以下", u"5" }, { u"20を超え48以下", u"t/4" } };
    for (int row = 0; row < 3; ++row) {
        // Row 0 is the heading at paper y 144; the 16 unit step puts row 2 at 176 on paper and 175
        // on screen.
        t.push_back(centred(table1[row][0], 150, 254, 144 + 16 * row, 154, 143 + 16 * row));
        t.push_back(centred(table1[row][1], 260, 364, 144 + 16 * row, 259, 143 + 16 * row));
    }
    t.push_back(at(u"（２）欠陥の評価長さ", 81, 205));
    t.push_back(at(u"　同一断面内の欠陥郡では、隣り合う欠陥の間隔が長い方の欠陥", 100, 217));
    t.push_back(at(u"の指示長さ以下の場合、それらを一つの欠陥群とみなし、間隔を", 100, 229));
    t.push_back(at(u"含めた全長をその欠陥群の評価長さとする。間隔がそれを超える", 100, 241));
    t.push_back(at(u"場合は、それぞれを独立した欠陥として扱い、各欠陥の指示長さ", 100, 253));
    t.push_back(at(u"をそのまま評価長さとする。", 100, 265));
    t.push_back(at(u"（３）欠陥評価長さの境界値", 81, 305));
    t.push_back(at(u"　突合せる被検材の板厚に応じて、欠陥評価長さの境界値Ｓ、Ｍ、", 100, 317));
    t.push_back(at(u"ＭＬ、Ｌ、ＬＬを表－２のとおり定める。", 100, 329));
    t.push_back(centred(u"表－２", 215, 353, 345, 270));
    // 表－２: the first column, then the values as lines printed whole and shown cell by cell
    const char16_t* thickness[3] = { u"被検材の板厚（㎜）", u"6以上　　20以下", u"20を超え48以下" };
    // Each string holds five pieces for the five x positions passed below. A blank put inside a
    // value would make a sixth piece and shift the rest.
    const char16_t* values[3] = { u" S       M        ML       L        LL ",
        u" 10      15       20       30       40 ", u"t/2     3t/4       t       3t/2     2t " };
    for (int row = 0; row < 3; ++row) {
        t.push_back(centred(thickness[row], 115, 217, 361 + 16 * row, 115));
        t.push_back(
            cells(values[row], 218, 453, 361 + 16 * row, { 218, 265, 312, 359, 406 }, 361 + 16 * row));
    }
    t.push_back(at(u"合否の判定", 81, 427, 5.0));
    t.push_back(at(u"（１）単位溶接線", 81, 445));
    t.push_back(at(u"溶接線長さの全長を「単位溶接線」とする。", 100, 465));
    t.push_back(at(u"（２）単位溶接線の合否", 81, 486));
    t.push_back(at(u"　単位溶接線の合否は、その中の欠陥の評価長さと、評価長さの", 100, 498));
    t.push_back(at(u"総和とを、エコー高さ領域ごとに表－３の境界値と比べて決める。", 100, 510));
    t.push_back(at(u"境界値以上の評価長さの欠陥が一つでもあるか、総和が境界値以上", 100, 522));
    t.push_back(at(u"となる場合は、その単位溶接線を不合格とする。", 100, 536));
    t.push_back(at(u"（３）溶接部に引張応力が作用する場合", 81, 575));
    t.push_back(at(u"　欠陥のエコー高さ領域に応じて、表－３の欠陥評価長さまたは", 100, 587));
    t.push_back(at(u"その総和が境界値以上となるものを不合格とする。", 100, 599));
    t.push_back(centred(u"表－３　引張応力が作用する溶接部", 114, 440, 630, 180));
    t.push_back(centred(u"エコー高さ領域", 115, 257, 650, 140));
    t.push_back(centred(u"斜角一探触子・垂直探傷法", 115, 257, 666, 120));
    t.push_back(centred(u"欠陥評価長さ", 257, 341, 658, 262));
    t.push_back(centred(u"欠陥評価長さの総和", 340, 440, 658, 343));
    // 表－３ rows
    const char16_t* regions[3] = { u"  Ⅱ                   L               LL",
        u"Ⅲ・Ⅳ                 ML               L ", u"  Ⅴ                   M               ML" };
    // Three pieces for each row: region, boundary for a single length, boundary for the sum. "Ⅲ・Ⅳ"
    // has no blank in it and so stays one cell.
    for (int row = 0; row < 3; ++row)
        t.push_back(cells(regions[row], 115, 441, 682 + 16 * row, { 163, 276, 370 }, 682 + 16 * row));
    return t;
}

// The ditto mark repeats the "以上" of the "6～20" row, which is printed above these rows.
QString ditto(int value)
{
    return QStringLiteral("%1 〃").arg(value);
}

// The small allowance keeps rounding noise from adding a millimetre: 15.0000000001 stays 15, while
// 15.75 still becomes 16.
int up(double value)
{
    return static_cast<int>(std::ceil(value - 1e-9));
}

std::vector<ExplanationText> rejectionTable()
{
    std::vector<ExplanationText> t;
    t.push_back(at(u"1.不合格判定表 （引張応力が作用する溶接部）", 81, 73, 5.0));
    t.push_back(at(u"領域", 114, 100));
    t.push_back(at(u"板厚(mm)", 86, 124));
    t.push_back(cells(u"        Ⅱ                    Ⅲ,Ⅳ                    Ⅴ       ", 150, 516, 102,
        { 205, 320, 448 }, 102));
    for (int region = 0; region < 3; ++region) {
        // The region spans start at 150, 272 and 394, and the last ends at 516. These are also
        // edges in columns below, so a change to one needs the other.
        const int left = 150 + 122 * region;
        t.push_back(cells(u"欠陥評価長さ   総和    ", left, left + 122, 126, { left + 6, left + 78 }, 126));
    }
    // Eight edges bound seven columns: column c is centred between columns[c] and columns[c + 1].
    static const double columns[8] = { 84, 150, 215, 272, 337, 394, 459, 516 };
    static const int screenX[7] = { 90, 160, 221, 282, 342, 404, 465 };
    auto addRow = [&t](int thickness, double y, int screenY) {
        const std::vector<QString> row = rejectionRow(thickness);
        for (int c = 0; c < 7; ++c) {
            ExplanationText entry { row[static_cast<std::size_t>(c)], columns[c], columns[c + 1], y, 3.8,
                screenX[c], screenY, {} };
            t.push_back(entry);
        }
    };
    // Any thickness up to 20 gives the same "6～20" row, so 20 stands for the whole band.
    addRow(20, 141, 141);
    // Thickness 48 lands at 153.5 + 12 * 27 = 477.5, so the "49以上" row at 489.5 carries on the
    // same 12 unit step.
    for (int thickness = 21; thickness <= 48; ++thickness)
        addRow(thickness, 153.5 + 12 * (thickness - 21), 153 + 12 * (thickness - 21));
    addRow(49, 489.5, 489);
    t.push_back(at(u"単位は、すべて（㎜）とする。", 120, 508));
    t.push_back(at(u"総和で判定する場合、領域が違う時は高い方の領域で判定する。", 120, 520));
    t.push_back(at(u"距離振幅特性曲線", 120, 550, 4.2));
    // at() copies the paper y to the screen, so notes that sit lower on screen get screenY set
    // afterwards, before the entry is copied into the list.
    ExplanationText note1 = at(u"（１）下位から３番目以上で、４０％以上ある線をＨ線", 70, 718);
    note1.screenY = 720;
    t.push_back(note1);
    ExplanationText note1b = at(u"　　　とし基準感度とする。", 70, 730);
    note1b.screenY = 732;
    t.push_back(note1b);
    ExplanationText note2 = at(u"（２）Ｌ線をこえるエコーを検出する。", 70, 742);
    note2.screenY = 748;
    t.push_back(note2);
    t.push_back(at(u"欠陥指示長さの測定", 338, 550, 4.2));
    const char16_t* measuring[7] = { u"最大エコー高さを示す探触子の位置", u"を中心にして左右走査を行い、Ｌ線",
        u"を越える範囲の探触子の移動距離を", u"１㎜単位で測定して欠陥指示長さと", u"する。",
        u"この場合若干の前後走査を行うが首", u"振り走査は行わない。" };
    for (int i = 0; i < 7; ++i) {
        ExplanationText line = at(measuring[i], 338, 578 + 12 * i);
        line.screenY = 580 + 12 * i;
        t.push_back(line);
    }
    return t;
}

std::vector<ExplanationText> defectPosition()
{
    std::vector<ExplanationText> t;
    t.push_back(at(u"欠陥位置の表示方法", 68, 59, 5.0));
    const char16_t* legend[9] = {
        u"W : ビ－ム路程 （探傷器から読み取る）",
        u"　　入射点から欠陥までの距離",
        u"Y : 入射点から起点までの実測距離",
        u"d : 欠陥の深さ 直射 d=W×cosθ 一回反射 d=2t-W×cosθ",
        u"k : 起点から欠陥までの距離 k=Y-W×sinθ",
        u"θ: ＳＴＢ屈折角",
        u"L : 欠陥評価長さ",
        u"X : 欠陥の始端位置",
        u"　　開先面左端から測定",
    };
    for (int i = 0; i < 9; ++i) {
        const double y = 570 + 16 * i;
        // The first character decides: a line that opens with an ideographic blank continues the
        // one above and is indented on screen by position, not by blanks.
        if (legend[i][0] == u'　')
            t.push_back(continued(legend[i], 150, y, 170));
        else
            t.push_back(at(legend[i], 150, y));
    }
    return t;
}

} // namespace

// Returns seven strings in column order: the thickness text, then length and sum for each of the
// three region headings. rejectionTable reads indices 0 to 6 without a check, so the number and
// order must stay.
std::vector<QString> rejectionRow(int t)
{
    // The boundaries of the judgement itself, taken up to the next whole millimetre: the thin band
    // reads "30以上", the rows from 21 "%d 〃", and "49以上" the thick band (the values of 48).
    const bool thin = t <= 20;
    const double thickness = thin ? 20 : t;
    auto value = [thickness, thin](BoundaryTest test, int kind) {
        // Rounding up keeps the printed figure from lying below the real boundary: t/2 at 21 mm is
        // 10.5 and prints as 11.
        const int boundary = up(boundaryFor(test, kind, thickness).value);
        return thin ? QStringLiteral("%1以上").arg(boundary) : ditto(boundary);
    };
    // For example 15 gives "6～20", 33 gives "33" and 60 gives "49以上".
    const QString head = thin ? QStringLiteral("6～20")
        : t >= 49             ? QStringLiteral("49以上")
                              : QString::number(t);
    return { head, value(BoundaryTest::EvaluationLength, 1), value(BoundaryTest::Sum, 1),
        value(BoundaryTest::EvaluationLength, 2), value(BoundaryTest::Sum, 2),
        value(BoundaryTest::EvaluationLength, 4), value(BoundaryTest::Sum, 4) };
}

// The first call builds all the lists, whichever page is asked for. They stay unchanged until the
// program ends, so callers may keep the reference.
const std::vector<ExplanationText>& explanationTexts(ReportPage page)
{
    static const std::vector<ExplanationText> no2 = defectEvaluation();
    static const std::vector<ExplanationText> no3 = rejectionTable();
    static const std::vector<ExplanationText> no4 = defectPosition();
    static const std::vector<ExplanationText> none;
    switch (page) {
    case PageDefectEvaluation:
        return no2;
    case PageRejectionTable:
        return no3;
    case PageDefectPosition:
        return no4;
    default:
        return none;
    }
}

} // namespace varnholt
