// Page No.5: the set-up flow, the grid set-up window and the placing of pasted pictures with the
// mouse, driven through real widgets with every message answered by the seam.
#include "core/report/inspectionreport.h"
#include "ui/report/keyplangridwindow.h"
#include "ui/report/keyplanmethodwindow.h"
#include "ui/report/keyplanpage.h"
#include "ui/report/testing/testpagehost.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/dragoutline.h"
#include "ui/toolkit/picturepanel.h"
#include "ui/toolkit/testing/scriptedseam.h"
#include "ui/toolkit/testing/uitesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnholt;
using varnholt::testing::TestPageHost;
using Id = KeyPlanGridWindow::Id;

namespace {

// Chooses an entry as a user would. setCurrentIndex() does not emit activated(), which Qt reserves
// for user actions, so the signal is sent by hand; a window listening only to activated() would
// otherwise miss the choice.
void choose(QWidget* window, int id, int index)
{
    auto* combo = control<QComboBox>(window, id);
    // A failed ASSERT leaves only this helper. The test that called it goes on, already marked as
    // failed.
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void click(QWidget* window, int id)
{
    // QAbstractButton covers push buttons, radio buttons and check boxes alike, so one helper
    // serves them all.
    auto* button = control<QAbstractButton>(window, id);
    ASSERT_TRUE(button) << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

void setSpin(QWidget* window, int id, int value)
{
    auto* spin = control<QSpinBox>(window, id);
    ASSERT_TRUE(spin);
    spin->setValue(value);
}

QString makePicture(const QTemporaryDir& dir, const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    const QString path = dir.filePath(name);
    // ASSERT macros need a function that returns void, so a failed save is reported with EXPECT
    // and the path is returned all the same.
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
}

// Counts over the whole matrix, not just the xCount by yCount part in use, so a mark left behind
// outside the current grid is found too.
int shapeCount(const KeyPlan& plan, int code)
{
    int n = 0;
    for (const auto& row : plan.columnShape)
        for (int c : row)
            n += c == code;
    return n;
}

class KeyPlanPageTest : public ::testing::Test {
protected:
    InspectionReport report;
    TestPageHost host;
    // Members are built in the order of declaration, and the page takes references to the report
    // and the host, so it has to stay below both.
    KeyPlanPage page { report, host };
    ScriptedSeam seam;
};

} // namespace

// Walks through one session: a 3 by 2 grid gets marks, a new pitch keeps them, and a new count of
// axes clears them because the intersections are no longer the same.
TEST_F(KeyPlanPageTest, GridMarksKeepWithThePitchAndClearWithTheCount)
{
    KeyPlanGridWindow grid(page);
    grid.show();
    // A new plan starts with "全てに適用" ticked and "□" chosen.
    EXPECT_TRUE(control<QCheckBox>(&grid, Id::ApplyToAll)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(&grid, Id::ShapeSquareRadio)->isChecked());
    // The lists start at 1, so index 2 means 3 axes in X, and index 1 below means 2 in Y.
    choose(&grid, Id::XCount, 2);
    choose(&grid, Id::YCount, 1);
    click(&grid, Id::Show);
    EXPECT_EQ(report.keyPlan.xCount, 3);
    EXPECT_EQ(report.keyPlan.yCount, 2);
    // There is one row per intersection, 3 * 2 = 6, with X running fastest: A1, A2, A3, B1, B2,
    // B3. Row 3 is therefore B1, and row 5 is B3.
    ASSERT_EQ(grid.intersections().rowCount(), 6);
    EXPECT_EQ(grid.intersections().cell(0, 0), u"A1");
    EXPECT_EQ(grid.intersections().cell(3, 0), u"B1");
    click(&grid, Id::Apply);
    EXPECT_EQ(shapeCount(report.keyPlan, ShapeSquare), 6);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(report.keyPlan.columnShape[j][i], ShapeSquare);
    EXPECT_EQ(grid.intersections().cell(5, 1), u"□");

    // A pitch alone moves the axes but not their number, so the six marks must survive the next
    // Show.
    setSpin(&grid, Id::XPitch, 80);
    click(&grid, Id::Show);
    EXPECT_EQ(report.keyPlan.xPitch, 80);
    EXPECT_EQ(shapeCount(report.keyPlan, ShapeSquare), 6);

    // Index 3 means 4 axes in X, which makes 4 * 2 = 8 rows and empties the marks.
    choose(&grid, Id::XCount, 3);
    click(&grid, Id::Show);
    EXPECT_EQ(shapeCount(report.keyPlan, ShapeSquare), 0);
    EXPECT_EQ(grid.intersections().rowCount(), 8);
    EXPECT_EQ(grid.intersections().cell(0, 1), u"");
    // Three times Show and one Apply are at least four reported changes.
    EXPECT_GE(host.documentChanges, 4);
    EXPECT_TRUE(seam.messages.isEmpty());
}

TEST_F(KeyPlanPageTest, ApplyToOneRowOrNothing)
{
    // The counts are set before the window is built, because it reads the plan on construction.
    report.keyPlan.xCount = 2;
    report.keyPlan.yCount = 2;
    KeyPlanGridWindow grid(page);
    grid.show();
    // With a grid already in the report the box starts unticked, unlike on the new plan of the
    // test above.
    EXPECT_FALSE(control<QCheckBox>(&grid, Id::ApplyToAll)->isChecked());
    // No row chosen and "全てに適用" off: nothing changes.
    click(&grid, Id::ShapeHRadio);
    // Taken after the shape is chosen, so that only what Apply itself reports is compared.
    const int changes = host.documentChanges;
    click(&grid, Id::Apply);
    EXPECT_EQ(shapeCount(report.keyPlan, ShapeH), 0);
    EXPECT_EQ(host.documentChanges, changes);
    // B1 is row 2 of A1, A2, B1, B2; a click on a row unticks "全てに適用".
    control<QCheckBox>(&grid, Id::ApplyToAll)->setChecked(true);
    auto* view = control<QTableView>(&grid, Id::Intersections);
    // visualRect() gives viewport coordinates, so the click has to go to the viewport and not to
    // the view.
    const QRect cell = view->visualRect(view->model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(control<QCheckBox>(&grid, Id::ApplyToAll)->isChecked());
    click(&grid, Id::Apply);
    // Row 2 of a grid two axes wide is Y index 1 and X index 0. The first index of columnShape is
    // the Y axis.
    EXPECT_EQ(report.keyPlan.columnShape[1][0], ShapeH);
    EXPECT_EQ(shapeCount(report.keyPlan, ShapeH), 1);
    EXPECT_EQ(grid.intersections().cell(2, 1), u"Ｈ");
    EXPECT_EQ(host.documentChanges, changes + 1);
}

// The plan is new and has no axes yet, so Apply has no intersection to mark. It must tell the user
// and leave the plan alone, although a shape is chosen and "全てに適用" is ticked.
TEST_F(KeyPlanPageTest, ApplyWithoutAMatrixIsRefused)
{
    KeyPlanGridWindow grid(page);
    grid.show();
    click(&grid, Id::Apply);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, "X軸、Y軸のマトリックスを設定してください。");
    EXPECT_EQ(seam.messages[0].caption, "ERROR");
    EXPECT_EQ(seam.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(shapeCount(report.keyPlan, ShapeSquare), 0);
}

TEST_F(KeyPlanPageTest, OrientationAndNorthMoveTheArrowAndChangeTheReportOnlyWithAGrid)
{
    KeyPlanGridWindow grid(page);
    grid.show();
    // Index 1 is the portrait sheet. Layout and origin are stored at once even without a grid, but
    // the host hears of no change and no arrow appears until axes exist.
    choose(&grid, Id::Orientation, 1);
    EXPECT_EQ(report.keyPlan.sheetLayout, 1);
    EXPECT_EQ(report.keyPlan.originX, 100);
    EXPECT_EQ(host.documentChanges, 0);
    EXPECT_FALSE(page.northArrow());

    choose(&grid, Id::XCount, 2);
    choose(&grid, Id::YCount, 1);
    click(&grid, Id::Show);
    ASSERT_TRUE(page.northArrow());
    EXPECT_EQ(page.northArrow()->bitmapId(), 168); // 90° on a portrait plan points up
    // The expected place works out to (160, 552); the 100 in it is the originX of the portrait
    // sheet checked above.
    EXPECT_EQ(page.northArrow()->pos(), QPoint(100 + 150 - 90, 702 - 60 - 90));
    const int changes = host.documentChanges;
    // The last entry hides the arrow and is stored as the angle -1, so -1 must not be treated as a
    // direction.
    choose(&grid, Id::North, 4); // 非表示
    EXPECT_EQ(report.keyPlan.northAngle, -1);
    EXPECT_FALSE(page.northArrow());
    EXPECT_EQ(host.documentChanges, changes + 1);
    // With a grid present, a change of orientation now counts as a change, unlike at the start of
    // this test.
    choose(&grid, Id::Orientation, 0);
    EXPECT_EQ(report.keyPlan.originX, 467);
    choose(&grid, Id::North, 0);
    ASSERT_TRUE(page.northArrow());
    // The picture depends on angle and layout together: 90° on the portrait sheet and 0° on the
    // turned one lead to the same bitmap.
    EXPECT_EQ(page.northArrow()->bitmapId(), 168); // 0° on a turned plan points up
    // Hiding the arrow, turning the sheet and showing the arrow again make three changes, one for
    // each choice.
    EXPECT_EQ(host.documentChanges, changes + 3);
}

TEST_F(KeyPlanPageTest, ReopeningLoadsTheDocument)
{
    report.keyPlan.sheetLayout = 1;
    report.keyPlan.xCount = 4;
    report.keyPlan.yCount = 1;
    report.keyPlan.xPitch = 120;
    report.keyPlan.northAngle = 270;
    report.keyPlan.columnShape[0][3] = ShapeI;
    // The window is not shown here: building it must be enough to fill the controls from the
    // report.
    KeyPlanGridWindow grid(page);
    // The entry text has a leading blank for a single digit, which the comparison has to include.
    EXPECT_EQ(control<QComboBox>(&grid, Id::XCount)->currentText(), " 4");
    EXPECT_EQ(control<QComboBox>(&grid, Id::North)->currentText(), "270");
    EXPECT_EQ(control<QComboBox>(&grid, Id::Orientation)->currentText(), "A4 縦長");
    EXPECT_EQ(control<QSpinBox>(&grid, Id::XPitch)->value(), 120);
    // With four axes in X, row 3 is A4, the intersection whose shape was set as columnShape[0][3].
    EXPECT_EQ(grid.intersections().cell(3, 0), u"A4");
    EXPECT_EQ(grid.intersections().cell(3, 1), u"工");
    // The test sets only sheetLayout; originX must come out as 100, the value that belongs to
    // layout 1.
    EXPECT_EQ(report.keyPlan.originX, 100);
}

TEST_F(KeyPlanPageTest, MethodWindowLeadsToTheGridWindow)
{
    bool gridShown = false;
    // The handler is registered before pageAction(), since that call returns only when the windows
    // are done. For the same reason the handler for the grid window is set before the click that
    // leads to it.
    varnholt::testing::onNextModal([&](QWidget* method) {
        EXPECT_EQ(method->windowTitle(), "キープラン設定");
        varnholt::testing::onNextModal([&](QWidget* grid) {
            // The title is kept in a flag instead of being asserted, so the check after
            // pageAction() also fails when the grid window does not open at all.
            gridShown = grid->windowTitle() == "柱のキープラン設定";
            click(grid, Id::Ok);
        });
        click(method, 3005);
    });
    page.pageAction();
    EXPECT_TRUE(gridShown);
    EXPECT_EQ(report.keyPlan.pictureMode, 0);

    // "画像ファイルについて" explains the pictures; the close box gives no success.
    varnholt::testing::onNextModal([&](QWidget* method) {
        // The explanation is a message answered by the seam, and the window stays open behind it.
        // Closing the window afterwards lets pageAction() return.
        click(method, 3003);
        method->close();
    });
    page.pageAction();
    // Exactly one message in total also shows that the first run, through the grid window, ended
    // without any.
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_TRUE(seam.messages[0].text.startsWith("画像ファイルはウインドウズ標準のビットマップ様式でなければ"
                                                 "なりません。\r\nサイズは 650 x 450 以内。"));
    EXPECT_EQ(seam.messages[0].caption, "Information");
}

namespace {

/// Runs the set-up flow choosing the pictures, answering the file dialog with `file`.
void pastePicture(KeyPlanPage& page, ScriptedSeam& seam, const QString& file)
{
    // The file answer is queued before pageAction(), because the file dialog is asked for inside
    // that call.
    seam.answerFile(file);
    varnholt::testing::onNextModal([](QWidget* method) {
        click(method, 3002);
        click(method, 3005);
    });
    page.pageAction();
}

} // namespace

// Drops the same picture twice, first outside the frame and then inside, so the count of changes
// at the end shows that the first drop left no trace.
TEST_F(KeyPlanPageTest, NewPictureIsDraggedAndDroppedInsideOrOutside)
{
    QTemporaryDir dir;
    const QString file = makePicture(dir, "plan.bmp", { 65, 45 });
    page.show();
    pastePicture(page, seam, file);
    ASSERT_EQ(seam.fileRequests.size(), 1);
    EXPECT_EQ(
        seam.fileRequests[0].request.title, "外部で作成したキープランの画像ファイルを選択してください。");
    EXPECT_EQ(seam.fileRequests[0].request.filter, "ビットマップファイル(*.bmp)");
    EXPECT_EQ(seam.fileRequests[0].request.defaultSuffix, "bmp");
    EXPECT_EQ(report.keyPlan.pictureMode, 1);
    ASSERT_TRUE(page.dragging());
    EXPECT_EQ(page.drag().target().size, QSize(65, 45));
    EXPECT_EQ(controlText(&page, 3001), "黒の枠外クリックの場合はキャンセルになります。");

    // Dropped outside the frame: nothing is pasted, nothing changed.
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(page.dragging());
    EXPECT_TRUE(report.keyPlan.picturePaths[0].empty());
    EXPECT_EQ(host.documentChanges, 0);
    EXPECT_EQ(controlText(&page, 3001), "");

    pastePicture(page, seam, file);
    // The picture follows the mouse without a pressed button: the drag runs between clicks, from
    // the choice of the file to the click that drops it.
    QTest::mouseMove(&page, QPoint(100, 120));
    EXPECT_EQ(page.drag().position(), QPoint(100, 120));
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(100, 120));
    EXPECT_EQ(report.keyPlan.picturePaths[0].str(), file.toStdU16String());
    // The drop point becomes the top left corner and the picture keeps its size: 100 + 65 = 165
    // and 120 + 45 = 165.
    EXPECT_EQ(report.keyPlan.pictureBoxes[0], (PageRect { 100, 120, 165, 165 }));
    EXPECT_EQ(host.documentChanges, 1);
}

TEST_F(KeyPlanPageTest, FifthPictureAndUnreadablePictureAreRefused)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.bmp");
    // Opening for writing creates an empty file, so the path exists but there is no picture in it
    // to read.
    QFile(broken).open(QIODevice::WriteOnly);
    pastePicture(page, seam, broken);
    EXPECT_FALSE(page.dragging());
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, "画像ファイルを読み込めません。\r\n" + broken);
    EXPECT_EQ(seam.messages[0].caption, "Error");
    EXPECT_TRUE(report.keyPlan.picturePaths[0].empty());

