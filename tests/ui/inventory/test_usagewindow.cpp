// The usage window: it follows the inventory's current row (also after Open and Delete), registers
// linear parts in the used-part window, writes pieces off, and registers plate parts.
#include "core/inventory/usagebar.h"
#include "core/inventory/usagerules.h"
#include "inventoryuitest.h"
#include "ui/inventory/kerfwindow.h"
#include "ui/inventory/linearpage.h"
#include "ui/inventory/ncfilepage.h"
#include "ui/inventory/placementpage.h"
#include "ui/inventory/platepage.h"
#include "ui/inventory/plateregistrationwindow.h"
#include "ui/inventory/usagewindow.h"
#include "ui/inventory/usedpartwindow.h"
#include "ui/ncview/ncviewerwindow.h"
#include "ui/toolkit/canvas.h"

#include <QTabBar>

namespace varnholt::inventorytest {
namespace {

using namespace inventory;

// Fixture for the tests that need the main window. A test first sets usage, through openOnBeams or
// by hand as PlateParts does; addPart and header work on that window's linear page and cannot run
// before it.
class UsageUiTest : public InventoryUiTest {
protected:
    /// Two beams (the first with 製番 J1) and the usage window on the first.
    void openOnBeams()
    {
        // Typed before the first registration, so that only this beam carries J1. The second is
        // registered after the field is emptied, which gives the write-off test a row without a
        // job number.
        QTest::keyClicks(field(Id::Job), QStringLiteral("J1"));
        registerBeams(1);
        // Moves the fixture's clock on between the registrations. The two beams end up with
        // different management numbers, BB05j0703-1 and BB05j0704-1, and the headers are told
        // apart by these.
        now.second = 4;
        click(Id::Job);
        typeInto(control<QLineEdit>(client(), Id::Job), QString());
        registerBeams(1);
        click(Id::Outgoing);
        // Clicked with no row chosen, so it must only raise the message. The count of exactly one
        // also shows that the registrations before it raised none.
        click(Id::Usage);
        ASSERT_EQ(seam.messages.size(), 1);
        EXPECT_EQ(seam.messages[0].text, QStringLiteral("登録する行を選択してください。"));
        clickRow(0);
        click(Id::Usage);
        usage = window->usageWindow();
        ASSERT_NE(usage, nullptr);
    }
    // Control 3000 describes the piece the page is showing. For a beam the text ends in its
    // management number in brackets, so comparing the ending is enough to tell which row the
    // window follows.
    QString header(QWidget* page) const { return controlText(page, 3000); }

    /// Registers a part in the used-part window (Enter in 長さ with "スキップする"), then closes it.
    void addPart(const QString& mark, const QString& length, std::optional<MessageAnswer> duplicate = {})
    {
        // Queued before the window opens, because the duplicate question comes up while the
        // handler below is still running and no one else could answer it then. Pass it only when a
        // question is expected.
        if (duplicate)
            seam.answer(*duplicate);
        // The handler has to be set before the click at the end: that click opens the window
        // modally and returns only when it has closed. The texts are captured by copy.
        testing::onNextModal([mark, length](QWidget* w) {
            typeInto(control<QLineEdit>(w, 2), mark);
            testing::typeAndEnter(control<QLineEdit>(w, 3), length);
            // Runs after a refused length as well as an accepted one, since Enter leaves the
            // window open for the next part. Without it the click would never return.
            w->close();
        });
        QTest::mouseClick(findControl(usage->linearPage(), 3005), Qt::LeftButton);
    }

