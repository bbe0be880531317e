// Control tables: pseudo classes, trigger keys, lookups and the shared control operations.
#include "core/records/texttable.h"
#include "ui/models/texttablemodel.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/partition.h"
#include "ui/toolkit/tabpages.h"
#include "ui/toolkit/tooltips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// Checks how rows of a control table become Qt widgets and how those widgets report to the window
// that owns them. createControl builds a widget from a row's class name, text, style bits,
// geometry, id and font field, and the other operations then find it by that id. Events arrive as
// an id and a code through controlEvents of the owner, where Window stores them in order. The
// tests send key and mouse events and read that list, or call the shared operations directly. The
// later tests cover the canvas, tool tips and tab pages.
struct Command {
    int id;
    int code;
};

/// A dialog that records every command its controls report.
class Window : public QDialog {
public:
    // Connects before any control exists, so no report is missed. Using the dialog as context ends
    // the connection together with it.
    Window()
    {
        resize(600, 400);
        connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int code, QWidget*) {
            commands.push_back({ id, code });
        });
    }
    std::vector<Command> commands;
    // Counts over all control ids, so a test that needs to know the sender must look at commands
    // itself.
    int triggerCount(int code) const
    {
        return static_cast<int>(std::count_if(
            commands.begin(), commands.end(), [code](const Command& c) { return c.code == code; }));
    }
};

// The class name and style are the input; the remaining fields are what the created widget must
// show.
struct PseudoClassCase {
    const char* className;
    std::uint32_t style;
    const char* widgetType;
    // True when the input method attribute must be cleared. Only line edits and plain text edits
    // are checked, so the value has no effect for a drop-down list.
    bool inputMethodOff;
    bool reportsEnter;
};

class PseudoClass : public ::testing::TestWithParam<PseudoClassCase> { };

// Builds one control from the case, sends it a Return key, and checks the widget type, the input
// method and the number of Enter reports.
TEST_P(PseudoClass, CreatesItsWidgetWithInputMethodAndEnterRules)
{
    const PseudoClassCase& c = GetParam();
    Window window;
    window.show();
    QWidget* w = createControl(&window, { 0, c.className, {}, c.style, 10, 20, 120, 24, 3021, 9 });
    ASSERT_NE(w, nullptr);
    // inherits() also accepts subclasses, so the toolkit is free to return its own class derived
    // from the Qt one.
    EXPECT_TRUE(w->inherits(c.widgetType)) << c.className << " made a " << w->metaObject()->className();
    EXPECT_EQ(controlId(w), 3021);
    EXPECT_EQ(findControl(&window, 3021), w);
    EXPECT_EQ(w->geometry().topLeft(), QPoint(10, 20));
    // In an editable combo box the inner line edit takes the typing and the input method, so it
    // must receive the key. A drop-down list has no line edit and stays the target itself.
    QWidget* target = w;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
        target = combo->lineEdit();
    // A drop-down list takes no typed text, so it has no input method either way.
    if (target->inherits("QLineEdit") || target->inherits("QPlainTextEdit"))
        EXPECT_EQ(!target->testAttribute(Qt::WA_InputMethodEnabled), c.inputMethodOff) << c.className;
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    const std::vector<Command> expected
        = c.reportsEnter ? std::vector<Command> { { 3021, 13 } } : std::vector<Command> {};
    // Controls may report other codes too, so only code 13 is kept for the comparison.
    std::vector<Command> enters;
    for (const Command& command : window.commands) {
        if (command.code == 13)
            enters.push_back(command);
    }
    ASSERT_EQ(enters.size(), expected.size()) << c.className;
    if (!expected.empty())
        EXPECT_EQ(enters[0].id, 3021);
}

// The multi-line style gives a plain EDIT a QPlainTextEdit, while the classes ending in _CR become
// a QLineEdit despite it. The spelling with a space after the underscore behaves like
// EDIT_HALF_CR. Both combo box styles report Enter under COMBOBOX_CR, but the plain COMBOBOX does
// not.
INSTANTIATE_TEST_SUITE_P(Tables, PseudoClass,
    ::testing::Values(PseudoClassCase { "EDIT", 0, "QLineEdit", false, false },
        PseudoClassCase { "EDIT", ctl::MultiLine, "QPlainTextEdit", false, false },
        PseudoClassCase { "EDIT_CR", ctl::MultiLine, "QLineEdit", false, true },
        PseudoClassCase { "EDIT_HALF", 0, "QLineEdit", true, false },
        PseudoClassCase { "EDIT_HALF_CR", ctl::MultiLine | ctl::Right, "QLineEdit", true, true },
        PseudoClassCase { "EDIT_ HALF_CR", ctl::MultiLine | ctl::Centre, "QLineEdit", true, true },
        PseudoClassCase { "COMBOBOX", ctl::DropDownList, "QComboBox", false, false },
        PseudoClassCase { "COMBOBOX_CR", ctl::DropDown, "QComboBox", false, true },
        PseudoClassCase { "COMBOBOX_CR", ctl::DropDownList, "QComboBox", false, true }));

