// Editing operations of the results list (No.8) and of the flaw records (No.9).
#include "core/report/results/flawrecordops.h"
#include "core/report/results/judgement.h"
#include "core/report/results/resultslistops.h"
#include "resultsfixture.h"

#include <gtest/gtest.h>
#include <tuple>

namespace varnholt {
namespace {

using testing::addIndications;
using testing::judgedReportFixture;
using testing::setResultsRow;

// Drives the edits of the results list and the flaw records on an in-memory ResultsData and checks
// the returned status, the exact message and the data left behind. A data number typed into the
// list creates flaw records; clearing it, deleting its row or pushing it off the frame removes
// them, so the cases look at both sides. An edit that would lose entries first answers
// NeedsConfirmation and changes nothing, and the same call with a trailing true carries it out.
// The later tests edit the flaw records directly and go through the duplicate gate and the
// judgement report.
ResultCell& cell(ResultsData& data, int page, int side, int row, int column)
{
    // Indices count from zero and are not checked here, so the page must exist before the call.
    // Rows shift on insert and delete, so a kept reference could end up showing another row's
    // content; look the cell up again after each edit.
    return data.resultsPages[page].frames[side][row][column];
}

TEST(ResultsListStore, ADataNumberCreatesItsFirstFlawRecordFromTheLocation)
{
    ResultsData data;
    setResultsRow(data, 0, 0, 0, u"C1");
    cell(data, 0, 0, 1, kLocationColumn).set(u"RL"); // member, floor and direction from above
    // The verdict is planted to see it go: a row that receives a data number loses the verdict it
    // had.
    cell(data, 0, 0, 1, kVerdictColumn).set(u"合格");
    ASSERT_TRUE(storeResultsCell(data, 0, 0, 1, kDataNoColumn, u"007").done());
    // The text is stored as its integer value, so "007" becomes "7" in the list and in the
    // record's first text.
    EXPECT_EQ(cell(data, 0, 0, 1, kDataNoColumn).str(), u"7");
    EXPECT_TRUE(cell(data, 0, 0, 1, kVerdictColumn).empty());
    ASSERT_EQ(data.flawRecords.size(), 1u);
    // The first five texts are the number followed by the location. C1, 2F and N are taken from
    // row 0, RL from row 1 itself.
    const auto& t = data.flawRecords[0].texts;
    EXPECT_EQ(data.flawRecords[0].dataNo, 7);
    EXPECT_EQ(data.flawRecords[0].subNo, 1);
    EXPECT_EQ(t[0].str(), u"7");
    EXPECT_EQ(t[1].str(), u"C1");
    EXPECT_EQ(t[2].str(), u"2F");
    EXPECT_EQ(t[3].str(), u"N");
    EXPECT_EQ(t[4].str(), u"RL");
}

// A refusal has to come before the cell or the record list is touched. One data set serves the
// whole table, so a case that left a trace would disturb the later ones and the counts at the end.
TEST(ResultsListStore, RefusedDataNumbersChangeNothing)
{
    ResultsData data;
    data.resultsPages.resize(2);
    setResultsRow(data, 0, 0, 0, u"C1", u"3");
    setResultsRow(data, 1, 1, 5, u"C2");
    // A split number such as "9-2" occupies 9 as a whole. No flaw record is made for it, so the
    // case that types "9" shows that the clash is found in the list itself.
    setResultsRow(data, 1, 1, 6, u"C3", u"9-2");
    cell(data, 1, 1, 7, kLocationColumn).set(u"BU"); // only the symbol: the rest from C3 above
    data.resultsPages[1].frames[0][0][kLocationColumn].set(u"BU"); // left frame: nothing above
    insertFlawRecord(data, 3);
    // The first three cases are a clash across pages, a number retyped into its own cell, and
    // "03", which equals 3 once read as an integer. 99999999999 is above 2147483647, the limit of
    // a 32-bit int, and gets the same message as zero, fractions and negatives. In the last two,
    // row 8 is empty and does not take its location from the BU above it, while the left frame's
    // first row has a location but no member to inherit.
    const struct {
        int page, side, row;
        std::u16string text, message;
        MessageIcon icon;
    } cases[] = {
        { 1, 1, 5, u"3", u"既に同番はつかわれています。", MessageIcon::Warning },
        { 0, 0, 0, u"3", u"既に同番はつかわれています。", MessageIcon::Warning },
        { 1, 1, 5, u"03", u"既に同番はつかわれています。", MessageIcon::Warning },
        { 1, 1, 5, u"9", u"既に同番はつかわれています。", MessageIcon::Warning },
        { 1, 1, 5, u"0", u"傷のデータNo.は整数値でなければなりません。", MessageIcon::Error },
        { 1, 1, 5, u"1.5", u"傷のデータNo.は整数値でなければなりません。", MessageIcon::Error },
        { 1, 1, 5, u"-4", u"傷のデータNo.は整数値でなければなりません。", MessageIcon::Error },
        { 1, 1, 5, u"99999999999", u"傷のデータNo.は整数値でなければなりません。", MessageIcon::Error },
        { 1, 1, 8, u"4", u"部位 が入力されていません。", MessageIcon::Error },
        { 1, 0, 0, u"4", u"部材No. が入力されていません。", MessageIcon::Error },
    };
    for (const auto& c : cases) {
        const EditResult r = storeResultsCell(data, c.page, c.side, c.row, kDataNoColumn, c.text);
        EXPECT_EQ(r.status, EditStatus::Refused) << c.row;
        EXPECT_EQ(r.message.text, c.message);
        EXPECT_EQ(r.message.caption, u"ERROR");
        EXPECT_EQ(r.message.icon, c.icon);
    }
    EXPECT_EQ(data.flawRecords.size(), 1u);
    EXPECT_TRUE(cell(data, 1, 1, 5, kDataNoColumn).empty());
    // A row whose member number stands above it is accepted.
    EXPECT_TRUE(storeResultsCell(data, 1, 1, 7, kDataNoColumn, u"4").done());
    // The new record stands behind number 3's, and its member is the C3 of row 6.
    EXPECT_EQ(data.flawRecords.back().texts[1].str(), u"C3");
}

// A record counts as holding data once something is entered beyond the number and location it was
// created with. Number 1 therefore leaves at once, while number 2 has to ask after its groove
// shape is filled.
TEST(ResultsListStore, ClearingADataNumberAsksOnlyWhenItsRecordsHoldData)
{
    ResultsData data;
    setResultsRow(data, 0, 0, 0, u"C1");
    setResultsRow(data, 0, 0, 1, u"C2");
    ASSERT_TRUE(storeResultsCell(data, 0, 0, 0, kDataNoColumn, u"1").done());
    ASSERT_TRUE(storeResultsCell(data, 0, 0, 1, kDataNoColumn, u"2").done());
    EXPECT_TRUE(storeResultsCell(data, 0, 0, 0, kDataNoColumn, u"").done()); // record still empty
    EXPECT_EQ(data.flawRecords.size(), 1u);

    // With number 1 gone, index 0 is the record of number 2.
    data.flawRecords[0].texts[kFlawGroove].set(u"1");
    const EditResult ask = storeResultsCell(data, 0, 0, 1, kDataNoColumn, u"");
    ASSERT_EQ(ask.status, EditStatus::NeedsConfirmation);
    EXPECT_EQ(ask.message.text, u"次ページの［ 探傷記録 ］の 2 のデータもクリアーされますがよろしいですか。");
    EXPECT_EQ(ask.message.caption, u"Warning");
    EXPECT_EQ(ask.message.icon, MessageIcon::Question);
    EXPECT_EQ(ask.message.buttons, MessageButtons::YesNo);
    EXPECT_EQ(data.flawRecords.size(), 1u);
    // The trailing true stands for the user's Yes. The record and the number in the list then go
    // together.
    EXPECT_TRUE(storeResultsCell(data, 0, 0, 1, kDataNoColumn, u"", true).done());
    EXPECT_TRUE(data.flawRecords.empty());
    EXPECT_TRUE(cell(data, 0, 0, 1, kDataNoColumn).empty());
}

TEST(ResultsListStore, AJudgedNumberLeavesWithItsSplitRowsWhileACopyRowLeavesAlone)
{
    ResultsData data = judgedReportFixture(3, 16, { { 0, 12 }, { 400, 12 } });
    // C9 is placed before judging so that the split has something to push down: row 1 becomes
    // "3-2" and C9 lands in row 2.
    setResultsRow(data, 0, 0, 1, u"C9", u"", u"合格");
    // An empty result means that the judgement went through.
    ASSERT_FALSE(judgeDataNo(data, 3));
    ASSERT_EQ(testing::dataNumberColumn(data), (std::vector<std::u16string> { u"3-1", u"3-2" }));

    // Both ways of leaving start from the same judged state, hence the copy.
    ResultsData copyRow = data;
    ASSERT_TRUE(deleteResultsRow(copyRow, 0, 0, 1).done()); // the copy "3-2": no question, records stay
    EXPECT_EQ(copyRow.flawRecords.size(), 2u);
    // With the copy row gone, C9 moves back up from row 2 to row 1.
    EXPECT_EQ(cell(copyRow, 0, 0, 1, kMemberColumn).str(), u"C9");

    // Clearing the cell "3-1" addresses number 3 as a whole. Its records hold measurements, so the
    // question comes first.
    ASSERT_EQ(storeResultsCell(data, 0, 0, 0, kDataNoColumn, u"").status, EditStatus::NeedsConfirmation);
    ASSERT_TRUE(storeResultsCell(data, 0, 0, 0, kDataNoColumn, u"", true).done());
    // After the Yes both records are gone and the list row "3-2" is taken out, which brings C9
    // back to row 1. Row 0 itself stays, with an empty number cell.
    EXPECT_TRUE(data.flawRecords.empty());
    EXPECT_TRUE(cell(data, 0, 0, 0, kDataNoColumn).empty());
    EXPECT_EQ(cell(data, 0, 0, 1, kMemberColumn).str(), u"C9");
    EXPECT_TRUE(storeResultsCell(data, 0, 0, 0, kDataNoColumn, u"3").done()); // free again
}

TEST(ResultsListStore, ReplacingANumberTakesTheOldRecordsAlong)
{
    ResultsData data;
    setResultsRow(data, 0, 0, 0, u"C1");
    ASSERT_TRUE(storeResultsCell(data, 0, 0, 0, kDataNoColumn, u"1").done());
    // A number can be typed over without clearing it first, and no question comes because record 1
    // is still empty. The count of one shows that it does not stay beside number 5's.
    ASSERT_TRUE(storeResultsCell(data, 0, 0, 0, kDataNoColumn, u"5").done());
    ASSERT_EQ(data.flawRecords.size(), 1u);
    EXPECT_EQ(data.flawRecords[0].dataNo, 5);
}

TEST(ResultsListStore, LocationEditsReachTheFlawRecords)
{
    ResultsData data;
    setResultsRow(data, 0, 1, 0, u"C1");
    // Row 1 has just its location; member, floor and direction come from row 0.
    cell(data, 0, 1, 1, kLocationColumn).set(u"BL");
    ASSERT_TRUE(storeResultsCell(data, 0, 1, 1, kDataNoColumn, u"2").done());
    // Measurements are added so that the edits below have to reach a number already in use.
    addIndications(data, 2, 16, { { 0, 12 } });
    // Each column inherits separately. G7 typed on row 1 replaces the inherited C1, yet the RF
    // typed on row 0 still reaches the records, because row 1's own floor cell is empty.
    ASSERT_TRUE(storeResultsCell(data, 0, 1, 1, kMemberColumn, u"G7").done());
    ASSERT_TRUE(storeResultsCell(data, 0, 1, 0, kFloorColumn, u"RF").done()); // inherited by row 2
    ASSERT_TRUE(storeResultsCell(data, 0, 1, 1, kLocationColumn, u"CU").done());
    for (const auto& r : data.flawRecords) {
        EXPECT_EQ(r.texts[1].str(), u"G7");
        EXPECT_EQ(r.texts[2].str(), u"RF");
        EXPECT_EQ(r.texts[4].str(), u"CU");
    }
}

TEST(ResultsListStore, NoFlawAndFlawButtons)
{
    ResultsData data;
    setResultsRow(data, 0, 0, 0, u"C1", u"4");
    cell(data, 0, 0, 1, kMemberColumn).set(u"C2");
    setResultsRow(data, 0, 0, 2, u"C3");
    // Row 1 has a member but no location. The location is not taken from row 0 as member, floor
    // and direction would be, so both buttons refuse.
    EXPECT_EQ(markNoFlaw(data, 0, 0, 1).message.text, u"検査位置が設定されていなければ判定はできません。");
    EXPECT_EQ(markFlaw(data, 0, 0, 1).message.text, u"検査位置が設定されていなければ判定はできません。");
    // Row 0 has its location, but its number 4 says that a flaw was found, which rules out the
    // no-flaw verdict.
    const EditResult withNumber = markNoFlaw(data, 0, 0, 0);
    EXPECT_EQ(withNumber.status, EditStatus::Refused);
    EXPECT_EQ(withNumber.message.text, u"傷のデータNo.がセットされている場合は傷無しにはなりません。");
    ASSERT_TRUE(markNoFlaw(data, 0, 0, 2).done());
    EXPECT_EQ(cell(data, 0, 0, 2, kVerdictColumn).str(), u"合格");
    // The second button undoes the first: no-flaw writes 合格, flaw empties the verdict again.
    ASSERT_TRUE(markFlaw(data, 0, 0, 2).done());
    EXPECT_TRUE(cell(data, 0, 0, 2, kVerdictColumn).empty());
}

TEST(ResultsListRows, DeleteMovesRowsUpAndEmptiesTheLastRow)
{
    ResultsData data;
    // The member text is the row index plus one, so a moved row can be traced: "39" starts out in
    // row 38.
    for (int r = 0; r < kResultsRows; ++r)
        setResultsRow(data, 0, 0, r, testing::num(r + 1));
    // Below the last row there is nothing to move up, so the row just ends up empty.
    ASSERT_TRUE(deleteResultsRow(data, 0, 0, 39).done());
    EXPECT_TRUE(cell(data, 0, 0, 39, kMemberColumn).empty());
    ASSERT_TRUE(deleteResultsRow(data, 0, 0, 0).done());
    // Deleting row 0 brings "2" to the top and moves "39" from row 38 to row 37. Row 38 takes over
    // row 39, which the first deletion had emptied.
    EXPECT_EQ(cell(data, 0, 0, 0, kMemberColumn).str(), u"2");
    EXPECT_EQ(cell(data, 0, 0, 37, kMemberColumn).str(), u"39");
    EXPECT_TRUE(cell(data, 0, 0, 38, kMemberColumn).empty());

    ASSERT_TRUE(storeResultsCell(data, 0, 0, 3, kDataNoColumn, u"8").done());
    // The X entry makes the record count as in use, so deleting the row asks just as clearing its
    // number would.
    data.flawRecords[0].texts[kFlawX].set(u"10");
    EXPECT_EQ(deleteResultsRow(data, 0, 0, 3).status, EditStatus::NeedsConfirmation);
    EXPECT_EQ(cell(data, 0, 0, 3, kDataNoColumn).str(), u"8");
    ASSERT_TRUE(deleteResultsRow(data, 0, 0, 3, true).done());
    EXPECT_TRUE(data.flawRecords.empty());
}

TEST(ResultsListRows, InsertAsksWhenTheLastRowIsInUseAndDropsTheDroppedRowsRecords)
{
    ResultsData data;
    setResultsRow(data, 0, 1, 0, u"C1");
    // Number 6 stands in the row that an insertion pushes off the frame. Its record has nothing
    // entered, so a single confirmation is enough.
    setResultsRow(data, 0, 1, 39, u"C40", u"6");
    insertFlawRecord(data, 6);
    const EditResult ask = insertResultsRow(data, 0, 1, 0);
    ASSERT_EQ(ask.status, EditStatus::NeedsConfirmation);
    EXPECT_EQ(ask.message.text, u"最下段のデータは削除されます。\r\nよろしいですか。");
    EXPECT_EQ(ask.message.buttons, MessageButtons::OkCancel);
    // C1 is still in row 0: while the question is open, no row has moved.
    EXPECT_EQ(cell(data, 0, 1, 0, kMemberColumn).str(), u"C1");
    ASSERT_TRUE(insertResultsRow(data, 0, 1, 0, true).done());
    EXPECT_TRUE(cell(data, 0, 1, 0, kMemberColumn).empty());
    EXPECT_EQ(cell(data, 0, 1, 1, kMemberColumn).str(), u"C1");
    EXPECT_TRUE(cell(data, 0, 1, 39, kDataNoColumn).empty());
    EXPECT_TRUE(data.flawRecords.empty()); // number 6 left No.8; its empty record went without asking
    EXPECT_TRUE(insertResultsRow(data, 0, 1, 5).done()); // last row empty now: no question
}

TEST(ResultsListPages, AddDeleteAndTheLastPage)
{
    ResultsData data;
    // New data starts with one page, and the last page cannot be deleted, so the answer is a Beep
    // instead of a question.
    EXPECT_EQ(deleteResultsPage(data, 0).status, EditStatus::Beep);
    // The return value is the zero-based index of the new page, which also becomes the shown page.
    EXPECT_EQ(addResultsPage(data), 1);
    EXPECT_EQ(data.resultsShownPage, 1);
    const EditResult ask = deleteResultsPage(data, 1);
    ASSERT_EQ(ask.status, EditStatus::NeedsConfirmation);
    EXPECT_EQ(ask.message.text, u"現在開いているページを削除します。よろしいですか。");
    EXPECT_EQ(data.resultsPages.size(), 2u);
    ASSERT_TRUE(deleteResultsPage(data, 1, true).done());
    EXPECT_EQ(data.resultsPages.size(), 1u);
    // Index 1 no longer exists after the deletion, so the shown page has to fall back to 0.
    EXPECT_EQ(data.resultsShownPage, 0);
}

TEST(ResultsListPages, CopyTakesTheTickedColumnsAndNeverTheDataNumber)
{
    ResultsData data;
    data.resultsPages.resize(2);
    setResultsRow(data, 0, 0, 0, u"C1", u"", u"合格");
    setResultsRow(data, 0, 1, 0, u"G1", u"", u"合格");
    setResultsRow(data, 1, 0, 0, u"X9", u"5", u"不合格");
    // The shown page is the destination of the copy, so it is set before copying; the rows arrive
    // from page index 0.
    data.resultsShownPage = 1;

    ResultsPageCopy copy;
    // The lambda runs the real copy, which is refused while a choice is missing. The missing
    // choices are reported one at a time: source frame, then columns, then destination frame.
    const auto message = [&] { return copyResultsPage(data, copy).message.text; };
    EXPECT_EQ(message(), u"コピー元の枠を選択してください。");
    copy.sourceLeft = true;
    EXPECT_EQ(message(), u"コピー元の盲目を選択してください。");
    copy.items[0] = true;
    EXPECT_EQ(copyResultsPage(data, copy).message.icon, MessageIcon::Information);
    EXPECT_EQ(message(), u"コピー先の枠を選択してください。");
    // One source frame with two destination frames fills both of them with the left rows.
    copy.destinationLeft = copy.destinationRight = true;
    ASSERT_TRUE(copyResultsPage(data, copy).done());
    // Just the member column is ticked. The other location columns are emptied in the destination,
    // not kept, so the row that held X9 loses its floor, direction and location.
    for (int side = 0; side < 2; ++side) {
        const auto& row = data.resultsPages[1].frames[side][0];
        EXPECT_EQ(row[kMemberColumn].str(), u"C1");
        EXPECT_TRUE(
            row[kFloorColumn].empty() && row[kDirectionColumn].empty() && row[kLocationColumn].empty());
    }
    EXPECT_TRUE(cell(data, 1, 1, 0, kVerdictColumn).empty());
    // The row carrying a data number keeps its number and the verdict its judgement gave it.
    EXPECT_EQ(cell(data, 1, 0, 0, kDataNoColumn).str(), u"5");
    EXPECT_EQ(cell(data, 1, 0, 0, kVerdictColumn).str(), u"不合格");

    copy = {};
    copy.sourceLeft = copy.sourceRight = copy.destinationLeft = copy.destinationRight = true;
    // With both source frames ticked, left goes to left and right to right, so G1 arrives on the
    // right. The verdict column is ticked as well, yet the left row keeps 不合格 because it carries
    // number 5.
    copy.items = { true, true, true, true, true };
    ASSERT_TRUE(copyResultsPage(data, copy).done());
    EXPECT_EQ(cell(data, 1, 1, 0, kMemberColumn).str(), u"G1");
    EXPECT_EQ(cell(data, 1, 1, 0, kVerdictColumn).str(), u"合格");
    EXPECT_EQ(cell(data, 1, 0, 0, kVerdictColumn).str(), u"不合格");
}

TEST(ResultsListDuplicates, SameLocationFailsUnlessTheRowIsASplitRow)
{
    ResultsData data;
    data.resultsPages.resize(2);
    setResultsRow(data, 0, 0, 0, u"C1");
    setResultsRow(data, 1, 1, 2, u"C1");
    DuplicateCheck check = checkDuplicates(data);
    EXPECT_FALSE(check.passed);
    // The message counts pages and rows from one and names the side by letter: page 1, side 1, row
    // 2 in the data reads page=2 side=R y=3.
    EXPECT_EQ(check.message.text, u"page=1 side=L y=1 と同じデータが page=2 side=R y=3 にあります。");
    EXPECT_EQ(check.message.caption, u"ERROR");
    // The same location by the same-as-above rule.
    data.resultsPages[1].frames[1][2] = ResultsRow {};
    // Row 2 now holds just BU and takes C1, 2F and N from row 1, which makes the same location as
    // on page 0. Comparing the raw cells would miss this pair.
    data.resultsPages[1].frames[1][2][kLocationColumn].set(u"BU");
    data.resultsPages[1].frames[1][1][kMemberColumn].set(u"C1");
    data.resultsPages[1].frames[1][1][kFloorColumn].set(u"2F");
    data.resultsPages[1].frames[1][1][kDirectionColumn].set(u"N");
    EXPECT_FALSE(checkDuplicates(data).passed);

    // Splitting number 3 leaves two rows with one location, "3-1" and "3-2". They belong to the
    // same number, so the check lets them pass.
    ResultsData split = judgedReportFixture(3, 16, { { 0, 12 }, { 400, 12 } });
    ASSERT_FALSE(judgeDataNo(split, 3));
    check = checkDuplicates(split);
    EXPECT_TRUE(check.passed);
    EXPECT_EQ(check.message.text, u"重複データはありませんでした。");
    EXPECT_EQ(check.message.caption, u"Info");
}

TEST(ResultsListCells, UsedNumbersLastRowsWarningAndNextCell)
{
    ResultsData data;
    data.resultsPages.resize(2);
    setResultsRow(data, 1, 1, 3, u"C1", u"4-2");
    setResultsRow(data, 0, 0, 3, u"C1", u"2");
    // Pages count from one, and the order follows the pages, not the order of entry. The text
    // keeps its split suffix, as in "4-2".
    EXPECT_EQ(
        usedDataNumbers(data), (std::vector<std::pair<int, std::u16string>> { { 1, u"2" }, { 2, u"4-2" } }));

    // Index 34 is the thirty-fifth of the 40 rows and the first of these to warn. The warning is
    // given once: index 35 stays silent, and a reset is needed before index 39 can warn.
    EXPECT_FALSE(lastRowsWarning(data, 33));
    const auto warning = lastRowsWarning(data, 34);
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->text,
        u"エラーではありませんか残り数段を空けることをお勧めします。\r\nシステムが自動的にデータを挿入するこ"
        u"とがあり"
        u"ます。");
    EXPECT_FALSE(lastRowsWarning(data, 35));
    resetLastRowsWarning(data);
    EXPECT_TRUE(lastRowsWarning(data, 39));