    UsageWindow* usage = nullptr;
};

TEST_F(UsageUiTest, LinearPartsOnSixMetres)
{
    openOnBeams();
    // The default kerf, on which the remainders worked out in these tests depend: each part takes
    // its length plus 2.
    EXPECT_DOUBLE_EQ(window->state().kerf, 2.0);
    // Tab 0 is the linear page and tab 1 the plate page. The row's kind picks it.
    EXPECT_EQ(usage->tabs()->currentIndex(), 0);
    EXPECT_TRUE(header(usage->linearPage()).endsWith(QStringLiteral("(BB05j0703-1)")));
    EXPECT_DOUBLE_EQ(window->state().stockLength, 6000);

    // The piece loses head trim 10 and kerf 2 once, then 1000 + 2 for the part: 6000 - 12 - 1002 =
    // 4986. The tail trim is not taken off this figure; it only counts when a new part is checked
    // for room.
    addPart(QStringLiteral("G1"), QStringLiteral("1000"));
    ASSERT_EQ(window->state().usage.rowCount(), 1);
    EXPECT_EQ(stock().cell(0, StockField::Remaining), u"4986.0");
    EXPECT_EQ(window->state().usage.cell(0, UsageField::Job), u"J1"); // the stock row's 製番
    // Column 7 of the stock row is a weight per metre, so a length in millimetres is multiplied by
    // it and divided by 1000, then shown with one decimal.
    EXPECT_EQ(window->state().usage.cell(0, UsageField::Weight),
        formatString(
            u"%.1lf", 1000 * std::stod(QString::fromStdU16String(stock().cell(0, 7)).toStdString()) / 1000));

    // Too long for what is left with the tail trim.
    seam.messages.clear();
    // With its kerf the part needs 4977 of the remaining 4986, which would leave 9. The tail trim
    // needs 10, so it is refused by one millimetre.
    addPart(QStringLiteral("G2"), QStringLiteral("4975"));
    ASSERT_FALSE(seam.messages.isEmpty());
    EXPECT_EQ(seam.messages.last().text, QStringLiteral("定尺サイズ 6.0m を超えています。　!!"));
    EXPECT_EQ(window->state().usage.rowCount(), 1);

    // A bad length is refused; a duplicate mark asks, and No registers nothing.
    addPart(QStringLiteral("G3"), QStringLiteral("-5"));
    EXPECT_EQ(seam.messages.last().text, QStringLiteral("長さ　!!"));
    // A length of 100 would fit easily, so only the answer No can keep the row count at 1.
    addPart(QStringLiteral("G1"), QStringLiteral("100"), MessageAnswer::No);
    EXPECT_EQ(seam.messages.last().text,
        QStringLiteral("エラーではありませんが、既に同名の部材マークがあります。\r\n同名で登録しますか。"));
    EXPECT_EQ(window->state().usage.rowCount(), 1);
    // No part may be left chosen after a refusal, because a chosen row turns the next registration
    // into an overwrite.
    EXPECT_EQ(window->state().linearList.firstSelected(), -1);

    // The tab of the other page cannot be chosen by hand.
    usage->tabs()->setCurrentIndex(1);
    // The change is taken back at once: the page has to match the kind of the current stock row.
    EXPECT_EQ(usage->tabs()->currentIndex(), 0);
    EXPECT_EQ(seam.messages.last().text, QStringLiteral("在庫リストの選択でしか変更できません。"));

    // Undo takes the part back, and the page follows.
    window->undoAction()->trigger();
    // One undo is enough to remove G1, so the refused attempts in between left no step of their
    // own on the undo list.
    EXPECT_TRUE(window->state().usage.empty());
    EXPECT_EQ(stock().cell(0, StockField::Remaining), u"6000.0");
    EXPECT_EQ(window->state().linearList.rowCount(), 0);
}

TEST_F(UsageUiTest, OverwriteTheRowChosenByKeyboard)
{
    openOnBeams();
    addPart(QStringLiteral("G1"), QStringLiteral("1000"));
    addPart(QStringLiteral("G2"), QStringLiteral("500"));
    // The choice is made with the keyboard alone. It has to reach the state just as a mouse click
    // does, or the window would open empty and append a third part.
    QTableView* list = usage->linearPage()->partList();
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 1));
    QTest::keyClick(list, Qt::Key_Down); // the keyboard chooses G2
    // Opening with a chosen part fills the fields from that row, so the mark read here proves
    // which row will be overwritten.
    testing::onNextModal([](QWidget* w) {
        EXPECT_EQ(controlText(w, 2), QStringLiteral("G2"));
        typeInto(control<QLineEdit>(w, 3), QStringLiteral("700"));
        QTest::mouseClick(findControl(w, 3007), Qt::LeftButton); // an overwrite closes the window
        // Keeps a failed overwrite from hanging the run: if the window is still open, it is closed
        // so that the click below can return.
        if (w->isVisible())
            w->close();
    });
    QTest::mouseClick(findControl(usage->linearPage(), 3005), Qt::LeftButton);
    // Still two rows, so the changed part replaced G2 and was not added after it.
    ASSERT_EQ(window->state().usage.rowCount(), 2);
    EXPECT_EQ(window->state().usage.cell(1, UsageField::Length), u"700");
    // The remainder is worked out from all parts again: 6000 - (12 + 1002 + 702) = 4284.0, with
    // 700 + 2 in place of the earlier 500 + 2.
    EXPECT_EQ(stock().cell(0, StockField::Remaining), formatString(u"%.1lf", 6000.0 - (12 + 1002 + 702)));
}

