// Measurement rules of one indication and the boundary tables of the judgement.
#include "core/report/results/flawgeometry.h"

#include "core/text/textops.h"

#include <array>
#include <cmath>

namespace varnholt {

namespace {

constexpr double kPi = 3.141592653589793;

// Indexed by FlawColumn, so the order here must follow that enum.
constexpr std::array<std::u16string_view, kFlawColumns> kFlawColumnNames = {
    u"データNo.",
    u"部材No.",
    u"階",
    u"方位",
    u"部位",
    u"開先形状",
    u"探傷面",
    u"STB屈折角",
    u"板厚",
    u"溶接長",
    u"欠陥位置 X",
    u"欠陥位置 Y",
    u"欠陥位置 W",
    u"欠陥位置 d",
    u"欠陥位置 k",
    u"領域",
    u"欠陥長さ L",
    u"評価長",
    u"総和 Σe",
    u"判定",
};

} // namespace

std::u16string_view flawColumnName(int column)
{
    if (column < 0 || column >= kFlawColumns)
        return {};
    return kFlawColumnNames[column];
}

// Writes `value` only on success, which is what lets cellNumber fall back to its initial 0.
bool readCellNumber(std::u16string_view text, double& value)
{
    double v = 0;
    if (scanText(text, u"%lf", &v) != 1 || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

double cellNumber(std::u16string_view text)
{
    double v = 0;
    readCellNumber(text, v);
    return v;
}

// Tested from the thickest band down, so a limit belongs to the band below it: 48 is Middle and 20
// is Thin. At the lower end 6 is still Thin and 5.9 has no band.
ThicknessBand thicknessBand(double t)
{
    if (t > 48)
        return ThicknessBand::Thick;
    if (t > 20)
        return ThicknessBand::Middle;
    if (t >= 6)
        return ThicknessBand::Thin;
    return ThicknessBand::None;
}

// Matches the whole cell against one Roman numeral character, so a region typed as the Latin
// letters "II" gives 0. Kinds 2 and 3 are told apart here but share their boundaries further down.
int regionKind(std::u16string_view region)
{
    if (region == u"Ⅱ")
        return 1;
    if (region == u"Ⅲ")
        return 2;
    if (region == u"Ⅳ")
        return 3;
    if (region == u"Ⅴ")
        return 4;
    return 0;
}

// The limit itself counts as too short: at t = 32 the limit is 32 / 4 = 8, so L = 8 is excluded
// and 8.1 is not. The t / 4 rule meets the fixed limits of its neighbours, 5 at t = 20 and 12 at t
// = 48. Without a band nothing is excluded.
MinimumIndication checkMinimumIndication(double t, double L)
{
    MinimumIndication result;
    switch (thicknessBand(t)) {
    case ThicknessBand::Thin:
        result.excluded = L <= 5;
        result.ruleSentence
            = u"板厚 6 以上 20 以下で欠陥指示長さ 5 以下なら合否判定の対象とする欠陥には入りません。";
        break;
    case ThicknessBand::Middle:
        result.excluded = L <= t / 4;
        result.ruleSentence = formatString(
            u"板厚 20 以上 48 以下で欠陥指示長さ %.1lf 以下なら合否判定の対象とする欠陥には入りません。",
            t / 4);
        break;
    case ThicknessBand::Thick:
        result.excluded = L <= 12;
        result.ruleSentence
            = u"板厚 48 を超えるもので欠陥指示長さ 12 以下なら合否判定の対象とする欠陥には入りません。";
        break;
    case ThicknessBand::None:
        break;
    }
    return result;
}

// `check` must come from the same t and L, as its sentence is inserted as it stands. Both numbers
// are printed without decimals, so an L of 4.6 shows as 5.
ResultsMessage excludedIndicationMessage(
    double t, double L, const MinimumIndication& check, bool onlyRow, int dataNo)
{
    std::u16string text = formatString(u"板厚 %.0lf 欠陥指示長さ %.0lf\r\n\r\n", t, L);
    text += check.ruleSentence;
    text += u"\r\n記載不要です。\r\n\r\n";
    if (onlyRow) {
        text += formatString(u"［ 8.結果一覧表 ］に戻って傷のデータNo. %d を削除してください。", dataNo);
        return { std::move(text), u"Info", MessageIcon::Information, MessageButtons::Ok };
    }
    text += u"この一行を削除しますか。";
    return { std::move(text), u"Info", MessageIcon::Question, MessageButtons::YesNo };
}

// For 60 degrees and t = 20 the limit is 20 / 0.5 = 40. computeDepthAndOffset derives its
// reflection count from the same quotient.
double directBeamLimit(double angleDegrees, double t)
{
    return t / std::cos(angleDegrees * kPi / 180);
}

std::u16string directBeamHint(const FlawRecord& record)
{
    double angle = 0;
    double t = 0;
    if (!readCellNumber(record.texts[kFlawAngle], angle) || !readCellNumber(record.texts[kFlawThickness], t))
        return {};
    return formatString(u"屈折角、板厚から W が %.1f 以下なら直射、以上なら反射", directBeamLimit(angle, t));
}

// Divides the beam path W by the direct limit t / cos θ and truncates to get the reflection count
// n, then folds the vertical part W cos θ back into the plate. With 60 degrees and t = 20 the
// limit is 40: W = 30 gives n = 0 and d = 15; W = 50 gives n = 1 and d = 2 * 20 - 25 = 15. The
// results go back into the record as text.
DepthResult computeDepthAndOffset(FlawRecord& record)
{
    DepthResult result;
    for (int c : { kFlawFace, kFlawAngle, kFlawThickness, kFlawY, kFlawW }) {
        if (record.texts[c].empty())
            return result;
    }
    double angle = 0, t = 0, y = 0, w = 0;
    if (!readCellNumber(record.texts[kFlawAngle], angle) || !readCellNumber(record.texts[kFlawThickness], t)
        || !readCellNumber(record.texts[kFlawY], y) || !readCellNumber(record.texts[kFlawW], w))
        return result;
    const double theta = angle * kPi / 180;
    const double limit = t / std::cos(theta);
    const double passes = std::trunc(w / limit);
    // A zero thickness or an angle of 90 degrees leaves no beam geometry to compute.
    if (!std::isfinite(limit) || !std::isfinite(passes))
        return result;
    // Bounded before the cast because a tiny limit can make the quotient larger than an int holds,
    // and such a conversion is undefined.
    const int n = passes > 1e6 ? 1000000 : passes < -1e6 ? -1000000 : static_cast<int>(passes);
    const double p = w * std::cos(theta);
    double d = n == 0 ? p : (n + 1) * t - p;
    const std::u16string_view face = record.texts[kFlawFace];
    // Faces B and D count the depth from the opposite side: with t = 20, a d of 15 becomes 5.
    if (face == u"B" || face == u"D")
        d = t - d;
    // k is what remains of Y after the horizontal part of the beam path: Y = 60, W = 50 and 60
    // degrees give 60 - 43.3 = 16.7.
    const double k = y - w * std::sin(theta);
    record.texts[kFlawDepth].set(formatString(u"%.1lf", d));
    record.texts[kFlawOffset].set(formatString(u"%.1lf", k));
    result.computed = true;
    result.reflections = n;
    return result;
}

std::u16string reflectionLabel(const DepthResult& result)
{
    if (!result.computed)
        return {};
    switch (result.reflections) {
    case 0:
        return u"W は直射";
    case 1:
        return u"W は一回反射";
    case 2:
        return u"W は二回反射";
    case 3:
        return u"W は三回反射";
    default:
        return u"四回反射以上は不正確値";
    }
}

// Returns views of string literals, which stay valid after the call. The pairing of kind and level
// is repeated in boundaryLabel and boundaryFor, so a change to one has to be made in the other
// two.
std::u16string_view boundarySentence(BoundaryTest test, int kind)
{
    const bool sum = test == BoundaryTest::Sum;
    switch (kind) {
    case 1:
        return sum ? u"領域 Ⅱ の場合、総和は LL で判定。" : u"領域 Ⅱ の場合、評価長さは L で判定。";
    case 2:
    case 3:
        return sum ? u"領域 Ⅲ と Ⅳ の場合、総和は L で判定。" : u"領域 Ⅲ と Ⅳ の場合、評価長さは ML で判定。";
    case 4:
        return sum ? u"領域 Ⅴ の場合、総和は ML で判定。" : u"領域 Ⅴ の場合、評価長さは M で判定。";
    default:
        return {};
    }
}

std::u16string_view boundaryLabel(BoundaryTest test, int kind)
{
    const bool sum = test == BoundaryTest::Sum;
    switch (kind) {
    case 1:
        return sum ? u"LL" : u"L";
    case 2:
    case 3:
        return sum ? u"L" : u"ML";
    case 4:
        return sum ? u"ML" : u"M";
    default:
        return {};
    }
}

namespace {

enum class Level { M, ML, L, LL };

// Only the middle band scales with t: t = 32 gives M 24, ML 32, L 48 and LL 64. At 20 and at 48
// its formulas equal the fixed values of the neighbouring bands, so the boundaries do not jump.
// `value` keeps full precision, while the text is rounded to one decimal.
Boundary levelBoundary(Level level, ThicknessBand band, double t)
{
    switch (band) {
    case ThicknessBand::Thin:
        switch (level) {
        case Level::M:
            return { 15, u"M は 15.0" };
        case Level::ML:
            return { 20, u"ML は 20.0" };
        case Level::L:
            return { 30, u"L は 30.0" };
        case Level::LL:
            return { 40, u"LL は 40.0" };
        }
        break;
    case ThicknessBand::Middle:
        switch (level) {
        case Level::M: {
            const double b = t * 3.0 * 0.25;
            return { b, formatString(u"M は 3.0 x %.1f / 4.0 = %.1f", t, b) };
        }
        case Level::ML:
            return { t, formatString(u"ML は %.1f", t) };
        case Level::L: {
            const double b = t * 3.0 * 0.5;
            return { b, formatString(u"L は 3.0 x %.1f / 2.0 = %.1f", t, b) };
        }
        case Level::LL: {
            const double b = t + t;
            return { b, formatString(u"LL は 2.0 x %.1f = %.1lf", t, b) };
        }
        }
        break;
    case ThicknessBand::Thick:
        switch (level) {
        case Level::M:
            return { 36, u"M は 36.0" };
        case Level::ML:
            return { 48, u"ML は 48.0" };
        case Level::L:
            return { 72, u"L は 72.0" };
        case Level::LL:
            return { 96, u"LL は 96.0" };
        }
        break;
    case ThicknessBand::None:
        break;
    }
    return {};
}

} // namespace

// The sum is compared one level higher than the evaluation length. For kind 2 and t = 32 the
// evaluation length gets ML = 32 and the sum L = 48.
Boundary boundaryFor(BoundaryTest test, int kind, double t)
{
    const bool sum = test == BoundaryTest::Sum;
    Level level;
    switch (kind) {
    case 1:
        level = sum ? Level::LL : Level::L;
        break;
    case 2:
    case 3:
        level = sum ? Level::L : Level::ML;
        break;
    case 4:
        level = sum ? Level::ML : Level::M;
        break;
    // A region without a kind yields value 0 and no text, which means "no boundary" and not a
    // limit of zero.
    default:
        return {};
    }
    return levelBoundary(level, thicknessBand(t), t);
}

// The S value appears in this text only; Level has no S, so boundaryFor never returns it.
std::u16string_view judgementHeader(double t)
{
    switch (thicknessBand(t)) {
    case ThicknessBand::Thin:
        return u"板厚 6 以上 20 以下の場合、欠陥評価長さの境界値は S(10), M(15), ML(20), L(30), "
               u"LL(40)\r\n\r\n";
    case ThicknessBand::Middle:
        return u"板厚 20 を超え 48 以下の場合、欠陥評価長さの境界値は S(t/2), M(3t/4), ML(t), L(3t/2), "
               u"LL(2t)\r\n\r\n";
    case ThicknessBand::Thick:
        return u"板厚 48 を超える場合、欠陥評価長さの境界値は S(24), M(36), ML(48), L(72), LL(96)\r\n\r\n";
    case ThicknessBand::None:
        break;
    }
    return {};
}

} // namespace varnholt
