// The pages No.7 to No.10 on a test host with real clicks and keys: selecting cells, the input
// windows storing through the core rules, every refusal and question through the seam, and the
// fixes of the first row on later sheets.
#include "core/report/inspectionreport.h"
#include "core/report/results/flawgeometry.h"
#include "core/report/results/resultshittest.h"
#include "core/report/results/resultslistops.h"
#include "core/text/textops.h"
#include "ui/report/locationsymbolwindow.h"
#include "ui/report/results/defectdiagrampageview.h"
#include "ui/report/results/flawinputwindow.h"
#include "ui/report/results/flawrecordpageview.h"
#include "ui/report/results/resultsinputwindow.h"
#include "ui/report/results/resultslistpageview.h"
#include "ui/report/results/resultspagecopydialog.h"
#include "ui/report/results/summaryinputwindow.h"
#include "ui/report/results/summarypageview.h"
#include "ui/report/testing/testpagehost.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/testing/scriptedseam.h"
#include "ui/toolkit/testing/uitesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace varnholt;
using varnholt::testing::TestPageHost;

namespace {

// Takes x and y in page units and passes them on unscaled, so a test can click where the painters
// draw.
void click(QWidget* page, int x, int y)
{
    QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

// The ASSERT macros only leave this helper, not the calling test. After a missing or disabled
// button the test runs on, and its next expectations fail as well. The id streamed into the
// message tells which press it was.
void press(QWidget* window, int id)
{
    auto* button = control<QPushButton>(window, id);
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->isEnabled()) << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Replaces the text of the box and ends with Return, which is what makes the input window store
// the value. QTest::keyClicks takes ASCII only, so Japanese text can't go through here.
void enter(QWidget* window, int id, const QString& text)
{
    auto* edit = control<QLineEdit>(window, id);
    ASSERT_NE(edit, nullptr) << id;
    ASSERT_TRUE(edit->isEnabled()) << id;
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

/// The centre of a No.8 cell in page units.
QPoint resultsCell(int side, int column, int row)
{
    // Seven edges bound six columns: column c lies between edges[c] and edges[c + 1], so a column
    // above 5 would read past the array.
    const int edges[] = { 51, 108, 136, 162, 199, 236, 278 };
    // The right frame is the left one moved by 240 units, and rows are 15 high from y 128. Side 1,
    // column 0, row 39 gives x = 79 + 240 = 319 and y = 128 + 585 + 7 = 720.
    return { (edges[column] + edges[column + 1]) / 2 + side * 240, 128 + row * 15 + 7 };
}

// Page, side and row count from 0, while the messages and the sheet headings count from 1. The
// result refers into the report, so a reference kept by a test shows later entries too, as long as
// the pages aren't resized.
const ResultsRow& row(const InspectionReport& report, int page, int side, int r)
{
    return report.results.resultsPages[static_cast<std::size_t>(page)].frames[side][r];
}

// Writes the cells straight into the report, past the input window and its refusals. The host
// therefore counts no document change, and no flaw record appears for a data number: a test that
// needs one calls insertFlawRecord itself. The location text comes from the row, B0, B1 and so on,
// so two rows with the same member still differ.
void setLocation(InspectionReport& report, int page, int side, int r, std::u16string_view member,
    std::u16string_view dataNo = {}, std::u16string_view verdict = {})
{
    auto& cells = report.results.resultsPages[static_cast<std::size_t>(page)].frames[side][r];
    cells[kMemberColumn].set(member);
    cells[kFloorColumn].set(u"2F");
    cells[kDirectionColumn].set(u"N");
    cells[kLocationColumn].set(formatString(u"B%d", r));
    cells[kVerdictColumn].set(verdict);
    cells[kDataNoColumn].set(dataNo);
}

// Gives each test an empty report and an activated No.8 page. The tests act through clicks and the
// input window, then read the outcome from the report, the host's counters and the messages caught
// by the seam.
class ResultsListPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host gets to know the page before it is activated, since activation already reports
        // to the host, for example the sub-page text.
        host.setPage(PageResultsList, &page);
        page.pageActivated();
    }
    // Asked anew on each use instead of being kept, because the window exists only once a cell has
    // been selected.
    ResultsInputWindow* input() { return page.inputWindow(); }
    void select(int side, int column, int r)
    {
        const QPoint at = resultsCell(side, column, r);
        click(&page, at.x(), at.y());
    }

    ScriptedSeam seam;
    InspectionReport report;
    TestPageHost host;
    // Declared last because it is built from the report and the host. Members are destroyed in
    // reverse order, so the page goes before the objects it refers to.
    ResultsListPageView page { report, host };
};

} // namespace

