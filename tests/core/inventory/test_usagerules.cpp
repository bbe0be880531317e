// The usage registration: used lengths, linear parts on a 6000 mm piece, deletion, write-off,
// trims, the usage bar, plate parts and the search.
#include "core/inventory/inventorynumbers.h"
#include "core/inventory/inventorysearch.h"
#include "core/inventory/platecollect.h"
#include "core/inventory/sourcerecord.h"
#include "core/inventory/usagebar.h"
#include "core/inventory/usagerules.h"
#include "inventoryfixture.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

using namespace inventorytest;

// Starts each test on the first H-beam, 6000 mm long and without parts. The pages are refreshed
// after the row is chosen, because that is what loads the piece's length and its part list.
class LinearPiece : public ::testing::Test {
protected:
    void SetUp() override
    {
        fillInventory(state);
        state.currentRow = 0;
        refreshUsagePages(state);
    }

    /// Registers as the used-part window does; the refusal when there is one.
    std::optional<Message> add(std::u16string length, std::u16string mark = u"G1", int selection = -1)
    {
        // The order of the checks matters: std::stod throws on text such as "abc", so the field
        // check must have refused it before the length is converted. Nothing is registered unless
        // both checks pass.
        const LinearPartFields fields { u"J1", std::move(mark), std::move(length), u"" };
        if (auto refused = checkLinearPartFields(fields))
            return refused;
        if (auto refused = checkPartFits(state, storedNumberOf(fields.length), selection))
            return refused;
        registerLinearPart(state, fields, selection);
        return std::nullopt;
    }
    static double storedNumberOf(const std::u16string& text)
    {
        // Copying UTF-16 units into a narrow string is enough here because the lengths that get
        // this far are plain ASCII digits.
        return std::stod(std::string(text.begin(), text.end()));
    }

    InventoryState state;
};

TEST_F(LinearPiece, FirstPartOnSixMetres)
{
    EXPECT_EQ(state.usagePage, kLinearPage);
    EXPECT_DOUBLE_EQ(state.stockLength, 6000);
    EXPECT_FALSE(add(u"1000"));
    // 10 head trim + 2 kerf + 1000 + 2 kerf = 1014. The tail trim is not counted as used; it only
    // limits what still fits.
    EXPECT_DOUBLE_EQ(pageUsedLength(state), 1014);
    EXPECT_DOUBLE_EQ(state.remainingLength, 4986);
    EXPECT_EQ(state.stock.cell(0, StockField::Remaining), u"4986.0");
    ASSERT_EQ(state.usage.rowCount(), 1);
    EXPECT_EQ(state.usage.row(0).cells,
        (std::vector<std::u16string> { u"H1-1", u"J1", u"G1", u"1000", u"21.3", u"", u"" }));
    // The count made from the usage rows by number must agree with the count made from the page.
    EXPECT_DOUBLE_EQ(usedLength(state, u"H1-1"), 1014);
    EXPECT_EQ(state.stock.firstSelected(), -1); // the look-up selects nothing
}

// A part fits if at least the tail trim is left after it. 5976 uses 12 + 5978 = 5990 and leaves
// exactly 10; 5977 would leave 9 and is refused.
TEST_F(LinearPiece, TheTailTrimLimitsTheLastPart)
{
    EXPECT_FALSE(add(u"5976"));
    EXPECT_EQ(state.stock.cell(0, StockField::Remaining), u"10.0");
    refreshUsagePages(state);
    // The first part has to go before the second attempt, so that 5977 is judged on an empty
    // piece.
    deletePagePart(state, 0);
    const std::optional<Message> refused = add(u"5977");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, u"定尺サイズ 6.0m を超えています。　!!");
    EXPECT_EQ(refused->caption, u"ERROR");
    EXPECT_TRUE(state.usage.empty());
}

