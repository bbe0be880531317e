// The kind list, the length, thickness and density lists, and the size labels.

#include "core/sections/sectiontables.h"

#include "core/sections/sectiontabledata.h"
#include "core/text/textops.h"

#include <array>

namespace varnholt {

namespace sectiondata {

namespace {

// Turns a kind index and a row index into size values, label texts and length or thickness
// choices. The look-ups go through sectionKind, which checks the index against a table built once,
// and the rule stored in that kind then selects the format or list. Labels also serve as keys:
// findSizeByLabel rebuilds a kind's labels and compares whole texts, so changing a format or a
// size breaks the match with labels stored earlier. Position matters too, because plate names, the
// equal-angle length rule and the returned indices all depend on row order.
constexpr SizeRow kPlateRows[] = {
    { 914, 1829 },
    { 1219, 2438 },
    { 1524, 3048 },
    { 1524, 6096 },
    { 1524, 12192 },
};

} // namespace

std::span<const SizeRow> plateRows()
{
    return kPlateRows;
}

} // namespace sectiondata

namespace {

using namespace sectiondata;

// Parallel to kPlateRows: entry i names row i, so the two must be reordered or extended together.
constexpr std::array<std::u16string_view, 5> kPlateNames
    = { u"(3x6)", u"(4x8)", u"(5x10)", u"(5x20)", u"(5x40)" };

constexpr std::u16string_view kCaptionAxBxt = u"サイズ　A x B x t";
constexpr std::u16string_view kCaptionHxBxt1xt2 = u"サイズ　H x B x t1 x t2";
constexpr std::u16string_view kCaptionPipe = u"サイズ　外径 D 厚さ t";
constexpr std::u16string_view kCaptionRound = u"サイズ　φD";

// The length number counts only with LengthRule::Fixed; kinds with another rule pass 0. The
// caption, name and rows are kept as views, so what they point to must outlive the table.
SectionKind makeKind(std::u16string_view name, int code, int drawing, std::u16string_view caption,
    FormulaFamily family, LabelRule label, LengthRule lengthRule, int lengthNo, std::span<const SizeRow> rows,
    bool follow = false, double factor = 0)
{
    SectionKind kind;
    kind.kindName = name;
    kind.kindCode = code;
    kind.drawingId = drawing;
    kind.sizeCaption = caption;
    kind.family = family;
    kind.labelRule = label;
    kind.lengthRule = lengthRule;
    kind.lengthListNo = lengthNo;
    kind.rows = rows;
    kind.lengthsFollowSize = follow;
    kind.cornerFactor = factor;
    return kind;
}

// The function-local static is built on the first call, so the row functions are not needed during
// static initialisation. An entry's position is the index by which the rest of the program
// addresses the kind, and the number of entries must equal kSectionKindCount. Kind codes repeat
// (22 occurs three times), so a code cannot replace the index.
const std::vector<SectionKind>& kindTable()
{
    using F = FormulaFamily;
    using L = LabelRule;
    using R = LengthRule;
    static const std::vector<SectionKind> table = {
        makeKind(u"等辺アングル", 22, 133, kCaptionAxBxt, F::EqualAngle, L::EqualAngle, R::EqualAngleRows, 0,
            equalAngleRows(), true),
        makeKind(u"不等辺アングル", 12, 142, kCaptionAxBxt, F::UnequalAngle, L::UnequalAngle, R::Fixed, 6,
            unequalAngleRows(), true),
        makeKind(u"不等辺不等厚山形鋼", 13, 143, u"サイズ　A x B x t1 x t2", F::UnequalThicknessAngle,
            L::FourWhole, R::Fixed, 7, unequalThicknessAngleRows(), true),
        makeKind(u"H形鋼", 3, 131, kCaptionHxBxt1xt2, F::HSection, L::HSection, R::Fixed, 8, hSectionRows()),
        makeKind(u"アイビーム", 11, 132, kCaptionHxBxt1xt2, F::Tabulated, L::ChannelOrIBeam, R::Fixed, 9,
            iBeamRows()),
        makeKind(u"CT鋼", 14, 216, kCaptionHxBxt1xt2, F::Tee, L::FourWhole, R::Fixed, 8, teeRows()),
        makeKind(u"チャンネル", 4, 137, kCaptionHxBxt1xt2, F::Tabulated, L::ChannelOrIBeam, R::Fixed, 9,
            channelRows()),
        makeKind(
            u"C形鋼", 9, 135, u"サイズ　H x A x C x t", F::Tabulated, L::CShape, R::Fixed, 10, cShapeRows()),
        makeKind(u"軽溝形鋼", 15, 150, u"サイズ　H x A x t", F::Tabulated, L::ThreeTrimmedLast, R::Fixed, 10,
            lightChannelRows()),
        makeKind(u"構造用鋼管 STK400", 22, 136, kCaptionPipe, F::Pipe, L::Pipe, R::Fixed, 11, stk400Rows()),
        makeKind(u"ガス管 SGP", 1, 136, kCaptionPipe, F::Pipe, L::NominalPipe, R::Fixed, 12, sgpRows(), true),
        makeKind(u"電縫管 STKM", 22, 136, kCaptionPipe, F::Pipe, L::Pipe, R::Fixed, 13, stkmWeldedRows()),
        makeKind(u"引抜鋼管 STKM", 23, 136, kCaptionPipe, F::Pipe, L::Pipe, R::Fixed, 1, stkmDrawnRows()),
        makeKind(u"配管用アーク溶接炭素鋼鋼管 STPY400", 2, 136, kCaptionPipe, F::Pipe, L::NominalPipe,
            R::FlaggedRows, 0, stpy400Rows(), true),
        makeKind(u"スケジュール管", 24, 136, kCaptionPipe, F::Pipe, L::NominalPipe, R::Fixed, 12,
            schedulePipeRows(), true),
        makeKind(u"丸棒", 6, 138, kCaptionRound, F::SolidRound, L::RoundBar, R::Fixed, 12, roundBarRows()),
        makeKind(u"異形丸棒", 16, 138, kCaptionRound, F::SolidRound, L::DeformedBar, R::Fixed, 14,
            deformedBarRows()),
        makeKind(
            u"角鋼", 10, 152, u"サイズ　A = B", F::SquareBar, L::SquareBar, R::Fixed, 1, squareBarRows()),
        makeKind(u"コラム BCR295", 17, 141, kCaptionAxBxt, F::SquareTube, L::SquareTube, R::Fixed, 15,
            bcr295Rows(), false, 2.5),
        makeKind(u"プレス方式ワンシームコラム BCP325", 18, 141, kCaptionAxBxt, F::SquareTube, L::SquareTube,
            R::Fixed, 15, bcp325Rows(), false, 3.5),
        makeKind(u"一般構造用角形鋼管 STKR400", 19, 141, kCaptionAxBxt, F::SquareTube, L::SquareTube,
            R::Fixed, 15, stkr400Rows(), false, 2.0),
        makeKind(u"一般構造用角形鋼管(中径) STKR400", 20, 141, kCaptionAxBxt, F::SquareTube, L::SquareTube,
            R::Fixed, 10, stkr400MidRows(), false, 2.0),
        makeKind(u"一般構造用角形鋼管(長方形) STKR400", 21, 147, kCaptionAxBxt, F::RectangularTube,
            L::ThreeTrimmedLast, R::Fixed, 10, stkr400RectRows(), false, 2.0),
        makeKind(u"鋼板", 7, 139, u"サイズ", F::Plate, L::Plate, R::Thickness, 0, plateRows()),
        makeKind(
            u"縞鋼板", 8, 140, u"サイズ", F::CheckeredPlate, L::Plate, R::Thickness, 0, plateRows().first(3)),
        makeKind(
            u"フラットバー", 5, 148, u"サイズ　A x B", F::FlatBar, L::FlatBar, R::Fixed, 12, flatBarRows()),
    };
    return table;
}

// Lengths in metres, kept as text because the chosen entry is shown as it stands and later parsed
// by recomputeSection; each must therefore read as a plain number.
constexpr std::u16string_view kL1[] = { u"5.5" };
constexpr std::u16string_view kL2[] = { u"5.5", u"6.0" };
constexpr std::u16string_view kL3[] = { u"5.5", u"6.0", u"7.0", u"8.0" };
constexpr std::u16string_view kL4[] = { u"5.5", u"6.0", u"7.0", u"8.0", u"9.0" };
constexpr std::u16string_view kL5[] = { u"5.5", u"6.0", u"7.0", u"8.0", u"9.0", u"11.0", u"12.0" };
constexpr std::u16string_view kL7[] = { u"6.0", u"7.0", u"8.0", u"9.0", u"11.0", u"12.0" };
constexpr std::u16string_view kL8[] = { u"6.0", u"7.0", u"8.0", u"9.0", u"10.0", u"11.0", u"12.0", u"13.0" };
constexpr std::u16string_view kL9[] = { u"5.5", u"6.0", u"7.0", u"8.0", u"9.0", u"10.0", u"11.0", u"12.0" };
constexpr std::u16string_view kL10[] = { u"6.0", u"7.0", u"8.0", u"9.0", u"10.0", u"11.0", u"12.0" };
constexpr std::u16string_view kL11[] = { u"5.5", u"6.0", u"12.0" };
constexpr std::u16string_view kL12[] = { u"5.5", u"6.0" };
constexpr std::u16string_view kL13[] = { u"3.66", u"5.5" };
constexpr std::u16string_view kL14[] = { u"4.0", u"4.5", u"5.0", u"5.5", u"6.0" };
constexpr std::u16string_view kL16[] = { u"6.0" };
constexpr std::u16string_view kL17[] = { u"6.0", u"12.0" };

// An empty result has two meanings here: list 15, which exists without preset lengths, and an
// unknown number. lengthListNumber tells them apart by checking the range first.
std::span<const std::u16string_view> lengthEntries(int number)
{
    switch (number) {
    case 1:
        return kL1;
    case 2:
        return kL2;
    case 3:
        return kL3;
    case 4:
        return kL4;
    case 5: // L6 holds the same entries as L5
    case 6:
        return kL5;
    case 7:
        return kL7;
    case 8:
        return kL8;
    case 9:
        return kL9;
    case 10:
        return kL10;
    case 11:
        return kL11;
    case 12:
        return kL12;
    case 13:
        return kL13;
    case 14:
        return kL14;
    case 15:
        // The kinds on this list offer no preset length; lengthListNumber still adds the free and
        // conversion entries, so a length can be typed.
        return {};
    case 16:
        return kL16;
    case 17:
        return kL17;
    default:
        return {};
    }
}

// Thicknesses in millimetres as text; recomputePlate parses the chosen entry, so these must stay
// plain numbers as well.
constexpr std::u16string_view kT1[] = { u"0.6", u"0.8", u"1.0", u"1.2", u"1.6", u"2.3", u"3.2", u"4", u"4.5",
    u"6", u"8", u"9", u"10", u"12", u"14", u"16", u"19", u"20", u"22", u"25", u"28", u"30", u"32", u"36",
    u"40", u"45", u"50", u"55", u"60", u"65", u"70", u"75", u"80", u"100" };
constexpr std::u16string_view kT2[] = { u"2.3", u"2.5", u"3.0", u"3.2", u"3.5", u"4.0", u"4.5", u"5.0", u"6",
    u"8", u"9", u"12", u"16", u"19", u"22" };

// The 7.85 entry has to stay second, since kInitialDensityIndex is 1 and kInitialDensityText is
// "7.85".
constexpr std::u16string_view kDensities[] = {
    u"7.874  純鉄",
    u"7.85   鉄 SS",
    u"7.93   SUS304",
    u"7.98   SUS316",
    u"7.75   SUS410",
    u"7.70   SUS430",
    u"2.699  純アルミ",
    u"2.82   Al-Cu(A2011)",
    u"2.70   Al-Mg(A5005)",
    u"8.96   銅",
};

// Taking the array by reference lets the compiler deduce its length. The iterator constructor is
// used because a string can be built from a view only explicitly, which a plain conversion of the
// elements would not allow.
template <std::size_t N> std::vector<std::u16string> toTexts(const std::u16string_view (&entries)[N])
{
    return std::vector<std::u16string>(std::begin(entries), std::end(entries));
}

} // namespace

std::span<const SectionKind> kinds()
{
    return kindTable();
}

const SectionKind* sectionKind(int kind)
{
    // The bound is the constant and not the table's size, so a table shorter than
    // kSectionKindCount would be read past its end.
    if (kind < 0 || kind >= kSectionKindCount)
        return nullptr;
    return &kindTable()[static_cast<std::size_t>(kind)];
}

bool isPlateKind(int kind)
{
    // Tests the code and not the index, so the plates may move within the list. A bad index yields
    // false because the null pointer stops the expression.
    const SectionKind* k = sectionKind(kind);
    return k && (k->kindCode == 7 || k->kindCode == 8);
}

// Counts table rows only, without the two entries that sizeLabels adds for plates. For a plate
// this count is therefore also the index of the free-size entry: 5 for 鋼板, 3 for 縞鋼板.
int standardSizeCount(int kind)
{
    const SectionKind* k = sectionKind(kind);
    return k ? static_cast<int>(k->rows.size()) : 0;
}

std::u16string trimmedNumber(double value)
{
    std::u16string text = formatString(u"%.1lf", value);
    const std::size_t point = text.find(u'.');
    // The cut happens after rounding to one decimal: 5.5 stays "5.5", 6 becomes "6", and 9.96 is
    // first "10.0" and then "10".
    if (point != std::u16string::npos && point + 1 < text.size() && text[point + 1] == u'0')
        text.resize(point);
    return text;
}

// The label rule also fixes what each position of the row means, so a kind's rule and its table
// must be changed together. A bad kind gives an empty label.
std::u16string sizeLabel(int kind, const SizeRow& r)
{
    const SectionKind* k = sectionKind(kind);
    if (!k)
        return {};
    switch (k->labelRule) {
    case LabelRule::EqualAngle:
        // Rows of this kind hold only A and t, so A is printed twice; the square tube rows below
        // are laid out the same way.
        return formatString(u"%.0lf x %.0lf x %.0lf", r[0], r[0], r[1]);
    case LabelRule::UnequalAngle:
        return formatString(u"%.0lf x %.0lf x %.0lf", r[0], r[1], r[2]);
    case LabelRule::FourWhole:
        return formatString(u"%.0lf x %.0lf x %.0lf x %.0lf", r[0], r[1], r[2], r[3]);
    case LabelRule::HSection:
        // Only the third value keeps a decimal; 200, 100, 5.5, 8 gives "200 x 100 x 5.5 x 8". A
        // fraction in the fourth would be rounded away.
        return formatString(u"%.0lf x %.0lf x %s x %.0lf", r[0], r[1], trimmedNumber(r[2]), r[3]);
    case LabelRule::ChannelOrIBeam:
        return formatString(u"%.0lf x %.0lf x %s x %s", r[0], r[1], trimmedNumber(r[2]), trimmedNumber(r[3]));
    case LabelRule::CShape:
        return formatString(u"%.0lf x %.0lf x %.0lf x %s", r[0], r[1], r[2], trimmedNumber(r[3]));
    case LabelRule::ThreeTrimmedLast:
        return formatString(u"%.0lf x %.0lf x %s", r[0], r[1], trimmedNumber(r[2]));
    case LabelRule::SquareTube:
        return formatString(u"%.0lf x %.0lf x %s", r[0], r[0], trimmedNumber(r[1]));
    case LabelRule::Pipe:
        return formatString(u"%.1lf  %.1lf", r[0], r[1]);
    case LabelRule::NominalPipe:
        // The nominal size comes first here, which moves D and t one place to the right compared
        // with the plain pipe rows.
        return formatString(u"%.0lfA  %.1lf  %.1lf", r[0], r[1], r[2]);
    case LabelRule::RoundBar:
        return formatString(u"%.0lf", r[0]);
    case LabelRule::DeformedBar:
        return formatString(u"D%.0lf  %.2lf", r[0], r[1]);
    case LabelRule::SquareBar:
        return trimmedNumber(r[0]);
    case LabelRule::Plate: {
        std::u16string_view name;
        // Only the row is passed in, so its name is found by comparing dimensions. Exact
        // comparison of doubles works for rows taken from this table: 1219 and 2438 match row 1
        // and give "1219 x 2438  (4x8)". Other dimensions leave the name empty.
        for (std::size_t i = 0; i < k->rows.size() && i < kPlateNames.size(); ++i)
            if (k->rows[i][0] == r[0] && k->rows[i][1] == r[1])
                name = kPlateNames[i];
        return formatString(u"%.0lf x %.0lf  %s", r[0], r[1], name);
    }
    case LabelRule::FlatBar:
        // 4.5 has an exact binary form, so the equality test is reliable. Without this case the
        // label would lose the half millimetre.
        return r[0] == 4.5 ? formatString(u"%.1lf x %.0lf", r[0], r[1])
                           : formatString(u"%.0lf x %.0lf", r[0], r[1]);
    }
    // Reached only if the rule holds a value outside the enumeration, as each listed case returns.
    return {};
}

std::vector<std::u16string> sizeLabels(int kind)
{
    std::vector<std::u16string> labels;
    const SectionKind* k = sectionKind(kind);
    if (!k)
        return labels;
    labels.reserve(k->rows.size() + 2);
    for (const SizeRow& row : k->rows)
        labels.push_back(sizeLabel(kind, row));
    if (isPlateKind(kind)) {
        // These must follow the standard rows directly: their indices then lie past the table,
        // sizeRow returns nothing for them, and recomputePlate takes the typed size.
        labels.emplace_back(kFreePlateSizeEntry);
        labels.emplace_back(kConversionEntry);
    }
    return labels;
}

// Returns a copy of the row. An empty result is an ordinary answer, not just an error, since it is
// how a free size is recognised; a negative index, as when nothing is selected, gives it too.
std::optional<SizeRow> sizeRow(int kind, int index)
{
    const SectionKind* k = sectionKind(kind);
    if (!k || index < 0 || index >= static_cast<int>(k->rows.size()))
        return std::nullopt;
    return k->rows[static_cast<std::size_t>(index)];
}

std::vector<std::u16string> lengthListNumber(int number)
{
    // Without this check an unknown number would still yield the two trailing entries, because
    // lengthEntries answers it with an empty span just as it does list 15.
    if (number < 1 || number > 17)
        return {};
    std::span<const std::u16string_view> entries = lengthEntries(number);
    std::vector<std::u16string> list(entries.begin(), entries.end());
    list.emplace_back(kFreeLengthEntry);
    list.emplace_back(kConversionEntry);
    return list;
}

std::vector<std::u16string> lengthList(int kind, int index)
{
    const SectionKind* k = sectionKind(kind);
    if (!k)
        return {};
    switch (k->lengthRule) {
    case LengthRule::Fixed:
        return lengthListNumber(k->lengthListNo);
    case LengthRule::EqualAngleRows:
        // A negative index, such as -1 from a failed label search, also lands here and gets the
        // shortest list.
        if (index <= 3)
            return lengthListNumber(1);
        if (index <= 6)
            return lengthListNumber(index - 2); // rows 4, 5, 6 take L2, L3, L4
        return lengthListNumber(5);
    case LengthRule::FlaggedRows: {
        const std::optional<SizeRow> row = sizeRow(kind, index);
        // The row is tested before it is read, so an index without a row gets list 16. A flagged
        // row gets list 17, which offers 12.0 m besides 6.0 m.
        return lengthListNumber(row && (*row)[3] == 1 ? 17 : 16);
    }
    case LengthRule::Thickness:
        return {};
    }
    return {};
}

std::vector<std::u16string> thicknessList(int kind)
{
    const SectionKind* k = sectionKind(kind);
    if (!k)
        return {};
    // The two plate kinds differ in their lists, so the code decides here and isPlateKind would
    // not be enough.
    if (k->kindCode == 7)
        return toTexts(kT1);
    if (k->kindCode == 8)
        return toTexts(kT2);
    return {};
}

std::vector<std::u16string> densityList()
{
    return toTexts(kDensities);
}

// Compares whole names, so "鋼板" does not match "縞鋼板". The result is an index for sectionKind,
// which turns the -1 of a failed search into a null pointer.
int findKindByName(std::u16string_view text)
{
    const std::span<const SectionKind> all = kinds();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].kindName == text)
            return static_cast<int>(i);
    return -1;
}

// Builds all labels of the kind on every call and returns the first match. A bad kind has no
// labels and gives -1. For plates the free-size and conversion texts match as well, so the index
// found can lie beyond the standard rows and sizeRow must be checked before use.
int findSizeByLabel(int kind, std::u16string_view text)
{
    const std::vector<std::u16string> labels = sizeLabels(kind);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i] == text)
            return static_cast<int>(i);
    return -1;
}

} // namespace varnholt
