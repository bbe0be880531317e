// The set-up window driven with real keys and clicks: rows, refusals, list clicks, deletion, column
// import, kind switching, member-list files and the start of a run.
#include "core/allocation/memberlistfile.h"
#include "core/records/listrecords.h"
#include "setupwindowfixture.h"
#include "ui/allocation/columnimport.h"
#include "ui/allocation/resultview.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

using namespace varnholt;
using namespace varnholt::testing;

// Return alone carries the entry: from mark to length, length to quantity, and from quantity into
// the list. Adding the row empties the three fields and puts the focus back in the mark field,
// ready for the next member.
TEST_F(SetupWindowTest, EnterWalksTheFieldsAndAddsTheRow)
{
    field(3020)->setFocus();
    typeAndEnter(field(3020), QStringLiteral("A1"));
    EXPECT_TRUE(field(3021)->hasFocus());
    typeAndEnter(field(3021), QStringLiteral("6000"));
    EXPECT_TRUE(field(3022)->hasFocus());
    // Text in the fields is not yet a change to the job. Save becomes available only once a row
    // has gone into the list.
    EXPECT_FALSE(window->menuAction(AllocationSetupWindow::CommandSave)->isEnabled());
    typeAndEnter(field(3022), QStringLiteral("3"));

    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(0, 0), QStringLiteral("A1"));
    // The list keeps formatted text, not what was typed: lengths get one decimal and are padded to
    // seven characters, quantities are padded to three.
    EXPECT_EQ(cell(0, 1), QStringLiteral(" 6000.0"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("  3"));
    for (int id : { 3020, 3021, 3022 })
        EXPECT_TRUE(field(id)->text().isEmpty());
    EXPECT_TRUE(field(3020)->hasFocus());
    EXPECT_TRUE(seam.messages.isEmpty());
    EXPECT_EQ(window->job().modified, 1);
    EXPECT_TRUE(window->menuAction(AllocationSetupWindow::CommandSave)->isEnabled());
    EXPECT_TRUE(window->menuAction(AllocationSetupWindow::CommandSaveAs)->isEnabled());
}