TEST_F(UsageUiTest, FollowsTheCurrentRowAfterDeleteAndOpen)
{
    openOnBeams();
    addPart(QStringLiteral("G1"), QStringLiteral("1000"));
    clickRow(0);
    // Deleting the first beam makes the second one row 0. The row index stays the same while the
    // piece behind it changes, so a window that compared only the index would miss it.
    QTest::keyClick(window->stockView(), Qt::Key_Delete);
    // The row that took its place is current, and the usage window shows it, not the deleted one.
    EXPECT_TRUE(header(usage->linearPage()).endsWith(QStringLiteral("(BB05j0704-1)")));
    EXPECT_TRUE(window->state().usage.empty()); // the deleted piece's parts went with it
    EXPECT_EQ(window->state().linearList.rowCount(), 0);

    const fs::path file = folder / "a.stk";
    // Each file dialog uses up one answer, so the same path is queued again before Open.
    seam.answerFile(QString::fromStdString(file.string()));
    window->menuAction(Menu::SaveAs)->trigger();
    seam.answerFile(QString::fromStdString(file.string()));
    window->menuAction(Menu::Open)->trigger();
    // Opening a file leaves no row current, and the usage window has to drop the piece it was
    // showing.
    EXPECT_EQ(window->state().currentRow, -1);
    EXPECT_EQ(header(usage->linearPage()), QString());
    // Writing off with no current row writes into no row.
    QTest::mouseClick(findControl(usage->linearPage(), 3003), Qt::LeftButton);
    // Row 0 is now the beam that survived the deletion. Its full length shows that the write-off
    // did not fall back on the first row.
    EXPECT_EQ(stock().cell(0, StockField::Remaining), u"6000.0");
}

TEST_F(UsageUiTest, WriteOffNeedsTheJobNumber)
{
    openOnBeams();
    // The usage window stays open and moves to the second beam, so the button below acts on this
    // row.
    clickRow(1); // no 製番
    QTest::mouseClick(findControl(usage->linearPage(), 3003), Qt::LeftButton);
    EXPECT_EQ(seam.messages.last().text, QStringLiteral("在庫リストの製番を修正入力してください。　!!"));
    // The refusal comes before anything is written: the remainder is still whole.
    EXPECT_EQ(stock().cell(1, StockField::Remaining), u"6000.0");

    clickRow(0);
    addPart(QStringLiteral("G1"), QStringLiteral("1000"));
    QTest::mouseClick(findControl(usage->linearPage(), 3003), Qt::LeftButton);
    // Writing off sets the remainder to zero and checks the row's mark in one go.
    EXPECT_EQ(stock().cell(0, StockField::Remaining), u"0.0");
    EXPECT_TRUE(stock().row(0).checked);
    // The 1000 part is gone: a single usage row over the full 6000.0 stands for the whole piece.
    ASSERT_EQ(window->state().usage.rowCount(), 1);
    EXPECT_EQ(window->state().usage.cell(0, UsageField::Length), u"6000.0");
    EXPECT_TRUE(writtenOffWhole(window->state()));

    // The mark of a piece with nothing left cannot be taken off.
    toggleMark(0);
    EXPECT_EQ(seam.messages.last().text,
        QStringLiteral("残りがゼロの場合、使用済みのチェックフラグは外せません。　!!"));
    // The mark and a zero remainder belong together, so the toggle is refused and the row stays
    // checked.
    EXPECT_TRUE(stock().row(0).checked);
}