// Walks one row from the member to the verdict without selecting a cell by hand after the first
// click: each stored value moves the selection on to the next column, and the window enables the
// controls of that column.
TEST_F(ResultsListPageTest, ALocationIsEnteredCellByCellAndTheSelectionMovesOn)
{
    using Id = ResultsInputWindow::Id;
    select(0, 0, 0);
    ASSERT_NE(input(), nullptr);
    EXPECT_EQ(host.subPageText, QStringLiteral("Page1～1"));
    // With the member column selected the floor buttons are locked. The same check after the entry
    // shows that they follow the selection.
    EXPECT_FALSE(findControl(input(), Id::FirstFloorId)->isEnabled());
    enter(input(), Id::MemberEditId, QStringLiteral("C1"));
    EXPECT_TRUE(findControl(input(), Id::FirstFloorId)->isEnabled()); // column 1 now
    // The floor buttons have consecutive ids, so the twelfth one is reached by its offset from the
    // first.
    press(input(), Id::FirstFloorId + 11); // 2F
    press(input(), Id::FirstDirectionId); // N
    press(input(), Id::FirstLocationId); // BU
    press(input(), Id::NoFlawId);
    const ResultsRow& first = row(report, 0, 0, 0);
    EXPECT_EQ(first[kMemberColumn].str(), u"C1");
    EXPECT_EQ(first[kFloorColumn].str(), u"2F");
    EXPECT_EQ(first[kDirectionColumn].str(), u"N");
    EXPECT_EQ(first[kLocationColumn].str(), u"BU");
    EXPECT_EQ(first[kVerdictColumn].str(), u"合格");
    // One change for each stored cell: member, floor, direction, location and verdict. Moving the
    // selection adds none.
    EXPECT_EQ(host.documentChanges, 5);
    // "無し" going right passes the data-number cell: the next row's member number.
    const ResultsSelection& s = report.results.resultsSelection;
    EXPECT_EQ(s.side, 0);
    EXPECT_EQ(s.row, 1);
    EXPECT_EQ(s.column, 0);
    EXPECT_TRUE(seam.messages.isEmpty());

    // "略称 HELP" opens the location-symbol reference beside the window, without waiting.
    select(0, kLocationColumn, 1);
    // The press returns at once although the reference stays open, so the search below can run. It
    // goes through the top-level windows because the reference isn't a child of the page.
    press(input(), Id::HelpId);
    bool reference = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        reference = reference || (w->isVisible() && qobject_cast<LocationSymbolWindow*>(w));
    EXPECT_TRUE(reference);

    // A click outside both frames clears the selection.
    click(&page, 284, 300);
    EXPECT_EQ(report.results.resultsSelection.side, -1);
}