    for (int i = 0; i < 4; ++i)
        report.keyPlan.picturePaths[i].set(u"/x.bmp");
    // pastePicture() is not used here because it queues a file answer, and with four pictures in
    // place the file dialog must not be asked.
    varnholt::testing::onNextModal([](QWidget* method) {
        click(method, 3002);
        click(method, 3005);
    });
    page.pageAction();
    ASSERT_EQ(seam.messages.size(), 2);
    EXPECT_EQ(seam.messages[1].text, "画像ファイルの貼り付けは最大で4枚です。");
    EXPECT_EQ(seam.messages[1].caption, "Warning");
    // Still the one request from the broken file: the limit of four is checked before a file is
    // asked for.
    EXPECT_EQ(seam.fileRequests.size(), 1);
}

TEST_F(KeyPlanPageTest, PickedUpPicturesMoveLeaveOrComeBack)
{
    QTemporaryDir dir;
    report.keyPlan.pictureMode = 1;
    const QString names[] = { "a.bmp", "b.bmp", "c.bmp", "d.bmp" };
    for (int i = 0; i < 4; ++i) {
        report.keyPlan.picturePaths[i].set(makePicture(dir, names[i], { 60, 40 }).toStdU16String());
        // The boxes are 60 by 40 and stand below each other, with their tops at 100, 200, 300 and
        // 400, so a point picks exactly one of them.
        report.keyPlan.pictureBoxes[i] = { 60, 100 + 100 * i, 120, 140 + 100 * i };
    }
    // Each case starts again from this copy, since a drop outside changes the slots for good.
    const KeyPlan original = report.keyPlan;
    page.show();

    struct Case {
        int picked;
        QPoint dropAt;
        std::vector<int> expected; ///< original slots left, in order
    };
    const Case cases[] = {
        { 1, QPoint(10, 10), { 0, 2, 3 } }, // the second dropped outside: the third and fourth move up
        { 3, QPoint(545, 300), { 0, 1, 2 } }, // the fourth dropped outside
    };
    for (const Case& c : cases) {
        report.keyPlan = original;
        const PageRect box = original.pictureBoxes[c.picked];
        // 5 units in from the corner is well inside the box, so the click picks up this picture.
        QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(box.left + 5, box.top + 5));
        ASSERT_TRUE(page.dragging());
        EXPECT_EQ(page.drag().target().slot, c.picked);
        // For a picture already on the plan, the hint announces deletion; for a new one, as tested
        // above, it announces a cancel.
        EXPECT_EQ(controlText(&page, 3001), "黒の枠外クリックの場合は削除になります。");
        QTest::mouseClick(&page, Qt::LeftButton, {}, c.dropAt);
        EXPECT_EQ(keyPlanPictureCount(report.keyPlan), 3);
        for (int k = 0; k < 3; ++k) {
            // The pictures behind the deleted one move up together with their boxes: without slot
            // 1, the slots 0, 2 and 3 become 0, 1 and 2.
            EXPECT_EQ(report.keyPlan.picturePaths[k], original.picturePaths[c.expected[k]]) << c.picked << k;
            EXPECT_EQ(report.keyPlan.pictureBoxes[k], original.pictureBoxes[c.expected[k]]);
        }
        // The last slot must be emptied after the move, or the fourth picture would be there
        // twice.
        EXPECT_TRUE(report.keyPlan.picturePaths[3].empty());
    }

    // Picked up and released with the right button: back unchanged.
    report.keyPlan = original;
    const int changes = host.documentChanges;
    // (70, 310) lies in the third box, which spans 60 to 120 and 300 to 340.
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(70, 310));
    ASSERT_TRUE(page.dragging());
    QTest::mouseMove(&page, QPoint(300, 500));
    // Only the release of the right button is sent, so this is enough to end the drag and put the
    // picture back.
    QTest::mouseRelease(&page, Qt::RightButton, {}, QPoint(300, 500));
    EXPECT_FALSE(page.dragging());
    EXPECT_EQ(report.keyPlan, original);
    EXPECT_EQ(host.documentChanges, changes);

    // Moved inside the frame: the box follows the drop point.
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(70, 110));
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(300, 600));
    // The box takes the drop point and keeps its 60 by 40: 300 + 60 = 360 and 600 + 40 = 640.
    EXPECT_EQ(report.keyPlan.pictureBoxes[0], (PageRect { 300, 600, 360, 640 }));
    EXPECT_EQ(host.documentChanges, changes + 1);
}