TEST_F(LinearPiece, OverwriteAndBadLengths)
{
    add(u"1000");
    // Selection 0 overwrites the part in the first page row. One row remains and the used length
    // is 12 + 1202 = 1214, not the sum of both parts.
    add(u"1200", u"G1", 0);
    EXPECT_DOUBLE_EQ(pageUsedLength(state), 1214);
    EXPECT_EQ(state.usage.rowCount(), 1);
    EXPECT_EQ(state.usage.cell(0, UsageField::Length), u"1200");

    // A length has to be a finite number above 0. "nan" and "inf" are listed because number
    // conversion accepts them.
    for (std::u16string_view bad : { u"abc", u"-5", u"nan", u"0", u"inf" }) {
        const std::optional<Message> refused = add(std::u16string(bad));
        ASSERT_TRUE(refused) << std::string(bad.begin(), bad.end());
        EXPECT_EQ(refused->text, u"長さ　!!");
    }
    EXPECT_EQ(
        checkLinearPartFields({ u"J", u"", u"100", u"" })->text, u"部材マークと長さは必須項目です。　!!");
    EXPECT_EQ(rowWithMark(state.linearList, u"G1"), 0);
    EXPECT_EQ(state.linearList.firstSelected(), -1);

    // A stored length holding no number counts 0; a piece without a usable length takes nothing.
    state.usage.appendRow({ u"H1-1", u"J1", u"X", u"abc" });
    // The bad length counts 0 but its kerf still counts: 1214 + 0 + 2 = 1216.
    EXPECT_DOUBLE_EQ(usedLength(state, u"H1-1"), 1216);
    state.stock.setCell(0, StockField::Length, u"nan");
    refreshUsagePages(state);
    // A stock length of "nan" is taken as 0, so no part fits and the bar has no steps. Otherwise
    // nan would pass into the comparisons and the drawing scale.
    EXPECT_DOUBLE_EQ(state.stockLength, 0);
    EXPECT_TRUE(add(u"10"));
    EXPECT_TRUE(usageBarSteps(state, 820).empty());
}

// Marks need not be unique, so the page row decides which usage row goes. Deleting page row 2 must
// remove the second G1 and keep the first, and the G1 of another piece must not be touched.
TEST_F(LinearPiece, DeleteTakesTheRowAtItsPlaceAmongDuplicates)
{
    add(u"1000", u"G1");
    add(u"500", u"G2");
    add(u"700", u"G1");
    state.usage.appendRow({ u"H2-1", u"J", u"G1", u"100" });
    EXPECT_TRUE(deletePagePart(state, 2));
    ASSERT_EQ(state.linearList.rowCount(), 2);
    EXPECT_EQ(state.linearList.cell(1, UsageField::Mark), u"G2");
    // The head trim and first kerf (12) plus the parts of 1000 and 500 with their kerfs give 1516,
    // so 4484.0 is left.
    EXPECT_EQ(state.stock.cell(0, StockField::Remaining), formatString(u"%.1lf", 6000.0 - (12 + 1002 + 502)));
    int rows = 0;
    for (const TextRow& row : state.usage.rows())
        rows += row.cells[0] == u"H1-1" ? 1 : 0;
    EXPECT_EQ(rows, 2);
    // An index past the end of the page list returns false.
    EXPECT_FALSE(deletePagePart(state, 5));
}

// A write-off uses up the whole rest of a piece. It needs a 製番 in the stock row, and without one
// it is refused before anything changes.
TEST_F(LinearPiece, WriteOffWithAndWithoutJob)
{
    add(u"1000");
    state.currentRow = 1; // no 製番
    refreshUsagePages(state);
    const std::string before = fileBytes(state);
    const std::optional<Message> refused = writeOffLinear(state);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, u"在庫リストの製番を修正入力してください。　!!");
    EXPECT_EQ(fileBytes(state), before);

    state.currentRow = 0;
    refreshUsagePages(state);
    EXPECT_FALSE(writeOffLinear(state));
    EXPECT_EQ(state.stock.cell(0, StockField::Remaining), u"0.0");
    EXPECT_TRUE(state.stock.row(0).checked);
    EXPECT_EQ(parseSourceRecord(state.stock.cell(0, StockField::Source)).usedFlag, 1);
    ASSERT_EQ(state.usage.rowCount(), 1);
    // The earlier part is replaced by one row that has no mark and carries the length and weight
    // of the stock row itself.
    EXPECT_EQ(state.usage.row(0).cells,
        (std::vector<std::u16string> { u"H1-1", u"J1", u"", u"6000.0", u"127.80", u"", u"" }));
    refreshUsagePages(state);
    EXPECT_TRUE(writtenOffWhole(state));
    // A piece written off whole counts its full length with no trims or kerfs added; otherwise the
    // used length would exceed the 6000 mm of the piece.
    EXPECT_DOUBLE_EQ(usedLength(state, u"H1-1"), 6000);
    const auto steps = usageBarSteps(state, 820);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[3].text, u"使用済み");
}

