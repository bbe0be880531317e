// The NC file viewer with a stand-in plate page: the lists it shows, fitting, zoom and centring,
// placing parts with the mouse, its messages and help; and the painter over random drawings.
#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorystate.h"
#include "core/inventory/usagerules.h"
#include "core/nc/dxfreader.h"
#include "core/nc/ncdrawingbuilder.h"
#include "core/text/textops.h"
#include "ui/ncview/nccommandlistmodel.h"
#include "ui/ncview/nchelpwindow.h"
#include "ui/ncview/ncpainter.h"
#include "ui/ncview/ncviewerowner.h"
#include "ui/ncview/ncviewerwindow.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/testing/scriptedseam.h"
#include "ui/toolkit/testing/uitesting.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>

using namespace varnholt;

namespace {

// The two literals are joined by the compiler, so the macro must expand to a string literal.
const std::u16string kData = std::filesystem::path(VARNHOLT_TEST_DATA_DIR "/nc").u16string();

// Owner with plain members that a test can fill and read back. The viewer works on these very
// parts, so a page must outlive its viewers. Since partPlaced only records the row, a changed
// shape text in parts was written by the viewer.
class StandInPlatePage : public NcViewerOwner {
public:
    std::u16string size = u"1000 x 2000";
    // Seven columns, like the usage list.
    TextTable parts { 7 };
    std::vector<int> placedRows;

    std::u16string plateSizeText() const override { return size; }
    TextTable& plateParts() override { return parts; }
    void partPlaced(int row) override { placedRows.push_back(row); }