// Return in the mark field has two meanings. With no row selected it only moves on to the length,
// as in the test above; with one row selected it writes the fields over that row first.
TEST_F(SetupWindowTest, ClickedRowIsOverwrittenByEnterInTheMarkField)
{
    typeRow("A1", "6000", "3");
    typeRow("B2", "4000", "1");
    clickRow(0);
    EXPECT_EQ(field(3020)->text(), QStringLiteral("A1"));
    EXPECT_EQ(field(3021)->text(), QStringLiteral(" 6000.0"));
    EXPECT_EQ(field(3022)->text(), QStringLiteral("  3"));

    // The click loaded the padded text "  3" into the field, so it must be emptied first or the
    // typed 5 would be added to the old text.
    field(3022)->clear();
    QTest::keyClicks(field(3022), "5");
    field(3020)->setFocus();
    QTest::keyClick(field(3020), Qt::Key_Return);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(cell(0, 2), QStringLiteral("  5"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("B2"));
    EXPECT_TRUE(field(3021)->hasFocus());
    EXPECT_EQ(field(3020)->text(), QStringLiteral("A1")) << "an overwrite keeps the fields";

    // A click on the empty area below the rows empties the fields.
    QTest::mouseClick(window->listView()->viewport(), Qt::LeftButton, {}, QPoint(20, 300));
    EXPECT_TRUE(field(3020)->text().isEmpty());
    EXPECT_TRUE(field(3021)->text().isEmpty());
}

// Each pair is put straight into the fields and submitted with the add button, so the row check
// itself is tested and not the Return handling. Every case must give exactly one message and leave
// the list empty.
TEST_F(SetupWindowTest, RowChecksRefuseInOrder)
{
    struct Case {
        const char* length;
        const char* quantity;
        const char* message;
    };
    const Case cases[] = {
        { "", "3", "長さ　!!" },
        { "-1", "3", "そんな 長さ なんてないだろう。" },
        { "1000", "", "数量　!!" },
        { "1000", "0", "そんな 数 なんてないだろう。" },
        { "1000", "-2", "そんな 数 なんてないだろう。" },
        // A field holding no number is refused like an empty one, and so is a number no piece
        // can have: it is never wrapped or stored as infinity.
        { "abc", "3", "長さ　!!" },
        { "1e400", "3", "長さ　!!" },
        { "0", "3", "そんな 長さ なんてないだろう。" },
        { "-500", "3", "そんな 長さ なんてないだろう。" },
        { "1000", "x", "数量　!!" },
        { "1000", "1000000", "数量　!!" },
        { "1000", "99999999999", "数量　!!" },
    };
    for (const Case& c : cases) {
        // The seam collects messages from one action to the next, so each case has to start from
        // an empty list for the single-message check to mean anything.
        seam.messages.clear();
        field(3020)->setText("M");
        field(3021)->setText(QString::fromUtf8(c.length));
        field(3022)->setText(QString::fromUtf8(c.quantity));
        click(3023);
        SCOPED_TRACE(std::string(c.length) + " / " + c.quantity);
        expectOnlyMessage(QString::fromUtf8(c.message), "ERROR", MessageIcon::Error);
        EXPECT_EQ(rows(), 0);
    }
    // A refused row must not mark the job as changed, or the user would be asked to save an
    // untouched list.
    EXPECT_EQ(window->job().modified, 0);

    // The largest quantity a row takes.
    seam.messages.clear();
    field(3021)->setText("0.5");
    // 999999 is accepted while 1000000 in the table above is refused. The text is wider than the
    // usual three characters, and it is stored whole, not cut.
    field(3022)->setText("999999");
    click(3023);
    EXPECT_TRUE(seam.messages.isEmpty());
    EXPECT_EQ(cell(0, 1), QStringLiteral("    0.5"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("999999"));
}

// Limits checked when the run starts, whatever way the rows came in: the piece total, free stock
// lengths with no positive number, and lengths of 100 m or more, which are asked about.
TEST_F(SetupWindowTest, RunRefusesPieceTotalAndStockLengthsNoBarHas)
{
    QComboBox* kind = ctrl<QComboBox>(3001);
    kind->setFocus();
    // End picks the last kind, the one whose stock lengths are typed freely. Field 3028 exists
    // only while that kind is chosen.
    QTest::keyClick(kind, Qt::Key_End); // 自由設定
    ASSERT_EQ(kind->currentText(), QStringLiteral("自由設定"));
    // Each quantity is allowed on its own, but 600000 + 400001 = 1000001 is one piece over the
    // limit, so only the check of the total at Run can catch it.
    typeRow("A", "2000", "600000");
    typeRow("B", "1000", "400001");
    field(3028)->setText("6");
    seam.messages.clear();
    click(3032);
    expectOnlyMessage("部材の数が多すぎます。（最大 1000000 本）", "ERROR", MessageIcon::Error);

    // Overwriting B with 4 brings the total down to 600004, so the runs below get past the piece
    // limit and reach the check of the stock lengths.
    clickRow(1);
    field(3022)->setText("4");
    click(3023);
    struct Case {
        const char* stock;
        const char* message;
        const char* caption;
        MessageIcon icon;
        MessageButtons buttons;
    };
    // Stock lengths are read in metres, so 6000 is far over the limit and 100 lies exactly on it.
    // Both are asked about with Yes and No, while text without a number is refused outright with
    // Ok alone.
    const Case cases[] = {
        { "abc", "定尺サイズ　!!", "ERROR", MessageIcon::Error, MessageButtons::Ok },
        { "6000", "そんな長い物運べるの ？", "WARNING", MessageIcon::Warning, MessageButtons::YesNo },
        { "100", "そんな長い物運べるの ？", "WARNING", MessageIcon::Warning, MessageButtons::YesNo },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock);
        seam.messages.clear();
        field(3028)->setText(c.stock);
        seam.answer(MessageAnswer::No);
        click(3032);
        expectOnlyMessage(QString::fromUtf8(c.message), QString::fromUtf8(c.caption), c.icon, c.buttons);
    }

    // 99.9 m plans without a question.
    seam.messages.clear();
    field(3028)->setText("99.9");
    // The flag is needed because the handler runs only if a modal window appears; without it a run
    // that opened nothing would pass unnoticed.
    bool opened = false;
    // The handler has to be registered before the click, since the click returns only after the
    // result view has been closed.
    onNextModal([&](QWidget* modal) {
        opened = qobject_cast<ResultView*>(modal) != nullptr;
        modal->close();
    });
    click(3032);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(seam.messages.isEmpty()) << seam.messageTexts().join('|').toStdString();
}

// A member longer than every candidate: the refusal stands and its row is selected and in view.
TEST_F(SetupWindowTest, MemberTooLongForEveryCandidateIsSelected)
{
    // Thirty short rows push the long member down to row index 30, so that Run has to scroll to
    // bring it into view.
    for (int i = 0; i < 30; ++i)
        typeRow(QStringLiteral("S%1").arg(i), "1000", "1");
    typeRow("LONG", "7000", "1");
    // A second member that is also too long shows which one is chosen: the first in list order,
    // row 30 and not row 31.
    typeRow("X", "8000", "1");
    QTest::mouseClick(ctrl<QCheckBox>(3034), Qt::LeftButton); // 6m
    // Without going back to the top, the long row might still be in view from the typing, and the
    // check at the end would prove nothing about Run.
    window->listView()->scrollToTop();
    seam.messages.clear();
    click(3032);
    expectOnlyMessage("定尺サイズ 6.0m より長い部材があります。", "ERROR", MessageIcon::Information);
    const QModelIndexList selected = window->listView()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].row(), 30);
    QTableView* view = window->listView();
    // visualRect is given in viewport coordinates, so a row scrolled out of sight has its centre
    // outside the viewport rectangle.
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->model()->index(30, 0)).center()));
}

// The question comes when the row is added, not at Run. Answering No keeps the row out but leaves
// the fields filled, which is why the second click can add the same member without retyping it.
TEST_F(SetupWindowTest, LongMemberAsksBeforeItIsAdded)
{
    seam.answer(MessageAnswer::No);
    typeRow("L", "15000", "1");
    expectOnlyMessage("そんな長い物運べるの ？", "WARNING", MessageIcon::Warning, MessageButtons::YesNo);
    EXPECT_EQ(rows(), 0);

    seam.messages.clear();
    seam.answer(MessageAnswer::Yes);
    click(3023);
    EXPECT_EQ(seam.messages.size(), 1);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(0, 1), QStringLiteral("15000.0"));
}