// At a width of 820 the bar starts at 41 and is 738 wide, 5 and 90 percent of the width. An unused
// piece takes three steps: the bar, its length and the label for unused.
TEST_F(LinearPiece, TheBar)
{
    std::vector<PlanDrawStep> steps = usageBarSteps(state, 820);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].x1, 41);
    EXPECT_EQ(steps[0].x2, 41 + 738);
    EXPECT_EQ(steps[1].text, u"6.0m");
    EXPECT_EQ(steps[2].text, u"未使用");

    add(u"1000");
    steps = usageBarSteps(state, 820);
    ASSERT_EQ(steps.size(), 6u);
    // The head trim and first kerf are drawn to scale: 12 * 738 / 6000 = 1.476, cut to 1, plus 1,
    // so the edge lies at 43. The added pixel keeps a narrow strip from vanishing.
    EXPECT_EQ(steps[2].x2, 41 + static_cast<int>(12 * 738.0 / 6000) + 1);
    EXPECT_EQ(steps[4].text, u"G1");
    EXPECT_EQ(steps[5].text, u"残り 4986");
    EXPECT_TRUE(steps[5].alignRight);
}

// The arguments are head trim, kerf and tail trim. Text that is no number keeps the old value
// without a refusal, while a negative or non-finite number is refused.
TEST(Trims, OnlyNumbersOfAtLeastZero)
{
    InventoryState state;
    EXPECT_FALSE(applyTrims(state, u"10", u"2.5", u"abc"));
    EXPECT_DOUBLE_EQ(state.kerf, 2.5);
    EXPECT_DOUBLE_EQ(state.tailTrim, 0); // no number: kept
    for (std::u16string_view bad : { u"-1", u"nan", u"inf" }) {
        const std::optional<Message> refused = applyTrims(state, u"5", bad, u"5");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->text, u"切り代、切捨てには 0 以上の数値を入力してください。");
        // The head trim is still 10 although 5 was valid, so all three values are judged before
        // the first is stored.
        EXPECT_DOUBLE_EQ(state.headTrim, 10);
    }
}

// The file's extension has to match the chosen format. The comparison ignores case and looks at
// the file name alone, so full stops in folder names do not count. A name without an extension is
// accepted for the other format but not for DXF.
TEST(PlateCollect, NcFiles)
{
    struct Case {
        const char16_t* path;
        bool dxf;
        const char16_t* message; ///< null: collected
    };
    const Case cases[] = {
        { u"/data/part.dxf", true, nullptr },
        { u"/data/PART.DXF", true, nullptr },
        { u"/data/part.dxf", false, u"NC ファイルとフォーマットが合っていません。　!!" },
        { u"/data/part.nc", true, u"NC ファイルとフォーマットが合っていません。　!!" },
        { u"/data/part.nc", false, nullptr },
        { u"/data/part", false, nullptr },
        { u"/data/part", true, u"NC ファイルとフォーマットが合っていません。　!!" },
        { u"/a.b/x.dxf", true, nullptr }, // a full stop in a folder
        { u"/a.dxf/x.gbr", false, nullptr },
        { u"C:\\a.b\\part.v2.dxf", true, nullptr },
        { u"", true, u"NC ファイル名は必須項目です。　!!" },
    };
    for (const Case& c : cases) {
        // All seven cells start as "old", which makes it visible which cells a call writes and
        // that a refused call leaves its cells alone.
        std::vector<std::u16string> part(7, u"old");
        const CollectResult result = collectNcFile(part, { c.path, c.dxf });
        const std::u16string path(c.path);
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        if (c.message) {
            EXPECT_EQ(result.result, -1);
            ASSERT_TRUE(result.message);
            EXPECT_EQ(result.message->text, c.message);
            EXPECT_EQ(result.message->icon, MessageIcon::None);
            EXPECT_EQ(part[6], u"old");
        } else {
            EXPECT_EQ(result.result, 1);
            EXPECT_EQ(part[4], c.dxf ? u"DXF" : u"GERBER");
            EXPECT_EQ(part[6], path);
            EXPECT_EQ(part[3], u""); // the shape column of the other kind is emptied
        }
    }
}