namespace {

/// Counts the presses that reach a widget's parent.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison is 1 for a press and 0 for any other event, so adding it counts presses
        // only.
        presses += event->type() == QEvent::MouseButtonPress;
        // Returning false lets the event go on as if there were no filter, so counting does not
        // change what is tested.
        return false;
    }
};

} // namespace

TEST(ReportPageClicks, ALeftPressOnThePageGoesNoFurther)
{
    // The report window passes presses that reach it on to the page: the page must keep its own.
    QWidget frame;
    PressCounter counter;
    frame.installEventFilter(&counter);
    InspectionReport report;
    TestPageHost host;
    report.keyPlan.pictureMode = 1;
    // The file does not exist, and that does not matter here: the box alone decides what a click
    // picks up.
    report.keyPlan.picturePaths[0].set(u"/nowhere.bmp");
    report.keyPlan.pictureBoxes[0] = { 100, 100, 200, 200 };
    auto* page = new KeyPlanPage(report, host);
    // Qt hands a mouse press that a widget ignores to its parent. As a child of the frame, the
    // page would pass an ignored press to the filter there, and presses would rise above 0.
    page->setParent(&frame);
    frame.show();
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(counter.presses, 0);
    EXPECT_TRUE(page->dragging());
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_FALSE(page->dragging());
    // The box of 100 by 100 keeps its size at the new corner: 300 + 100 = 400.
    EXPECT_EQ(report.keyPlan.pictureBoxes[0], (PageRect { 300, 300, 400, 400 }));
}

TEST(ReportPageClicks, APageClosedWhileDraggingLeavesNoOutlineBehind)
{
    InspectionReport report;
    TestPageHost host;
    report.keyPlan.pictureMode = 1;
    report.keyPlan.picturePaths[0].set(u"/nowhere.bmp");
    report.keyPlan.pictureBoxes[0] = { 100, 100, 200, 200 };
    {
        KeyPlanPage page(report, host);
        page.show();
        QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(150, 150));
        ASSERT_TRUE(page.dragging());
        // The outline state is shared by all pages and outlives each of them, so a page that goes
        // away during a drag has to reset it.
        EXPECT_EQ(dragOutlineState().state, 1);
    }
    EXPECT_EQ(dragOutlineState().state, 0);
    KeyPlanPage again(report, host);
    again.show();
    QTest::mouseClick(&again, Qt::LeftButton, {}, QPoint(150, 150));
    // The new page can start its own drag, so the destroyed one left nothing behind that blocks
    // it.
    EXPECT_EQ(dragOutlineState().state, 1);
    again.hide(); // hiding the page (its window closing) ends the drag too
    EXPECT_FALSE(again.dragging());
    EXPECT_EQ(dragOutlineState().state, 0);
}
