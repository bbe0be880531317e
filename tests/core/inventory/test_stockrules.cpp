// Stock rows: management numbers, registration and overwrite, deletion with the parts, the used-up
// marks, and undo of each step.
#include "core/inventory/jistable.h"
#include "core/inventory/sourcerecord.h"
#include "core/inventory/stockregistration.h"
#include "core/inventory/usagerules.h"
#include "inventoryfixture.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

using namespace inventorytest;

// Returns the management numbers in row order, so one comparison checks the numbers, their order
// and the row count.
std::vector<std::u16string> numbers(const InventoryState& state)
{
    std::vector<std::u16string> out;
    for (const TextRow& row : state.stock.rows())
        out.push_back(row.cells[StockField::ManagementNumber]);
    return out;
}

// Makes a form with a typed number. A new registration appends "-1", "-2" and so on to it; an
// overwrite stores it as typed.
StockForm manual(std::u16string number)
{
    StockForm form;
    form.automatic = false;
    form.managementNumber = std::move(number);
    return form;
}

// The number encodes the time: a letter for the year (2020 is A), one for the month (January is B,
// December M), two digits for the day, a small letter for the hour (0 is a, so 14 is o), then
// minutes and seconds. The order date, in contrast, has no leading zeros.
TEST(ManagementNumbers, FromTheClock)
{
    EXPECT_EQ(managementNumberAt({ 2020, 8, 23, 14, 5, 9 }), u"AI23o0509");
    EXPECT_EQ(managementNumberAt({ 2021, 1, 5, 9, 7, 3 }), u"BB05j0703");
    EXPECT_EQ(managementNumberAt({ 2021, 12, 31, 23, 59, 59 }), u"BM31x5959");
    EXPECT_EQ(orderDateText({ 2021, 1, 5, 9, 7, 3 }), u"2021/1/5");
}

// The fixed clock makes both registrations fall in the same second and so produce the same number.
// The second one is refused rather than renumbered, and no row is added.
TEST(StockRegistration, AutomaticNumbersAndTheSameSecond)
{
    InventoryState state;
    state.clock = [] { return LocalTime { 2021, 1, 5, 9, 7, 3 }; };
    StockForm form;
    form.grade = u"SS400";
    // The selection -1 asks for new rows. Quantity 3 gives three rows, numbered -1 to -3.
    const StockRegistration first = registerStock(state, form, hBeam(3), -1);
    EXPECT_FALSE(first.refusal);
    EXPECT_EQ(
        numbers(state), (std::vector<std::u16string> { u"BB05j0703-1", u"BB05j0703-2", u"BB05j0703-3" }));
    // The third number is 1 because the number was made automatically. The item's length of 6.0
    // metres is stored as 6000.0 millimetres.
    EXPECT_EQ(state.stock.cell(0, StockField::Source), u"0 3 1 7.850000 [H形鋼] <200 x 100 x 5.5 x 8>");
    EXPECT_EQ(state.stock.cell(0, StockField::Length), u"6000.0");
    EXPECT_EQ(state.stock.cell(0, StockField::Remaining), u"6000.0");
    EXPECT_EQ(state.stock.cell(0, StockField::Weight), u"125.61");
    EXPECT_TRUE(state.changed);

    const StockRegistration again = registerStock(state, form, hBeam(1), -1);
    ASSERT_TRUE(again.refusal);
    EXPECT_EQ(again.refusal->text, u"管理番号 BB05j0703-1 は既に使用されています。");
    EXPECT_EQ(again.refusal->caption, u"ERROR");
    EXPECT_TRUE(again.clearSelection);
    EXPECT_EQ(state.stock.rowCount(), 3);
}

// Typed numbers have to be unique among the stock rows and the usage rows, and must still fit a
// cell of 255 units once the suffix is added.
TEST(StockRegistration, ManualNumbers)
{
    InventoryState state;
    EXPECT_FALSE(registerStock(state, manual(u"A1"), hBeam(2), -1).refusal);
    EXPECT_EQ(numbers(state), (std::vector<std::u16string> { u"A1-1", u"A1-2" }));
    const StockRegistration again = registerStock(state, manual(u"A1"), hBeam(2), -1);
    ASSERT_TRUE(again.refusal);
    EXPECT_EQ(again.refusal->text, u"管理番号 A1-1 は既に使用されています。");

    // A number so long that "-n" would be cut off would give the pieces one number.
    const std::u16string longest(254, u'N');
    // An empty number identifies nothing, and the end marker in a row's first column would end the
    // stock part when the file is read. The 254-unit number becomes 256 units with "-1", one over
    // the limit.
    for (std::u16string_view bad : { std::u16string_view(u""), std::u16string_view(u"SteelEndNextPart"),
             std::u16string_view(longest) }) {
        const StockRegistration refused = registerStock(state, manual(std::u16string(bad)), hBeam(1), -1);
        ASSERT_TRUE(refused.refusal);
        EXPECT_EQ(refused.refusal->text, u"管理番号　!!");
    }
    EXPECT_FALSE(registerStock(state, manual(longest.substr(1)), hBeam(9), -1).refusal); // "-9" fits
    EXPECT_EQ(state.stock.cell(state.stock.rowCount() - 1, 0).size(), 255u);
    // The stem has 253 units: "-9" makes 255, "-10" makes 256. All ten pieces are refused, not
    // just the tenth, which the final count of 2 + 9 = 11 rows confirms.
    ASSERT_TRUE(registerStock(state, manual(longest.substr(1)), hBeam(10), -1).refusal); // "-10" does not
    // Parts left by a deleted row keep their number reserved.
    state.usage.appendRow({ u"B1-1", u"J" });
    ASSERT_TRUE(registerStock(state, manual(u"B1"), hBeam(1), -1).refusal);
    EXPECT_EQ(state.stock.rowCount(), 11);
}