// Sizes are rounded to whole millimetres first, so 100.6 becomes 101, while 0.4 becomes 0 and
// counts as missing. A radius without angles makes a circle and with both angles an arc; one angle
// alone or an angle of 400 is refused.
TEST(PlateCollect, Placements)
{
    struct Case {
        PlacementFields fields;
        const char16_t* shape; ///< null: refused with `message`
        const char16_t* kind;
        const char16_t* message;
    };
    // The large sizes test the cell limit of 255 units. 1e300 alone has 301 digits, and 1e250 has
    // 251 digits plus "R = " and the angles, 262 in all. 1e100 by 1e60 needs 101 + 3 + 61 = 165
    // and is accepted.
    const Case cases[] = {
        { { true, u"100.6", u"50" }, u"101 x 50", u"RECT", nullptr },
        { { true, u"100", u"" }, nullptr, nullptr, u"縦、横のサイズは必須項目です。　!!" },
        { { true, u"0.4", u"50" }, nullptr, nullptr, u"縦、横のサイズは必須項目です。　!!" },
        { { false, {}, {}, u"50" }, u"R = 50", u"CIRCLE", nullptr },
        { { false, {}, {}, u"50", u"0", u"90" }, u"R = 50 0° 90°", u"ARC", nullptr },
        { { false, {}, {}, u"50", u"400", u"90" }, nullptr, nullptr,
            u"開始角、終了角を正しく入れてください。　!!" },
        { { false, {}, {}, u"50", u"30", u"" }, nullptr, nullptr,
            u"開始角、終了角を正しく入れてください。　!!" },
        { { false, {}, {}, u"", u"0", u"90" }, nullptr, nullptr, u"半径は必須項目です。　!!" },
        { { false, {}, {}, u"0.2" }, nullptr, nullptr, u"半径は必須項目です。　!!" },
        // Sizes whose text would be cut in the cell.
        { { true, u"1e300", u"50" }, nullptr, nullptr, u"縦、横のサイズは必須項目です。　!!" },
        { { false, {}, {}, u"1e250", u"0", u"90" }, nullptr, nullptr, u"半径は必須項目です。　!!" },
        { { true, u"1e100", u"1e60" }, u"", u"RECT", nullptr },
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> part(7, u"old");
        const CollectResult result = collectPlacement(part, c.fields);
        if (c.shape) {
            EXPECT_EQ(result.result, 1);
            // An empty expected text means that the shape is accepted but its digits are not
            // compared.
            if (*c.shape)
                EXPECT_EQ(part[3], c.shape);
            EXPECT_EQ(part[4], c.kind);
            // A placement clears the NC path, just as collecting an NC file clears the shape, so a
            // part does not describe itself in both ways.
            EXPECT_EQ(part[6], u"");
        } else {
            EXPECT_EQ(result.result, -1);
            ASSERT_TRUE(result.message);
            EXPECT_EQ(result.message->text, c.message);
            EXPECT_EQ(part[3], u"old");
        }
    }
    EXPECT_EQ(checkPlateMark(true, u"")->text, u"部材マークは必須項目です。　!!");
    // The mark is required only when the first argument is true.
    EXPECT_FALSE(checkPlateMark(false, u""));
}

// A plate part is put together in platePart, first by a collect call and then by
// registerPlatePart, which fills in the number of the current stock row. The number cell is
// therefore left empty here.
TEST(PlateParts, RegisterOverwriteDeleteAndWriteOff)
{
    InventoryState state;
    fillInventory(state);
    state.currentRow = 2;
    refreshUsagePages(state);
    EXPECT_EQ(state.usagePage, kPlatePage);
    state.platePart = { u"", u"J2", u"B1", u"", u"", u"", u"" };
    collectPlacement(state.platePart, { true, u"600", u"300" });
    registerPlatePart(state, -1);
    state.platePart = { u"", u"J2", u"B2", u"", u"", u"", u"" };
    collectNcFile(state.platePart, { u"/d/b2.dxf", true });
    registerPlatePart(state, -1);
    ASSERT_EQ(state.usage.rowCount(), 2);
    EXPECT_EQ(state.usage.row(0).cells,
        (std::vector<std::u16string> { u"P1-1", u"J2", u"B1", u"600 x 300", u"RECT", u"", u"" }));

    // An overwrite starts from the cells of the listed part, so the job and mark stay. Collecting
    // a placement then replaces the DXF kind and clears its path.
    state.platePart = state.plateList.row(1).cells;
    collectPlacement(state.platePart, { false, {}, {}, u"50" });
    registerPlatePart(state, 1);
    EXPECT_EQ(state.usage.row(1).cells,
        (std::vector<std::u16string> { u"P1-1", u"J2", u"B2", u"R = 50", u"CIRCLE", u"", u"" }));

    EXPECT_TRUE(deletePagePart(state, 0));
    EXPECT_EQ(state.usage.rowCount(), 1);
    EXPECT_FALSE(writeOffPlate(state));
    EXPECT_TRUE(state.stock.row(2).checked);
    // Writing off a plate checks the stock row but adds no usage row, unlike a linear piece, where
    // the rest has a length to record.
    EXPECT_EQ(state.usage.rowCount(), 1); // no usage row for the write-off
}