// The add button overwrites when a row is selected, and one set of fields cannot stand for two
// rows. The refusal must leave both quantities as they were.
TEST_F(SetupWindowTest, TwoSelectedRowsCannotBeOverwritten)
{
    typeRow("A", "1000", "1");
    typeRow("B", "2000", "2");
    clickRow(0);
    clickRow(1, Qt::ControlModifier);
    field(3022)->setText("9");
    click(3023);
    expectOnlyMessage("上書き修正は複数行には適用できません。", "ERROR", MessageIcon::Error);
    EXPECT_EQ(cell(0, 2), QStringLiteral("  1"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("  2"));

    // Delete removes both selected rows and empties the fields.
    seam.messages.clear();
    // The key goes to the list itself, so this covers the keyboard way of deleting; the button is
    // covered by the next test.
    QTest::keyClick(window->listView(), Qt::Key_Delete);
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(field(3022)->text().isEmpty());
}

TEST_F(SetupWindowTest, DeleteButtonAndClearChangeTheDocument)
{
    typeRow("A", "1000", "1");
    typeRow("B", "2000", "2");
    typeRow("C", "3000", "3");
    // Typing the rows has already marked the job as changed. The mark is reset by hand so that the
    // checks below see only what the delete button does.
    window->job().modified = 0;
    click(3024); // nothing selected: nothing happens
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(window->job().modified, 0);
    clickRow(1);
    click(3024);
    ASSERT_EQ(rows(), 2);
    // The rows below a deleted one move up, so C is now at index 1.
    EXPECT_EQ(cell(1, 0), QStringLiteral("C"));
    EXPECT_EQ(window->job().modified, 1);
    click(3025);
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(seam.messages.isEmpty()) << "clearing asks nothing";
}

// The import window stays open after an import, so two columns can be brought in one after the
// other. Everything happens inside the modal handler, and the click on 3027 returns only when the
// handler closes the window.
TEST_F(SetupWindowTest, ColumnImportFillsColumnsRowByRow)
{
    // Every line ends with a line end, the last one too, because text after the last line end is
    // not imported. The comma in "2,000" checks that thousands separators are dropped from
    // lengths.
    QGuiApplication::clipboard()->setText("1000\r\n2,000\r\n3000\r\n4000\r\n5000\r\n");
    onNextModal([this](QWidget* importWindow) {
        EXPECT_EQ(importWindow->windowTitle(), QStringLiteral("エクセルからのデータ取り込み。"));
        EXPECT_TRUE(control<QRadioButton>(importWindow, 3002)->isChecked());
        QTest::mouseClick(control<QPushButton>(importWindow, 3005), Qt::LeftButton);
        // Checked while the import window is still open: the rows reach the list at once, not when
        // the window closes.
        EXPECT_EQ(rows(), 5);
        // Quantities go into the same five rows.
        QGuiApplication::clipboard()->setText("1\r\n2\r\n3\r\n4\r\n5\r\n");
        // The quantity column is still empty, so its import starts at the first row and fills the
        // five existing rows instead of adding five new ones.
        QTest::mouseClick(control<QRadioButton>(importWindow, 3003), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(importWindow, 3005), Qt::LeftButton);
        importWindow->close();
    });
    click(3027);
    ASSERT_EQ(rows(), 5);
    EXPECT_EQ(cell(0, 0), QString());
    // Imported cells keep the spreadsheet's text apart from the comma: "2000", not the " 2000.0" a
    // typed row would get. Code reading the list must cope with both forms.
    EXPECT_EQ(cell(1, 1), QStringLiteral("2000"));
    EXPECT_EQ(cell(4, 1), QStringLiteral("5000"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("1"));
    EXPECT_EQ(cell(4, 2), QStringLiteral("5"));
    // Two imports still give 1: the value is a mark that something changed, not a count of
    // changes.
    EXPECT_EQ(window->job().modified, 1);
    EXPECT_TRUE(seam.messages.isEmpty());
}

// Rows taken from a spreadsheet meet the same limits at Run as typed ones: a length of 0 or less,
// or one that holds no number, names its row and nothing is planned.
TEST_F(SetupWindowTest, ImportedLengthsNoPieceCanHaveAreRefusedAtRun)
{
    // One ticked box serves all the cases, since clearing the list leaves the ticks alone. It
    // keeps a missing stock length from being a second fault.
    QTest::mouseClick(ctrl<QCheckBox>(3034), Qt::LeftButton); // 6m
    struct Case {
        const char* lengths;
        const char* message;
    };
    // The import accepts these lengths as they are; only Run refuses them. Rows are counted from 1
    // in the message, so -500 on the second line is reported as row 2.
    for (const Case& c : { Case { "1000\r\n-500\r\n", "2 行目の長さが数値ではありません。" },
             Case { "0\r\n1000\r\n", "1 行目の長さが数値ではありません。" },
             Case { "1000\r\nabc\r\n", "2 行目の長さが数値ではありません。" },
             Case { "1e400\r\n1000\r\n", "1 行目の長さが数値ではありません。" } }) {
        SCOPED_TRACE(c.lengths);
        // An import continues below the cells already filled in its column, so without clearing,
        // the lengths of the next case would land under those of the last one.
        click(3025); // 全てクリヤー
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.lengths));
        onNextModal([](QWidget* importWindow) {
            QTest::mouseClick(control<QPushButton>(importWindow, 3005), Qt::LeftButton);
            // Valid quantities in both rows leave the length as the only thing Run can object to.
            QGuiApplication::clipboard()->setText("3\r\n3\r\n");
            QTest::mouseClick(control<QRadioButton>(importWindow, 3003), Qt::LeftButton);
            QTest::mouseClick(control<QPushButton>(importWindow, 3005), Qt::LeftButton);
            importWindow->close();
        });
        click(3027);
        ASSERT_EQ(rows(), 2);
        seam.messages.clear();
        click(3032);
        expectOnlyMessage(QString::fromUtf8(c.message), "ERROR", MessageIcon::Error);
        EXPECT_TRUE(window->job().pieces.empty()) << "nothing was expanded";
    }
}

