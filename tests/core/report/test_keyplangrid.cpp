// The drawn key plan: axis lines, labels, shapes and north arrow for both layouts, and plans from
// damaged files that must neither wrap round nor leave the drawing limit.
#include "core/report/keyplangrid.h"
#include "core/report/locationsymbols.h"
#include "core/report/symboltypes.h"

#include <climits>
#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// Checks the coordinates at which a key plan's axes, labels, column shapes and north arrow are
// drawn, and that extreme figures stay within the drawing limit. The plan helper sets layout,
// origin and axis counts; keyPlanGrid then turns a plan into lists of lines, labels and shapes for
// paper or screen, and keyPlanNorthArrow gives the arrow separately. In the lists the X axes come
// before the Y axes, which is what the fixed indexes in the tests rely on. The symbol tables are
// checked at the end.
KeyPlan plan(int layout, int xCount, int yCount)
{
    KeyPlan p;
    p.sheetLayout = layout;
    p.originX = layout == 1 ? 100 : 467;
    p.xCount = xCount;
    p.yCount = yCount;
    return p;
}

} // namespace

TEST(KeyPlanGrid, PortraitLinesLabelsAndShapes)
{
    KeyPlan p = plan(1, 3, 2);
    p.gridShiftX = 10;
    p.gridShiftY = 20;
    // The first index is the Y axis and the second the X axis, so [1][2] is row B, column 3.
    p.columnShape[1][2] = ShapeH; // B3
    const KeyPlanGrid paper = keyPlanGrid(p, KeyPlanSurface::Paper);
    // gx 110, gy 682; pitches 50 and 30.
    ASSERT_EQ(paper.lines.size(), 5u);
    // Lines reach 20 beyond the outermost axes. The X axis runs from 682 + 20 = 702 up to 682 - 30
    // - 20 = 632, and the Y axes from 110 - 20 = 90 to 110 + 2 * 50 + 20 = 230.
    EXPECT_EQ(paper.lines[0], (KeyPlanLine { 110, 702, 110, 632 }));
    EXPECT_EQ(paper.lines[2], (KeyPlanLine { 210, 702, 210, 632 }));
    EXPECT_EQ(paper.lines[3], (KeyPlanLine { 90, 682, 230, 682 }));
    EXPECT_EQ(paper.lines[4], (KeyPlanLine { 90, 652, 230, 652 }));
    ASSERT_EQ(paper.labels.size(), 5u);
    EXPECT_EQ(paper.labels[1], (KeyPlanLabel { u"2", 156, 710, false }));
    EXPECT_EQ(paper.labels[4], (KeyPlanLabel { u"B", 74, 648, false }));
    ASSERT_EQ(paper.shapes.size(), 1u);
    EXPECT_EQ(paper.shapes[0].code, ShapeH);
    // B3 lies at 210, 652, and the glyph starts 7 to the left and 7 above so that it sits over the
    // crossing. On the screen the offset is 5, giving 205, 647.
    EXPECT_EQ(paper.shapes[0].glyph, (KeyPlanLabel { u"Ｈ", 203, 645, false }));

    const KeyPlanGrid screen = keyPlanGrid(p, KeyPlanSurface::Screen);
    EXPECT_EQ(screen.lines, paper.lines);
    // Only the text offsets differ between the surfaces. The X label stands 8 below the line's end
    // on paper and 4 on the screen; the Y label stands 16 or 8 to the left of it.
    EXPECT_EQ(screen.labels[1], (KeyPlanLabel { u"2", 156, 706, false }));
    EXPECT_EQ(screen.labels[4], (KeyPlanLabel { u"B", 82, 648, false }));
    EXPECT_EQ(screen.shapes[0].glyph, (KeyPlanLabel { u"Ｈ", 205, 647, false }));
}