// A plate shows its size without the bracketed addition and has a thickness, but its length and
// remaining cells stay empty. The length rules therefore have nothing to work on for such a row.
TEST(StockRegistration, PlateRows)
{
    InventoryState state;
    SectionItem plate;
    plate.kindCode = 7;
    plate.setKindName(u"鋼板");
    plate.setSizeLabel(u"914 x 1829  (3x6)");
    plate.plateV = 0.914;
    plate.plateH = 1.829;
    plate.thickness = 4.5;
    plate.unitMass = 35.3;
    plate.singleWeight = 59.05;
    plate.density = 7.85;
    plate.quantity = 1;
    registerStock(state, StockForm {}, plate, -1);
    EXPECT_EQ(state.stock.cell(0, StockField::Size), u"914 x 1829");
    EXPECT_EQ(state.stock.cell(0, StockField::Thickness), u"4.5");
    EXPECT_EQ(state.stock.cell(0, StockField::Length), u"");
    EXPECT_EQ(state.stock.cell(0, StockField::Remaining), u"");
}

// Passing a row index overwrites that row. The user's entries are replaced, while the used-up
// mark, the remaining length and the link to the parts must survive.
TEST(StockRegistration, OverwriteKeepsMarkNumberAndParts)
{
    InventoryState state;
    fillInventory(state);
    applyMark(state, 0, true);
    state.usage.appendRow({ u"H1-1", u"J1", u"G1", u"1000", u"21.3" });
    state.stock.setCell(0, StockField::Remaining, u"4986.0");

    // Automatic: the row keeps its number; the used-up flag and 残り stay.
    StockForm form;
    form.job = u"J9";
    EXPECT_FALSE(registerStock(state, form, hBeam(1), 0).refusal);
    EXPECT_EQ(state.stock.cell(0, StockField::ManagementNumber), u"H1-1");
    EXPECT_EQ(state.stock.cell(0, StockField::Job), u"J9");
    EXPECT_EQ(state.stock.cell(0, StockField::Remaining), u"4986.0");
    EXPECT_EQ(parseSourceRecord(state.stock.cell(0, StockField::Source)).usedFlag, 1);
    EXPECT_TRUE(state.stock.row(0).checked);

    // A piece with parts keeps its kind and length.
    SectionItem longer = hBeam(1);
    // The parts were fitted to a length of 6000 mm, so changing the length under them is refused
    // and the row stays as it was.
    longer.length = 9.0;
    const StockRegistration refused = registerStock(state, form, longer, 0);
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->text, u"使用状況が登録されているため形鋼と長さは変更できません。　!!");
    EXPECT_EQ(state.stock.cell(0, StockField::Length), u"6000.0");

    // A typed number: not another row's, and the parts follow it.
    EXPECT_EQ(registerStock(state, manual(u"H2-1"), hBeam(1), 0).refusal->text,
        u"管理番号 H2-1 は既に使用されています。");
    EXPECT_FALSE(registerStock(state, manual(u"H1-1"), hBeam(1), 0).refusal); // its own number
    EXPECT_FALSE(registerStock(state, manual(u"N7"), hBeam(1), 0).refusal);
    EXPECT_EQ(state.stock.cell(0, StockField::ManagementNumber), u"N7");
    // Parts are tied to their piece by the number alone. Renaming the stock row without its usage
    // rows would leave the part without a piece.
    EXPECT_EQ(state.usage.cell(0, UsageField::ManagementNumber), u"N7");
}

// Deletion removes all usage rows with the piece's number, also when rows of other pieces lie
// between them. It returns the row that becomes current: the one that moved up into the gap, or -1
// if there is none.
TEST(StockRegistration, DeleteTakesThePartsAndMovesTheCurrentRow)
{
    InventoryState state;
    fillInventory(state);
    state.usage.appendRow({ u"H1-1", u"J1", u"G1", u"1000" });
    state.usage.appendRow({ u"P1-1", u"J2", u"B1", u"R = 50", u"CIRCLE" });
    state.usage.appendRow({ u"H1-1", u"J1", u"G2", u"500" });
    state.currentRow = 0;
    EXPECT_EQ(deleteStockRow(state, 0), 0);
    EXPECT_EQ(state.currentCell(StockField::ManagementNumber), u"H2-1");
    ASSERT_EQ(state.usage.rowCount(), 1);
    EXPECT_EQ(state.usage.cell(0, 0), u"P1-1");
    EXPECT_EQ(deleteStockRow(state, 1), -1); // the last row: none follows
    EXPECT_EQ(state.currentRow, -1);
    EXPECT_TRUE(state.usage.empty());
}