// Sets up three rows for three kinds of refusal: row 0 is complete and owns number 3, row 1 is
// complete without a number, and row 2 has a member but no further position.
TEST_F(ResultsListPageTest, RefusedDataNumbersAndVerdictsChangeNothing)
{
    using Id = ResultsInputWindow::Id;
    setLocation(report, 0, 0, 0, u"C1", u"3");
    insertFlawRecord(report.results, 3);
    setLocation(report, 0, 0, 1, u"C1");
    // Only the member is filled in, so the row counts as an incomplete position for both the data
    // number and the verdict.
    report.results.resultsPages[0].frames[0][2][kMemberColumn].set(u"C2");
    struct Case {
        int r;
        QString text;
        QString message;
    };
    // In order: a number already in use, a text that isn't a whole number, and a valid number on a
    // row whose position is incomplete.
    const Case cases[] = {
        { 1, QStringLiteral("3"), QStringLiteral("既に同番はつかわれています。") },
        { 1, QStringLiteral("4a"), QStringLiteral("傷のデータNo.は整数値でなければなりません。") },
        { 2, QStringLiteral("5"), QStringLiteral("部位 が入力されていません。") },
    };
    for (const Case& c : cases) {
        // Emptied on each turn so that the count of one below belongs to this case alone.
        seam.messages.clear();
        select(0, kDataNoColumn, c.r);
        enter(input(), Id::DataNoEditId, c.text);
        ASSERT_EQ(seam.messages.size(), 1) << c.text.toStdString();
        EXPECT_EQ(seam.messages[0].text, c.message);
        EXPECT_EQ(seam.messages[0].caption, QStringLiteral("ERROR"));
        EXPECT_TRUE(row(report, 0, 0, c.r)[kDataNoColumn].empty());
    }
    // Only the record inserted by hand is left, so a refused number leaves no flaw record behind.
    EXPECT_EQ(report.results.flawRecords.size(), 1u);

    seam.messages.clear();
    // "No flaw" is refused for two different reasons: row 0 has a data number, and row 2 has no
    // full position. Both messages are gathered first and compared in order.
    select(0, kVerdictColumn, 0);
    press(input(), Id::NoFlawId);
    select(0, kVerdictColumn, 2);
    press(input(), Id::NoFlawId);
    EXPECT_EQ(seam.messageTexts(),
        (QStringList { QStringLiteral("傷のデータNo.がセットされている場合は傷無しにはなりません。"),
            QStringLiteral("検査位置が設定されていなければ判定はできません。") }));
    EXPECT_TRUE(row(report, 0, 0, 0)[kVerdictColumn].empty());
    // Neither the refusals nor the selecting count as changes, and the rows prepared by
    // setLocation went past the host.
    EXPECT_EQ(host.documentChanges, 0);

    // A good number creates its flaw record and the list of used numbers shows it.
    select(0, kDataNoColumn, 1);
    enter(input(), Id::DataNoEditId, QStringLiteral("4"));
    EXPECT_EQ(row(report, 0, 0, 1)[kDataNoColumn].str(), u"4");
    EXPECT_EQ(report.results.flawRecords.size(), 2u);
}