TEST_F(UsageUiTest, PlateParts)
{
    click(Id::Catalogue);
    // Steel plate as the kind makes the registered row a plate, which later sends the usage window
    // to its plate page.
    chooseText(control<QComboBox>(window->catalogue(), SectionId::KindList), QStringLiteral("鋼板"));
    QTest::keyClicks(field(Id::Job), QStringLiteral("J2"));
    click(Id::Register);
    ASSERT_EQ(stock().rowCount(), 1);
    // Plates keep no length; what a plate part measures is held as text in its own usage row.
    EXPECT_EQ(stock().cell(0, StockField::Length), u"");
    click(Id::Outgoing);
    clickRow(0);
    click(Id::Usage);
    usage = window->usageWindow();
    ASSERT_NE(usage, nullptr);
    EXPECT_EQ(usage->tabs()->currentIndex(), 1);
    EXPECT_TRUE(usage->platePage()->isVisible());
    EXPECT_TRUE(findControl(usage->platePage(), 3004)->isEnabled());

    // A rectangle on the placement page.
    testing::onNextModal([](QWidget* w) {
        // The cast is unchecked and relies on the next modal window being the registration window,
        // which the click on 3003 opens.
        auto* registration = static_cast<PlateRegistrationWindow*>(w);
        typeInto(control<QLineEdit>(w, 2), QStringLiteral("B1"));
        registration->tabs()->setCurrentIndex(1);
        // Sides are rounded to whole millimetres in the stored text: 100.6 becomes 101.
        typeInto(control<QLineEdit>(registration->placementPage(), 3005), QStringLiteral("100.6"));
        typeInto(control<QLineEdit>(registration->placementPage(), 3006), QStringLiteral("50"));
        // The number 3006 occurs twice: inside the placement page it is the second side's field,
        // on the window itself the button that registers. The parent passed to the lookup decides
        // which is found.
        QTest::mouseClick(findControl(w, 3006), Qt::LeftButton);
    });
    QTest::mouseClick(findControl(usage->platePage(), 3003), Qt::LeftButton);
    ASSERT_EQ(window->state().usage.rowCount(), 1);
    // The first two cells come from the stock row and the third is the mark. Plate parts hold
    // their shape text in the length column and their kind in the weight column; the last cell is
    // for an NC path.
    EXPECT_EQ(window->state().usage.row(0).cells,
        (std::vector<std::u16string> { stock().cell(0, 0), u"J2", u"B1", u"101 x 50", u"RECT", u"", u"" }));

    // An NC file whose folder holds a full stop: its own extension decides.
    testing::onNextModal([](QWidget* w) {
        auto* registration = static_cast<PlateRegistrationWindow*>(w);
        typeInto(control<QLineEdit>(w, 2), QStringLiteral("B2"));
        // Cutting at the first full stop would give "b/b2.dxf" as the extension. The file need not
        // exist to be registered; the viewer reports it later.
        typeInto(control<QLineEdit>(registration->ncFilePage(), 3001), QStringLiteral("/nc/a.b/b2.dxf"));
        QTest::mouseClick(findControl(w, 3006), Qt::LeftButton);
    });
    QTest::mouseClick(findControl(usage->platePage(), 3003), Qt::LeftButton);
    ASSERT_EQ(window->state().usage.rowCount(), 2);
    EXPECT_EQ(window->state().usage.cell(1, UsageField::Weight), u"DXF");

    // Overwriting the rectangle opens the placement page, filled.
    QTableView* list = usage->platePage()->partList();
    // visualRect gives viewport coordinates, so the click must go to the viewport and not to the
    // table itself.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 1)).center());
    testing::onNextModal([](QWidget* w) {
        auto* registration = static_cast<PlateRegistrationWindow*>(w);
        EXPECT_EQ(registration->tabs()->currentIndex(), 1);
        // Filled from the stored text, hence 101 and not the 100.6 that was typed.
        EXPECT_EQ(controlText(registration->placementPage(), 3005), QStringLiteral("101"));
        // Choosing the other radio button has to release 3000 and enable the fields of its own
        // shape before they can be typed into.
        QTest::mouseClick(findControl(registration->placementPage(), 3001), Qt::LeftButton);
        EXPECT_TRUE(control<QRadioButton>(registration->placementPage(), 3001)->isChecked());
        EXPECT_FALSE(control<QRadioButton>(registration->placementPage(), 3000)->isChecked());
        EXPECT_TRUE(findControl(registration->placementPage(), 3010)->isEnabled());
        typeInto(control<QLineEdit>(registration->placementPage(), 3010), QStringLiteral("50"));
        typeInto(control<QLineEdit>(registration->placementPage(), 3011), QStringLiteral("30"));
        QTest::mouseClick(findControl(w, 3006), Qt::LeftButton); // start angle alone
        // A refused entry keeps the window open for correction, so it is closed by hand here.
        ASSERT_TRUE(w->isVisible());
        w->close();
    });
    QTest::mouseClick(findControl(usage->platePage(), 3003), Qt::LeftButton);
    EXPECT_EQ(seam.messages.last().text, QStringLiteral("開始角、終了角を正しく入れてください。　!!"));
    // The row keeps the rectangle: nothing of the half-entered arc was stored.
    EXPECT_EQ(window->state().usage.cell(0, UsageField::Length), u"101 x 50");

    // The plate's mark is written into its record.
    toggleMark(0);
    EXPECT_TRUE(stock().row(0).checked);
    EXPECT_TRUE(window->state().changed);

    // "使用状況... (NC Viewer)": the rectangle placed with the mouse reaches the usage list.
    testing::onNextModal([](QWidget* w) {
        auto* viewer = static_cast<NcViewerWindow*>(w);
        // Entry 0 is the rectangle B1. B2 is an NC file and has no shape to place.
        control<QComboBox>(w, 3007)->setCurrentIndex(0);
        QTest::mouseClick(findControl(w, 3008), Qt::LeftButton);
        QTest::mouseClick(viewer->canvas(), Qt::LeftButton, {}, QPoint(300, 400));
        w->close();
    });
    QTest::mouseClick(findControl(usage->platePage(), 3004), Qt::LeftButton);
    // Only the start of the text is compared, since the origin's numbers depend on the view's
    // scale. The size stays in front and the origin is added after it.
    EXPECT_NE(
        window->state().usage.cell(0, UsageField::Length).find(u"101 x 50 ORG_X "), std::u16string::npos);
    // The page's list must show the new text once the viewer has closed, not only the state behind
    // it.
    EXPECT_EQ(usage->platePage()->partList()->model()->index(0, 3).data().toString(),
        QString::fromStdU16String(window->state().usage.cell(0, UsageField::Length)));
    EXPECT_EQ(seam.messages.last().caption, QStringLiteral("Error")); // b2.dxf does not exist
}