// The message comes from pressing import, while the import window is open. No empty row may be
// added and the job must stay unchanged.
TEST_F(SetupWindowTest, EmptyClipboardTextIsSaidAndChangesNothing)
{
    QGuiApplication::clipboard()->setText(QString());
    onNextModal([](QWidget* importWindow) {
        QTest::mouseClick(control<QPushButton>(importWindow, 3005), Qt::LeftButton);
        importWindow->close();
    });
    click(3027);
    expectOnlyMessage("クリップボードにデータがありません。", "ERROR", MessageIcon::Warning);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(window->job().modified, 0);
}

// A tab starts the next column to the right, so with lengths chosen the second cell of each line
// lands in the quantities.
TEST_F(SetupWindowTest, TwoColumnsImportedAsLengthsFillLengthsAndQuantities)
{
    QGuiApplication::clipboard()->setText("1000\t2\r\n1500\t4\r\n");
    onNextModal([](QWidget* importWindow) {
        QTest::mouseClick(control<QPushButton>(importWindow, 3005), Qt::LeftButton);
        importWindow->close();
    });
    click(3027);
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(cell(1, 1), QStringLiteral("1500"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("4"));
}

TEST(ColumnImport, LinesCellsAndCapacities)
{
    TextTable list(3);
    // This row already has a mark, so the import into the mark column starts at row 1 and leaves A
    // alone.
    list.appendRow({ u"A", u"", u"" });
    // LF line ends (as spreadsheets on Linux copy), a third and fourth cell beyond the last column,
    // text after the last line end ignored, marks keep their commas.
    EXPECT_EQ(importColumns(list, kMarkColumn, u"X,1\tY\tZ\tW\nQ\r\ntrailing"), 2);
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.cell(1, 0), u"X,1");
    EXPECT_EQ(list.cell(2, 0), u"Q");
    EXPECT_EQ(list.cell(1, 1), u"Y");
    EXPECT_EQ(list.cell(1, 2), u"Z");

    TextTable wide(3);
    importColumns(wide, kQuantityColumn, std::u16string(300, u'9') + u"\r\n");
    // A cell takes at most 255 characters, so the 300 digits are cut and not refused.
    EXPECT_EQ(wide.cell(0, 2).size(), 255u);
}

// A switch of kind takes the old stock-length controls away and creates new ones. Look them up by
// id again after every switch instead of keeping a pointer from before it.
TEST_F(SetupWindowTest, KindSwitchRebuildsTheStockLengthArea)
{
    QComboBox* kind = ctrl<QComboBox>(3001);
    EXPECT_EQ(kind->currentText(), QStringLiteral("等辺アングル"));
    EXPECT_EQ(ctrl<QCheckBox>(3033)->text(), QStringLiteral(" 5.5m"));
    EXPECT_EQ(ctrl<QCheckBox>(3039)->text(), QStringLiteral("12m"));
    EXPECT_EQ(ctrl<QCheckBox>(3040), nullptr);

    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Home); // H形鋼
    ASSERT_EQ(kind->currentIndex(), 0);
    // Ticked only so that the end of the test can show that a tick does not survive leaving the
    // kind and coming back to it.
    QTest::mouseClick(ctrl<QCheckBox>(3033), Qt::LeftButton);
    EXPECT_TRUE(ctrl<QCheckBox>(3040) != nullptr);
    EXPECT_EQ(ctrl<QCheckBox>(3041), nullptr);

    QTest::keyClick(kind, Qt::Key_End); // 自由設定
    EXPECT_EQ(ctrl<QCheckBox>(3033), nullptr);
    ASSERT_NE(ctrl<QLineEdit>(3028), nullptr);
    EXPECT_EQ(controlText(window->client(), 3008), QStringLiteral("カンマ , で区切って入力します。"));
    typeAndEnter(ctrl<QLineEdit>(3028), "7.5,10.5");
    EXPECT_TRUE(field(3021)->hasFocus());
    // The choice carries the text exactly as typed, comma included; it is not split into numbers
    // here.
    EXPECT_EQ(window->stockChoice().freeText, u"7.5,10.5");

    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Home);
    EXPECT_EQ(ctrl<QLineEdit>(3028), nullptr);
    // All eight boxes of this kind, 3033 to 3040, must be back and unticked, including the one
    // ticked earlier.
    for (int id = 3033; id <= 3040; ++id) {
        ASSERT_NE(ctrl<QCheckBox>(id), nullptr) << id;
        EXPECT_FALSE(ctrl<QCheckBox>(id)->isChecked()) << id;
    }
}

