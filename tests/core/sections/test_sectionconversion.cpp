// Cutting clipboard columns into cells and converting lengths and plate sizes.

#include "core/sections/sectionconversion.h"

#include <gtest/gtest.h>

using namespace varnholt;

namespace {

using Rows = std::vector<std::u16string>;

/// H形鋼 200 x 100 x 5.5 x 8 as the catalogue shows it.
SectionItem hSection()
{
    // The area is in cm2, the perimeter in mm and the density in g/cm3, so one metre weighs 26.669
    // / 10 x 7.85 = 20.935 kg.
    SectionItem item;
    item.density = 7.85;
    item.area = 26.669;
    item.perimeter = 775.3;
    return item;
}

} // namespace

TEST(ClipboardColumn, CellsEndAtCarriageReturnOrTab)
{
    // The result is 0 when carriage returns end the cells, 1 when a tab ended one, and -1 when a
    // cell is refused. The rows are those accepted before the refusal.
    struct Case {
        std::u16string_view text;
        int result;
        Rows rows;
    };
    const Case cases[] = {
        { u"1000\r\n2500\r\n", 0, { u"1000", u"2500" } }, { u"1000\t2500\r\n", 1, { u"1000", u"2500" } },
        { u"1000\r\n2500", 0, { u"1000" } }, // nothing after the last CR is taken
        { u"1000\r\n\r\n2500\r\n", 0, { u"1000", u"", u"2500" } },
        { u" 1000 \r\n", 0, { u" 1000 " } }, // blanks are number characters, kept as they are
        { u"", 0, {} },
        { u"-1.5\r\n", -1, {} }, { u"1000\r\n-500\r\n", -1, { u"1000" } }, // no negative lengths
        { u"500\r\n1,000\r\n3\r\n", -1, { u"500" } }, // refused, earlier rows stay
        { u"12a\r\n", -1, {} }, { u"914 x 1829\r\n", -1, {} }, // no size split in a length list
    };
    for (const Case& c : cases) {
        const ColumnImport import = splitClipboardColumn(c.text, false);
        EXPECT_EQ(import.result, c.result);
        EXPECT_EQ(import.rows, c.rows);
        EXPECT_TRUE(import.otherRows.empty());
    }
}

TEST(ClipboardColumn, OverlongCellsAreRefused)
{
    // 63 characters is the longest cell accepted; the 64th makes the whole import fail, with or
    // without size splitting.
    const std::u16string fits(63, u'1');
    const std::u16string tooLong(64, u'1');
    EXPECT_EQ(splitClipboardColumn(fits + u"\r\n", false).rows, Rows { fits });
    EXPECT_EQ(splitClipboardColumn(tooLong + u"\r\n", false).result, -1);
    EXPECT_EQ(splitClipboardColumn(u"2\r\n" + tooLong + u"\r\n", true).rows, Rows { u"2" });
}

TEST(ClipboardColumn, SizeCellsFillBothLists)
{
    struct Case {
        std::u16string_view text;
        int result;
        Rows rows;
        Rows other;
    };
    // Both halves are checked before either is stored, so "914 x abc" leaves both lists empty. A
    // cell without a separator goes into the first list only, so the lists can differ in length.
    const Case cases[] = {
        { u"914 x 1829\r\n", 0, { u"914" }, { u"1829" } },
        { u"914*1829\r\n1219X2438\r\n", 0, { u"914", u"1219" }, { u"1829", u"2438" } },
        { u"914 x 1829\t1000\r\n", 1, { u"914", u"1000" }, { u"1829" } }, { u"914 x abc\r\n", -1, {}, {} },
        { u"1 x 2 x 3\r\n", -1, {}, {} }, // the part after the first x is not a number
    };
    for (const Case& c : cases) {
        const ColumnImport import = splitClipboardColumn(c.text, true);
        EXPECT_EQ(import.result, c.result);
        EXPECT_EQ(import.rows, c.rows);
        EXPECT_EQ(import.otherRows, c.other);
    }
}

TEST(ClipboardColumn, JoinKeepsTheShapeOfTheCopiedRange)
{
    // The last cell gets its terminator too. splitClipboardColumn drops an unterminated tail, so a
    // joined column without it would lose its last row when read back.
    EXPECT_EQ(joinClipboardColumn({ u"20.9", u"52.3" }, false), u"20.9\r\n52.3\r\n");
    EXPECT_EQ(joinClipboardColumn({ u"20.9", u"52.3" }, true), u"20.9\t52.3\t");
    EXPECT_EQ(joinClipboardColumn({ u"", u"1" }, false), u"\r\n1\r\n");
    EXPECT_EQ(joinClipboardColumn({}, false), u"");
}