    // Fills the columns in the order number, job, mark, shape, kind, an empty one, path. Column 3
    // is the shape text the viewer extends with the origin. NC parts leave the shape empty and
    // give a path; placeable parts do the reverse.
    void add(std::u16string mark, std::u16string shape, std::u16string kind, std::u16string path = u"")
    {
        parts.appendRow({ u"P-7", u"J", mark, shape, kind, u"", path });
    }
};

// Wheel deltas count eighths of a degree, so 120 is one notch. The event is sent, not posted: it
// has been handled when the function returns, and the scale can be read at once.
void wheelAt(QWidget* widget, QPoint at, int delta)
{
    QWheelEvent event(QPointF(at), widget->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

QPushButton* button(QWidget* window, int id)
{
    return control<QPushButton>(window, id);
}

// Grabbing renders the canvas anew, so the image shows the present state without waiting for a
// paint event.
QImage canvasImage(NcViewerWindow& viewer)
{
    return viewer.canvas()->grab().toImage();
}

} // namespace

TEST(NcViewer, NcPartsOnlyListTheirFilesAndOfferNothing)
{
    ScriptedSeam seam;
    StandInPlatePage page;
    page.add(u"A", u"", u"DXF", kData + u"/r2000_blocks.dxf");
    page.add(u"B", u"", u"DXF", kData + u"/r2000_blocks.dxf");
    page.add(u"C", u"", u"GERBER", kData + u"/plate.gbr");
    NcViewerWindow viewer(page, nullptr);
    viewer.show();
    // Lets the events raised by showing the window run before anything is checked.
    QCoreApplication::processEvents();

    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("NC ファイルビューワー"));
    EXPECT_EQ(viewer.size(), QSize(1400, 800));
    EXPECT_EQ(control<QLineEdit>(&viewer, 3001)->text(), QStringLiteral("1000 x 2000"));
    EXPECT_EQ(control<QLabel>(&viewer, 3010)->text(), QStringLiteral("r2000_blocks.dxf"));
    // NC parts have no shape to place, so the controls for placing stay disabled and the list of
    // parts empty. The number is printed to tell which control failed.
    for (int id : { 3005, 3006, 3007, 3008 })
        EXPECT_FALSE(findControl(&viewer, id)->isEnabled()) << id;
    EXPECT_EQ(control<QComboBox>(&viewer, 3007)->count(), 0);
    // One DXF read once, then the Gerber file.
    NcCommandList expected;
    // Reads the same file separately, so the expected count follows the data and is not fixed
    // here.
    readDxf(kData + u"/r2000_blocks.dxf", expected);
    auto* list = control<QTableView>(&viewer, 3011);
    // The DXF's rows count once although parts A and B both name it; the other 13 belong to the
    // Gerber file. Reading it twice would add expected.size() again.
    EXPECT_EQ(list->model()->rowCount(), static_cast<int>(expected.size() + 13));
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("コマンド"));
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("座標"));
    // The Gerber rows start at expected.size(), so this is the seventh of them.
    EXPECT_EQ(list->model()->index(static_cast<int>(expected.size()) + 6, 0).data().toString(),
        QStringLiteral("G01"));
    EXPECT_EQ(list->model()->index(static_cast<int>(expected.size()) + 6, 1).data().toString(),
        QStringLiteral("X100Y200D01*"));
    // Layout for the window's client size.
    EXPECT_EQ(list->geometry(), QRect(1400 - 230, 30, 220, 800 - 40));
    // The canvas ends at x = 10 + 1150 = 1160, ten pixels before the list at 1170. Both end at y =
    // 790, ten above the window's lower edge.
    EXPECT_EQ(viewer.canvas()->geometry(), QRect(10, 40, 1150, 750));
    EXPECT_TRUE(seam.messages.isEmpty());

    // The plate is grey with a light border, the drawing light on it.
    const QImage image = canvasImage(viewer);
    const NcView& view = viewer.view();
    // World (500, 500) lies on the plate away from any line, so it shows the plain plate colour.
    EXPECT_EQ(image.pixelColor(static_cast<int>(view.pixelX(500)), static_cast<int>(view.pixelY(500))),
        QColor(100, 100, 100));
    EXPECT_EQ(image.pixelColor(static_cast<int>(view.pixelX(100)), static_cast<int>(view.pixelY(70))),
        QColor(230, 230, 230)); // the inserted block's left edge x = 100

    // "原点表示" adds the red axes through the world origin; "NCデータ表示" off hides the drawing.
    const QPoint belowOrigin(static_cast<int>(view.pixelX(0)), static_cast<int>(view.pixelY(-50)));
    EXPECT_EQ(image.pixelColor(belowOrigin), QColor(Qt::black));
    // Clicked near the left edge, on the box itself. A click in the middle can miss when the
    // widget is wider than its text.
    QTest::mouseClick(control<QCheckBox>(&viewer, 3003), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(canvasImage(viewer).pixelColor(belowOrigin), QColor(255, 0, 0));
    QTest::mouseClick(control<QCheckBox>(&viewer, 3004), Qt::LeftButton, {}, QPoint(8, 10));
    // The same point that showed the block's edge falls back to the plate's grey.
    EXPECT_EQ(
        canvasImage(viewer).pixelColor(static_cast<int>(view.pixelX(100)), static_cast<int>(view.pixelY(70))),
        QColor(100, 100, 100));
}