TEST(KeyPlanGrid, LandscapeTurnsThePlanUpward)
{
    KeyPlan p = plan(0, 5, 2);
    p.columnShape[0][4] = ShapeSquare; // A5
    const KeyPlanGrid paper = keyPlanGrid(p, KeyPlanSurface::Paper);
    ASSERT_EQ(paper.lines.size(), 7u);
    // With the landscape layout the X axes are horizontal lines, stacked upward from y 702 by the
    // X pitch, while the Y axes step left from x 467 by the Y pitch.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(paper.lines[i], (KeyPlanLine { 487, 702 - 50 * i, 467 - 30 - 20, 702 - 50 * i })) << i;
    EXPECT_EQ(paper.lines[6], (KeyPlanLine { 437, 722, 437, 702 - 200 - 20 }));
    // Text offsets are the portrait ones turned by a quarter: an offset of dx, dy becomes dy, -dx.
    // The X label's -4, 8 becomes 8, 4, which gives 487 + 8 = 495 and 702 + 4 = 706. The last
    // value marks the text as turned.
    EXPECT_EQ(paper.labels[0], (KeyPlanLabel { u"1", 495, 706, true }));
    EXPECT_EQ(paper.labels[6], (KeyPlanLabel { u"B", 433, 738, true }));
    ASSERT_EQ(paper.shapes.size(), 1u);
    EXPECT_EQ(paper.shapes[0].x, 467);
    EXPECT_EQ(paper.shapes[0].y, 502);
    EXPECT_EQ(paper.shapes[0].glyph, (KeyPlanLabel { u"□", 460, 509, true }));
    const KeyPlanGrid screen = keyPlanGrid(p, KeyPlanSurface::Screen);
    EXPECT_EQ(screen.labels[0], (KeyPlanLabel { u"1", 491, 706, true }));
    EXPECT_EQ(screen.labels[6], (KeyPlanLabel { u"B", 433, 730, true }));
    EXPECT_EQ(screen.shapes[0].glyph, (KeyPlanLabel { u"□", 462, 507, true }));
}

TEST(KeyPlanGrid, NorthArrowPictureAndCornerForBothLayoutsAndFourAngles)
{
    struct Case {
        int layout, angle, picture, x, y;
    };
    // 4 X axes, 3 Y axes, pitches 50/30, shifts 10/20.
    const Case cases[] = {
        { 1, 0, 167, 100 + 10 + 200 - 90, 702 - 20 - 90 - 90 },
        { 1, 90, 168, 220, 502 },
        { 1, 180, 169, 220, 502 },
        { 1, 270, 170, 220, 502 },
        { 0, 0, 168, 467 - 20 - 90 - 90, 702 - 10 - 200 },
        { 0, 90, 169, 267, 492 },
        { 0, 180, 170, 267, 492 },
        { 0, 270, 167, 267, 492 },
    };
    for (const Case& c : cases) {
        KeyPlan p = plan(c.layout, 4, 3);
        p.gridShiftX = 10;
        p.gridShiftY = 20;
        p.northAngle = c.angle;
        const auto arrow = keyPlanNorthArrow(p);
        ASSERT_TRUE(arrow) << c.layout << " " << c.angle;
        EXPECT_EQ(*arrow, (KeyPlanArrow { c.picture, c.x, c.y })) << c.layout << " " << c.angle;
    }
    KeyPlan hidden = plan(1, 4, 3);
    hidden.northAngle = -1;
    EXPECT_FALSE(keyPlanNorthArrow(hidden));
    // The angle is the default 90 here; it is the lack of axes that leaves the arrow out.
    EXPECT_FALSE(keyPlanNorthArrow(plan(1, 0, 0)));
    EXPECT_TRUE(keyPlanGrid(plan(0, 0, 0), KeyPlanSurface::Paper).lines.empty());
}