TEST(TriggerKeys, EnterInHalfWidthFieldReachesOwnerAsCode13AndOtherKeysDoNot)
{
    Window window;
    auto* ok = new QPushButton(QStringLiteral("OK"), &window);
    // A default button would be clicked by an Enter that the field let through, which makes a
    // leaked key visible.
    ok->setDefault(true);
    bool defaultPressed = false;
    QObject::connect(ok, &QPushButton::clicked, [&] { defaultPressed = true; });
    auto* edit = qobject_cast<QLineEdit*>(
        createControl(&window, { 0, "EDIT_HALF_CR", {}, ctl::MultiLine, 0, 0, 80, 20, 3022, 9 }));
    window.show();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("12"));
    // The cursor stands at the end of the text, so Delete removes nothing and the following key
    // gives "12a".
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(window.triggerCount(13), 0);
    EXPECT_EQ(window.triggerCount(46), 0);
    QTest::keyClick(edit, Qt::Key_Return);
    // Qt has separate codes for the main Return key and the keypad Enter; both must arrive as 13,
    // which makes two reports.
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(window.triggerCount(13), 2);
    // The field keeps Enter: the dialog's default button is not pressed and the dialog stays open.
    EXPECT_FALSE(defaultPressed);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("12a"));
}

TEST(TriggerKeys, DeleteInListViewIsReportedAs46AndCanBeReleased)
{
    Window window;
    TextTable table(2);
    table.appendRow({ u"A1", u"6000" });
    auto* view = qobject_cast<QTableView*>(
        createControl(&window, { 0, "SysListView32", {}, 0, 0, 0, 300, 200, 3019, 11 }));
    ASSERT_NE(view, nullptr);
    view->setModel(new TextTableModel(table, false, view));
    // Only Delete is asked for, so the Return key sent below must produce no report.
    installTriggerKeys(view, { Vk::Delete, 0 });
    window.show();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Delete);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(window.commands.size(), 1u);
    EXPECT_EQ(window.commands[0].id, 3019);
    EXPECT_EQ(window.commands[0].code, 46);
    // After the release the same key must leave the list at its single entry.
    releaseTriggerKeys(view);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(window.commands.size(), 1u);
}

