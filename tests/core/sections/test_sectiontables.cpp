// The catalogue's constant data: row counts, labels, length, thickness and density lists.

#include "core/sections/sectiontables.h"

#include <gtest/gtest.h>
#include <set>

using namespace varnholt;

namespace {

// Reports an unknown name but still returns -1, so the caller has to cope with that index.
int kindIndex(std::u16string_view name)
{
    const int index = findKindByName(name);
    EXPECT_GE(index, 0);
    return index;
}

// Appends the two choices that follow the fixed lengths in a section's list: a free length and the
// Excel conversion. Their order matters, because the lists are compared entry by entry.
std::vector<std::u16string> withFree(std::vector<std::u16string> entries)
{
    entries.emplace_back(u"自由設定");
    entries.emplace_back(u"Excel 変換");
    return entries;
}

} // namespace

TEST(SectionTables, KindListInOrderWithCodesDrawingsAndRowCounts)
{
    struct Expected {
        std::u16string_view name;
        int code;
        int drawing;
        int rows;
    };
    // The position in this list is the kind index used throughout these tests, for example 23 for
    // 鋼板, so inserting or moving a kind shifts those numbers. The code cannot replace it, since 22
    // appears for three kinds. For the two plate kinds the row count covers standard sizes only,
    // without the extra list entries.
    const Expected expected[] = {
        { u"等辺アングル", 22, 133, 33 },
        { u"不等辺アングル", 12, 142, 13 },
        { u"不等辺不等厚山形鋼", 13, 143, 7 },
        { u"H形鋼", 3, 131, 61 },
        { u"アイビーム", 11, 132, 20 },
        { u"CT鋼", 14, 216, 7 },
        { u"チャンネル", 4, 137, 16 },
        { u"C形鋼", 9, 135, 25 },
        { u"軽溝形鋼", 15, 150, 33 },
        { u"構造用鋼管 STK400", 22, 136, 122 },
        { u"ガス管 SGP", 1, 136, 24 },
        { u"電縫管 STKM", 22, 136, 66 },
        { u"引抜鋼管 STKM", 23, 136, 364 },
        { u"配管用アーク溶接炭素鋼鋼管 STPY400", 2, 136, 54 },
        { u"スケジュール管", 24, 136, 108 },
        { u"丸棒", 6, 138, 38 },
        { u"異形丸棒", 16, 138, 12 },
        { u"角鋼", 10, 152, 24 },
        { u"コラム BCR295", 17, 141, 52 },
        { u"プレス方式ワンシームコラム BCP325", 18, 141, 34 },
        { u"一般構造用角形鋼管 STKR400", 19, 141, 40 },
        { u"一般構造用角形鋼管(中径) STKR400", 20, 141, 40 },
        { u"一般構造用角形鋼管(長方形) STKR400", 21, 147, 52 },
        { u"鋼板", 7, 139, 5 },
        { u"縞鋼板", 8, 140, 3 },
        { u"フラットバー", 5, 148, 243 },
    };
    // Fatal on purpose: the loop below indexes kinds() by the length of the expected list.
    ASSERT_EQ(kinds().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const SectionKind& kind = kinds()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(kind.kindName, expected[i].name);
        EXPECT_EQ(kind.kindCode, expected[i].code);
        EXPECT_EQ(kind.drawingId, expected[i].drawing);
        EXPECT_EQ(standardSizeCount(static_cast<int>(i)), expected[i].rows);
        // Names are limited to 31 characters, as are the size labels checked further down.
        EXPECT_LE(kind.kindName.size(), 31u);
    }
    EXPECT_TRUE(isPlateKind(23));
    EXPECT_TRUE(isPlateKind(24));
    EXPECT_FALSE(isPlateKind(25));
    // 26 is one past the last kind and must give false, not a read beyond the list.
    EXPECT_FALSE(isPlateKind(26));
    EXPECT_EQ(kinds()[0].sizeCaption, u"サイズ　A x B x t");
    EXPECT_EQ(kinds()[15].sizeCaption, u"サイズ　φD");
    EXPECT_EQ(kinds()[23].sizeCaption, u"サイズ");
}

