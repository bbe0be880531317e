// Window placement: the 17 modes and the clamp that keeps windows 10 pixels inside the screen.
#include "ui/toolkit/placement.h"

#include <QDialog>
#include <QScreen>
#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// Feeds window size, screen size, parent rectangle and mode to placementFor and compares the top
// left corner it returns; the last test then moves a real dialog. Mode 0 centres on the screen, 1
// to 8 go clockwise round the screen from its top left, and 9 to 16 go clockwise round the parent
// in the same way.
struct PlacementCase {
    int mode;
    QSize window;
    QPoint expected;
};

// Screen 1920 × 1080; parent window at (400, 300) – (1200, 700).
const QSize kScreen(1920, 1080);
const QRect kParent(400, 300, 800, 400);

class Placement : public ::testing::TestWithParam<PlacementCase> { };

TEST_P(Placement, Mode)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(placementFor(c.window, kScreen, kParent, c.mode), c.expected) << "mode " << c.mode;
}

// Modes 9 to 16 centre the window on a point of the parent: mode 9 gives 400 - 200 / 2 = 300 and
// 300 - 100 / 2 = 250. For the odd size each half is cut separately, 960 - 320 = 640, where (1920
// - 641) / 2 would give 639.
INSTANTIATE_TEST_SUITE_P(AllModes, Placement,
    ::testing::Values(PlacementCase { 0, { 640, 680 }, { 640, 200 } },
        PlacementCase { 1, { 640, 680 }, { 10, 10 } }, PlacementCase { 2, { 640, 680 }, { 640, 10 } },
        PlacementCase { 3, { 640, 680 }, { 1270, 10 } }, PlacementCase { 4, { 640, 680 }, { 1270, 200 } },
        PlacementCase { 5, { 640, 680 }, { 1270, 390 } }, PlacementCase { 6, { 640, 680 }, { 640, 390 } },
        PlacementCase { 7, { 640, 680 }, { 10, 390 } }, PlacementCase { 8, { 640, 680 }, { 10, 190 } },
        PlacementCase { 9, { 200, 100 }, { 300, 250 } }, PlacementCase { 10, { 200, 100 }, { 700, 250 } },
        PlacementCase { 11, { 200, 100 }, { 1100, 250 } }, PlacementCase { 12, { 200, 100 }, { 1100, 450 } },
        PlacementCase { 13, { 200, 100 }, { 1100, 650 } }, PlacementCase { 14, { 200, 100 }, { 700, 650 } },
        PlacementCase { 15, { 200, 100 }, { 300, 650 } }, PlacementCase { 16, { 200, 100 }, { 300, 450 } },
        // Larger than the screen: left and top at 10.
        PlacementCase { 0, { 2000, 1200 }, { 10, 10 } },
        // Odd sizes take integer halves.
        PlacementCase { 0, { 641, 681 }, { 640, 200 } },
        // A corner of a parent near the screen's edge is pulled back inside.
        PlacementCase { 9, { 1000, 800 }, { 10, 10 } }));

TEST(Placement, ParentNearTheRightEdgeIsClampedToTheScreen)
{
    // Centred on the parent's corner (1900, 1050) the window would start at (1700, 900); the clamp
    // gives 1920 - 400 - 10 = 1510 and 1080 - 300 - 10 = 770.
    EXPECT_EQ(placementFor({ 400, 300 }, kScreen, QRect(1700, 900, 200, 150), 13), QPoint(1510, 770));
}

TEST(Placement, PlaceWindowMovesAWindowKeepingItsSize)
{
    QDialog dialog;
    dialog.resize(300, 200);
    placeWindow(&dialog, 0);
    const QSize screen = dialog.screen()->geometry().size();
    EXPECT_EQ(dialog.size(), QSize(300, 200));
    // The screen's own origin is subtracted because a screen need not start at (0, 0) on the
    // desktop.
    EXPECT_EQ(
        dialog.pos() - dialog.screen()->geometry().topLeft(), placementFor({ 300, 200 }, screen, {}, 0));
}

} // namespace
