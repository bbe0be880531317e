// The result view's plan drawing in canvas pixels.
#include "core/allocation/printout/resultplandrawing.h"
#include "planfixtures.h"

#include <gtest/gtest.h>

using namespace varnholt;
using varnholt::testing::makeBar;
using varnholt::testing::twoBarPlan;
using Kind = PlanDrawStep::Kind;

namespace {

// Copies the steps of one kind and keeps their drawing order, so an index such as rects[1] in the
// tests counts within that kind alone.
std::vector<PlanDrawStep> ofKind(const std::vector<PlanDrawStep>& steps, Kind kind)
{
    std::vector<PlanDrawStep> found;
    for (const PlanDrawStep& step : steps) {
        if (step.kind == kind)
            found.push_back(step);
    }
    return found;
}

// Returns the first text step whose text matches exactly, leading spaces included, or null. The
// result points into steps, so the caller must keep that vector in a variable for as long as it
// uses the pointer.
const PlanDrawStep* findText(const std::vector<PlanDrawStep>& steps, std::u16string_view text)
{
    for (const PlanDrawStep& step : steps) {
        if (step.kind == Kind::Text && step.text == text)
            return &step;
    }
    return nullptr;
}

} // namespace

TEST(ResultPlanDrawing, BarsMarksAndLabelsOnA1000PixelCanvas)
{
    // s = 0.9 × 1000 / 6000 = 0.15 px/mm, x0 = 1000 / 20 + 10 = 60.
    const auto steps = drawResultPlan(twoBarPlan(), 1000, 300, 0);
    const auto rects = ofKind(steps, Kind::Rect);
    ASSERT_EQ(rects.size(), 3u); // bar 1, its red remainder, bar 2 (full: no remainder)
    EXPECT_EQ(rects[0].x1, 60);
    EXPECT_EQ(rects[0].y1, 17);
    EXPECT_EQ(rects[0].x2, 60 + 1 + 900);
    EXPECT_EQ(rects[0].y2, 37);
    EXPECT_EQ(rects[0].fill, (Rgb { 100, 100, 100 }));
    EXPECT_EQ(rects[1].fill, (Rgb { 255, 0, 0 }));
    // The remainder starts where the used length ends: 0.15 × 4004 = 600.6 is cut to 600, which
    // gives x = 660.
    EXPECT_EQ(rects[1].x1, 60 + static_cast<int>(0.15 * 4004));
    // Rows are 60 pixels apart, so bar 2 starts at 17 + 60.
    EXPECT_EQ(rects[2].y1, 77);

    const auto lines = ofKind(steps, Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].x1, 60 + static_cast<int>(0.15 * 2002));
    EXPECT_EQ(lines[3].x1, 60 + 900); // no kerf after the piece that fills bar 2 exactly

    // A length label sits 15 pixels above its bar and ends at the mark behind its piece, hence the
    // right alignment at 960.
    const PlanDrawStep* label = findText(steps, u"2998");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->alignRight);
    EXPECT_EQ(label->x1, 960);
    EXPECT_EQ(label->y1, 77 - 15);

    // C is the first piece of bar 2: its text starts 4 pixels right of the bar's left edge and 4
    // below the bar's top.
    const PlanDrawStep* piece = findText(steps, u"C(1)");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->x1, 64);
    EXPECT_EQ(piece->y1, 81);
    EXPECT_NE(findText(steps, u"  1 本目"), nullptr);
    EXPECT_NE(findText(steps, u"部材 2本"), nullptr);
    const PlanDrawStep* rest = findText(steps, u"残り 0");
    ASSERT_NE(rest, nullptr);
    EXPECT_TRUE(rest->alignRight);
    EXPECT_EQ(rest->x1, 961);
    EXPECT_EQ(rest->y1, 77 + 22);
}

TEST(ResultPlanDrawing, ScrollingOneLineStartsWithTheSecondBar)
{
    // The last argument is the scroll offset in pixels. 60 is exactly one row, so bar 2 moves from
    // 77 to the place of bar 1 at 17.
    const auto steps = drawResultPlan(twoBarPlan(), 1000, 300, 60);
    EXPECT_EQ(findText(steps, u"  1 本目"), nullptr);
    const PlanDrawStep* second = findText(steps, u"  2 本目");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->y1, 17);

    // Half a line: bar 1 moves up by 30 pixels.
    const auto half = drawResultPlan(twoBarPlan(), 1000, 300, 30);
    EXPECT_EQ(findText(half, u"  1 本目")->y1, -13);
}

TEST(ResultPlanDrawing, StopsBelowTheCanvasBottom)
{
    // Ten bars are more than the canvas can show, so a missing fourth row comes from the cut-off
    // and not from the end of the plan.
    PlanBars plan = twoBarPlan();
    for (int i = 3; i <= 10; ++i)
        plan.bars.push_back(makeBar(i, 6000, 0, {}));
    // Rows begin at 17, 77, 137: a canvas of 137 pixels still starts the third row, not the fourth.
    const auto steps = drawResultPlan(plan, 1000, 137, 0);
    EXPECT_NE(findText(steps, u"  3 本目"), nullptr);
    EXPECT_EQ(findText(steps, u"  4 本目"), nullptr);
}

TEST(ResultPlanDrawing, ThickKerfGetsItsOwnBareMark)
{
    PlanBars plan;
    plan.candidates = { 6000 };
    plan.selected = 0;
    plan.kerf = 5;
    plan.headTrim = 50;
    // The used length is 50 head trim + 5 kerf + 1000 piece + 5 kerf = 1060.
    plan.bars.push_back(makeBar(1, 6000, 1060, { { u"P", 1000, 1 } }));
    const auto steps = drawResultPlan(plan, 1000, 100, 0);
    const auto lines = ofKind(steps, Kind::Line);
    // Both edges of each kerf get a line: at 50 and 55 behind the head trim, at 1055 and 1060
    // behind the piece.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].x1, 60 + static_cast<int>(0.15 * 50));
    EXPECT_EQ(lines[1].x1, 60 + static_cast<int>(0.15 * 55));
    EXPECT_EQ(lines[2].x1, 60 + static_cast<int>(0.15 * 1055));
    EXPECT_EQ(lines[3].x1, 60 + static_cast<int>(0.15 * 1060));
    EXPECT_NE(findText(steps, u"50"), nullptr);
    EXPECT_NE(findText(steps, u"1000"), nullptr);
    // Only the two labelled marks have texts above the bar.
    int labels = 0;
    for (const PlanDrawStep& step : steps)
        labels += step.kind == Kind::Text && step.y1 == 17 - 15;
    EXPECT_EQ(labels, 2);
    // The piece begins behind the trim's kerf: 0.15 × 55 = 8.25 is cut to 8, so its text is at 60
    // + 8 + 4 = 72.
    EXPECT_EQ(findText(steps, u"P(1)")->x1, 60 + static_cast<int>(0.15 * 55) + 4);
}