TEST(LengthConversion, SingleWeightsAndPaintAreas)
{
    SectionItem item = hSection();
    EXPECT_EQ(convertLengths(item, { u"1000", u"2500" }, false, LengthOutput::SingleWeight),
        (Rows { u"20.9", u"52.3" }));
    // The unit mass stays unrounded and the item keeps the length of the last row, in metres: 2.5
    // x 20.935165 = 52.338, shown as 52.3.
    EXPECT_NEAR(item.unitMass, 20.935165, 1e-9);
    EXPECT_DOUBLE_EQ(item.length, 2.5);
    // With the flag set the texts are metres, so 1 and 2.5 must give the weights of 1000 and 2500
    // mm.
    EXPECT_EQ(convertLengths(item, { u"1", u"2.5" }, true, LengthOutput::SingleWeight),
        (Rows { u"20.9", u"52.3" }));
    EXPECT_EQ(convertLengths(item, { u"1000", u"3000" }, false, LengthOutput::PaintArea),
        (Rows { u"0.775", u"2.326" }));
}

TEST(LengthConversion, RowsWithoutValueStayEmptyAndAligned)
{
    SectionItem item = hSection();
    // A row without a number gives an empty text instead of being dropped, so results still line
    // up with the copied cells when pasted beside them.
    EXPECT_EQ(convertLengths(item, { u"1000", u"", u"  ", u"-", u"2500" }, false, LengthOutput::SingleWeight),
        (Rows { u"20.9", u"", u"", u"", u"52.3" }));
    item.perimeter = 0;
    EXPECT_EQ(convertLengths(item, { u"1000" }, false, LengthOutput::PaintArea), (Rows { u"" }));
    item.density = 0;
    EXPECT_EQ(
        convertLengths(item, { u"1000", u"2000" }, false, LengthOutput::SingleWeight), (Rows { u"", u"" }));
}

TEST(PlateConversion, WeightsPaintAndArea)
{
    SectionItem item;
    item.density = 7.85;
    // Thickness stays in mm whatever unit the sizes use: 9 x 7.85 = 70.65 kg/m2, and 0.914 x 1.829
    // x 70.65 = 118.1 kg.
    item.thickness = 9;
    EXPECT_EQ(convertPlateSizes(item, { u"1.829" }, { u"0.914" }, true, PlateOutput::AreaOfSize),
        (Rows { u"1.671706" }));
    EXPECT_EQ(convertPlateSizes(item, { u"914", u"", u"1219" }, { u"1829", u"1000", u"2438" }, false,
                  PlateOutput::SingleWeight),
        (Rows { u"118.1", u"", u"210.0" }));
    EXPECT_EQ(
        convertPlateSizes(item, { u"914" }, { u"1829" }, false, PlateOutput::PaintArea), (Rows { u"3.343" }));
    // Paint covers both faces, 2 x 1.671706 = 3.343 m2. The edges add 2 x (0.914 + 1.829) x 0.009
    // = 0.049, which gives 3.393.
    item.includeSides = 1;
    EXPECT_EQ(
        convertPlateSizes(item, { u"914" }, { u"1829" }, false, PlateOutput::PaintArea), (Rows { u"3.393" }));
    item.thickness = 0;
    EXPECT_EQ(
        convertPlateSizes(item, { u"914" }, { u"1829" }, false, PlateOutput::SingleWeight), (Rows { u"" }));
}

TEST(PlateConversion, CheckeredPlateWeighsAsInTheCatalogue)
{
    // 914 x 1829 at 2.3 mm and 7.85: 鋼板 18.055 kg/m2, 縞鋼板 with its pattern 19.725 kg/m2.
    const struct {
        int kindCode;
        const char16_t* weight;
    } cases[] = { { 7, u"30.2" }, { 8, u"33.0" } };
    for (const auto& c : cases) {
        SectionItem item;
        item.kindCode = c.kindCode;
        item.density = 7.85;
        item.thickness = 2.3;
        EXPECT_EQ(convertPlateSizes(item, { u"914" }, { u"1829" }, false, PlateOutput::SingleWeight),
            (Rows { c.weight }))
            << c.kindCode;
        // The pattern adds weight only. The painted area is the same flat 3.343 m2 for both kinds.
        EXPECT_EQ(convertPlateSizes(item, { u"914" }, { u"1829" }, false, PlateOutput::PaintArea),
            (Rows { u"3.343" }))
            << c.kindCode;
    }
}

TEST(ConversionTexts, HeadersAndMessage)
{
    EXPECT_EQ(lengthOutputHeader(LengthOutput::SingleWeight), u"単品重量");
    EXPECT_EQ(lengthOutputHeader(LengthOutput::PaintArea), u"塗装面積");
    EXPECT_EQ(plateOutputHeader(PlateOutput::AreaOfSize), u"縦 x 横 (㎡)");
    // The header text is inserted unchanged, and the lines are separated by CR LF.
    EXPECT_EQ(convertedMessage(u"単品重量"),
        u"変換しました。\r\nエクセルの貼り付けるセルを右クリックして貼付（ Ctrl + V ）。\r\n"
        u"変換後の 単品重量 リストがエクセルに転送されます。");
}