TEST(NcViewer, SquarePlateFitsWholeAndZoomReturns)
{
    ScriptedSeam seam;
    StandInPlatePage page;
    page.size = u"3000 x 3000";
    NcViewerWindow viewer(page, nullptr);
    viewer.show();
    const NcView& view = viewer.view();
    // The height governs: the whole plate is inside the canvas.
    EXPECT_DOUBLE_EQ(view.scale(), 3000 * 1.1 / 750);
    // World y grows upwards and pixel y downwards, so the plate's top edge has the smaller pixel
    // value.
    EXPECT_GE(view.pixelY(3000), 0);
    EXPECT_LE(view.pixelY(0), 750);
    EXPECT_LE(view.pixelX(3000), 1150);

    const double fitted = view.scale();
    const QPoint at(300, 200);
    // One notch forward halves the units per pixel, which doubles the picture.
    wheelAt(viewer.canvas(), at, 120);
    EXPECT_DOUBLE_EQ(view.scale(), fitted / 2);
    wheelAt(viewer.canvas(), at, 120);
    wheelAt(viewer.canvas(), at, 0); // ignored
    wheelAt(viewer.canvas(), at, -60); // half a step: nothing yet
    EXPECT_DOUBLE_EQ(view.scale(), fitted / 4);
    // Completes the half step left over from before: -60 and -60 make one notch out, to a half of
    // the fit. The next full notch returns to the fit.
    wheelAt(viewer.canvas(), at, -60);
    wheelAt(viewer.canvas(), at, -120);
    EXPECT_DOUBLE_EQ(view.scale(), fitted);
    // Bounded: far out stops at 2^12 of the fit, and painting there is safe.
    for (int k = 0; k < 20; ++k)
        wheelAt(viewer.canvas(), at, -120);
    // Twelve doublings reach 4096 and the other eight notches are ignored. Powers of two are exact
    // in a double, so no drift builds up on the way.
    EXPECT_DOUBLE_EQ(view.scale(), fitted * 4096);
    canvasImage(viewer);
    // 24 notches lead from one bound to the other; 40 make sure that the lower bound is hit as
    // well.
    for (int k = 0; k < 40; ++k)
        wheelAt(viewer.canvas(), at, 120);
    EXPECT_DOUBLE_EQ(view.scale(), fitted / 4096);
    canvasImage(viewer);

    QTest::mouseClick(button(&viewer, 3002), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(view.scale(), fitted);
    // With F1 held, 全体図 does nothing.
    wheelAt(viewer.canvas(), at, 120);
    // Pressed without a release, so the key counts as held during the click that follows.
    QTest::keyPress(&viewer, Qt::Key_F1);
    QTest::mouseClick(button(&viewer, 3002), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(view.scale(), fitted / 2);
    QTest::keyRelease(&viewer, Qt::Key_F1);
    QTest::mouseClick(button(&viewer, 3002), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(view.scale(), fitted);

    // Ctrl + click: the clicked point to the centre, same scale.
    const double worldX = view.worldX(200);
    const double worldY = view.worldY(100);
    QTest::mouseClick(viewer.canvas(), Qt::LeftButton, Qt::ControlModifier, QPoint(200, 100));
    EXPECT_DOUBLE_EQ(view.scale(), fitted);
    // (575, 375) is the middle of the 1150 x 750 canvas. The tolerance of one scale unit is one
    // pixel, as the centring works in whole pixels.
    EXPECT_NEAR(view.worldX(575), worldX, view.scale());
    EXPECT_NEAR(view.worldY(375), worldY, view.scale());
}

TEST(NcViewer, PlacingAPartWritesItsOrigin)
{
    ScriptedSeam seam;
    StandInPlatePage page;
    // The mark holds the word for a circle itself, so the list text reads "円 1 円 R = 50". Taking
    // the shape from that text could go wrong.
    page.add(u"円 1", u"R = 50", u"CIRCLE");
    page.add(u"B", u"600 x 300", u"RECT");
    page.add(u"C", u"R = 100 0° 90° ORG_X 10.0 ORG_Y 20.0", u"ARC"); // placed before
    {
        // Lives in a block of its own, so that the viewer opened afterwards can learn of the
        // placement only from the page's parts.
        NcViewerWindow viewer(page, nullptr);
        viewer.show();
        auto* combo = control<QComboBox>(&viewer, 3007);
        // Three parts but two entries: C already has an origin in its shape text and is not
        // offered.
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->itemText(0), QStringLiteral("円 1 円 R = 50"));
        EXPECT_EQ(combo->itemText(1), QStringLiteral("B 矩形 600 x 300"));
        EXPECT_EQ(combo->view()->minimumWidth(), 240);

        // Nothing chosen: 配置 does nothing; a left click without a shape does nothing.
        QTest::mouseClick(button(&viewer, 3008), Qt::LeftButton);
        QTest::mouseClick(viewer.canvas(), Qt::LeftButton, {}, QPoint(100, 100));
        EXPECT_EQ(viewer.view().animation, PartShapeKind::None);

        combo->setFocus();
        // The list starts with nothing chosen, so two presses are needed: from -1 to 0 and then to
        // 1.
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), 1);
        QTest::mouseClick(button(&viewer, 3008), Qt::LeftButton);
        EXPECT_EQ(viewer.view().animation, PartShapeKind::Rectangle);
        // Right click cancels; 配置 again.
        QTest::mouseClick(viewer.canvas(), Qt::RightButton, {}, QPoint(100, 100));
        EXPECT_EQ(viewer.view().animation, PartShapeKind::None);
        // Cancelling keeps the chosen entry, so placing can start again without choosing it anew.
        QTest::mouseClick(button(&viewer, 3008), Qt::LeftButton);

        // The rectangle follows the mouse: its lower-left corner at the cursor, drawn inverted.
        const QPoint at(200, 600);
        QTest::mouseMove(viewer.canvas(), at);
        const QImage moving = canvasImage(viewer);
        const NcView& view = viewer.view();
        // The sample pixel sits on the right edge of the part: 300 world units to the right of the
        // cursor, its second number, and a few pixels up from the lower corner. The same pixel
        // serves before placing, after it and with placed parts hidden.
        const int right = static_cast<int>(view.pixelX(view.worldX(at.x()) + 300)) - 1;
        EXPECT_NE(moving.pixelColor(right, at.y() - 5), QColor(100, 100, 100));

        // The origin is the cursor's world position. It is read before the click, and the expected
        // text is built with the same one-decimal format.
        const double x = view.worldX(at.x());
        const double y = view.worldY(at.y());
        QTest::mouseClick(viewer.canvas(), Qt::LeftButton, {}, at);
        // One click places one part; the shape no longer follows the mouse.
        EXPECT_EQ(viewer.view().animation, PartShapeKind::None);
        EXPECT_EQ(page.parts.cell(1, 3), u"600 x 300" + formatString(u" ORG_X %.1lf ORG_Y %.1lf", x, y));
        // The owner is told the row in its parts table, not the position in the list.
        EXPECT_EQ(page.placedRows, std::vector<int> { 1 });
        ASSERT_EQ(combo->count(), 1);
        // The placed part has left the list, and the entry that remains still points to its own
        // row.
        EXPECT_EQ(viewer.placementEntries()[0].row, 0);
        // Drawn at its origin while "ビューワー配置部材表示" is checked.
        const QImage placed = canvasImage(viewer);
        EXPECT_EQ(placed.pixelColor(right, at.y() - 5), QColor(230, 230, 230));
        QTest::mouseClick(control<QCheckBox>(&viewer, 3005), Qt::LeftButton, {}, QPoint(8, 10));
        EXPECT_EQ(canvasImage(viewer).pixelColor(right, at.y() - 5), QColor(100, 100, 100));

        // The circle: its mark holds "円 ", its shape still comes from its row.
        QTest::keyClick(combo, Qt::Key_Up);
        combo->setCurrentIndex(0);
        QTest::mouseClick(button(&viewer, 3008), Qt::LeftButton);
        EXPECT_EQ(viewer.view().animation, PartShapeKind::Circle);
        // For a circle the first number is the radius from "R = 50".
        EXPECT_DOUBLE_EQ(viewer.view().placementShape.numbers[0], 50);
    }
    // Reopened: the placed part is not offered again.
    NcViewerWindow again(page, nullptr);
    auto* combo = control<QComboBox>(&again, 3007);
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("円 1 円 R = 50"));
    EXPECT_TRUE(seam.messages.isEmpty());
}

