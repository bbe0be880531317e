// The inventory window driven as a foreman does: registering through the catalogue, marks, files
// with the unsaved-changes question and the shared-file check, undo, search, settings and JIS.
#include "core/inventory/inventorysettings.h"
#include "core/inventory/sourcerecord.h"
#include "inventoryuitest.h"
#include "ui/inventory/inventorysearchwindow.h"
#include "ui/inventory/settingswindow.h"

#include <QMenu>
#include <fstream>

namespace varnholt::inventorytest {
namespace {

using namespace inventory;

// Walks one document through the whole registration cycle. Each stage builds on the rows left by
// the one before, so the row counts and message indexes depend on the order of the steps.
TEST_F(InventoryUiTest, RegistersThroughTheCatalogue)
{
    // No catalogue window exists yet, so Register has no section to take and must answer with a
    // message instead of adding a row.
    click(Id::Register);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("［ 形鋼 ］を開いて鋼材を設定してください。"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Info"));

    click(Id::Deselect); // puts today's date into 発注日
    EXPECT_EQ(text(Id::OrderDate), QStringLiteral("2021/1/5"));
    EXPECT_EQ(text(Id::Standard), QStringLiteral("JIS G3101")); // SS400 picks its standard
    // The first call also opens the catalogue and picks the kind. One click on Register then adds
    // three rows whose numbers differ only in the suffix -1 to -3.
    registerBeams(3);
    ASSERT_EQ(stock().rowCount(), 3);
    // The number is derived from the fixture's clock: 05 is the day and 0703 the minute and second
    // of 9:07:03. Two registrations within one second therefore collide.
    EXPECT_EQ(stock().cell(0, 0), u"BB05j0703-1");
    EXPECT_EQ(stock().cell(2, 0), u"BB05j0703-3");
    EXPECT_EQ(stock().cell(0, StockField::Grade), u"SS400");
    EXPECT_EQ(stock().cell(0, StockField::KindName), u"H形鋼");
    EXPECT_TRUE(window->menuAction(Menu::Save)->isEnabled());

    // The same second again: refused, nothing added.
    registerBeams(1);
    // Two messages in total: the hint from the first click and this refusal. The registration of
    // three pieces in between raised none.
    ASSERT_EQ(seam.messages.size(), 2);
    EXPECT_EQ(seam.messages[1].text, QStringLiteral("管理番号 BB05j0703-1 は既に使用されています。"));
    EXPECT_EQ(stock().rowCount(), 3);

    // A selected row is overwritten and keeps its number; the catalogue follows the row.
    clickRow(1);
    // Overwriting concerns exactly one row, so the quantity is locked while a row is current.
    EXPECT_FALSE(control<QLineEdit>(window->catalogue(), SectionId::Quantity)->isEnabled());
    QTest::keyClicks(field(Id::Job), QStringLiteral("J1"));
    click(Id::Register);
    EXPECT_EQ(stock().cell(1, 0), u"BB05j0703-2");
    EXPECT_EQ(stock().cell(1, StockField::Job), u"J1");
    EXPECT_EQ(stock().rowCount(), 3);

    // Manual numbers are required and may not be the file's marker.
    click(Id::Deselect);
    // Deselect had to come first: with row 1 still current, Register would overwrite it instead of
    // adding. This click turns automatic numbering off, which opens the number field for typing.
    click(Id::Automatic);
    EXPECT_TRUE(field(Id::ManagementNumber)->isEnabled());
    typeInto(control<QLineEdit>(client(), Id::ManagementNumber), QString());
    registerBeams(1);
    EXPECT_EQ(seam.messages.last().text, QStringLiteral("管理番号　!!"));
    typeInto(control<QLineEdit>(client(), Id::ManagementNumber), QStringLiteral("A1"));
    registerBeams(2);
    // Manual numbers get the piece suffix too. Three rows existed, so the two new ones are rows 3
    // and 4, and the second piece carries A1-2.
    EXPECT_EQ(stock().cell(4, 0), u"A1-2");
}

// Covers the three outcomes of toggling a mark: refused without usage, declined at the question,
// and confirmed. toggleMark goes through real mouse and key events, so the window's own rules run
// as they do for a user.
TEST_F(InventoryUiTest, MarksFollowTheRulesAndTheUsersClicksOnly)
{
    registerBeams(2);
    toggleMark(0);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text,
        QStringLiteral("未使用の場合、使用済みのチェックフラグは付けられません。　!!"));
    EXPECT_EQ(seam.messages[0].icon, MessageIcon::Error);
    EXPECT_FALSE(stock().row(0).checked);

    // With a part registered the question comes; No keeps the mark off, Yes sets it in the record.
    window->state().beginStep();
    // The usage row names its piece by the management number in its first cell, which is how the
    // window can tell that the piece has been used. Both edits sit between beginStep and
    // commitStep so that they form one step.
    window->state().appendRow(InventoryList::Usage, { stock().cell(0, 0), u"J", u"G1", u"1000", u"20.9" });
    window->state().setCell(InventoryList::Stock, 0, StockField::Remaining, u"4986.0");
    window->state().commitStep();
    // The answer has to be queued before the toggle, because the question is asked and answered
    // while the key press is still being handled.
    seam.answer(MessageAnswer::No);
    toggleMark(0);
    // The stored 4986.0 is shown without its decimal. The question comes because 4986 is still
    // above the limit of 200, the used-up length in force when no settings have been saved.
    EXPECT_EQ(seam.messages.last().text,
        QStringLiteral(
            "残り長さが 4986 あります。\r\n使用済みにする長さ 200 には達しませんがよろしいですか。"));
    EXPECT_FALSE(stock().row(0).checked);
    seam.answer(MessageAnswer::Yes);
    toggleMark(0);
    EXPECT_TRUE(stock().row(0).checked);
    // The mark lives in two places, the row's check state and the flag inside the source record
    // text, and both must agree after a confirmed toggle.
    EXPECT_EQ(parseSourceRecord(stock().cell(0, StockField::Source)).usedFlag, 1);
    EXPECT_EQ(window->state().currentRow, 0);
}

TEST_F(InventoryUiTest, SaveReopenAndTheQuestions)
{
    registerBeams(2);
    const fs::path file = folder / "shop.stk";
    // Supplies the path that the file dialog would return, so it must be set before the action is
    // triggered.
    seam.answerFile(QString::fromStdString(file.string()));
    window->menuAction(Menu::SaveAs)->trigger();
    ASSERT_TRUE(fs::exists(file));
    // bytes() rebuilds the content from the stock and usage tables in memory, so equality shows
    // that the file holds exactly the current document.
    EXPECT_EQ(*readWholeFile(file), bytes());
    EXPECT_FALSE(window->state().changed);
    EXPECT_EQ(text(Id::Location), QString::fromStdString(file.string()));
    EXPECT_FALSE(window->menuAction(Menu::Save)->isEnabled());

    // Changed again: Open asks first; Cancel keeps everything.
    now.second = 9;
    // The clock was moved to second 9 first; at second 3 the number would already be in use and no
    // change would arise to ask about.
    registerBeams(1);
    seam.answer(MessageAnswer::Cancel);
    // No file answer is queued here, since Cancel has to end the command before a path is
    // requested.
    window->menuAction(Menu::Open)->trigger();
    EXPECT_EQ(seam.messages.last().text, QStringLiteral("変更を保存しますか。"));
    EXPECT_EQ(seam.messages.last().caption, QStringLiteral("Warning"));
    EXPECT_EQ(seam.messages.last().buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(stock().rowCount(), 3);
    EXPECT_TRUE(window->state().changed);

    // No: the file is read, nothing is current.
    clickRow(0);
    // Answers are given in the order they are needed, first the question and then the path. Row 0
    // was clicked beforehand so that the check for -1 below proves a reset.
    seam.answer(MessageAnswer::No);
    seam.answerFile(QString::fromStdString(file.string()));
    window->menuAction(Menu::Open)->trigger();
    // The file was saved with two rows; the third, registered afterwards, is dropped by answering
    // No.
    EXPECT_EQ(stock().rowCount(), 2);
    EXPECT_EQ(window->state().currentRow, -1);
    EXPECT_FALSE(window->state().changed);
    EXPECT_FALSE(window->menuAction(Menu::Save)->isEnabled());
    EXPECT_TRUE(window->menuAction(Menu::SaveAs)->isEnabled());

    // A file that is not a stock file is refused and changes nothing.
    const fs::path other = folder / "other.stk";
    // The explicit length 10 is needed because the literal contains zero bytes and would otherwise
    // end after the first few characters. The temporary stream closes at the end of the statement,
    // so the file is complete before it is opened.
    std::ofstream(other, std::ios::binary) << std::string("\x06\0\0\0a\0b\0\0\0", 10);
    seam.answerFile(QString::fromStdString(other.string()));
    window->menuAction(Menu::Open)->trigger();
    EXPECT_EQ(seam.messages.last().text,
        QStringLiteral("鋼材在庫ファイルではありません。\r\n") + QString::fromStdString(other.string()));
    EXPECT_EQ(stock().rowCount(), 2);
    // The refused file must not become the document's path, or the next Save would write over it.
    EXPECT_EQ(window->state().path, file);
}

TEST_F(InventoryUiTest, SaveRefusesAFileChangedElsewhere)
{
    registerBeams(1);
    const fs::path file = folder / "shared.stk";
    seam.answerFile(QString::fromStdString(file.string()));
    window->menuAction(Menu::SaveAs)->trigger();
    ASSERT_TRUE(fs::exists(file));

    // Somebody else saves the shared file; our next Save must not write over it.
    std::ofstream(file, std::ios::binary | std::ios::app) << std::string("\x02\0\0\0\0\0", 6);
    // Taken after the foreign bytes were appended, so the later comparison shows that the refused
    // Save left them alone.
    const std::string theirs = *readWholeFile(file);
    now.second = 30;
    // A new second gives a free number, and the added row makes the document changed, which
    // enables Save again after the SaveAs above.
    registerBeams(1);
    window->menuAction(Menu::Save)->trigger();
    EXPECT_EQ(seam.messages.last().text,
        QStringLiteral("ファイルが他で変更されています。\r\n名前を付けて保存してください。"));
    EXPECT_EQ(seam.messages.last().caption, QStringLiteral("ERROR"));
    EXPECT_EQ(*readWholeFile(file), theirs);
    EXPECT_TRUE(window->state().changed);

    // A failed save says so and keeps the document changed.
    seam.answerFile(QString::fromStdString((folder / "missing" / "x.stk").string()));
    // The folder "missing" is never created, so the file cannot be opened for writing.
    window->menuAction(Menu::SaveAs)->trigger();
    EXPECT_EQ(seam.messages.last().text,
        QStringLiteral("保存できませんでした。\r\n")
            + QString::fromStdString((folder / "missing" / "x.stk").string()));
    EXPECT_TRUE(window->state().changed);
}

// Compares whole file images instead of single cells, so anything undo fails to restore in either
// table shows up. The history holds two steps, the registration and the deletion; clicking a row
// adds none.
TEST_F(InventoryUiTest, UndoAndRedoRestoreTheFileBytes)
{
    const std::string empty = bytes();
    registerBeams(2);
    const std::string two = bytes();
    clickRow(0);
    QTest::keyClick(window->stockView(), Qt::Key_Delete);
    EXPECT_EQ(stock().rowCount(), 1);
    EXPECT_EQ(window->state().currentRow, 0); // the row that took its place
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(bytes(), two);
    // Both pieces were registered with one click, so a single undo removes them together and
    // leaves the history empty.
    window->undoAction()->trigger();
    EXPECT_EQ(bytes(), empty);
    EXPECT_FALSE(window->undoAction()->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(bytes(), two);
}

TEST_F(InventoryUiTest, SearchMakesTheChosenRowCurrent)
{
    registerBeams(2);
    now.second = 4;
    clickRow(0);
    click(Id::Deselect);
    // Needs both preparations above: the clock at second 4 for an unused number, and no current
    // row, so that the angle is added as row 2 and does not replace row 0.
    registerBeams(1, QStringLiteral("等辺アングル"));
    ASSERT_EQ(stock().rowCount(), 3);

    // Built directly on the window's state, without its modal loop, so that hits and messages can
    // be checked step by step.
    InventorySearchWindow search(window.get(), window->state(), Menu::SearchStock);
    chooseText(control<QComboBox>(&search, InventorySearchWindow::Kind), QStringLiteral("等辺アングル"));
    EXPECT_TRUE(search.runSearch());
    ASSERT_EQ(search.hits().rowCount(), 1);
    search.choose(0);
    // choose() takes an index into the hits, while the result is an index into the stock list: hit
    // 0 is stock row 2 here.
    EXPECT_EQ(search.chosenStockRow(), 2);

    typeInto(control<QLineEdit>(&search, InventorySearchWindow::LengthFrom), QStringLiteral("abc"));
    EXPECT_FALSE(search.runSearch());
    EXPECT_EQ(seam.messages.last().text, QStringLiteral("長さ　!!"));
    typeInto(control<QLineEdit>(&search, InventorySearchWindow::LengthFrom), QStringLiteral("99999"));
    EXPECT_FALSE(search.runSearch());
    EXPECT_EQ(seam.messages.last().text, QStringLiteral("該当するデータはありません。"));
    EXPECT_EQ(seam.messages.last().caption, QStringLiteral("Info"));

    // Through the menu: the chosen row becomes current in the window.
    testing::onNextModal([](QWidget* w) {
        // The handler is installed before the menu entry is triggered, because the trigger does
        // not return until the dialog closes. The cast relies on the search window being the next
        // modal to appear.
        auto* dialog = static_cast<InventorySearchWindow*>(w);
        chooseText(control<QComboBox>(dialog, InventorySearchWindow::Kind), QStringLiteral("等辺アングル"));
        dialog->runSearch();
        dialog->choose(0);
    });
    // The entry is found by position, the first action of the third menu, so reordering the menus
    // or their entries breaks this line.
    window->findChildren<QMenu*>().at(2)->actions().at(0)->trigger();
    EXPECT_EQ(window->state().currentRow, 2);
    EXPECT_EQ(window->stockView()->selectionModel()->selectedRows().value(0).row(), 2);
}

TEST_F(InventoryUiTest, SettingsAskFirstAndReportAFailedSave)
{
    // Cancelling at the warning keeps the settings window from opening, so no handler for a modal
    // window is needed.
    seam.answer(MessageAnswer::Cancel);
    window->menuAction(Menu::Settings)->trigger();
    EXPECT_EQ(seam.messages.last().caption, QStringLiteral("Warning"));
    EXPECT_EQ(seam.messages.last().buttons, MessageButtons::OkCancel);

    SettingsWindow settings(window.get(), window->state(), settingsFilePath(folder));
    EXPECT_EQ(settings.grades().rowCount(), 54);
    EXPECT_EQ(controlText(&settings, SettingsId::UsedUpLength), QStringLiteral("200.0"));
    // Japanese names come from the input method, not as key presses.
    control<QLineEdit>(&settings, SettingsId::OrdererEdit)->setText(QStringLiteral("佐藤"));
    QTest::keyClick(control<QLineEdit>(&settings, SettingsId::OrdererEdit), Qt::Key_Return);
    EXPECT_EQ(settings.orderers().rowCount(), 1);
    // Many number parsers accept "nan" as a valid floating-point value, so it has to be refused
    // explicitly.
    typeInto(control<QLineEdit>(&settings, SettingsId::UsedUpLength), QStringLiteral("nan"));
    QTest::mouseClick(findControl(&settings, SettingsId::Save), Qt::LeftButton);
    EXPECT_EQ(seam.messages.last().text, QStringLiteral("使用済みにする長さ　!!"));
    typeInto(control<QLineEdit>(&settings, SettingsId::UsedUpLength), QStringLiteral("150"));
    QTest::mouseClick(findControl(&settings, SettingsId::Save), Qt::LeftButton); // no Sys folder
    EXPECT_EQ(seam.messages.last().text,
        QStringLiteral("保存できませんでした。\r\n")
            + QString::fromStdString(settingsFilePath(folder).string()));
    // The new length already applies to the running window although writing the file failed.
    EXPECT_DOUBLE_EQ(window->state().usedUpLength, 150);

    fs::create_directory(folder / "Sys");
    // The same window saves successfully once the folder exists, so a failed attempt loses none of
    // the entries.
    QTest::mouseClick(findControl(&settings, SettingsId::Save), Qt::LeftButton);
    const std::optional<InventorySettings> saved = readSettingsFile(settingsFilePath(folder));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->orderers, std::vector<std::u16string> { u"佐藤" });
    EXPECT_EQ(formatString(u"%lf", saved->usedUpLength), u"150.000000");
}

TEST_F(InventoryUiTest, QuestionMarkShowsJisOrTheUsageLayout)
{
    // The plain click opens the JIS list as a modal window, which would block the test unless its
    // closing is arranged beforehand.
    testing::closeNextModal();
    click(Id::Jis);
    EXPECT_FALSE(window->state().usageLayout);

    // Press and release are sent separately so that the key is held down during the click. F1
    // switches the usage layout on and F2 switches it off; a missing release would leave F1 held
    // for the next click.
    QTest::keyPress(field(Id::Jis), Qt::Key_F1);
    click(Id::Jis);
    QTest::keyRelease(field(Id::Jis), Qt::Key_F1);
    EXPECT_TRUE(window->state().usageLayout);
    EXPECT_TRUE(findControl(client(), Id::UsageList)->isVisible());
    QTest::keyPress(field(Id::Jis), Qt::Key_F2);
    click(Id::Jis);
    QTest::keyRelease(field(Id::Jis), Qt::Key_F2);
    EXPECT_FALSE(window->state().usageLayout);
    EXPECT_FALSE(findControl(client(), Id::UsageList)->isVisible());
}

TEST_F(InventoryUiTest, ClosingAsksAboutChanges)
{
    registerBeams(1);
    seam.answer(MessageAnswer::Cancel);
    EXPECT_FALSE(window->requestClose());
    EXPECT_TRUE(window->isVisible());
    seam.answer(MessageAnswer::No);
    // Answering No lets the window close without saving, so no path is asked for.
    EXPECT_TRUE(window->requestClose());
}

} // namespace
} // namespace varnholt::inventorytest

#include "ui/inventory/jiswindow.h"
#include "ui/inventory/stocklistmodel.h"

#include <QAbstractItemModelTester>

namespace varnholt::inventorytest {
namespace {

// The model only reports the wish to toggle; whoever listens decides. That is what lets the window
// refuse a mark or ask first without having to take it back.
TEST(StockListModel, ReportsTogglesWithoutChangingTheTable)
{
    TextTable table = makeStockList();
    table.appendRow({ u"A1-1" });
    StockListModel model(table);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    std::vector<std::pair<int, bool>> toggles;
    QObject::connect(&model, &StockListModel::markToggled, [&](int row, bool checked) {
        toggles.push_back({ row, checked });
    });
    // The result is false because the table was not changed, yet the signal must still arrive
    // exactly once with the row and the wanted state.
    EXPECT_FALSE(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(table.row(0).checked);
    ASSERT_EQ(toggles.size(), 1u);
    EXPECT_EQ(toggles[0], std::make_pair(0, true));
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(model.headerData(14, Qt::Horizontal).toString(), QStringLiteral("残り"));
}

TEST(JisWindow, OneLinePerStandardAndTheWeatheringGradesOnTwo)
{
    const QStringList lines = JisWindow::lines();
    EXPECT_EQ(lines.size(), 15);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("JIS G3136, 建築構造用圧延鋼材,")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("SN400A,SN400B,SN400C,SN490B,SN490C")));
    // Trimmed because this is a continuation line: it begins with blanks and then goes straight on
    // with grades, without repeating the standard's number.
    EXPECT_TRUE(lines[4].trimmed().startsWith(QStringLiteral("SMA490AW")));
}

TEST_F(InventoryUiTest, ClickBelowTheRowsLeavesNoCurrentRow)
{
    registerBeams(1);
    clickRow(0);
    EXPECT_EQ(window->state().currentRow, 0);
    // The point is in viewport coordinates and lies below the single row, so it hits no cell.
    QTest::mouseClick(window->stockView()->viewport(), Qt::LeftButton, {}, QPoint(20, 200));
    EXPECT_EQ(window->state().currentRow, -1);
    // With no current row the next Register adds pieces again, so the quantity must be open for
    // input.
    EXPECT_TRUE(control<QLineEdit>(window->catalogue(), SectionId::Quantity)->isEnabled());
}

} // namespace
} // namespace varnholt::inventorytest