namespace {

// Reads a saved file with the program's own record reader, so the tests compare cells and do not
// depend on the file's byte layout. Binary mode keeps line ends untouched on their way to the
// reader.
std::vector<std::vector<std::u16string>> readRecords(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    TextTable table(3);
    readListRecords(in, table, 3);
    std::vector<std::vector<std::u16string>> rows;
    for (const TextRow& row : table.rows())
        rows.push_back(row.cells);
    return rows;
}

} // namespace

// The stock lengths have no place of their own in the file: they are written as extra rows after
// the members and taken out again on opening.
TEST_F(SetupWindowTest, SavedTicksComeBackWhenTheFileIsOpened)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("members.len");
    typeRow("A1", "6000", "3");
    typeRow("B2", "2500", "1");
    QComboBox* kind = ctrl<QComboBox>(3001);
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Home);
    QTest::mouseClick(ctrl<QCheckBox>(3033), Qt::LeftButton); // 6m
    QTest::mouseClick(ctrl<QCheckBox>(3035), Qt::LeftButton); // 8m

    // The path must be waiting before the command is triggered, because the file request is
    // answered while the command runs.
    seam.answerFile(path);
    window->menuAction(AllocationSetupWindow::CommandSave)->trigger();
    ASSERT_EQ(seam.fileRequests.size(), 1);
    EXPECT_TRUE(seam.fileRequests[0].save);
    EXPECT_EQ(seam.fileRequests[0].request.title, QStringLiteral("部材長ファイル。"));
    EXPECT_EQ(seam.fileRequests[0].request.defaultSuffix, QStringLiteral("len"));
    EXPECT_EQ(window->currentFilePath(), path);
    EXPECT_EQ(rows(), 2) << "the stock-length rows are gone from the list again";
    EXPECT_EQ(window->job().modified, 0);
    EXPECT_FALSE(window->menuAction(AllocationSetupWindow::CommandSave)->isEnabled());
    EXPECT_FALSE(window->menuAction(AllocationSetupWindow::CommandSaveAs)->isEnabled());

    const auto records = readRecords(path);
    // Two members and one record for each ticked box make four.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1], (std::vector<std::u16string> { u"B2", u" 2500.0", u"  1" }));
    // The third cell is the position of the box within its kind, counted from 0: box 3033 gives 0
    // and box 3035 gives 2. Changing the order of a kind's lengths would change what saved files
    // mean.
    EXPECT_EQ(records[2], (std::vector<std::u16string> { u"定尺サイズ", u"H形鋼", u"0" }));
    EXPECT_EQ(records[3], (std::vector<std::u16string> { u"定尺サイズ", u"H形鋼", u"2" }));

    // A second window opens the file: the kind and its ticked boxes come back.
    AllocationSetupWindow second;
    seam.answerFile(path);
    second.menuAction(AllocationSetupWindow::CommandOpen)->trigger();
    EXPECT_EQ(second.memberList().rowCount(), 2);
    EXPECT_EQ(control<QComboBox>(second.client(), 3001)->currentIndex(), 0);
    EXPECT_TRUE(control<QCheckBox>(second.client(), 3033)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(second.client(), 3034)->isChecked());
    EXPECT_TRUE(control<QCheckBox>(second.client(), 3035)->isChecked());
    EXPECT_EQ(second.currentFilePath(), path);
    // An opened file has nothing to save, yet it can be saved under another name, unlike just
    // after saving, when both commands are disabled.
    EXPECT_FALSE(second.menuAction(AllocationSetupWindow::CommandSave)->isEnabled());
    EXPECT_TRUE(second.menuAction(AllocationSetupWindow::CommandSaveAs)->isEnabled());
    EXPECT_TRUE(seam.messages.isEmpty());
}

TEST_F(SetupWindowTest, OptimalBoxesAreSavedAndRestored)
{
    QCheckBox* optimal = ctrl<QCheckBox>(3050);
    QCheckBox* mixed = ctrl<QCheckBox>(3051);
    ASSERT_TRUE(optimal && mixed);
    EXPECT_EQ(optimal->text(), QStringLiteral("最適化（鋼材最少）"));
    EXPECT_EQ(mixed->text(), QStringLiteral("定尺の混在を許す"));
    EXPECT_FALSE(optimal->isChecked());
    EXPECT_FALSE(mixed->isEnabled()) << "the mix is open only with 最適化";
    QTest::mouseClick(optimal, Qt::LeftButton);
    EXPECT_TRUE(mixed->isEnabled());
    QTest::mouseClick(mixed, Qt::LeftButton);
    EXPECT_EQ(window->optimalFlags(), (OptimalFlags { true, true }));

    QTemporaryDir folder;
    const QString path = folder.filePath("optimal.len");
    typeRow("A1", "6000", "3");
    QTest::mouseClick(ctrl<QCheckBox>(3033), Qt::LeftButton);
    seam.answerFile(path);
    window->menuAction(AllocationSetupWindow::CommandSaveAs)->trigger();
    const auto records = readRecords(path);
    ASSERT_EQ(records.size(), 3u);
    // The options use the same marker as the stock-length rows, with their own word in the place
    // of the kind and -1 where a box position, counted from 0, would stand.
    EXPECT_EQ(records[2], (std::vector<std::u16string> { u"定尺サイズ", u"最適化", u"-1 最適化=1 混在=1" }));

    AllocationSetupWindow second;
    seam.answerFile(path);
    second.openFile();
    EXPECT_TRUE(control<QCheckBox>(second.client(), 3050)->isChecked());
    EXPECT_TRUE(control<QCheckBox>(second.client(), 3051)->isChecked());
    // Of the three records only the member stays in the list; the tick and the options are taken
    // out as settings.
    EXPECT_EQ(second.memberList().rowCount(), 1);

    // A file without the row turns both off again.
    QTest::mouseClick(mixed, Qt::LeftButton);
    QTest::mouseClick(optimal, Qt::LeftButton);
    const QString plain = folder.filePath("plain.len");
    seam.answerFile(plain);
    ASSERT_TRUE(window->saveFile(true));
    // With both options off no options record is written, leaving the member and the ticked box.
    EXPECT_EQ(readRecords(plain).size(), 2u);
    seam.answerFile(plain);
    // The same second window is used because its boxes are still ticked from the first file.
    // Finding them off shows that opening resets them, not merely that they start that way.
    second.openFile();
    EXPECT_FALSE(control<QCheckBox>(second.client(), 3050)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(second.client(), 3051)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(second.client(), 3051)->isEnabled());
    EXPECT_TRUE(seam.messages.isEmpty()) << seam.messageTexts().join(u'|').toStdString();
}