// Rows count from 0 here, so 33 and 34 are the 34th and 35th rows of the left frame, and 39 is the
// last one.
TEST_F(ResultsListPageTest, TheLastRowsWarningComesOnceAndAFullLastRowIsAskedAbout)
{
    using Id = ResultsInputWindow::Id;
    select(0, 0, 33);
    enter(input(), Id::MemberEditId, QStringLiteral("C1")); // moves to row 35's... column 1 of row 34
    select(0, 0, 34);
    enter(input(), Id::MemberEditId, QStringLiteral("C2"));
    enter(input(), Id::FloorEditId, QStringLiteral("9F"));
    // Counted after all three entries: it proves one warning in total, and that the second entry
    // in row 34 doesn't repeat it.
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text,
        QStringLiteral(
            "エラーではありませんか残り数段を空けることをお勧めします。\r\nシステムが自動的にデータを"
            "挿入することがあります。"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Warning"));

    // Row 40 in use: inserting asks first; Cancel keeps everything.
    setLocation(report, 0, 1, 39, u"G9");
    // The selected row is at the top of the right frame and far from row 39. The question depends
    // on the last row being in use, not on the selected one.
    select(1, 0, 0);
    seam.messages.clear();
    // Answers are queued before the press, since the question is asked and answered within it.
    seam.answer(MessageAnswer::Cancel);
    press(input(), Id::InsertRowId);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("最下段のデータは削除されます。\r\nよろしいですか。"));
    EXPECT_EQ(seam.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(row(report, 0, 1, 39)[kMemberColumn].str(), u"G9");
    // Nothing is queued for this press, and the insertion goes through. The rows move down by one,
    // so G9 drops out and the empty row above takes its place.
    press(input(), Id::InsertRowId); // OK this time
    EXPECT_TRUE(row(report, 0, 1, 39)[kMemberColumn].empty());
}

// Follows one page through its life: added, stepped past, refused for deletion, deleted. The page
// carries data number 6, so deleting it also concerns the flaw record of that number.
TEST_F(ResultsListPageTest, PagesAddStepDeleteWithTheQuestionsOfTheirNumbers)
{
    page.addPage();
    EXPECT_EQ(report.results.resultsPages.size(), 2u);
    // Adding a page also shows it. The index counts from 0, and the host's text gives the number
    // of pages rather than the shown one.
    EXPECT_EQ(report.results.resultsShownPage, 1);
    EXPECT_EQ(host.subPageText, QStringLiteral("Page1～2"));
    // There is no page after the second one, so the step leaves the page as it is and the host
    // flashes instead.
    page.stepPage(1);
    EXPECT_EQ(host.flashes, 1);
    setLocation(report, 1, 0, 0, u"C1", u"6");
    insertFlawRecord(report.results, 6);
    // Gives the record an entry of its own, so that clearing it would lose data.
    report.results.flawRecords[0].texts[kFlawGroove].set(u"1");
    // Yes to the page but No to the flaw data: the second refusal must cancel the whole deletion,
    // so both pages are still there afterwards.
    seam.answer(MessageAnswer::Yes);
    seam.answer(MessageAnswer::No);
    page.deletePage();
    EXPECT_EQ(seam.messageTexts(),
        (QStringList { QStringLiteral("現在開いているページを削除します。よろしいですか。"),
            QStringLiteral("次ページの［ 探傷記録 ］の 6 のデータもクリアーされますがよろしいですか。") }));
    EXPECT_EQ(report.results.resultsPages.size(), 2u);
    page.deletePage(); // Yes twice
    EXPECT_EQ(report.results.resultsPages.size(), 1u);
    // The record of number 6 goes together with the page that held its number.
    EXPECT_TRUE(report.results.flawRecords.empty());
    EXPECT_EQ(host.subPageText, QStringLiteral("Page1～1"));
    seam.messages.clear();
    // Only the empty first page is left, so the check finds nothing and says so.
    page.checkDuplicates();
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("重複データはありませんでした。"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Info"));
}

// The destination page is fixed to the shown one; the dialog only asks for the source, the items
// and the frames. Each press of OK stops at the first thing missing, so the messages appear in the
// order of the checks.
TEST(ResultsPageCopy, ChecksInOrderThenCopies)
{
    using Id = ResultsPageCopyDialog::Id;
    ScriptedSeam seam;
    InspectionReport report;
    report.results.resultsPages.resize(2);
    setLocation(report, 0, 0, 0, u"C1", {}, u"合格");
    // Index 1 is the second page, which the dialog's heading calls page 2.
    report.results.resultsShownPage = 1;
    ResultsPageCopyDialog dialog(nullptr, report.results);
    dialog.show();
    EXPECT_EQ(controlText(&dialog, Id::DestinationGroupId),
        QStringLiteral("コピー先のページは現在開いているページ 2 です"));
    // On the box itself: a check box answers clicks on its indicator and its caption only.
    const auto tick = [&](int id) {
        QTest::mouseClick(control<QCheckBox>(&dialog, id), Qt::LeftButton, Qt::NoModifier, QPoint(6, 13));
    };
    // Nothing is ticked yet, so this press meets the first check. Each of the next two steps fills
    // one gap and moves the refusal on to the following check.
    press(&dialog, Id::OkId);
    tick(Id::SourceLeftId);
    press(&dialog, Id::OkId);
    press(&dialog, Id::AllItemsId);
    press(&dialog, Id::OkId);
    // The messages of all three presses are gathered here, so their order is tested along with
    // their texts.
    EXPECT_EQ(seam.messageTexts(),
        (QStringList { QStringLiteral("コピー元の枠を選択してください。"),
            QStringLiteral("コピー元の盲目を選択してください。"),
            QStringLiteral("コピー先の枠を選択してください。") }));
    for (const MessageRecord& m : seam.messages) {
        EXPECT_EQ(m.caption, QStringLiteral("ERROR"));
        EXPECT_EQ(m.icon, MessageIcon::Information);
    }
    tick(Id::DestinationRightId);
    press(&dialog, Id::OkId);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(row(report, 1, 1, 0)[kMemberColumn].str(), u"C1");
    EXPECT_EQ(row(report, 1, 1, 0)[kVerdictColumn].str(), u"合格");
    // The left frame of the destination wasn't ticked and must stay empty.
    EXPECT_TRUE(row(report, 1, 0, 0)[kMemberColumn].empty());
}

namespace {

// Starts with three flaw records for two locations: number 1 has one row and number 2 has two.
// That difference decides which rows may be deleted on this page.
class FlawPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setLocation(report, 0, 0, 0, u"C1", u"1");
        setLocation(report, 0, 0, 1, u"C2", u"2");
        for (int n : { 1, 2, 2 }) {
            const std::size_t i = insertFlawRecord(report.results, n);
            // Taken after the insert and used only within this turn, since a further insert may
            // move the records in memory.
            auto& t = report.results.flawRecords[i].texts;
            t[kFlawDataNo].set(formatString(u"%d", n));
        }
        // Runs once all records are in, because the split into sheets depends on how many rows
        // each number has.
        repaginateFlawRecords(report.results);
        host.setPage(PageFlawRecords, &page);
        page.pageActivated();
    }
    /// Clicks the cell of (column, row) on the first sheet.
    void select(int column, int r)
    {
        const auto& edges = flawgeometry::kColumnEdges;
        // Rows are 20 units high from y 465, so row 3 is clicked at 465 + 60 + 10 = 535. Later
        // sheets start higher up, so this holds for the first sheet only.
        click(&page, (edges[column] + edges[column + 1]) / 2, 465 + r * 20 + 10);
    }
    FlawInputWindow* input() { return page.inputWindow(); }

    ScriptedSeam seam;
    InspectionReport report;
    TestPageHost host;
    FlawRecordPageView page { report, host };
};

} // namespace