TEST(SectionTables, LabelsCharacterForCharacter)
{
    struct Case {
        std::u16string_view kind;
        int row;
        std::u16string_view label;
    };
    // Number formats differ by family. Dimensions joined by x drop a trailing zero decimal, as in
    // 4.5 x 13, while pipes keep one decimal, as in 6.0  1.0. Nominal diameters of deformed bars
    // keep two, as in 12.70. Pipe and deformed bar columns are separated by two blanks. Where the
    // last row of a kind is listed, it also pins the end of the table.
    const Case cases[] = {
        { u"等辺アングル", 0, u"20 x 20 x 3" },
        { u"等辺アングル", 32, u"200 x 200 x 25" },
        { u"不等辺アングル", 0, u"90 x 75 x 9" },
        { u"不等辺不等厚山形鋼", 6, u"400 x 100 x 13 x 18" },
        { u"H形鋼", 3, u"125 x 125 x 6.5 x 9" },
        { u"H形鋼", 10, u"198 x 99 x 4.5 x 7" },
        { u"H形鋼", 60, u"912 x 302 x 18 x 34" },
        { u"アイビーム", 1, u"125 x 75 x 5.5 x 9.5" },
        { u"アイビーム", 7, u"250 x 125 x 7.5 x 12.5" },
        { u"CT鋼", 0, u"95 x 152 x 8 x 8" },
        { u"チャンネル", 1, u"100 x 50 x 5 x 7.5" },
        { u"C形鋼", 0, u"60 x 30 x 10 x 1.6" },
        { u"C形鋼", 20, u"200 x 75 x 20 x 4" },
        { u"軽溝形鋼", 14, u"150 x 75 x 6" },
        { u"構造用鋼管 STK400", 0, u"21.7  1.9" },
        { u"構造用鋼管 STK400", 121, u"1219.0  12.7" },
        { u"ガス管 SGP", 3, u"15A  21.7  2.8" },
        { u"電縫管 STKM", 0, u"6.0  1.0" },
        { u"引抜鋼管 STKM", 363, u"381.0  25.0" },
        { u"配管用アーク溶接炭素鋼鋼管 STPY400", 0, u"350A  355.6  6.0" },
        { u"スケジュール管", 107, u"400A  406.4  40.5" },
        { u"丸棒", 0, u"6" },
        { u"異形丸棒", 0, u"D10  9.53" },
        { u"異形丸棒", 1, u"D13  12.70" },
        { u"角鋼", 0, u"9.5" },
        { u"角鋼", 1, u"12.7" },
        { u"角鋼", 2, u"16" },
        { u"コラム BCR295", 0, u"200 x 200 x 6" },
        { u"一般構造用角形鋼管 STKR400", 0, u"200 x 200 x 4.5" },
        { u"一般構造用角形鋼管(中径) STKR400", 0, u"50 x 50 x 1.6" },
        { u"一般構造用角形鋼管(長方形) STKR400", 0, u"50 x 20 x 1.6" },
        { u"鋼板", 0, u"914 x 1829  (3x6)" },
        { u"鋼板", 4, u"1524 x 12192  (5x40)" },
        { u"縞鋼板", 2, u"1524 x 3048  (5x10)" },
        { u"フラットバー", 0, u"3 x 9" },
        { u"フラットバー", 16, u"4.5 x 13" },
        { u"フラットバー", 242, u"36 x 400" },
    };
    for (const Case& c : cases) {
        const int kind = kindIndex(c.kind);
        const std::vector<std::u16string> labels = sizeLabels(kind);
        ASSERT_LT(c.row, static_cast<int>(labels.size()));
        EXPECT_EQ(labels[static_cast<std::size_t>(c.row)], c.label) << "row " << c.row;
        // The label has to lead back to its own row, because the lookup works on the whole text.
        EXPECT_EQ(findSizeByLabel(kind, c.label), c.row);
    }
}

TEST(SectionTables, EveryLabelIsDistinctWithinItsKind)
{
    for (int kind = 0; kind < kSectionKindCount; ++kind) {
        const std::vector<std::u16string> labels = sizeLabels(kind);
        // Two rows with one label could not be told apart by findSizeByLabel. Rounding can cause
        // this: sizes 9.52 and 9.54 would both read 9.5.
        const std::set<std::u16string> distinct(labels.begin(), labels.end());
        EXPECT_EQ(distinct.size(), labels.size()) << "kind " << kind;
        for (const std::u16string& label : labels)
            EXPECT_LE(label.size(), 31u);
    }
}