TEST(NcViewer, MessagesForUnreadableShapesAndFiles)
{
    ScriptedSeam seam;
    StandInPlatePage page;
    // Not a size, so the viewer has no plate to draw or to fit.
    page.size = u"abc";
    page.add(u"A", u"", u"DXF", kData + u"/missing.dxf");
    page.add(u"B", u"", u"DXF", kData + u"/bad_code.dxf");
    page.add(u"D", u"x x", u"RECT");
    NcViewerWindow viewer(page, nullptr);
    viewer.show();
    QCoreApplication::processEvents();
    // Both bad files share one message, in the order of the parts, each with its own reason. The
    // viewer opens all the same.
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(seam.messages[0].text,
        QString::fromStdU16String(u"次の NC ファイルを読めませんでした。\r\n" + kData
            + u"/missing.dxf  開けません\r\n" + kData + u"/bad_code.dxf  15 行目で中断しました"));
    // No plate: the drawing's extents are fitted; the rows before the damaged line are shown.
    EXPECT_FALSE(viewer.view().hasPlate());
    EXPECT_GT(viewer.drawing().lines().size(), 0u);

    // A part with an unreadable shape is still listed; its text is examined only when placing
    // starts.
    auto* combo = control<QComboBox>(&viewer, 3007);
    combo->setCurrentIndex(0);
    QTest::mouseClick(button(&viewer, 3008), Qt::LeftButton);
    ASSERT_EQ(seam.messages.size(), 2);
    EXPECT_EQ(seam.messages[1].text, QStringLiteral("この部材の形状を読めません。"));
    EXPECT_EQ(seam.messages[1].caption, QStringLiteral("ERROR"));
    EXPECT_EQ(viewer.view().animation, PartShapeKind::None);
    // The refusal leaves the part's text as it was.
    EXPECT_EQ(page.parts.cell(2, 3), u"x x");
}