// The gate is worked out when the page is activated, not at each click: mending the results list
// takes effect only after the next activation.
TEST_F(FlawPageTest, TheDuplicateGateRefusesUntilThePageIsShownAgain)
{
    // Copying the whole row gives two rows the same location. The number is then set back to 2, so
    // the location is the duplicate and not the data number.
    report.results.resultsPages[0].frames[0][1] = report.results.resultsPages[0].frames[0][0];
    report.results.resultsPages[0].frames[0][1][kDataNoColumn].set(u"2");
    page.pageActivated();
    select(5, 0);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text,
        QStringLiteral(
            "前のページの重複検査にエラーがあります。\r\n修正しないとこのページは編集できません。"));
    EXPECT_EQ(seam.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(input(), nullptr);
    // Restores the row as SetUp wrote it, location included, which removes the duplicate.
    setLocation(report, 0, 0, 1, u"C2", u"2");
    page.pageActivated();
    select(5, 0);
    EXPECT_NE(input(), nullptr);
    // The three records fill rows 0 to 2, so row 3 is the first empty one. The gate's message is
    // still in the list, hence last() below.
    select(5, 3); // no record there
    EXPECT_EQ(seam.messages.last().caption, QStringLiteral("WARNING"));
}

TEST_F(FlawPageTest, EntriesGoLeftToRightAndFixedValuesFillAndAreSkipped)
{
    using Id = FlawInputWindow::Id;
    // Everything left of the length is still empty in this row, so the entry is refused and the
    // cell stays empty.
    select(kFlawLength, 0);
    enter(input(), Id::LengthId, QStringLiteral("12"));
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("左側から順に入力してください。"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Warning"));
    EXPECT_TRUE(report.results.flawRecords[0].texts[kFlawLength].empty());

    // "固定" on the groove shape: the shown shape goes into each empty row selected, and the move
    // after the groove's left neighbour skips it.
    select(kFlawGroove, 0);
    auto* groove = control<QComboBox>(input(), Id::GrooveId);
    groove->setCurrentIndex(2); // "3", as the user picks it
    QTest::mouseClick(
        control<QCheckBox>(input(), Id::GrooveFixedId), Qt::LeftButton, Qt::NoModifier, QPoint(6, 11));
    // Index 0 is the flag of the groove shape. It is checked first, since a click that missed the
    // indicator would make the rest of the test meaningless.
    ASSERT_TRUE(input()->fixedBoxes()[0]);
    // Stores into the selected cell directly, as picking the item by index doesn't do it here, and
    // moves on to the next column.
    page.storeCellText(QStringLiteral("3"));
    EXPECT_EQ(report.results.flawRecords[0].texts[kFlawGroove].str(), u"3");
    EXPECT_EQ(report.results.flawSelection.column, kFlawFace);
    // Selecting another cell of row 1 is enough to fill its groove; the groove cell itself isn't
    // clicked.
    select(kFlawFace, 1);
    EXPECT_EQ(report.results.flawRecords[1].texts[kFlawGroove].str(), u"3");
    // Still only the refusal from the start: filling in a fixed value raises no question.
    EXPECT_TRUE(seam.messages.size() == 1);

    // d and k are passed over: after W comes the region.
    auto& t = report.results.flawRecords[1].texts;
    // Fills the columns left of W by hand to satisfy the left-to-right rule. As t refers into the
    // record, the checks below read what the window has stored.
    t[kFlawFace].set(u"A");
    t[kFlawAngle].set(u"70");
    t[kFlawThickness].set(u"20");
    t[kFlawWeldLength].set(u"1200");
    t[kFlawX].set(u"300");
    t[kFlawY].set(u"50");
    select(kFlawW, 1);
    enter(input(), Id::WId, QStringLiteral("30"));
    EXPECT_EQ(report.results.flawSelection.column, kFlawRegion);
    // Derived from W = 30 and the angle 70: 30 × cos 70° = 10.26, rounded to 10.3. That is less
    // than the thickness of 20, which agrees with the direct beam named in the window.
    EXPECT_EQ(t[kFlawDepth].str(), u"10.3");
    EXPECT_EQ(controlText(input(), Id::ReflectionId), QStringLiteral("W は直射"));
}

TEST_F(FlawPageTest, RowCommandsAndTheFirstRowOfLaterSheets)
{
    using Id = FlawInputWindow::Id;
    // Number 1 has a single row. Deleting it would leave the results list with a number without a
    // record, so the user is sent back to that list.
    select(5, 0);
    press(input(), Id::DeleteRowId);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text,
        QStringLiteral("この行は ［ 8.結果一覧表 ］に戻って傷のデータNo. 1 を削除してください。"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Info"));
    EXPECT_EQ(report.results.flawRecords.size(), 3u);
    // Row 1 belongs to number 2, so the added row joins that number after its two rows and is
    // selected as row 3, with the entry starting at X.
    select(5, 1);
    press(input(), Id::AddRowId);
    EXPECT_EQ(report.results.flawRecords.size(), 4u);
    EXPECT_EQ(report.results.flawSelection.column, kFlawX);
    EXPECT_EQ(report.results.flawSelection.row, 3);
    // Allowed this time, because number 2 keeps its other rows.
    press(input(), Id::DeleteRowId);
    EXPECT_EQ(report.results.flawRecords.size(), 3u);

    // "傷の入力" on a later sheet takes its first row, not row 19.
    for (int i = 0; i < 20; ++i)
        insertFlawRecord(report.results, 5);
    repaginateFlawRecords(report.results);
    page.pageActivated();
    page.stepPage(1);
    EXPECT_EQ(report.results.flawShownPage, 1);
    EXPECT_EQ(host.subPageText, QStringLiteral("Page1～2"));
    page.pageInput();
    EXPECT_EQ(report.results.flawSelection.row, 0);
    // The selected row counts within the sheet, the record over the whole list. Records 0 to 2 are
    // on the first sheet, so row 0 of the second one is record 3.
    EXPECT_EQ(page.selectedRecord(), 3);
    page.stepPage(1);
    EXPECT_EQ(host.flashes, 1);
}

TEST_F(FlawPageTest, TheAddRowButtonStaysClearOfTheOtherControlsAtEveryHeight)
{
    using Id = FlawInputWindow::Id;
    select(5, 0);
    QWidget* add = findControl(input(), Id::AddRowId);
    QWidget* text = findControl(input(), Id::ReportId);
    ASSERT_NE(add, nullptr);
    ASSERT_NE(text, nullptr);
    // The caption is measured in the button's own font and must leave more than 8 pixels free, so
    // that it isn't cut off.
    EXPECT_LT(add->fontMetrics().horizontalAdvance(controlText(input(), Id::AddRowId)), add->width() - 8);
    for (const int height : { 340, 600, 1000 }) {
        input()->resize(1020, height);
        // Lets pending layout work finish; otherwise the geometry read below could still be that
        // of the previous height.
        QCoreApplication::processEvents();
        EXPECT_LE(add->geometry().bottom(), height) << height;
        EXPECT_GT(add->y(), text->geometry().bottom()) << height;
        EXPECT_GE(text->height(), 60) << height;
        // Direct children only: their geometry is relative to the same parent, so the rectangles
        // can be compared as they are.
        for (QWidget* other : input()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != add && other->isVisible())
                EXPECT_FALSE(add->geometry().intersects(other->geometry()))
                    << height << " " << controlId(other) << " "
                    << controlText(input(), controlId(other)).toStdString();
        }
    }
}

TEST_F(FlawPageTest, TheJudgementTextPrintsOverAsManySheetsAsItNeeds)
{
    using Id = FlawInputWindow::Id;
    select(5, 0);
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("判定行 %1").arg(i);
    // The report holds the lines with carriage return and line feed, while the text box takes
    // plain line feeds; both carry the same 60 lines.
    report.results.judgementReport = lines.join(QStringLiteral("\r\n")).toStdU16String();
    report.results.flawRecords[0].texts[kFlawVerdict].set(u"合格"); // shown as judged
    control<QPlainTextEdit>(input(), Id::ReportId)->setPlainText(lines.join(u'\n'));
    // The process id in the name keeps test runs at the same time from writing to one file.
    const QString pdf = QDir::temp().filePath(
        QStringLiteral("varnholt-judgement-%1.pdf").arg(QCoreApplication::applicationPid()));
    PrinterScript printer;
    printer.outputFile = pdf;
    // Queued before the press, so the printer window is answered by the script and the output goes
    // to the PDF.
    seam.answerPrinter(printer);
    press(input(), Id::PrintId);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The line end is part of the pattern, so the page tree entry "/Type /Pages" isn't counted. A
    // sheet takes 55 lines, so 60 lines need two.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2);
    // Closed before the removal, because Windows won't delete a file that is still open.
    file.close();
    QFile::remove(pdf);
    // Both sheets belong to one print job, so the printer is asked for only once.
    EXPECT_EQ(seam.printerWindows, 1);
}

// Thirty different members are more than one sheet holds, which gives the second sheet that the
// entry part needs.
TEST(SummaryPageTest, ShownWithItsMessageAndEnteredByTheInputWindow)
{
    using Id = SummaryInputWindow::Id;
    ScriptedSeam seam;
    InspectionReport report;
    TestPageHost host;
    SummaryPageView page(report, host);
    for (int r = 0; r < 30; ++r)
        setLocation(report, 0, 0, r, formatString(u"C%d", r), {}, u"合格");
    // Takes away the verdict of index 2, which the message names as the third row of the left
    // frame.
    report.results.resultsPages[0].frames[0][2][kVerdictColumn].clear();
    page.pageActivated();
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text,
        QStringLiteral("このページは全ての合否判定が済んでいなければなりません。\r\n[ 8.結果一覧表 ] "
                       "の1ページ左枠3行目の判定が済んでいません。"));
    EXPECT_EQ(host.subPageText, QStringLiteral("Page1～2"));
    page.stepPage(1);
    page.pageInput(); // the first member row of sheet 2, not its seventh
    ASSERT_NE(page.inputWindow(), nullptr);
    EXPECT_EQ(report.results.summarySelection.row, 0);
    // Entry starts at column 7, the date box. The columns before it belong to other controls, so
    // the kind stays locked.
    EXPECT_EQ(report.results.summarySelection.column, 7);
    EXPECT_EQ(page.inputWindow()->windowTitle(), QStringLiteral("検査日、外観結果入力"));
    EXPECT_TRUE(findControl(page.inputWindow(), Id::DoneId)->isEnabled());
    EXPECT_FALSE(findControl(page.inputWindow(), Id::KindId)->isEnabled());
    // Return stores into sheet index 1, row 0, and moves the selection on to column 8 as on the
    // other pages.
    enter(page.inputWindow(), Id::DoneId, QStringLiteral("5/10"));
    EXPECT_EQ(report.results.summaryPages[1].cells[0][7].str(), u"5/10");
    EXPECT_EQ(report.results.summarySelection.column, 8);
    EXPECT_EQ(host.documentChanges, 1);
    // The date picker writes month/day into the box.
    click(&page, 447, 166 + 21 + 5); // 再検査日 of row 2
    seam.answerDate(1, QDate(2026, 12, 9));
    page.inputWindow()->refresh();
    EXPECT_EQ(report.results.summarySelection.column, 9);
    // The label works as the button of the date picker. It only fills the box; the cell gets the
    // value when Set is pressed.
    QTest::mouseClick(findControl(page.inputWindow(), Id::RecheckLabelId), Qt::LeftButton);
    EXPECT_EQ(controlText(page.inputWindow(), Id::RecheckId), QStringLiteral("12/9"));
    press(page.inputWindow(), Id::SetId);
    EXPECT_EQ(report.results.summaryPages[1].cells[1][9].str(), u"12/9");
}