TEST(SectionTables, PlateSizeListsEndWithFreeSizeAndConversion)
{
    const std::vector<std::u16string> plate = sizeLabels(23);
    // Five standard sheets plus two extra entries. The checkered plate has three, so its free size
    // is at index 3 and not 5.
    ASSERT_EQ(plate.size(), 7u);
    EXPECT_EQ(plate[5], u"自由設定  V x H  (mm)");
    EXPECT_EQ(plate[6], u"Excel 変換");
    EXPECT_EQ(sizeLabels(24).size(), 5u);
    EXPECT_EQ(sizeLabels(24)[3], u"自由設定  V x H  (mm)");
    // The free size is a list entry without a catalogue row, so callers must test the optional
    // before reading dimensions.
    EXPECT_FALSE(sizeRow(24, 3).has_value());
    EXPECT_EQ((*sizeRow(23, 4))[1], 12192);
    // Plates are sold by sheet size, so they get no length list at all, not even the free entry.
    EXPECT_TRUE(lengthList(23, 0).empty());
}

TEST(SectionTables, LookupsAreExactAndWholeText)
{
    EXPECT_EQ(findKindByName(u"H形鋼"), 3);
    // Neither trailing blanks nor partial names match, so text must be passed exactly as listed.
    EXPECT_EQ(findKindByName(u"H形鋼 "), -1);
    EXPECT_EQ(findKindByName(u"H形"), -1);
    EXPECT_EQ(findKindByName(u""), -1);
    EXPECT_EQ(findSizeByLabel(15, u"6 "), -1);
    EXPECT_EQ(findSizeByLabel(99, u"6"), -1);
    // H形鋼 has 61 rows, so 60 is the last valid index. Bad rows and bad kinds give an empty
    // optional.
    EXPECT_FALSE(sizeRow(3, 61).has_value());
    EXPECT_FALSE(sizeRow(3, -1).has_value());
    EXPECT_FALSE(sizeRow(-1, 0).has_value());
    // 9.52 is labelled "9.5": the value cannot be read back from the label.
    EXPECT_EQ((*sizeRow(17, 0))[0], 9.52);
    // Deformed bars keep their designation number and nominal diameter.
    EXPECT_EQ((*sizeRow(16, 11))[0], 51);
    EXPECT_EQ((*sizeRow(16, 11))[1], 50.8);
}

TEST(SectionTables, LengthListsByKindAndRow)
{
    // The local names follow the list numbers, so l5 is list 5 with the two extra entries added.
    const std::vector<std::u16string> l1 = withFree({ u"5.5" });
    const std::vector<std::u16string> l5
        = withFree({ u"5.5", u"6.0", u"7.0", u"8.0", u"9.0", u"11.0", u"12.0" });
    // Equal angles: rows 0-3 L1, row 4 L2, row 5 L3, row 6 L4, later rows L5.
    EXPECT_EQ(lengthList(0, 0), l1);
    EXPECT_EQ(lengthList(0, 3), l1);
    EXPECT_EQ(lengthList(0, 4), withFree({ u"5.5", u"6.0" }));
    EXPECT_EQ(lengthList(0, 5), withFree({ u"5.5", u"6.0", u"7.0", u"8.0" }));
    EXPECT_EQ(lengthList(0, 6), withFree({ u"5.5", u"6.0", u"7.0", u"8.0", u"9.0" }));
    EXPECT_EQ(lengthList(0, 7), l5);
    EXPECT_EQ(lengthList(0, 32), l5);
    EXPECT_EQ(lengthList(1, 0), l5); // L6 = L5
    EXPECT_EQ(lengthList(2, 0), withFree({ u"6.0", u"7.0", u"8.0", u"9.0", u"11.0", u"12.0" }));
    EXPECT_EQ(
        lengthList(3, 0), withFree({ u"6.0", u"7.0", u"8.0", u"9.0", u"10.0", u"11.0", u"12.0", u"13.0" }));
    EXPECT_EQ(
        lengthList(4, 0), withFree({ u"5.5", u"6.0", u"7.0", u"8.0", u"9.0", u"10.0", u"11.0", u"12.0" }));
    EXPECT_EQ(lengthList(9, 0), withFree({ u"5.5", u"6.0", u"12.0" }));
    EXPECT_EQ(lengthList(11, 0), withFree({ u"3.66", u"5.5" }));
    EXPECT_EQ(lengthList(16, 0), withFree({ u"4.0", u"4.5", u"5.0", u"5.5", u"6.0" }));
    EXPECT_EQ(lengthList(21, 0), withFree({ u"6.0", u"7.0", u"8.0", u"9.0", u"10.0", u"11.0", u"12.0" }));
    EXPECT_EQ(lengthList(25, 0), withFree({ u"5.5", u"6.0" }));
    // These hollow sections have no fixed lengths, but the free length and the conversion must
    // still be offered.
    for (int tube = 18; tube <= 20; ++tube)
        EXPECT_EQ(lengthList(tube, 0), withFree({})) << tube;
    // This call takes a list number, not a kind. Numbers outside the range give a completely empty
    // list, without the two extra entries that the tubes above still get.
    EXPECT_TRUE(lengthListNumber(0).empty());
    EXPECT_TRUE(lengthListNumber(18).empty());
}