TEST_F(SetupWindowTest, FreeKindIsSavedAndRestored)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("free.len");
    typeRow("F", "3000", "2");
    QComboBox* kind = ctrl<QComboBox>(3001);
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_End);
    // The text is typed without Return, so saving has to take it from the field as it stands.
    QTest::keyClicks(ctrl<QLineEdit>(3028), "7.5,10.5");
    seam.answerFile(path);
    window->menuAction(AllocationSetupWindow::CommandSaveAs)->trigger();
    const auto records = readRecords(path);
    ASSERT_EQ(records.size(), 2u);
    // The free kind writes a single record with the whole text in the third cell, where the other
    // kinds write one record per ticked box.
    EXPECT_EQ(records[1], (std::vector<std::u16string> { u"定尺サイズ", u"自由設定", u"7.5,10.5" }));

    AllocationSetupWindow second;
    seam.answerFile(path);
    second.openFile();
    EXPECT_EQ(control<QComboBox>(second.client(), 3001)->currentText(), QStringLiteral("自由設定"));
    EXPECT_EQ(control<QLineEdit>(second.client(), 3028)->text(), QStringLiteral("7.5,10.5"));
    EXPECT_EQ(second.memberList().rowCount(), 1);
}

// Open and close ask the same question in different words. Cancel stops either one, and No closes
// the window without any file being written.
TEST_F(SetupWindowTest, UnsavedChangesAreAskedAboutOnOpenAndClose)
{
    typeRow("A", "1000", "1");
    seam.answer(MessageAnswer::Cancel);
    window->menuAction(AllocationSetupWindow::CommandOpen)->trigger();
    expectOnlyMessage("保存しますか。", "WARNING", MessageIcon::Question, MessageButtons::YesNoCancel);
    EXPECT_TRUE(seam.fileRequests.isEmpty()) << "Cancel ends the command before the dialog";

    seam.messages.clear();
    seam.answer(MessageAnswer::Cancel);
    window->close();
    expectOnlyMessage(
        "保存して終了しますか。", "WARNING", MessageIcon::Question, MessageButtons::YesNoCancel);
    EXPECT_TRUE(window->isVisible());

    seam.messages.clear();
    seam.answer(MessageAnswer::No);
    window->close();
    EXPECT_EQ(seam.messages.size(), 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SetupWindowTest, RunRefusesAndAsksThroughTheSeam)
{
    // With an empty list Run stops at the first check, before it looks at cutting loss or stock
    // lengths.
    click(3032);
    expectOnlyMessage("部材マーク、長さ、数量を入力してください。", "ERROR", MessageIcon::Error);

    typeRow("A", "2000", "3");
    // A cutting loss of 0 is allowed but has to be confirmed. Cancel ends the run there, so the
    // missing stock length is not mentioned yet.
    field(3017)->setText("0");
    seam.messages.clear();
    seam.answer(MessageAnswer::Cancel);
    click(3032);
    expectOnlyMessage("エラーではありませんが\r\n切断による損失を 0.0 "
                      "にした場合は数学的なシミュレーションになります。\r\n\r\n"
                      "実行しますか。",
        "WARNING", MessageIcon::Information, MessageButtons::OkCancel);

    // No box ticked: the candidates are refused.
    seam.messages.clear();
    seam.answer(MessageAnswer::Ok);
    click(3032);
    // Ok lets the run go on to the next check, so the loss question is followed by the refusal for
    // want of a ticked box.
    ASSERT_EQ(seam.messages.size(), 2);
    EXPECT_EQ(seam.messages[1].text, QStringLiteral("定尺サイズを設定してください。"));
    EXPECT_EQ(seam.messages[1].caption, QStringLiteral("ERROR"));
    EXPECT_EQ(seam.messages[1].icon, MessageIcon::Information);
}

// The plan lives only as long as the result view. Leaving the view empties the pieces and bars but
// keeps the member rows, so the user can change them and run again.
TEST_F(SetupWindowTest, RunOpensTheResultViewAndLeavingItReleasesThePlan)
{
    typeRow("A", "2000", "3");
    QTest::mouseClick(ctrl<QCheckBox>(3034), Qt::LeftButton); // 6m
    bool opened = false;
    onNextModal([&](QWidget* modal) {
        auto* view = qobject_cast<ResultView*>(modal);
        ASSERT_NE(view, nullptr);
        opened = true;
        EXPECT_EQ(window->job().pieceCount, 3);
        QTest::mouseClick(control<QPushButton>(view, 3015), Qt::LeftButton);
        // Three pieces of 2000 add up to exactly 6000, the whole 6 m bar, so the cutting loss
        // pushes the third piece onto a second bar.
        EXPECT_EQ(window->job().barCount, 2);
        QTest::mouseClick(control<QPushButton>(view, 4), Qt::LeftButton);
    });
    click(3032);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(seam.messages.isEmpty()) << seam.messageTexts().join('|').toStdString();
    EXPECT_TRUE(window->job().pieces.empty());
    EXPECT_TRUE(window->job().bars.empty());
    EXPECT_EQ(rows(), 1);
}

// Three nested levels run inside the single click on 3032: the result view, the editor opened from
// it, and the view again. The flags record how far the handlers got, since a handler that never
// ran could fail no check.
TEST_F(SetupWindowTest, ResultViewComesBackWhenTheManualEditorCloses)
{
    typeRow("A", "2000", "3");
    QTest::mouseClick(ctrl<QCheckBox>(3034), Qt::LeftButton); // 6m
    bool editorShown = false;
    bool backAfterEditor = false;
    onNextModal([&](QWidget* modal) {
        auto* view = qobject_cast<ResultView*>(modal);
        ASSERT_NE(view, nullptr);
        QTest::mouseClick(control<QPushButton>(view, 3015), Qt::LeftButton);
        // The inner handler is registered before the editor is opened, because the click on 3016
        // does not return until the editor has been closed.
        onNextModal([&](QWidget* editor) {
            editorShown = editor->windowTitle() == QStringLiteral("マニュアル編集");
            EXPECT_FALSE(view->isVisible()) << "the result view hides while the editor is open";
            QTest::mouseClick(control<QPushButton>(editor, 3003), Qt::LeftButton);
        });
        QTest::mouseClick(control<QPushButton>(view, 3016), Qt::LeftButton);
        // The view is shown again and keeps running until the user leaves it.
        const QPointer<ResultView> guard(view);
        // The delay lets this handler return first, so the check runs from the view's own event
        // loop. The guard is captured by value because it is local to the handler, while the flag
        // can be a reference because the test is still waiting in its click.
        QTimer::singleShot(50, view, [&, guard] {
            // Being visible is not enough: the view must also be the active modal window again, or
            // its loop would have ended along with the editor.
            backAfterEditor = guard && guard->isVisible() && QApplication::activeModalWidget() == guard;
            if (guard)
                QTest::mouseClick(control<QPushButton>(guard, 4), Qt::LeftButton);
        });
    });
    click(3032);
    EXPECT_TRUE(editorShown);
    EXPECT_TRUE(backAfterEditor);
    EXPECT_TRUE(window->job().bars.empty());
}

namespace {

enum class Flow { Close, Open };
// None means that no save dialog is expected at all, as after No or Cancel to the question; it is
// not a failed save.
enum class SaveOutcome { None, Saved, Cancelled, Failed };

struct DiscardCase {
    Flow flow;
    MessageAnswer answer;
    SaveOutcome save;
    // The expected result: whether the close or open is carried out after the question and any
    // save.
    bool goesOn;
};

class SetupDiscardTest : public SetupWindowTest, public ::testing::WithParamInterface<DiscardCase> { };

std::string discardCaseName(const ::testing::TestParamInfo<DiscardCase>& info)
{
    // Indexed by the value of SaveOutcome, so both must keep the same order. None adds nothing to
    // the name, and a close with Yes and a failed save becomes "CloseYesFailed".
    static const char* const saves[] = { "", "Saved", "Cancelled", "Failed" };
    const DiscardCase& c = info.param;
    const char* answer = c.answer == MessageAnswer::Yes ? "Yes"
        : c.answer == MessageAnswer::No                 ? "No"
                                                        : "Cancel";
    return std::string(c.flow == Flow::Close ? "Close" : "Open") + answer + saves[static_cast<int>(c.save)];
}

} // namespace

// Close and Open while the list holds unsaved changes: only No, or Yes with a save that was
// written, go on; a cancelled or failed save keeps the window and its list.
TEST_P(SetupDiscardTest, ListIsKeptUnlessSavedOrDiscarded)
{
    const DiscardCase c = GetParam();
    QTemporaryDir folder;
    const QString other = folder.filePath("other.len");
    {
        TextTable list = makeMemberList();
        list.appendRow({ u"B", u" 2000.0", u"  2" });
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before the window opens it. Its only mark is B, which tells the opened list
        // from the typed one.
        std::ofstream(other.toStdString(), std::ios::binary) << memberListContent(list, {});
    }
    typeRow("A", "1000", "1");
    // Answers are queued in the order they are needed: the question, the save dialog, then the
    // open dialog. An empty path stands for a cancelled dialog, and a path in a folder that does
    // not exist makes the write fail.
    seam.answer(c.answer);
    if (c.save == SaveOutcome::Saved)
        seam.answerFile(folder.filePath("saved.len"));
    else if (c.save == SaveOutcome::Cancelled)
        seam.answerFile(QString());
    else if (c.save == SaveOutcome::Failed)
        seam.answerFile(folder.filePath("no such folder/saved.len"));
    if (c.flow == Flow::Open) {
        // The second path is queued only when the open dialog will really appear; otherwise it
        // would be left over and the final check on unused answers would fail.
        if (c.goesOn)
            seam.answerFile(other);
        window->menuAction(AllocationSetupWindow::CommandOpen)->trigger();
    } else {
        window->close();
    }
    // The question, and after a failed save the reason it failed.
    ASSERT_EQ(seam.messages.size(), c.save == SaveOutcome::Failed ? 2 : 1);
    EXPECT_EQ(seam.messages[0].text,
        c.flow == Flow::Open ? QStringLiteral("保存しますか。") : QStringLiteral("保存して終了しますか。"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("WARNING"));
    EXPECT_EQ(seam.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(seam.messages[0].buttons, MessageButtons::YesNoCancel);
    if (c.save == SaveOutcome::Failed) {
        // Only the start of the message is fixed, up to the line with the path. The reason after
        // it may differ between systems, so it only has to be there.
        const QString head = QStringLiteral("ファイルを保存できません。\r\n")
            + folder.filePath("no such folder/saved.len") + "\r\n";
        EXPECT_TRUE(seam.messages[1].text.startsWith(head)) << seam.messages[1].text.toStdString();
        EXPECT_GT(seam.messages[1].text.size(), head.size()) << "the reason follows";
        EXPECT_EQ(seam.messages[1].caption, QStringLiteral("ERROR"));
        EXPECT_EQ(seam.messages[1].icon, MessageIcon::Error);
    }

    const int saveDialogs = c.save == SaveOutcome::None ? 0 : 1;
    const int openDialogs = c.flow == Flow::Open && c.goesOn ? 1 : 0;
    // For open with Yes and a successful save this is 1 + 1 = 2 requests, the save coming first.
    ASSERT_EQ(seam.fileRequests.size(), saveDialogs + openDialogs);
    if (saveDialogs)
        EXPECT_TRUE(seam.fileRequests[0].save);
    EXPECT_EQ(QFileInfo::exists(folder.filePath("saved.len")), c.save == SaveOutcome::Saved);
    // Opening never closes the window, and closing does so only when it goes on.
    EXPECT_EQ(window->isVisible(), c.flow == Flow::Open || !c.goesOn);
    ASSERT_EQ(rows(), 1);
    // A closed window still holds its list, so A is expected in every case except an open that
    // went through, which replaces it with B.
    EXPECT_EQ(cell(0, 0), c.flow == Flow::Open && c.goesOn ? QStringLiteral("B") : QStringLiteral("A"));
    if (!c.goesOn)
        EXPECT_EQ(window->job().modified, 1) << "the list still holds its unsaved changes";
    EXPECT_TRUE(seam.allAnswersUsed());
}

// Both flows meet the same five situations: Yes with each of the three save results, and No and
// Cancel with no save.
INSTANTIATE_TEST_SUITE_P(SaveQuestion, SetupDiscardTest,
    ::testing::Values(DiscardCase { Flow::Close, MessageAnswer::Yes, SaveOutcome::Saved, true },
        DiscardCase { Flow::Close, MessageAnswer::Yes, SaveOutcome::Cancelled, false },
        DiscardCase { Flow::Close, MessageAnswer::Yes, SaveOutcome::Failed, false },
        DiscardCase { Flow::Close, MessageAnswer::No, SaveOutcome::None, true },
        DiscardCase { Flow::Close, MessageAnswer::Cancel, SaveOutcome::None, false },
        DiscardCase { Flow::Open, MessageAnswer::Yes, SaveOutcome::Saved, true },
        DiscardCase { Flow::Open, MessageAnswer::Yes, SaveOutcome::Cancelled, false },
        DiscardCase { Flow::Open, MessageAnswer::Yes, SaveOutcome::Failed, false },
        DiscardCase { Flow::Open, MessageAnswer::No, SaveOutcome::None, true },
        DiscardCase { Flow::Open, MessageAnswer::Cancel, SaveOutcome::None, false }),
    discardCaseName);

// A mark of the list's full 15 characters shows whole, and the three columns still fit the list.
TEST_F(SetupWindowTest, MarkColumnShowsFifteenCharacters)
{
    // Five M, five W and five digits make 15 characters, with the wide letters putting the column
    // width under strain.
    const QString mark = QStringLiteral("MMMMMWWWWW00000");
    typeRow(mark, "1000", "1");
    QTableView* view = window->listView();
    const int textWidth = QFontMetrics(view->font()).horizontalAdvance(mark);
    EXPECT_GT(view->columnWidth(0), textWidth);
    EXPECT_EQ(view->model()->data(view->model()->index(0, 0)).toString(), mark);
    const int total = view->columnWidth(0) + view->columnWidth(1) + view->columnWidth(2);
    const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The scroll bar's width is taken off even though one row needs none, so the columns still fit
    // once the list is long enough to show it.
    EXPECT_LE(total, view->width() - 2 * view->frameWidth() - scrollBar)
        << "no horizontal scrolling, also with a vertical scroll bar: " << total;
}