// judgeMarkChange only decides: it returns a refusal, a question or neither, and applyMark makes
// the change. Callers must therefore ask first, as applyMark is called here after the judgement.
TEST(StockMarks, TheFourRulesAndPlates)
{
    InventoryState state;
    fillInventory(state);
    state.headTrim = state.kerf = state.tailTrim = 0; // as before the usage window opened

    // Checking a piece with nothing used.
    MarkDecision decision = judgeMarkChange(state, 1, true);
    ASSERT_TRUE(decision.refusal);
    EXPECT_EQ(decision.refusal->text, u"未使用の場合、使用済みのチェックフラグは付けられません。　!!");
    EXPECT_EQ(decision.refusal->icon, MessageIcon::Error);

    // Unchecking a piece with 残り "0.0".
    state.stock.setCell(1, StockField::Remaining, u"0.0");
    decision = judgeMarkChange(state, 1, false);
    ASSERT_TRUE(decision.refusal);
    EXPECT_EQ(decision.refusal->text, u"残りがゼロの場合、使用済みのチェックフラグは外せません。　!!");

    // Checking with more left than the used-up length asks, with the 残り the registration stored.
    state.usage.appendRow({ u"H1-1", u"J1", u"G1", u"1000" });
    state.stock.setCell(0, StockField::Remaining, u"4986.0");
    decision = judgeMarkChange(state, 0, true);
    EXPECT_FALSE(decision.refusal);
    ASSERT_TRUE(decision.question);
    // With all trims at 0, a recount from the one part would give 6000 - 1000 = 5000. The 4986 in
    // the question shows that the stored cell is used.
    EXPECT_EQ(decision.question->text,
        u"残り長さが 4986 あります。\r\n使用済みにする長さ 200 には達しませんがよろしいですか。");
    EXPECT_EQ(decision.question->buttons, MessageButtons::YesNo);

    // Below the used-up length: no question; the flag is written.
    state.stock.setCell(0, StockField::Remaining, u"150.0");
    // 150 is below the default used-up length of 200, so nothing needs confirming.
    decision = judgeMarkChange(state, 0, true);
    EXPECT_FALSE(decision.refusal || decision.question);
    applyMark(state, 0, true);
    EXPECT_EQ(parseSourceRecord(state.stock.cell(0, StockField::Source)).usedFlag, 1);

    // Plates: no length rules, and the flag is written and kept in the file.
    state.changed = false;
    decision = judgeMarkChange(state, 2, true);
    EXPECT_FALSE(decision.refusal || decision.question);
    applyMark(state, 2, true);
    EXPECT_TRUE(state.changed);
    TextTable stock = makeStockList(), usage = makeUsageList();
    parseStockFile(fileBytes(state), stock, usage);
    // The check is read back from the file bytes, which proves that applyMark changed the source
    // record and not just the row's checked state.
    EXPECT_TRUE(stock.row(2).checked);
}

// Runs each kind of change through undo, redo and undo, comparing the full file bytes. The last
// undo brings every step back to the same starting inventory.
TEST(Undo, EachStepRestoresTheFileBytes)
{
    InventoryState state;
    fillInventory(state);
    state.currentRow = 0;
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const Step steps[] = {
        { "registration", [&] { registerStock(state, StockForm {}, hBeam(3), -1); } },
        { "overwrite", [&] { registerStock(state, manual(u"Z9"), hBeam(1), 1); } },
        { "mark", [&] { applyMark(state, 2, true); } },
        { "part",
            [&] {
                registerLinearPart(state, { u"J1", u"G1", u"1000", u"" }, -1);
            } },
        { "write-off", [&] { writeOffLinear(state); } },
        { "delete", [&] { deleteStockRow(state, 0); } },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        state.currentRow = 0;
        // The usage pages must match the current row before a part is registered or written off,
        // because those steps work on the page's piece.
        refreshUsagePages(state);
        const std::string before = fileBytes(state);
        step.act();
        const std::string after = fileBytes(state);
        // A step that changed nothing would make the comparisons after undo pass without proving
        // anything.
        ASSERT_NE(after, before);
        ASSERT_TRUE(state.undo());
        EXPECT_EQ(fileBytes(state), before);
        // Undo has to restore the current row as well as the tables, since the usage pages depend
        // on it.
        EXPECT_EQ(state.currentRow, 0);
        ASSERT_TRUE(state.redo());
        EXPECT_EQ(fileBytes(state), after);
        ASSERT_TRUE(state.undo());
    }
}

// A grade that is not in the table gives an empty standard rather than an error.
TEST(JisTable, StandardsOfGrades)
{
    EXPECT_EQ(jisStandards().size(), 14u);
    EXPECT_EQ(standardOfGrade(u"SS400"), u"JIS G3101");
    EXPECT_EQ(standardOfGrade(u"SNR490B"), u"JIS G3138");
    EXPECT_EQ(standardOfGrade(u"XX1"), u"");
}

} // namespace
} // namespace varnholt