TEST(SectionTables, StpyRowsOfferTwelveMetresOnlyWhereStocked)
{
    const int stpy = kindIndex(u"配管用アーク溶接炭素鋼鋼管 STPY400");
    const std::vector<std::u16string> l16 = withFree({ u"6.0" });
    const std::vector<std::u16string> l17 = withFree({ u"6.0", u"12.0" });
    struct Case {
        std::u16string_view label;
        bool twelve;
    };
    // Neither diameter nor thickness alone decides: 400A offers 12 m at 6.4 but not at 6.0 or 9.5,
    // and 12.7 does so at 600A. The choice belongs to the single row.
    const Case cases[] = {
        { u"350A  355.6  6.4", false },
        { u"400A  406.4  6.0", false },
        { u"400A  406.4  6.4", true },
        { u"400A  406.4  9.5", false },
        { u"550A  558.8  12.7", true },
        { u"600A  609.6  6.0", false },
        { u"600A  609.6  12.7", true },
        { u"650A  660.4  6.4", true },
        { u"800A  812.8  7.1", false },
        { u"800A  812.8  8.0", true },
        { u"900A  914.4  8.0", true },
        { u"1200A  1219.2  12.7", true },
    };
    for (const Case& c : cases) {
        const int row = findSizeByLabel(stpy, c.label);
        ASSERT_GE(row, 0) << "no row";
        EXPECT_EQ(lengthList(stpy, row), c.twelve ? l17 : l16);
    }
    // Counts the rows with 12 m over the whole table, 38 of 54, which catches a wrong flag on a
    // row not listed above.
    int flagged = 0;
    for (int row = 0; row < standardSizeCount(stpy); ++row)
        flagged += lengthList(stpy, row) == l17 ? 1 : 0;
    EXPECT_EQ(flagged, 38);
}

TEST(SectionTables, ThicknessAndDensityLists)
{
    const std::vector<std::u16string> t1 = thicknessList(23);
    ASSERT_EQ(t1.size(), 34u);
    EXPECT_EQ(t1.front(), u"0.6");
    // Entries are kept as written, so "4" has no decimal here while the other list has "3.0"; a
    // common number format would change them.
    EXPECT_EQ(t1[7], u"4");
    EXPECT_EQ(t1.back(), u"100");
    const std::vector<std::u16string> t2 = thicknessList(24);
    ASSERT_EQ(t2.size(), 15u);
    EXPECT_EQ(t2[2], u"3.0");
    EXPECT_EQ(t2.back(), u"22");
    EXPECT_TRUE(thicknessList(3).empty());

    const std::vector<std::u16string> densities = densityList();
    ASSERT_EQ(densities.size(), 10u);
    EXPECT_EQ(densities[0], u"7.874  純鉄");
    // The initial choice is found by index, so adding a density before it means changing
    // kInitialDensityIndex as well.
    EXPECT_EQ(densities[kInitialDensityIndex], u"7.85   鉄 SS");
    EXPECT_EQ(densities[7], u"2.82   Al-Cu(A2011)");
    EXPECT_EQ(densities[9], u"8.96   銅");
    // The number comes first and is padded with blanks so that the names line up; at least one
    // blank separates the two.
    EXPECT_EQ(densities[0].substr(0, 6), u"7.874 ");
}

TEST(SectionTables, TrimmedNumbers)
{
    EXPECT_EQ(trimmedNumber(5.0), u"5");
    EXPECT_EQ(trimmedNumber(4.5), u"4.5");
    // Rounds to one decimal first and then drops a zero decimal: 9.52 gives 9.5, and 12.04 becomes
    // 12.0 and then 12.
    EXPECT_EQ(trimmedNumber(9.52), u"9.5");
    EXPECT_EQ(trimmedNumber(12.04), u"12");
}
