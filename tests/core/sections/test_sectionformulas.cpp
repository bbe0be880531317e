// Area and perimeter by formula family, and the recomputation of weights and paint areas from
// the window's field texts.

#include "core/sections/sectionrecompute.h"
#include "core/sections/sectiontables.h"
#include "core/text/textops.h"

#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// The two figures as rounded texts, area in cm2 and perimeter in mm, so that the cases compare
// with printed catalogue values and not with raw doubles.
struct Shown {
    std::u16string area;
    std::u16string perimeter;
};

// Goes from names to figures: kind name to kind index, label to row, row to properties. A failed
// lookup is reported and gives empty texts.
Shown shown(std::u16string_view kindName, std::u16string_view label)
{
    const int kind = findKindByName(kindName);
    const int row = findSizeByLabel(kind, label);
    EXPECT_GE(row, 0) << "no such row";
    // EXPECT_GE does not stop the function, and an ASSERT cannot be used where a value is
    // returned. Without this exit an empty optional would be dereferenced below.
    if (row < 0)
        return {};
    const SectionProperties p = sectionProperties(kind, *sizeRow(kind, row));
    return { formatString(u"%.3lf", p.area), formatString(u"%.1lf", p.perimeter) };
}

// Two pieces of 6.0 m at density 7.85, with area and perimeter given as texts. The free length
// stays unset because a listed length is chosen.
SectionFields sectionFields(std::u16string_view area, std::u16string_view perimeter)
{
    SectionFields f;
    f.density = u"7.85";
    f.area = area;
    f.perimeter = perimeter;
    f.lengthChoice = u"6.0";
    f.quantity = u"2";
    return f;
}

// One piece at density 7.85 with a chosen thickness. The sheet size is not a field here: it comes
// from the size index given to recomputePlate, or from freeV and freeH for the free size.
PlateFields plateFields(std::u16string_view thickness)
{
    PlateFields f;
    f.density = u"7.85";
    f.thicknessChoice = thickness;
    f.quantity = u"1";
    return f;
}

} // namespace

TEST(SectionFormulas, AreaAndPerimeterOfEveryFamily)
{
    struct Case {
        std::u16string_view kind;
        std::u16string_view label;
        std::u16string_view area;
        std::u16string_view perimeter;
    };
    // The figures come from the stored row and not from its label: the square bar labelled 9.5 is
    // 9.52 mm, so its area is 9.52 x 9.52 / 100 = 0.906 cm2. For pipes the perimeter is the outer
    // one: 10.5 x pi = 33.0 mm. Hollow squares include their rounded corners: at 200 x 200 x 6 the
    // radius is 2.5 x 6 = 15 mm, and 800 - 8 x 15 + 2 x pi x 15 = 774.2 mm.
    const Case cases[] = {
        { u"等辺アングル", u"20 x 20 x 3", u"1.127", u"76.6" },
        { u"不等辺アングル", u"90 x 75 x 9", u"14.041", u"321.2" },
        { u"不等辺不等厚山形鋼", u"200 x 90 x 9 x 14", u"29.655", u"571.0" },
        { u"H形鋼", u"100 x 50 x 5 x 7", u"11.849", u"376.3" },
        { u"H形鋼", u"200 x 100 x 5.5 x 8", u"26.669", u"775.3" },
        { u"CT鋼", u"95 x 152 x 8 x 8", u"19.395", u"487.1" },
        { u"構造用鋼管 STK400", u"21.7  1.9", u"1.182", u"68.2" },
        { u"ガス管 SGP", u"6A  10.5  2.0", u"0.534", u"33.0" },
        { u"丸棒", u"6", u"0.283", u"18.8" },
        { u"異形丸棒", u"D10  9.53", u"0.713", u"29.9" },
        { u"角鋼", u"9.5", u"0.906", u"38.1" },
        { u"フラットバー", u"3 x 9", u"0.270", u"24.0" },
        { u"コラム BCR295", u"200 x 200 x 6", u"45.324", u"774.2" },
        { u"プレス方式ワンシームコラム BCP325", u"400 x 400 x 16", u"232.575", u"1503.9" },
        { u"一般構造用角形鋼管 STKR400", u"200 x 200 x 4.5", u"34.669", u"784.5" },
        { u"一般構造用角形鋼管(長方形) STKR400", u"50 x 20 x 1.6", u"2.072", u"134.5" },
        { u"アイビーム", u"100 x 75 x 5 x 8", u"16.426", u"458.8" },
        { u"チャンネル", u"75 x 40 x 5 x 7", u"8.818", u"285.8" },
        { u"C形鋼", u"250 x 75 x 25 x 4.5", u"18.920", u"849.8" },
        { u"軽溝形鋼", u"40 x 20 x 1.6", u"1.196", u"152.7" },
    };
    for (const Case& c : cases) {
        const Shown s = shown(c.kind, c.label);
        EXPECT_EQ(s.area, c.area);
        EXPECT_EQ(s.perimeter, c.perimeter);
    }
    // Plates have no cross-section, so their area is 0; recomputePlate weighs them by thickness
    // and sheet size instead.
    EXPECT_EQ(sectionProperties(23, *sizeRow(23, 0)).area, 0);
}