TEST(NcViewer, HelpWindowShowsTheMouseActions)
{
    ScriptedSeam seam;
    StandInPlatePage page;
    NcViewerWindow viewer(page, nullptr);
    viewer.show();
    // Set inside the handler. Without it the test would pass even if the help window never opened,
    // since the checks would simply not run.
    bool checked = false;
    varnholt::testing::onNextModal([&](QWidget* help) {
        EXPECT_EQ(help->windowTitle(), QStringLiteral("マウススの動作"));
        EXPECT_EQ(help->size(), QSize(500, 210));
        EXPECT_EQ(help->findChild<QLabel*>("helpKey3")->text(), QStringLiteral("[Ctrl] + 左クリック"));
        EXPECT_EQ(help->findChild<QLabel*>("helpText0")->text(),
            QStringLiteral("カーソル位置が中央にくるズームアップ、ズームダウン。"));
        EXPECT_EQ(help->findChild<QLabel*>("helpText1")->text(),
            QStringLiteral("選択したアニメイト中の部材配置。"));
        EXPECT_EQ(
            help->findChild<QLabel*>("helpText2")->text(), QStringLiteral("アニメイト中の配置キャンセル。"));
        EXPECT_EQ(help->findChild<QLabel*>("helpNote")->text(),
            QStringLiteral("初期表示に戻るには［全体図］のボタンをクリック。"));
        checked = true;
        // Pressing the window's button ends the modal loop, so the click that opened it can
        // return.
        QTest::mouseClick(help->findChild<QPushButton*>(), Qt::LeftButton);
    });
    QTest::mouseClick(button(&viewer, 3009), Qt::LeftButton);
    EXPECT_TRUE(checked);
}

// Has no expectations: it passes when every drawing paints without a crash or an endless loop.
TEST(NcPainter, RandomDrawingsAndViewsPaintSafely)
{
    // The fixed seed repeats the same drawings on each run, so a failure can be reproduced.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> any(-1e7, 1e7);
    std::uniform_real_distribution<double> small(-1, 1);
    QImage image(300, 200, QImage::Format_RGB32);
    for (int round = 0; round < 50; ++round) {
        NcDrawing drawing;
        for (int k = 0; k < 50; ++k) {
            const NcPoint p { any(random), any(random) };
            drawing.addLine(p, { any(random), any(random) });
            drawing.addArc(p, std::abs(any(random)), any(random), any(random));
            // The small addition keeps the radius above zero even if the random number is 0.
            drawing.addCircle({ small(random), small(random) }, std::abs(small(random)) + 1e-9);
            drawing.addEllipse(
                p, { any(random), any(random) }, std::abs(small(random)) + 0.01, small(random), 5);
            drawing.addPolyline({ p, { small(random), small(random) }, { any(random), 0 } });
        }
        NcView view;
        view.setCanvasSize(300, 200);
        // Odd rounds get a plate a million wide and a thousandth high, even rounds none, so both
        // ways of fitting are met, one with extreme proportions.
        view.setPlate(round % 2 ? std::optional<NcPoint>(NcPoint { 1e6, 1e-3 }) : std::nullopt);
        view.fit(drawing.extents());
        // Between 0 and 29 notches, well past the twelve at which zooming stops. Rounds divisible
        // by three zoom out, the others in.
        for (int k = 0; k < round % 30; ++k)
            view.wheel(
                static_cast<int>(random() % 300), static_cast<int>(random() % 200), round % 3 ? 120 : -120);
        NcPicture picture;
        picture.drawing = &drawing;
        picture.showOrigin = true;
        PartShape part = parseShape(u"R = 50 0° 300° ORG_X 1.0 ORG_Y 2.0");
        // One ordinary arc and a rectangle of 9e9 by 1e-9 placed far away, to push the conversion
        // to pixels to its limits.
        picture.placed = { part, parseShape(u"9e9 x 1e-9 ORG_X -5e8 ORG_Y 0") };
        QPainter painter(&image);
        paintNcPicture(painter, view, picture);
        // The frame needs a background that does not change. A copy is passed because the painter
        // is still drawing on the image itself.
        paintPlacementFrame(painter, image.copy(), view, part, 10, 10);
    }
}