    // Direction 0 walks along the row and 1 down the column. From column 5, row 7, direction 0
    // leads to column 0, row 8; from column 2, row 39, direction 1 leads to column 3, row 0. The
    // end of the left frame leads into the right one, and the end of the right frame back to the
    // start of the left.
    const struct {
        ResultsSelection from;
        int direction;
        ResultsSelection to;
    } moves[] = {
        { { 0, 2, 7 }, 0, { 0, 3, 7 } },
        { { 0, 5, 7 }, 0, { 0, 0, 8 } },
        { { 0, 5, 39 }, 0, { 1, 0, 0 } },
        { { 1, 5, 39 }, 0, { 0, 0, 0 } },
        { { 0, 2, 39 }, 1, { 0, 3, 0 } },
        { { 0, 5, 39 }, 1, { 1, 0, 0 } },
        { { 1, 5, 39 }, 1, { 0, 0, 0 } },
    };
    for (const auto& m : moves) {
        const ResultsSelection to = nextResultsCell(m.from, m.direction);
        EXPECT_EQ(std::tie(to.side, to.column, to.row), std::tie(m.to.side, m.to.column, m.to.row));
    }
}

// ---- Flaw records ---------------------------------------------------------------------------

TEST(FlawRecordRows, AddDeleteAndClear)
{
    ResultsData data = judgedReportFixture(2, 16, { { 0, 12 } });
    // Number 5 stands behind number 2, so the row added to number 2 has to be inserted between
    // them, at index 1.
    insertFlawRecord(data, 5);
    ASSERT_FALSE(judgeDataNo(data, 2));

    const std::size_t added = addFlawRow(data, 0);
    EXPECT_EQ(added, 1u);
    EXPECT_EQ(data.flawRecords[1].dataNo, 2);
    EXPECT_EQ(data.flawRecords[1].subNo, 2);
    // The new row copies columns common to the whole number, such as the weld length, and leaves
    // measured ones such as X empty.
    EXPECT_EQ(data.flawRecords[1].texts[kFlawWeldLength], data.flawRecords[0].texts[kFlawWeldLength]);
    EXPECT_TRUE(data.flawRecords[1].texts[kFlawX].empty());
    EXPECT_TRUE(data.flawRecords[0].texts[kFlawVerdict].empty()); // judgement reset

    clearFlawRow(data, 0); // one of two rows: the common columns stay
    EXPECT_EQ(data.flawRecords[0].texts[kFlawGroove].str(), u"1");
    EXPECT_TRUE(data.flawRecords[0].texts[kFlawX].empty());
    // An empty result means that the row was deleted. The surviving row was sub-number 2 and
    // becomes 1, so the numbering keeps no gap; the count of two includes number 5.
    ASSERT_FALSE(deleteFlawRow(data, 0));
    ASSERT_EQ(data.flawRecords.size(), 2u);
    EXPECT_EQ(data.flawRecords[0].subNo, 1);

    // The sole row of a number is not deleted here, since the list would keep a number without a
    // record. The message sends the user back to the list.
    const auto only = deleteFlawRow(data, 0);
    ASSERT_TRUE(only);
    EXPECT_EQ(only->text, u"この行は ［ 8.結果一覧表 ］に戻って傷のデータNo. 2 を削除してください。");
    EXPECT_EQ(only->caption, u"Info");
    EXPECT_EQ(data.flawRecords.size(), 2u);
    clearFlawRow(data, 0); // the only row: everything from the groove shape on
    EXPECT_TRUE(data.flawRecords[0].texts[kFlawGroove].empty());
    // The location comes from the list and survives even the full clearing.
    EXPECT_EQ(data.flawRecords[0].texts[kFlawMember].str(), u"C1");
}

TEST(FlawRecordRows, StoringComputesDepthAndTheReflectionLabel)
{
    ResultsData data = judgedReportFixture(1, 20, { { 0, 12 } });
    // The angle has to be there before W is stored, because the depth is computed from both.
    data.flawRecords[0].texts[kFlawAngle].set(u"45");
    // 30 × cos 45° is 21.2, more than the thickness of 20, so the beam has been reflected once.
    // The depth is then 2 × 20 − 21.2 = 18.8.
    FlawStoreResult r = storeFlawCell(data, 0, kFlawW, u"30");
    EXPECT_EQ(r.status, FlawStoreResult::Stored);
    EXPECT_TRUE(r.labelChanged);
    EXPECT_EQ(r.label, u"W は一回反射");
    EXPECT_EQ(data.flawRecords[0].texts[kFlawDepth].str(), u"18.8");
    // The depth is a computed column: a typed value is dropped and 18.8 stays.
    r = storeFlawCell(data, 0, kFlawDepth, u"1");
    EXPECT_EQ(r.status, FlawStoreResult::Ignored);
    EXPECT_EQ(data.flawRecords[0].texts[kFlawDepth].str(), u"18.8");
}

TEST(FlawRecordSelection, TheDuplicateGateGuardsThePage)
{
    ResultsData data = judgedReportFixture(1, 16, { { 0, 12 } });
    const std::u16string duplicate
        = u"前のページの重複検査にエラーがあります。\r\n修正しないとこのページは編集できません。";
    // A check that has not run counts as failed, so the page stays locked until flawPageActivated
    // is called, even without a duplicate.
    EXPECT_EQ(selectFlawRow(data, 0, 0).refusal->text, duplicate); // not yet run
    // This repeats the fixture's location in the right frame. The row is written straight into the
    // data, so the check has to run again to see it.
    setResultsRow(data, 0, 1, 0, u"C1");
    flawPageActivated(data);
    const FlawSelection refused = selectFlawRow(data, 0, 0);
    // Index -1 means that no row is selected; look at refusal before using the index.
    EXPECT_EQ(refused.index, -1);
    EXPECT_EQ(refused.refusal->text, duplicate);
    EXPECT_EQ(refused.refusal->icon, MessageIcon::Error);
    data.resultsPages[0].frames[1][0] = ResultsRow {};
    flawPageActivated(data);
    const FlawSelection ok = selectFlawRow(data, 0, 0);
    EXPECT_EQ(ok.index, 0);
    EXPECT_FALSE(ok.refusal);
    // The gate is open now, but the second row of the page has no record, which gives a warning of
    // its own.
    const FlawSelection empty = selectFlawRow(data, 0, 1);
    ASSERT_TRUE(empty.refusal);
    EXPECT_EQ(empty.refusal->caption, u"WARNING");
    EXPECT_EQ(empty.refusal->text,
        u"データNo.がセットされていません。\r\n前頁の［ 結果一覧表 "
        u"］で傷のあった\"傷のデータNo.\"のみがピックアップされ"
        u"ます。");
}

TEST(FlawRecordSelection, AJudgedRowShowsItsReportAgainAndAnUnjudgedRowEmptiesIt)
{
    ResultsData data = judgedReportFixture(1, 16, { { 0, 12 } });
    addIndications(data, 2, 16, { { 0, 12 } });
    ASSERT_FALSE(judgeDataNo(data, 1));
    // A copy is needed, because showJudgementOf overwrites the report held in data.
    const std::u16string report = data.judgementReport;
    // Index 1 is number 2, which was never judged. This is no error, but the report is emptied so
    // that number 1's text does not stand beside the wrong row.
    EXPECT_FALSE(showJudgementOf(data, 1));
    EXPECT_TRUE(data.judgementReport.empty());
    // The same text comes back without a second call of judgeDataNo.
    EXPECT_FALSE(showJudgementOf(data, 0));
    EXPECT_EQ(data.judgementReport, report);
}

} // namespace
} // namespace varnholt