TEST_F(UsageUiTest, KerfSettings)
{
    openOnBeams();
    // Built directly and never run modally, so its controls can be driven in line without a
    // handler.
    KerfWindow kerf(usage, window->state());
    typeInto(control<QLineEdit>(&kerf, 3008), QStringLiteral("-1"));
    QTest::mouseClick(findControl(&kerf, 3010), Qt::LeftButton);
    EXPECT_EQ(
        seam.messages.last().text, QStringLiteral("切り代、切捨てには 0 以上の数値を入力してください。"));
    // The refused value must not reach the state, not even for a moment before the message.
    EXPECT_DOUBLE_EQ(window->state().kerf, 2.0);
    typeInto(control<QLineEdit>(&kerf, 3008), QStringLiteral("3.5"));
    QTest::mouseClick(findControl(&kerf, 3010), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(window->state().kerf, 3.5);
    usage->close();
    // The main window lets go of the usage window when it closes and reports null from then on.
    EXPECT_EQ(window->usageWindow(), nullptr);
}

TEST_F(UsageUiTest, ChangedTrimsMoveTheRemainderAndTheBarAtOnce)
{
    openOnBeams();
    addPart(QStringLiteral("G1"), QStringLiteral("1000"));
    addPart(QStringLiteral("G2"), QStringLiteral("500"));
    ASSERT_EQ(stock().cell(0, StockField::Remaining), u"4484.0"); // 6000 - (12 + 1002 + 502)
    // Cleared so that the check further down can only be met by the trim change itself.
    window->state().changed = false;
    QTableView* list = usage->linearPage()->partList();
    // With a part chosen the window opens for overwriting, and the choice must survive the
    // redrawing of the list.
    list->selectRow(0);

    QString group;
    QString loss;
    // Two modal windows, one inside the other. The inner handler is set only once the outer window
    // is up, so that each handler meets the right window. The locals are captured by reference,
    // which works because the handler finishes before the click below returns.
    testing::onNextModal([&](QWidget* w) {
        testing::onNextModal([](QWidget* kerf) {
            typeInto(control<QLineEdit>(kerf, 3007), QStringLiteral("20"));
            typeInto(control<QLineEdit>(kerf, 3008), QStringLiteral("3.5"));
            QTest::mouseClick(findControl(kerf, 3010), Qt::LeftButton);
        });
        // Here 3010 opens the kerf window; in the kerf window the same number is the button that
        // accepts.
        QTest::mouseClick(findControl(w, 3010), Qt::LeftButton);
        // Read while the used-part window is still open, so the texts must have been refreshed as
        // soon as the kerf window accepted.
        group = controlText(w, 3000);
        loss = controlText(w, 3009);
        w->close();
    });
    QTest::mouseClick(findControl(usage->linearPage(), 3005), Qt::LeftButton);

    // 6000 - (20 + 3.5 + 1003.5 + 503.5): the window's figure, the stock row and the bar agree.
    EXPECT_EQ(group, QStringLiteral("残り 4470mm"));
    // The tail trim was not edited and is still 10.0.
    EXPECT_EQ(loss, QStringLiteral("切断ロス。先頭切り代 20.0mm 切り代 3.5mm 後尾切り代 10.0mm"));
    // The losses and parts add up to 1530.5, which leaves 4469.5. The stock row keeps the decimal;
    // the window and the bar round it to 4470.
    EXPECT_EQ(stock().cell(0, StockField::Remaining), u"4469.5");
    EXPECT_EQ(window->stockView()->model()->index(0, StockField::Remaining).data().toString(),
        QStringLiteral("4469.5"));
    EXPECT_TRUE(window->state().changed);
    // The steps depend on the width, so the real bar's width is passed. The last step carries the
    // remainder.
    const std::vector<PlanDrawStep> steps
        = usageBarSteps(window->state(), usage->linearPage()->bar()->width());
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().text, u"残り 4470");
    EXPECT_EQ(window->state().linearList.firstSelected(), 0); // the chosen part stays chosen

    // Losses under which the parts no longer fit the piece are refused.
    KerfWindow kerf(usage, window->state());
    // 4500 + 3.5 + 1003.5 + 503.5 = 6010.5, more than the 6000 of the piece.
    typeInto(control<QLineEdit>(&kerf, 3007), QStringLiteral("4500"));
    QTest::mouseClick(findControl(&kerf, 3010), Qt::LeftButton);
    EXPECT_EQ(seam.messages.last().text, QStringLiteral("定尺サイズ 6.0m を超えています。　!!"));
    EXPECT_DOUBLE_EQ(window->state().headTrim, 20);
    EXPECT_EQ(stock().cell(0, StockField::Remaining), u"4469.5");

    // Undo puts the old 残り back.
    window->undoAction()->trigger();
    // A single undo reaches the figure from before the accepted change, so the refused one added
    // no step.
    EXPECT_EQ(stock().cell(0, StockField::Remaining), u"4484.0");
}

TEST(NcFilePage, APathTooLongForItsCellIsRefused)
{
    ScriptedSeam seam;
    QWidget parent;
    NcFilePage page(&parent);
    // 1 + 260 + 6 = 267 characters, while a text cell keeps at most 255. A shortened path would
    // name another file, so it is refused outright.
    const QString longPath = QStringLiteral("/") + QString(260, QLatin1Char('d')) + QStringLiteral("/a.dxf");
    seam.answerFile(longPath);
    QTest::mouseClick(findControl(&page, 3003), Qt::LeftButton);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("NC ファイル名が長すぎます。　!!"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("ERROR"));
    // The field stays empty instead of taking a cut path.
    EXPECT_TRUE(page.fields().path.empty());

    seam.answerFile(QStringLiteral("/shop/a.v2.dxf"));
    QTest::mouseClick(findControl(&page, 3003), Qt::LeftButton);
    // The last full stop decides the extension, so "v2" does not hide that this is a DXF file.
    EXPECT_EQ(page.fields().path, u"/shop/a.v2.dxf");
    EXPECT_TRUE(page.fields().dxf);
}

} // namespace
} // namespace varnholt::inventorytest