TEST(KeyPlanGrid, DamagedFiguresStayInsideTheDrawingLimit)
{
    const int extremes[] = { INT_MIN, INT_MIN + 1, -1000000, 1000000, INT_MAX };
    for (int layout : { 0, 1 }) {
        for (int v : extremes) {
            KeyPlan p = plan(layout, 20, 20);
            // Pitch, origin and shift are extreme at once, and the two pitches have opposite
            // signs, so sums and products would overflow int in both directions unless they are
            // limited.
            p.xPitch = v;
            p.yPitch = v / -3; // -v overflows for INT_MIN
            p.originX = v;
            p.gridShiftY = v;
            // Filling every cell gives the shape check below something to test at all crossings
            // that are drawn.
            for (auto& row : p.columnShape)
                row.fill(ShapeCircle);
            for (auto surface : { KeyPlanSurface::Paper, KeyPlanSurface::Screen }) {
                const KeyPlanGrid grid = keyPlanGrid(p, surface);
                for (const auto& l : grid.lines) {
                    for (int c : { l.x1, l.y1, l.x2, l.y2 })
                        EXPECT_LE(std::abs(c), kKeyPlanDrawLimit) << layout << " " << v;
                }
                for (const auto& l : grid.labels)
                    EXPECT_TRUE(std::abs(l.x) <= kKeyPlanDrawLimit && std::abs(l.y) <= kKeyPlanDrawLimit);
                for (const auto& s : grid.shapes)
                    EXPECT_TRUE(std::abs(s.x) <= kKeyPlanDrawLimit && std::abs(s.y) <= kKeyPlanDrawLimit);
            }
            if (auto arrow = keyPlanNorthArrow(p))
                EXPECT_TRUE(
                    std::abs(arrow->x) <= kKeyPlanDrawLimit && std::abs(arrow->y) <= kKeyPlanDrawLimit);
        }
    }
    // A huge pitch cuts the line at the limit instead of wrapping it back onto the sheet.
    KeyPlan p = plan(1, 2, 2);
    p.yPitch = INT_MAX;
    const KeyPlanGrid grid = keyPlanGrid(p, KeyPlanSurface::Paper);
    // Two X axes and the first Y axis remain. The X axes are still drawn, cut at the limit, while
    // an axis lying wholly beyond it is left out.
    ASSERT_EQ(grid.lines.size(), 3u); // the second Y axis lies far above the sheet
    EXPECT_EQ(grid.lines[0], (KeyPlanLine { 100, 722, 100, -kKeyPlanDrawLimit }));
    // Counts beyond 20 in memory draw at most 20 axes.
    KeyPlan many = plan(1, 500, 1);
    // 20 X axes and one Y axis make 21 lines.
    EXPECT_EQ(keyPlanGrid(many, KeyPlanSurface::Paper).lines.size(), 21u);
}

TEST(LocationSymbols, TableAndHeadings)
{
    EXPECT_EQ(kLocationSymbolRows[kLocationSymbolHeadRow].symbol, u"部位記号");
    EXPECT_EQ(kLocationSymbolRows[kAuxiliarySymbolHeadRow].symbol, u"補助記号");
    // The indentation is part of the text, made of ideographic spaces, so trimming the table's
    // entries would change how the meanings line up.
    EXPECT_EQ(kLocationSymbolRows[11].meaning, u"　　　　　梁側ブレース");
    EXPECT_EQ(kLocationSymbolRows[24].meaning.substr(0, 18), std::u16string(18, u'　'));
    EXPECT_EQ(kLocationSymbolRows[30].example, u"GW,BW,FW");
    // The heading drops the タイプ number from the name. A name without one is kept whole, and the
    // space before SRC柱 is not taken as a place to cut.
    EXPECT_EQ(symbolTypeHeading(kSymbolTypes[6].name), u"角形鋼管柱");
    EXPECT_EQ(symbolTypeHeading(kSymbolTypes[10].name), u"トラス梁");
    EXPECT_EQ(symbolTypeHeading(kSymbolTypes[8].name), u"柱ブレース溶接部 SRC柱");
}