TEST(DefectDiagramPageTest, StepsBetweenItsSheets)
{
    InspectionReport report;
    TestPageHost host;
    DefectDiagramPageView page(report, host);
    // Six records are one more than a sheet holds, the smallest number that gives two sheets.
    for (int i = 0; i < 6; ++i)
        insertFlawRecord(report.results, i + 1);
    page.pageActivated();
    EXPECT_EQ(host.subPageText, QStringLiteral("Page1～2"));
    page.stepPage(-1);
    page.stepPage(1);
    page.stepPage(1);
    EXPECT_EQ(report.results.diagramShownPage, 1);
    // The first step goes before sheet 1 and the third one past sheet 2. Both flash, and only the
    // middle one moves.
    EXPECT_EQ(host.flashes, 2);
}

// An input window closed by the user comes back with the next selection, on each of the three pages;
// a page that stops being shown frees its input window.
TEST(ResultInputWindows, ClosedByTheUserTheyComeBackWithTheNextSelection)
{
    ScriptedSeam seam;
    InspectionReport report;
    TestPageHost host;
    setLocation(report, 0, 0, 0, u"C1", u"1", {});
    insertFlawRecord(report.results, 1);
    report.results.flawRecords[0].texts[kFlawDataNo].set(u"1");
    repaginateFlawRecords(report.results);
    ResultsListPageView list(report, host);
    FlawRecordPageView flaws(report, host);
    SummaryPageView summary(report, host);
    // The three arrays below run in parallel: the same index must mean the same page in the
    // windows, the pages and the cells. The getters are called late because each window exists
    // only after a click.
    const std::function<QWidget*()> windows[] = { [&] { return list.inputWindow(); },
        [&] { return flaws.inputWindow(); }, [&] { return summary.inputWindow(); } };
    ReportPageWidget* pages[] = { &list, &flaws, &summary };
    const QPoint cells[] = { resultsCell(0, 0, 0), QPoint(148, 475), QPoint(376, 304) };
    for (int i = 0; i < 3; ++i) {
        pages[i]->pageActivated();
        // Drops whatever activation has said, such as the summary's message about the missing
        // verdict.
        seam.messages.clear();
        click(pages[i], cells[i].x(), cells[i].y());
        // A QPointer turns null when its object is destroyed, so the last check can tell a freed
        // window from a hidden one without touching freed memory.
        QPointer<QWidget> window = windows[i]();
        ASSERT_NE(window, nullptr) << i;
        ASSERT_TRUE(window->isVisible()) << i;
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << i;
        click(pages[i], cells[i].x(), cells[i].y());
        // Escape only hides the window: the next click must show the same object again, not build
        // a second one.
        ASSERT_EQ(windows[i](), window.data()) << i;
        EXPECT_TRUE(window->isVisible()) << i;
        pages[i]->pageDeactivated();
        EXPECT_EQ(windows[i](), nullptr) << i;
        // The page gives up its pointer at once, but the window itself waits for a deferred
        // delete. No event loop is running here, so that event is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << i;
    }
}