TEST(SectionFormulas, BendRadiusNoteOnlyForHollowSections)
{
    // The factor in the note has to agree with the radius used for the perimeter. For kind 19 at
    // 400 x 400 x 16 the radius is 3.5 x 16 = 56 mm, which gives the 1503.9 mm expected above.
    EXPECT_EQ(bendRadiusNote(18), u"外側曲率半径を 2.5ｔ として算出");
    EXPECT_EQ(bendRadiusNote(19), u"外側曲率半径を 3.5ｔ として算出");
    EXPECT_EQ(bendRadiusNote(20), u"外側曲率半径を 2.0ｔ として算出");
    EXPECT_EQ(bendRadiusNote(21), u"外側曲率半径を 2.0ｔ として算出");
    EXPECT_EQ(bendRadiusNote(22), u"外側曲率半径を 2.0ｔ として算出");
    for (int kind : { 0, 3, 9, 17, 23, 25 })
        EXPECT_TRUE(bendRadiusNote(kind).empty()) << kind;
}

TEST(SectionRecompute, WeightAndPaintChainUsesShownAreaAndPerimeter)
{
    SectionItem item;
    SectionFields f;
    f.density = u"7.85";
    f.lengthChoice = u"6.0";
    f.quantity = u"2";
    // Must run before recomputeSection, which takes area and perimeter from the field texts that
    // this call fills.
    showSectionProperties(item, f, sectionProperties(0, *sizeRow(0, 0)));
    EXPECT_EQ(f.area, u"1.127");
    EXPECT_EQ(f.perimeter, u"76.6");
    EXPECT_DOUBLE_EQ(item.area, 1.127);
    EXPECT_DOUBLE_EQ(item.perimeter, 76.6);
    recomputeSection(item, f);
    // 1.127 / 10 x 7.85 = 0.885 kg/m, times 6 m gives 5.3 kg, times 2 pieces gives 10.6 kg. The
    // paint area also counts the pieces: 0.0766 x 6 x 2 = 0.919 m2.
    EXPECT_EQ(f.unitMass, u"0.885");
    EXPECT_EQ(f.singleWeight, u"5.3");
    EXPECT_EQ(f.totalWeight, u"10.6");
    EXPECT_EQ(f.paintArea, u"0.919");
    // The read-back (rounded) area is used, and the unrounded unit mass for the weight.
    EXPECT_DOUBLE_EQ(item.area, 1.127);
    EXPECT_DOUBLE_EQ(item.unitMass, 1.127 / 10 * 7.85);
    EXPECT_DOUBLE_EQ(item.singleWeight, 6 * 1.127 / 10 * 7.85);
    EXPECT_DOUBLE_EQ(item.paintArea, 76.6 / 1000 * 6 * 2);
    EXPECT_EQ(item.quantity, 2);
    EXPECT_DOUBLE_EQ(item.length, 6.0);
}

TEST(SectionRecompute, FreeLengthIsReadInMillimetres)
{
    SectionItem item;
    SectionFields f = sectionFields(u"1.127", u"76.6");
    // This choice switches the length from the listed value in metres to freeLength in mm, so 6000
    // must give the same weight as 6.0.
    f.lengthChoice = u"自由設定";
    f.freeLength = u"6000";
    recomputeSection(item, f);
    EXPECT_EQ(f.singleWeight, u"5.3");
    EXPECT_DOUBLE_EQ(item.length, 6.0);
}

