// Picture panels, the picture window and the drag outline.
#include "ui/toolkit/dragoutline.h"
#include "ui/toolkit/picturepanel.h"
#include "ui/toolkit/pictures.h"

#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// Checks picture sizes by id, the panel that frames such a picture, the window built around a
// panel, and the outline shown during a drag. Panels are rendered into white images, so a pixel
// that is still white was not painted. The outline test works on a window that is really shown and
// compares grabs taken before, during and after.
TEST(Pictures, ShellPicturesHaveTheirSizes)
{
    EXPECT_EQ(pictureSize(130), QSize(517, 351));
    for (int id : { 218, 219, 220 })
        EXPECT_EQ(pictureSize(id), QSize(760, 281)) << id;
    EXPECT_TRUE(pictureSize(9999).isEmpty());
    EXPECT_TRUE(loadPicture(9999).isNull());
}

struct PanelCase {
    int flags;
    // The picture's 760 × 281 plus the margin on both sides, plus 7 when there is a shadow: etched
    // with shadow gives 760 + 2 × 3 + 7 = 773 wide.
    QSize panel;
    int margin;
};

class PanelSize : public ::testing::TestWithParam<PanelCase> { };

TEST_P(PanelSize, FromPictureFrameAndShadow)
{
    QWidget parent;
    PicturePanel panel(&parent, 218, GetParam().flags);
    EXPECT_EQ(panel.size(), GetParam().panel);
    EXPECT_EQ(panel.marginX(), GetParam().margin);
    EXPECT_FALSE(panel.isVisible());
    // Mouse events pass through the panel to the widget beneath it.
    EXPECT_TRUE(panel.testAttribute(Qt::WA_TransparentForMouseEvents));
}

INSTANTIATE_TEST_SUITE_P(FrameKinds, PanelSize,
    ::testing::Values(PanelCase { kFrameEtched, { 766, 287 }, 3 },
        PanelCase { kFrameEtched | kPictureShadow, { 773, 294 }, 3 },
        PanelCase { kFrameNone, { 760, 281 }, 0 }, PanelCase { kFrameRaised, { 768, 289 }, 4 },
        PanelCase { kFramePressed, { 764, 285 }, 2 }, PanelCase { kFramePressedWide, { 784, 305 }, 12 }));

TEST(PicturePanel, ShadowLiesSevenPixelsRightAndBelow)
{
    QWidget parent;
    PicturePanel panel(&parent, 218, kFrameEtched | kPictureShadow);
    EXPECT_EQ(panel.frameRect(), QRect(0, 0, 766, 287));
    EXPECT_EQ(panel.shadowRect(), QRect(7, 7, 766, 287));
    QImage image(panel.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // DrawChildren alone leaves out the window background, which would otherwise cover the white
    // fill that the pixel checks rely on.
    panel.render(&image, {}, {}, QWidget::DrawChildren);
    // Top right corner beyond the frame stays clear, the shadow shows below the frame.
    EXPECT_EQ(image.pixel(770, 2), QColor(Qt::white).rgb());
    // The frame ends at y 286 and the shadow at y 293, so y 291 can only show the shadow.
    EXPECT_NE(image.pixel(400, 291), QColor(Qt::white).rgb());
}

TEST(PicturePanel, UnknownFrameKindLeavesThePanelUnsized)
{
    QWidget parent;
    // Frame kind 3 is none the panel knows: the frame rectangle stays a default QRect and the
    // margin 0.
    PicturePanel panel(&parent, 218, 3);
    EXPECT_EQ(panel.frameRect(), QRect());
    EXPECT_EQ(panel.marginX(), 0);
}

TEST(PicturePanel, NewPictureKeepsThePanelSize)
{
    QWidget parent;
    PicturePanel panel(&parent, 218, kFrameEtched);
    // Picture 130 measures 517 × 351, but the panel keeps the size worked out from picture 218.
    panel.setPicture(130);
    EXPECT_EQ(panel.bitmapId(), 130);
    EXPECT_EQ(panel.size(), QSize(766, 287));
    // A missing picture leaves the panel blank but framed.
    panel.setPicture(9999);
    QImage image(panel.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    panel.render(&image, {}, {}, QWidget::DrawChildren);
    // The point (300, 100) lies well inside the frame, where a picture would have been painted.
    EXPECT_EQ(image.pixel(300, 100), QColor(Qt::white).rgb());
}

TEST(PicturePanel, OnlySectionPicturesReportTheirPainting)
{
    QWidget parent;
    PicturePanel panel(&parent, 218, kFrameNone);
    QSignalSpy painted(&panel, &PicturePanel::picturePainted);
    QImage image(panel.size(), QImage::Format_RGB32);
    panel.render(&image);
    // Picture 218 is painted without a signal; the same panel sends one, carrying the id, once it
    // shows 183.
    EXPECT_EQ(painted.size(), 0);
    panel.setPicture(183);
    panel.render(&image);
    ASSERT_EQ(painted.size(), 1);
    EXPECT_EQ(painted[0][0].toInt(), 183);
}

TEST(PictureWindow, FitsItselfAroundItsPanel)
{
    QDialog* window = openPictureWindow(nullptr, { 218, kFrameEtched, 0, 12, QStringLiteral("断面") });
    // The panel takes 766 × 287 with its etched frame, and 12 pixels are added on every side.
    EXPECT_EQ(window->size(), QSize(766 + 24, 287 + 24));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("断面"));
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    auto* panel = window->findChild<PicturePanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->pos(), QPoint(12, 12));
    // With WA_DeleteOnClose set, closing also frees the window, so the test must not delete it.
    window->close();
}

TEST(DragOutline, ShowsOnceAndRemovesTheOutlineDrawnLast)
{
    QWidget window;
    window.resize(200, 200);
    QPalette palette = window.palette();
    // A plain black background that fills itself gives the outline pixels a fixed value to be
    // compared with.
    palette.setColor(QPalette::Window, Qt::black);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto grab = [&] { return window.grab().toImage(); };
    const QImage before = grab();

    dragOutline(&window, QSize(40, 30), QPoint(20, 10), 1);
    // An outline is already showing, so this call changes nothing: the state still holds the 40 ×
    // 30 rectangle at (20, 10).
    dragOutline(&window, QSize(80, 80), QPoint(100, 100), 1);
    EXPECT_EQ(dragOutlineState().rect, QRect(20, 10, 40, 30));
    EXPECT_EQ(dragOutlineState().state, 1);
    const QImage shown = grab();
    // The outline inverts the black background: left edge at x 20, right edge one pixel inside.
    EXPECT_EQ(QColor(shown.pixel(20, 20)), QColor(230, 230, 230));
    // The last column of the outline is 20 + 40 - 1 = 59; x 60 is already background.
    EXPECT_EQ(QColor(shown.pixel(59, 20)), QColor(230, 230, 230));
    EXPECT_EQ(QColor(shown.pixel(60, 20)), QColor(Qt::black));
    EXPECT_EQ(QColor(shown.pixel(120, 120)), QColor(Qt::black));

    // Size and position are empty here, so the removal has to work from the remembered rectangle.
    dragOutline(&window, {}, {}, 0);
    EXPECT_EQ(dragOutlineState().state, 0);
    // Comparing the whole image finds a leftover pixel anywhere in the window.
    EXPECT_EQ(grab(), before);
}

} // namespace