TEST(Search, StockAndParts)
{
    InventoryState state;
    fillInventory(state);
    state.stock.setCell(1, StockField::OrderDate, u"2021/3/1");
    state.stock.setCell(1, StockField::Remaining, u"100.0");
    state.stock.row(1).checked = true;
    state.usage.appendRow({ u"H1-1", u"J1", u"G1", u"1000", u"21.3" });
    state.usage.appendRow({ u"P1-1", u"J2", u"B1", u"", u"DXF", u"", u"/nc/b1.dxf" });
    // The search gets facts that the stock row alone does not settle: its remaining length and
    // whether it has parts. Rows 0 and 2 are the ones with usage rows below.
    const auto facts = [&](int row) {
        return StockFacts { finiteNumber(state.stock.cell(row, StockField::Remaining)),
            row == 0 || row == 2 };
    };
    struct Case {
        const char* name;
        StockQuery query;
        std::vector<int> hits;
    };
    StockQuery bySize;
    bySize.size = u"1829";
    StockQuery byKind;
    byKind.kindName = u"H形鋼";
    StockQuery byDate;
    byDate.fromDate = dateKey(u"2021/2/1");
    StockQuery byRemaining;
    // The bound is inclusive of everything up to 500 and has no lower end. The plate's empty
    // remaining cell is no number, so it is not a hit.
    byRemaining.remaining.high = 500;
    StockQuery unused;
    // No row matches: rows 0 and 2 have parts, and row 1 has none but is checked as used up. Being
    // unused takes both no parts and no check.
    unused.usage = UsageState::Unused;
    StockQuery used;
    used.usage = UsageState::UsedUp;
    StockQuery byJob;
    byJob.job = u"J1";
    const Case cases[] = {
        { "size contains", bySize, { 2 } },
        { "kind", byKind, { 0, 1 } },
        { "date from", byDate, { 1 } },
        { "remaining up to 500", byRemaining, { 1 } },
        { "unused", unused, {} },
        { "used up", used, { 1 } },
        { "job", byJob, { 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(searchStock(state.stock, c.query, facts), c.hits);
    }
    PartQuery byFile;
    byFile.ncFile = u"b1";
    EXPECT_EQ(searchParts(state.usage, byFile), std::vector<int> { 1 });
    PartQuery byLength;
    byLength.length.low = 900;
    EXPECT_EQ(searchParts(state.usage, byLength), std::vector<int> { 0 });

    std::optional<double> bound;
    // An empty bound is valid and means no limit, so the result is true with no value; text that
    // is no number returns false.
    EXPECT_TRUE(readBound(u"", bound));
    EXPECT_FALSE(bound);
    EXPECT_FALSE(readBound(u"x", bound));
    EXPECT_EQ(badBoundMessage(u"長さ").text, u"長さ　!!");
    EXPECT_EQ(noHitMessage().caption, u"Info");
}

} // namespace
} // namespace varnholt

namespace varnholt {
namespace {

// Reads a stored shape text back into the fields of the placement page, so that a registered part
// can be edited. The origin after the rectangle's two sizes is passed over, and an empty text, as
// an NC part has, gives no fields.
TEST(PlateCollect, ShapeTextsFillThePlacementPage)
{
    const std::optional<PlacementFields> rect = placementFieldsOf(u"600 x 300 ORG_X 10.0 ORG_Y 20.0");
    ASSERT_TRUE(rect);
    EXPECT_TRUE(rect->rectangle);
    EXPECT_EQ(rect->vertical, u"600");
    EXPECT_EQ(rect->horizontal, u"300");
    const std::optional<PlacementFields> sector = placementFieldsOf(u"R = 150 0° 90°");
    ASSERT_TRUE(sector);
    EXPECT_FALSE(sector->rectangle);
    EXPECT_EQ(sector->radius, u"150");
    EXPECT_EQ(sector->endAngle, u"90");
    EXPECT_EQ(placementFieldsOf(u"R = 50")->radius, u"50");
    EXPECT_FALSE(placementFieldsOf(u""));
}

} // namespace
} // namespace varnholt