// Runs the viewer on the real inventory state, through InventoryNcOwner, to see that a placement
// reaches each list that holds the part.
TEST(NcViewer, PlacementsReachTheInventorysUsageList)
{
    ScriptedSeam seam;
    InventoryState state;
    TextTable stock = makeStockList();
    // Sized by StockField::Count, so every column exists and only those the test needs are filled.
    std::vector<std::u16string> plate(StockField::Count);
    plate[StockField::ManagementNumber] = u"P-3";
    plate[StockField::KindName] = u"鋼板";
    plate[StockField::Size] = u"1000 x 2000";
    stock.appendRow(plate);
    TextTable usage = makeUsageList();
    // Carries the plate's management number P-3, which ties the part to the stock row.
    usage.appendRow({ u"P-3", u"J", u"A", u"R = 40", u"CIRCLE", u"", u"" });
    state.loadLists(stock, usage);
    state.currentRow = 0;
    // The plate page shows the plate's parts.
    state.usagePage = kPlatePage;
    // The page's list holds its own copy of the usage row, so a placement has to be written in two
    // places.
    state.plateList.appendRow(state.usage.row(0).cells);

    InventoryNcOwner owner(state);
    NcViewerWindow viewer(owner, nullptr);
    viewer.show();
    EXPECT_EQ(control<QLineEdit>(&viewer, 3001)->text(), QStringLiteral("1000 x 2000"));
    control<QComboBox>(&viewer, 3007)->setCurrentIndex(0);
    QTest::mouseClick(button(&viewer, 3008), Qt::LeftButton);
    QTest::mouseClick(viewer.canvas(), Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(owner.placedCount(), 1);
    EXPECT_TRUE(state.changed);
    // The row was changed in place and not added a second time.
    ASSERT_EQ(state.usage.rowCount(), 1);
    EXPECT_NE(state.usage.cell(0, UsageField::Length).find(u"ORG_X"), std::u16string::npos);
    // Both copies must carry the same origin, or the page and the saved usage would differ.
    EXPECT_EQ(state.usage.cell(0, UsageField::Length), state.plateList.cell(0, UsageField::Length));
    // A placement can be undone like other changes to the inventory.
    EXPECT_TRUE(state.canUndo());
}

TEST(NcCommandListModel, ShowsTheRowsItHolds)
{
    NcCommandList list;
    readDxf(kData + u"/r12_entities.dxf", list);
    NcCommandListModel model(list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), static_cast<int>(list.size()));
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("SECTION"));
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("ENTITIES"));
    // Entities that are not drawn stay in the list with a word in front that says so, so the
    // reader can see what the picture leaves out.
    EXPECT_EQ(model.index(model.rowCount() - 1, 0).data().toString(), QStringLiteral("未表示 LINE"));
    // The list changes without the model's knowledge; refresh tells the views and the tester above
    // about the new rows.
    readDxf(kData + u"/bulge.dxf", list);
    model.refresh();
    EXPECT_EQ(model.rowCount(), static_cast<int>(list.size()));
}