TEST(ControlTable, ListViewShowsGridAndSelectsWholeRows)
{
    Window window;
    // Only the selection mode comes from a style bit here. The grid and the selection of whole
    // rows are expected of every list view made from this class.
    auto* view = qobject_cast<QTableView*>(
        createControl(&window, { 0, "SysListView32", {}, ctl::SingleSelection, 0, 0, 300, 200, 3019, 11 }));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->showGrid());
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST(ControlTable, CreatesRowsUpToTheLastIdWithTheirKindsAndStates)
{
    const ControlSpec table[] = {
        { 0, "BUTTON", QStringLiteral("部材"), ctl::GroupBox, 10, 10, 200, 100, 3014, 2 },
        { 0, "STATIC", QStringLiteral("長さ (mm)"), ctl::Right, 20, 30, 80, 20, 3005, 2 },
        { 0, "BUTTON", QStringLiteral("側面も含める"), ctl::AutoCheckBox, 20, 50, 120, 20, 3031, 2 },
        { 0, "BUTTON", QStringLiteral("カラー"), ctl::AutoRadio, 20, 70, 80, 20, 3015, 2 },
        { 0, "BUTTON", QStringLiteral("モノクロ"), ctl::AutoRadio, 100, 70, 80, 20, 3016, 2 },
        { 0, "BUTTON", QStringLiteral("縦"), ctl::AutoRadio | ctl::Group, 20, 90, 80, 20, 3040, 2 },
        { 0, "BUTTON", QStringLiteral("印刷"), ctl::Disabled, 20, 110, 80, 24, 3017, 3 },
        { 0, "STATIC", QStringLiteral("never"), 0, 0, 0, 10, 10, 3099, 2 },
    };
    Window window;
    // The last id is inclusive: the rows from 3014 to 3017 make seven controls, and the row with
    // 3099 behind them is not created.
    EXPECT_EQ(createControls(&window, table, 3017), 7);
    EXPECT_EQ(findControl(&window, 3099), nullptr);
    EXPECT_NE(control<QGroupBox>(&window, 3014), nullptr);
    // The mask drops the vertical bits that alignment() returns along with the horizontal ones.
    EXPECT_EQ(control<QLabel>(&window, 3005)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_NE(control<QCheckBox>(&window, 3031), nullptr);
    EXPECT_FALSE(control<QPushButton>(&window, 3017)->isEnabled());
    // This row has font field 3, which must give a 14 pixel font of weight 600. The fonts have to
    // be checked before they are released below.
    EXPECT_EQ(control<QPushButton>(&window, 3017)->font().pixelSize(), 14);
    EXPECT_EQ(control<QPushButton>(&window, 3017)->font().weight(), 600);
    // One font is released for each of the seven controls created.
    EXPECT_EQ(releaseControlFonts(&window), 7);

    // Consecutive radio rows are one group; a row with ctl::Group starts another.
    window.show();
    auto* colour = control<QRadioButton>(&window, 3015);
    auto* mono = control<QRadioButton>(&window, 3016);
    auto* portrait = control<QRadioButton>(&window, 3040);
    // Radio buttons take clicks on their indicator and text.
    auto click = [](QRadioButton* radio) {
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    };
    // The radio buttons are siblings in one dialog, where Qt alone would let only one of them be
    // checked. Colour and portrait must both stay checked because row 3040 opens a second group;
    // clicking mono then clears colour and leaves portrait as it was.
    click(colour);
    click(portrait);
    EXPECT_TRUE(colour->isChecked());
    EXPECT_TRUE(portrait->isChecked());
    click(mono);
    EXPECT_FALSE(colour->isChecked());
    EXPECT_TRUE(portrait->isChecked());
    // Clicks are reported to the owner as code 0.
    EXPECT_EQ(window.triggerCount(Notify::Clicked), 3);
}

// The row asks for a height of 300. The closed box must stay below 40 pixels, and the height shows
// up as at least ten visible entries in the open list.
TEST(ControlTable, ComboBoxRowHeightIsTheOpenListNotTheBox)
{
    Window window;
    auto* combo = qobject_cast<QComboBox*>(
        createControl(&window, { 0, "COMBOBOX", {}, ctl::DropDownList, 10, 10, 150, 300, 3001, 2 }));
    EXPECT_LT(combo->height(), 40);
    EXPECT_GE(combo->maxVisibleItems(), 10);
}

// A drop-down list returns the index of its choice, an editable box looks up the typed text, and a
// plain edit returns 0 with its text. No choice or empty text gives -1.
TEST(ControlOps, GetControlChoiceForListsAndEditableBoxes)
{
    Window window;
    createControl(&window, { 0, "COMBOBOX", {}, ctl::DropDownList, 0, 0, 100, 200, 3001, 2 });
    createControl(&window, { 0, "COMBOBOX", {}, ctl::DropDown, 0, 30, 100, 200, 3002, 2 });
    createControl(&window, { 0, "EDIT", QStringLiteral("7.85"), 0, 0, 60, 100, 20, 3017, 2 });
    // Starts with leftover text to prove that a failed choice clears it.
    QString text = QStringLiteral("stale");
    // The -1 leaves the box without a selection.
    fillComboBox(&window, 3001, { QStringLiteral("H形鋼"), QString(), QStringLiteral("溝形鋼") }, -1);
    EXPECT_EQ(getControlChoice(&window, 3001, text), -1);
    EXPECT_TRUE(text.isEmpty());
    control<QComboBox>(&window, 3001)->setCurrentIndex(2);
    EXPECT_EQ(getControlChoice(&window, 3001, text), 2);
    EXPECT_EQ(text, QStringLiteral("溝形鋼"));
    // Entry 1 is an empty string, so selecting it counts as no choice although the box has a
    // current index.
    control<QComboBox>(&window, 3001)->setCurrentIndex(1);
    EXPECT_EQ(getControlChoice(&window, 3001, text), -1);

    fillComboBox(&window, 3002, { QStringLiteral("SS400"), QStringLiteral("SM490A") }, 0);
    // Lower-case "sm4" matches the start of "SM490A" at index 1, and the text returned is what was
    // typed, not the entry.
    control<QComboBox>(&window, 3002)->setEditText(QStringLiteral("sm4"));
    EXPECT_EQ(getControlChoice(&window, 3002, text), 1);
    EXPECT_EQ(text, QStringLiteral("sm4"));
    // Text that matches no entry gives 0, the same value as the first entry, so a caller must look
    // at the text to tell them apart.
    control<QComboBox>(&window, 3002)->setEditText(QStringLiteral("自由"));
    EXPECT_EQ(getControlChoice(&window, 3002, text), 0);
    control<QComboBox>(&window, 3002)->setEditText(QString());
    EXPECT_EQ(getControlChoice(&window, 3002, text), -1);
    EXPECT_EQ(getControlChoice(&window, 3017, text), 0);
    EXPECT_EQ(text, QStringLiteral("7.85"));
}

TEST(ControlOps, FillComboBoxKeepsSortedBoxesInOrder)
{
    Window window;
    createControl(&window, { 0, "COMBOBOX", {}, ctl::DropDown | ctl::Sorted, 0, 0, 100, 200, 3010, 2 });
    // Sorting ignores case, which puts "sm490a" between "SC480" and "SS400". The selection index
    // counts in the sorted list: 0 means "SC480", not the first string passed in.
    QComboBox* combo = fillComboBox(
        &window, 3010, { QStringLiteral("SS400"), QStringLiteral("SC480"), QStringLiteral("sm490a") }, 0);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("SC480"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("sm490a"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("SS400"));
    EXPECT_EQ(combo->currentIndex(), 0);
    // An unknown id gives a null pointer, so callers have to check before using the box.
    EXPECT_EQ(fillComboBox(&window, 9999, {}, 0), nullptr);
}

TEST(ControlOps, SetControlTextCutsToTheFieldAndSetsTheTitleForIdZero)
{
    Window window;
    createControl(&window, { 0, "STATIC", {}, 0, 0, 0, 100, 20, 3002, 2 });
    const QString user(255, QChar(u'鋼'));
    // The brackets make 257 characters, and the field keeps 255: the opening bracket and 254 of
    // the user's characters. The closing bracket is cut off.
    EXPECT_TRUE(setControlTextF(&window, 3002, u"[%s]", user.toStdU16String()));
    const QString shown = controlText(&window, 3002);
    EXPECT_EQ(shown.size(), 255);
    EXPECT_EQ(shown, QStringLiteral("[") + user.left(254));
    // Id 0 addresses the window itself. The padded fields turn month 3 and day 3 into 03/03.
    EXPECT_TRUE(setControlTextF(&window, 0, u"選択＝%d/%02d/%02d", 2024, 3, 3));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("選択＝2024/03/03"));
    EXPECT_FALSE(setControlText(&window, 4000, QStringLiteral("x")));
}

TEST(ControlTable, PartitionTakesItsEdgeFromTheFontField)
{
    Window window;
    // The font field is reused as two halves: the edge type in the upper 16 bits and the flags in
    // the lower, so 6 * 65536 + 2 must come back as 6 and 2.
    auto* partition = qobject_cast<Partition*>(
        createControl(&window, { 0, "PARTITION", {}, 0, 0, 40, 600, 4, 3050, 6 * 65536 + 2 }));
    ASSERT_NE(partition, nullptr);
    EXPECT_EQ(partition->edgeType(), 6);
    EXPECT_EQ(partition->edgeFlags(), 2);
}

TEST(Canvas, HandsPaintAndMouseToItsOwner)
{
    Window window;
    auto* canvas = qobject_cast<Canvas*>(
        createControl(&window, { 0, "CANVAS", {}, ctl::VScroll, 0, 0, 300, 200, 3100, 0 }));
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->verticalScrollBar(), nullptr);
    QSignalSpy down(canvas, &Canvas::leftButtonDown);
    QSignalSpy up(canvas, &Canvas::leftButtonUp);
    QSignalSpy right(canvas, &Canvas::rightButtonDown);
    QSignalSpy scrolled(canvas, &Canvas::scrolled);
    int paints = 0;
    // Painting is done by the owner in this callback; here it only counts the calls.
    QObject::connect(canvas, &Canvas::paintRequested, [&](Canvas*, QPainter&) { ++paints; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier, QPoint(40, 30));
    QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(5, 6));
    // The range is raised first because a scroll bar clamps setValue to its maximum. Changing the
    // range must not count as scrolling, as one report is expected.
    canvas->verticalScrollBar()->setMaximum(10);
    canvas->verticalScrollBar()->setValue(3);
    // repaint() paints at once instead of queueing. The count is only a lower bound, since showing
    // the window paints too.
    canvas->repaint();
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(down[0][1].toPoint(), QPoint(40, 30));
    EXPECT_EQ(down[0][2].value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
    EXPECT_EQ(up.size(), 1);
    ASSERT_EQ(right.size(), 1);
    EXPECT_EQ(right[0][1].toPoint(), QPoint(5, 6));
    ASSERT_EQ(scrolled.size(), 1);
    EXPECT_EQ(scrolled[0][1].toInt(), 3);
    EXPECT_GE(paints, 1);
    // The vertical scroll bar takes part of the 300 pixels, so the area left for drawing is
    // narrower.
    EXPECT_LT(canvas->drawingRect().width(), 300);
}

TEST(ToolTips, AttachesTextsForTenSecondsAndRepeatsMissingTexts)
{
    Window window;
    createControl(&window, { 0, "EDIT", {}, 0, 0, 0, 50, 20, 3016, 2 });
    createControl(&window, { 0, "EDIT", {}, 0, 0, 30, 50, 20, 3017, 2 });
    createControl(&window, { 0, "STATIC", QStringLiteral("mm"), 0, 60, 0, 20, 20, 3015, 2 });
    // Uses the id of the row above on purpose: a tip must reach every control that has its id.
    createControl(&window, { 0, "STATIC", QStringLiteral("mm"), 0, 60, 30, 20, 20, 3015, 2 });
    const ToolTipEntry tips[] = {
        { 3016, "最初の不整形切り捨てによる損失の長さ。" },
        { 3999, "名前のない id" },
        { 3017, nullptr },
        { 3015, "単位" },
        { 0, nullptr },
        { 3016, "after the end" },
    };
    // One control for 3016, none for 3999, one for 3017 and two for 3015 make four. The entry with
    // id 0 ends the table, so the text behind it never replaces the first tip of 3016.
    EXPECT_EQ(attachToolTips(&window, tips), 4);
    EXPECT_EQ(
        findControl(&window, 3016)->toolTip(), QStringLiteral("最初の不整形切り捨てによる損失の長さ。"));
    // A null text repeats the one from the entry before, even though that entry found no control.
    EXPECT_EQ(findControl(&window, 3017)->toolTip(), QStringLiteral("名前のない id"));
    EXPECT_EQ(findControl(&window, 3016)->toolTipDuration(), 10000);
    // Without this attribute Qt shows tool tips only while the window is active.
    EXPECT_TRUE(window.testAttribute(Qt::WA_AlwaysShowToolTips));
}

// switchTabPage is given plain QWidget pointers, yet it must reach the TabPage side of the page it
// leaves; the counter shows whether it did.
class RecordingPage : public QWidget, public TabPage {
public:
    void pageDeactivated() override { ++deactivated; }
    int deactivated = 0;
};

TEST(TabPages, SwitchHidesAndTellsThePageThenShowsTheNewOne)
{
    Window window;
    auto* tabs = qobject_cast<QTabBar*>(
        createControl(&window, { 0, "SysTabControl32", {}, 0, 0, 0, 300, 24, 3000, 2 }));
    ASSERT_NE(tabs, nullptr);
    tabs->addTab(QStringLiteral("表紙"));
    tabs->addTab(QStringLiteral("仕様"));
    auto* first = new RecordingPage;
    auto* second = new RecordingPage;
    first->setParent(&window);
    second->setParent(&window);
    // Hidden explicitly, because showing the window would otherwise show both pages.
    second->hide();
    window.show();
    QWidget* pages[] = { first, second };
    int current = 0;
    int switched = 0;
    // Connected after the tabs are added, since adding the first tab already changes the current
    // index. The variable current is updated by the call, which is how the next call knows the
    // page on display.
    QObject::connect(
        tabs, &QTabBar::currentChanged, [&] { switched += switchTabPage(pages, current, tabs); });
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(current, 1);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(first->deactivated, 1);
    // The selected tab is already the current page, so nothing is switched and the result is 0.
    EXPECT_EQ(switchTabPage(pages, current, tabs), 0);
}

} // namespace