// A field that holds a value no section can have clears the results it feeds and is named; an
// empty free length or quantity clears them without a word. Nothing is computed from a negative,
// zero, non-finite or wrapped value.
TEST(SectionRecompute, RefusedFieldsClearTheirResults)
{
    struct Case {
        const char* name;
        std::u16string density, area, perimeter, freeLength, quantity;
        std::u16string refusal;
        bool unitMass, singleWeight, totalWeight, paintArea; ///< which results remain
    };
    // Results depend on each other in the order unit mass, single weight, total weight. A bad
    // length keeps only the unit mass, and a bad quantity also keeps the single weight. A bad
    // density or area clears the paint area too, while a bad perimeter clears nothing else.
    const Case cases[] = {
        { "Good", u"7.85", u"1.127", u"76.6", u"6000", u"2", u"", true, true, true, true },
        { "EmptyDensity", u"", u"1.127", u"76.6", u"6000", u"2", u"比重　!!", false, false, false, false },
        { "TextDensity", u"abc", u"1.127", u"76.6", u"6000", u"2", u"比重　!!", false, false, false, false },
        { "NegativeDensity", u"-7.85", u"1.127", u"76.6", u"6000", u"2", u"比重　!!", false, false, false,
            false },
        { "InfiniteDensity", u"1e400", u"1.127", u"76.6", u"6000", u"2", u"比重　!!", false, false, false,
            false },
        { "NegativeArea", u"7.85", u"-1", u"76.6", u"6000", u"2", u"断面積　!!", false, false, false, false },
        { "NegativeLength", u"7.85", u"1.127", u"76.6", u"-6000", u"2", u"長さ　!!", true, false, false,
            false },
        { "ZeroLength", u"7.85", u"1.127", u"76.6", u"0", u"2", u"長さ　!!", true, false, false, false },
        { "EmptyLength", u"7.85", u"1.127", u"76.6", u"", u"2", u"", true, false, false, false },
        { "ZeroQuantity", u"7.85", u"1.127", u"76.6", u"6000", u"0", u"数量　!!", true, true, false, false },
        { "NegativeQuantity", u"7.85", u"1.127", u"76.6", u"6000", u"-3", u"数量　!!", true, true, false,
            false },
        { "HugeQuantity", u"7.85", u"1.127", u"76.6", u"6000", u"99999999999", u"数量　!!", true, true, false,
            false },
        { "MillionQuantity", u"7.85", u"1.127", u"76.6", u"6000", u"1000000", u"数量　!!", true, true, false,
            false },
        { "EmptyQuantity", u"7.85", u"1.127", u"76.6", u"6000", u"", u"", true, true, false, false },
        { "NegativePerimeter", u"7.85", u"1.127", u"-5", u"6000", u"2", u"周長　!!", true, true, true,
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionItem item;
        SectionFields f = sectionFields(u"1.127", u"76.6");
        recomputeSection(item, f); // figures of an earlier value, which must not stay
        f.density = c.density;
        f.area = c.area;
        f.perimeter = c.perimeter;
        f.lengthChoice = u"自由設定";
        f.freeLength = c.freeLength;
        f.quantity = c.quantity;
        recomputeSection(item, f);
        EXPECT_EQ(f.refusal, c.refusal);
        // Only the presence of each figure is compared; the values themselves are checked in the
        // chain test above.
        EXPECT_EQ(!f.unitMass.empty(), c.unitMass);
        EXPECT_EQ(!f.singleWeight.empty(), c.singleWeight);
        EXPECT_EQ(!f.totalWeight.empty(), c.totalWeight);
        EXPECT_EQ(!f.paintArea.empty(), c.paintArea);
    }
    // The largest quantity: 999,999 pieces of 6 m.
    SectionItem item;
    SectionFields f = sectionFields(u"1.127", u"76.6");
    f.quantity = u"999999";
    recomputeSection(item, f);
    // The total comes from the unrounded weight: 999,999 x 5.30817 = 5,308,164.7 kg, whereas the
    // shown 5.3 would give about 5,299,995.
    EXPECT_EQ(f.totalWeight, u"5308164.7");
    EXPECT_TRUE(f.refusal.empty());
}

TEST(PlateRecompute, RefusedFieldsClearTheirResults)
{
    SectionItem item;
    PlateFields f = plateFields(u"3.2");
    // Fills all results first, so that the empty texts after the next call prove clearing and not
    // merely fields never written.
    recomputePlate(item, 23, 0, f);
    f.quantity = u"0";
    recomputePlate(item, 23, 1, f);
    EXPECT_EQ(f.singleWeight, u"74.7"); // 1.219 x 2.438 x 25.12
    EXPECT_TRUE(f.totalWeight.empty());
    EXPECT_TRUE(f.paintArea.empty());
    EXPECT_EQ(f.refusal, u"数量　!!");

    // The same fields are reused from here on, so each bad value is put right before the next is
    // tried; otherwise an earlier refusal could hide the one under test.
    f.quantity = u"1";
    f.density = u"-1";
    recomputePlate(item, 23, 1, f);
    EXPECT_EQ(f.refusal, u"比重　!!");
    EXPECT_TRUE(f.unitMass.empty());
    EXPECT_TRUE(f.singleWeight.empty());

    f.density = u"7.85";
    f.freeV = u"-1000";
    f.freeH = u"2000";
    // Index 5 is the free size, the entry after the five standard sheets, and the only one here
    // that reads freeV and freeH.
    recomputePlate(item, 23, 5, f);
    EXPECT_EQ(f.refusal, u"縦　!!");
    EXPECT_TRUE(f.singleWeight.empty());
    f.freeV = u"1000";
    f.freeH = u"abc";
    recomputePlate(item, 23, 5, f);
    EXPECT_EQ(f.refusal, u"横　!!");
    f.freeH = u"2000";
    recomputePlate(item, 23, 5, f);
    // A successful run also clears the refusal left by the run before. 1 m x 2 m x 25.12 = 50.2
    // kg.
    EXPECT_TRUE(f.refusal.empty());
    EXPECT_EQ(f.singleWeight, u"50.2");
}

TEST(PlateRecompute, StandardSizeWeightsAndPaint)
{
    SectionItem item;
    PlateFields f = plateFields(u"3.2");
    recomputePlate(item, 23, 0, f);
    EXPECT_EQ(f.unitMass, u"25.120");
    EXPECT_EQ(f.singleWeight, u"42.0");
    EXPECT_EQ(f.totalWeight, u"42.0");
    EXPECT_EQ(f.paintArea, u"3.343");
    // The item holds the sheet size in metres but the thickness in mm.
    EXPECT_DOUBLE_EQ(item.plateV, 0.914);
    EXPECT_DOUBLE_EQ(item.plateH, 1.829);
    EXPECT_DOUBLE_EQ(item.thickness, 3.2);

    f.includeSides = true;
    recomputePlate(item, 23, 0, f);
    // The edges add 2 x (0.914 + 1.829) x 0.0032 = 0.018 m2 to the two faces.
    EXPECT_EQ(f.paintArea, u"3.361");

    f.quantity = u"3";
    recomputePlate(item, 23, 0, f);
    // Multiplied before rounding: 3 x 41.993 = 126.0 kg and 3 x 3.36097 = 10.083 m2.
    EXPECT_EQ(f.totalWeight, u"126.0");
    EXPECT_EQ(f.paintArea, u"10.083");
}

TEST(PlateRecompute, CheckeredPlateAddsPattern)
{
    SectionItem item;
    PlateFields f = plateFields(u"3.2");
    recomputePlate(item, 24, 0, f);
    // 3.2 x 7.85 = 25.120 plus 1.67 kg/m2 for the pattern.
    EXPECT_EQ(f.unitMass, u"26.790");
}

TEST(PlateRecompute, FreeSizeNeedsBothFields)
{
    SectionItem item;
    PlateFields f = plateFields(u"10");
    f.freeV = u"1000";
    f.freeH = u"2000";
    recomputePlate(item, 23, 5, f);
    EXPECT_EQ(f.singleWeight, u"157.0");
    EXPECT_EQ(f.paintArea, u"4.000");

    f.freeV.clear();
    recomputePlate(item, 23, 5, f);
    // With V empty both sizes become 0, even though freeH still holds 2000, so no size of the
    // previous run stays in the item.
    EXPECT_DOUBLE_EQ(item.plateH, 0);
    EXPECT_DOUBLE_EQ(item.plateV, 0);
    EXPECT_TRUE(f.singleWeight.empty());
    EXPECT_TRUE(f.totalWeight.empty());
    EXPECT_TRUE(f.paintArea.empty());

    f.freeV = u"500";
    f.freeH.clear();
    recomputePlate(item, 23, 5, f);
    // With only H empty the item does keep the new V, so plateV alone does not show that a size is
    // complete.
    EXPECT_DOUBLE_EQ(item.plateV, 0.5);
    EXPECT_TRUE(f.singleWeight.empty());

    // 縞鋼板 has three standard rows: index 3 is its free size.
    f.freeH = u"1000";
    recomputePlate(item, 24, 3, f);
    EXPECT_EQ(f.unitMass, u"80.170");
    EXPECT_EQ(f.singleWeight, u"40.1");
}
