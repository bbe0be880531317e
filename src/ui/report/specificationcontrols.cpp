// The control table of page No.1.
#include "ui/report/specificationcontrols.h"

#include <array>

namespace varnholt::no1sheet {

namespace {

using namespace ctl;

// Builds the table from which the page creates its controls, together with the tool tips, the
// Enter order and the date picker positions. Small helpers make labels and fields in a common row
// height, and larger ones combine them into dates and into the detector and probe columns. Control
// ids are computed from the bases in the header, and the page uses the same arithmetic to match
// controls with report data. A changed id offset here must therefore be changed there and in the
// Enter and era tables too. The control table is built once and then shared.
constexpr int kLabelFont = 7; // ＭＳ ゴシック 11
constexpr int kSmallLabelFont = 6;
constexpr int kFieldFont = 13; // ＭＳ 明朝 11
constexpr int kRowHeight = 15;

ControlSpec label(const QString& text, int x, int y, int width, int id, std::uint32_t style = 0)
{
    // NoWrap is added to whatever style the caller passes, so callers name only the alignment.
    return { 0, cls::Static, text, NoWrap | style, x, y, width, kRowHeight, id, kLabelFont };
}

ControlSpec field(int id, int x, int y, int width, std::uint32_t style = 0)
{
    return { 0, cls::EditCr, QString(), NoBorder | style, x, y, width, kRowHeight, id, kFieldFont };
}

/// "令和" [year] "年" [month] "月" [day] "日" from x, the three fields from `firstField`.
void addDate(std::vector<ControlSpec>& table, int eraId, int firstField, int x, int y, int labelId)
{
    table.push_back(label(QStringLiteral("令和"), x, y + 1, 22, eraId));
    const char16_t* units[] = { u"年", u"月", u"日" };
    // Each field is 18 wide, its unit begins 19 further on, and the next field follows after 32.
    // From x = 257 the fields stand at 280, 312 and 344, and the last unit ends at 375, just
    // before the "～" at 376.
    int at = x + 23;
    for (int i = 0; i < 3; ++i) {
        table.push_back(field(firstField + i, at, y, 18, Right));
        table.push_back(label(QString::fromUtf16(units[i]), at + 19, y + 1, 12, labelId + i));
        at += 32;
    }
}

// Adds one detector and probe column. dx shifts the positions and did the ids of the labels, while
// d (0 or 1) picks the block of field, date and number ids. Field ids run on without a gap of 200,
// because the page walks through them with a plain index.
void addColumn(std::vector<ControlSpec>& table, int dx, int did, int d)
{
    const int lx = 98 + dx;
    const int fx = 181 + dx;
    const char16_t* detectorLabels[]
        = { u"探傷器名", u"製造番号", u"点検年月日", u"点検責任者", u"増幅直線性", u"時間軸の直線性" };
    const int detectorRows[] = { 299, 317, 335, 353, 371, 389 };
    for (int i = 0; i < 6; ++i)
        table.push_back(
            label(QString::fromUtf16(detectorLabels[i]), lx, detectorRows[i], 77, 3008 + did + i));
    // detector values: fields 12 + 5d .. 16 + 5d, the check date in the third row
    const int firstField = kIdFirstField + 12 + 5 * d;
    // Fields lie 2 above their label's row, so 299 becomes 297. A changed entry in detectorRows
    // needs the same change in these literal positions.
    table.push_back(field(firstField, fx, 297, 125));
    table.push_back(field(firstField + 1, fx, 315, 125));
    // Each column owns three date ids after the six of the inspection period: 3106 to 3108 for d =
    // 0, 3109 to 3111 for d = 1.
    addDate(table, d == 0 ? kIdEraDetector1 : kIdEraDetector2, kIdFirstDate + 6 + 3 * d, fx, 333, 3015 + did);
    table.push_back(field(firstField + 2, fx, 351, 125));
    table.push_back(field(firstField + 3, fx, 369, 125));
    table.push_back(field(firstField + 4, fx, 387, 125));

    const char16_t* probeLabels[]
        = { u"製造所名", u"製造番号", u"呼称", u"STB屈折角", u"入射点", u"不感帯", u"分解能", u"感度余裕値" };
    const int probeRows[] = { 414, 432, 450, 468, 486, 504, 522, 540 };
    for (int i = 0; i < 8; ++i)
        table.push_back(label(QString::fromUtf16(probeLabels[i]), lx, probeRows[i], 77, 3018 + did + i));
    // Starts after the five detector texts of both columns: 12 + 2 * 5 = 22. The probe texts are
    // 3087 to 3089 for d = 0 and 3090 to 3092 for d = 1.
    const int firstProbeField = kIdFirstField + 22 + 3 * d;
    for (int i = 0; i < 3; ++i)
        table.push_back(field(firstProbeField + i, fx, probeRows[i] - 2, 125));
    const char16_t* units[] = { u"°", u"mm", u"mm", u"mm", u"dB" };
    for (int i = 0; i < 5; ++i) {
        // The last five probe rows are numbers with a unit, hence the offset 3 into probeRows.
        // Column d uses number ids 3112 + 5d to 3116 + 5d.
        table.push_back(field(kIdFirstNumber + 5 * d + i, fx, probeRows[3 + i] - 2, 60, Right));
        table.push_back(label(QString::fromUtf16(units[i]), fx + 63, probeRows[3 + i], 24, 3026 + did + i));
    }
}

std::vector<ControlSpec> buildTable()
{
    std::vector<ControlSpec> t;
    t.push_back({ 0, cls::Static, QStringLiteral("No.1"), NoWrap | Right, 460, 16, 60, 16, 3000, 13 });
    t.push_back({ 0, cls::Static, QStringLiteral("溶接部超音波斜角探傷検査仕様"), NoWrap, 186, 60, 240, 20,
        3001, 11 });
    t.push_back(label(QStringLiteral("工事名"), 48, 93, 46, 3002, Centre));
    t.push_back({ 0, cls::Edit, QString(), MultiLine | Centre | NoBorder, 120, 91, 380, 45, kIdFirstHead,
        kFieldFont });
    t.push_back(label(QStringLiteral("施工者"), 48, 148, 46, 3003, Centre));
    t.push_back(field(kIdFirstHead + 1, 120, 146, 380, Centre));

    t.push_back(label(QStringLiteral("検査範囲"), 48, 177, 46, 3004, Centre));
    t.push_back(field(kIdFirstField + 0, 100, 176, 74));
    t.push_back(label(QStringLiteral("検査日"), 177, 177, 56, 3005, Centre));
    addDate(t, kIdEraFrom, kIdFirstDate, 257, 176, 3040);
    t.push_back(label(QStringLiteral("～"), 376, 177, 12, 3043));
    addDate(t, kIdEraTo, kIdFirstDate + 3, 407, 176, 3044);

    t.push_back(label(QStringLiteral("被検査物の材質"), 50, 196, 104, 3006, Centre));
    t.push_back(field(kIdFirstField + 1, 160, 195, 148));
    t.push_back(label(QStringLiteral("被検査物の板厚"), 314, 196, 76, 3007, Centre));
    t.push_back(field(kIdFirstField + 2, 396, 195, 128));

    t.push_back(label(QStringLiteral("検査技術者"), 50, 223, 124, 3047, Centre));
    t.push_back(label(QStringLiteral("NDT方法・レベル"), 178, 223, 174, 3048, Centre));
    t.push_back(label(QStringLiteral("認証番号"), 356, 223, 170, 3049, Centre));
    for (int r = 0; r < 3; ++r) {
        const int y = 239 + 17 * r;
        t.push_back({ 0, cls::Static, QStringLiteral("▾"), NoWrap, 49, y, 10, kRowHeight, kIdFirstMark + r,
            kLabelFont });
        // Three fields per engineer: name, method and level, certificate number. Row 1 has y = 256
        // and ids 3071, 3072 and 3073. The page relies on this spacing when it fills in a chosen
        // engineer or hides the row under an open list.
        t.push_back(field(kIdFirstField + 3 + 3 * r, 60, y, 113));
        t.push_back(field(kIdFirstField + 4 + 3 * r, 183, y, 168));
        t.push_back(field(kIdFirstField + 5 + 3 * r, 364, y, 160));
    }

    // The line breaks set one character per line, which makes the caption read downwards.
    t.push_back({ 0, cls::Static, QStringLiteral("探\n傷\n器"), Centre, 62, 320, 24, 60, 3050, kLabelFont });
    t.push_back({ 0, cls::Static, QStringLiteral("探\n触\n子"), Centre, 62, 455, 24, 60, 3052, kLabelFont });
    addColumn(t, 0, 0, 0);
    addColumn(t, kSecondColumnDx, kSecondColumnDid, 1);

    t.push_back(label(QStringLiteral("探傷条件"), 49, 584, 46, 3053, Centre));
    t.push_back(label(QStringLiteral("接触媒質"), 98, 566, 77, 3054));
    t.push_back(label(QStringLiteral("感度補正量"), 98, 584, 77, 3056));
    t.push_back(label(QStringLiteral("探傷範囲"), 98, 602, 77, 3057));
    t.push_back(field(kIdFirstField + 28, 181, 564, 125));
    // Number 10, id 3122, is the last one, after the five of each probe column.
    t.push_back(field(kIdFirstNumber + 10, 181, 582, 60, Right));
    t.push_back(label(QStringLiteral("dB"), 244, 584, 24, 3058));
    t.push_back(field(kIdFirstField + 31, 181, 600, 125));
    t.push_back({ 0, cls::Static, QStringLiteral("距離振幅特性曲線"), NoWrap, 314, 567, 77, kRowHeight, 3254,
        kSmallLabelFont });
    t.push_back(label(QStringLiteral("検査時期"), 314, 584, 77, 3256));
    t.push_back(label(QStringLiteral("探傷感度"), 314, 602, 77, 3257));
    t.push_back(field(kIdFirstField + 29, 397, 564, 125));
    t.push_back(field(kIdFirstField + 30, 397, 582, 125));
    t.push_back(field(kIdFirstField + 32, 397, 600, 125));

    t.push_back(label(QStringLiteral("適用規格"), 49, 637, 46, 3126, Centre));
    t.push_back(field(kIdFirstHead + 2, 101, 627, 420));
    t.push_back(label(QStringLiteral("合否判定"), 98, 647, 58, 3127, Centre));
    t.push_back(field(kIdFirstField + 33, 165, 645, 357));
    t.push_back(label(QStringLiteral("記事"), 49, 673, 46, 3128, Centre));
    t.push_back({ 0, cls::Edit, QString(), MultiLine | NoBorder, 57, 685, 460, 50, kIdRemarks, kFieldFont });

    // The engineer lists last, so that an open list lies over the fields below it.
    for (int r = 0; r < 3; ++r) {
        // Created hidden over the name field; the page moves a list one row down, by 17, when it
        // opens it.
        t.push_back({ 0, cls::ComboBox, QString(), DropDownList | Hidden, 60, 239 + 17 * r, 200, 200,
            kIdFirstList + r, kFieldFont });
    }
    return t;
}

// Ids 3068 and 3070 are the name and certificate number of the first engineer row, 3071 and 3073
// those of the second.
const std::array<ToolTipEntry, 23> kTips = { {
    { 3059, "クリックすると技術者のページに登録したリストがら選択できます。" },
    { 3060, nullptr },
    { 3068, "▾をクリックすると技術者のページに登録したリストがら選択できます。" },
    { 3071, nullptr },
    { 3070, "技術者の▾をクリックして選択すると登録した認証番号が入ります。" },
    { 3073, nullptr },
    { kIdEraDetector1, "令和をクリックするとカレンダーで設定できます。" },
    { kIdEraDetector2, nullptr },
    { kIdEraFrom, nullptr },
    { kIdEraTo, nullptr },
    { 3100, nullptr },
    { 3101, nullptr },
    { 3102, nullptr },
    { 3103, nullptr },
    { 3104, nullptr },
    { 3105, nullptr },
    { 3106, nullptr },
    { 3107, nullptr },
    { 3108, nullptr },
    { 3109, nullptr },
    { 3110, nullptr },
    { 3111, nullptr },
    { 0, nullptr },
} };

struct EnterException {
    int from;
    int to;
};

// The places where the order on the form leaves the run of ids. From 3065 Enter goes to the first
// date field 3100, then by single steps to 3105, and from there back to 3066. A detour needs both
// its entry and its return here.
const std::array<EnterException, 14> kEnterExceptions = { {
    { 3064, 3098 },
    { 3097, 3064 },
    { 3065, 3100 },
    { 3105, 3066 },
    { 3078, 3106 },
    { 3108, 3079 },
    { 3083, 3109 },
    { 3111, 3084 },
    { 3089, 3112 },
    { 3116, 3090 },
    { 3092, 3117 },
    { 3121, 3093 },
    { 3094, 3122 },
    { 3122, 3095 },
} };

// Each picker point lies 20 below the top of its date fields, for example 333 + 20 = 353 for the
// detectors.
const std::array<EraTarget, 4> kEras = { {
    { kIdEraFrom, kIdFirstDate, 240, 196 },
    { kIdEraTo, kIdFirstDate + 3, 390, 196 },
    { kIdEraDetector1, kIdFirstDate + 6, 177, 353 },
    { kIdEraDetector2, kIdFirstDate + 9, 397, 353 },
} };

} // namespace

const std::vector<ControlSpec>& specificationControls()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<ControlSpec> table = buildTable();
    return table;
}

std::span<const ToolTipEntry> specificationToolTips()
{
    return kTips;
}

// Looks for an exception first and otherwise takes the next id. The result is not checked against
// the table, so the caller has to find the control and see whether it is visible.
int nextFieldAfterEnter(int id)
{
    for (const EnterException& exception : kEnterExceptions) {
        if (exception.from == id)
            return exception.to;
    }
    return id + 1;
}

std::span<const EraTarget> eraTargets()
{
    return kEras;
}

} // namespace varnholt::no1sheet
