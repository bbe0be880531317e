// Cutting-instruction page layout: heading texts, bars to scale, cut marks, wrapped piece lines.
#include "core/allocation/printout/cuttingsheetlayout.h"
#include "core/text/textops.h"
#include "planfixtures.h"

#include <gtest/gtest.h>

using namespace varnholt;
using varnholt::testing::makeBar;
using varnholt::testing::twoBarPlan;

namespace {

// One millimetre per character: easy to reason about and independent of any font.
double measureByLength(PrintFont, std::u16string_view text)
{
    return static_cast<double>(text.size());
}

const PageText* findText(const PageLayout& page, std::u16string_view content)
{
    for (const PageText& text : page.texts) {
        if (text.text == content)
            return &text;
    }
    return nullptr;
}

bool hasTextStartingWith(const PageLayout& page, std::u16string_view prefix)
{
    for (const PageText& text : page.texts) {
        if (text.text.starts_with(prefix))
            return true;
    }
    return false;
}

CuttingSheetHeading heading(std::u16string project, std::u16string kind, std::u16string material)
{
    return { std::move(project), std::move(kind), std::move(material), PrintTime { 2025, 1, 2, 3, 4, 5 } };
}

} // namespace

TEST(CuttingSheetLayout, HeadingNamesSteelBarsAndMaterial)
{
    PlanBars plan = twoBarPlan();
    CuttingSheetLayout layout(
        plan, heading(u"工事A", u"H-200x100", u"SS400"), { 277, 190, 5 }, measureByLength);
    const PageLayout page = layout.page(1);

    const PageText* usage = findText(page, u"H-200x100 2本 使用 ( 6.0m 2本  )");
    ASSERT_NE(usage, nullptr);
    EXPECT_EQ(usage->font, PrintFont::Large);
    EXPECT_EQ(usage->xMm, 20);
    EXPECT_EQ(usage->yMm, 27);
    const PageText* material = findText(page, u"材質  SS400");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->xMm, 170);
    EXPECT_NE(findText(page, u"切り代 2.0mm に想定"), nullptr);
    EXPECT_NE(findText(page, u"工事A"), nullptr);
    EXPECT_NE(findText(page, u"2025/1/2 - 3:4:5"), nullptr);
}

TEST(CuttingSheetLayout, EmptySteelNameAndMaterialFallBack)
{
    CuttingSheetLayout layout(twoBarPlan(), heading(u"", u"", u""), { 277, 190, 5 }, measureByLength);
    const PageLayout page = layout.page(1);
    EXPECT_NE(findText(page, u"定尺サイズ 2本 使用 ( 6.0m 2本  )"), nullptr);
    EXPECT_FALSE(hasTextStartingWith(page, u"材質"));
    for (const PageText& text : page.texts)
        EXPECT_FALSE(text.xMm == 20 && text.yMm == 19) << "an empty project name is not printed";
}

TEST(CuttingSheetLayout, BarsAreDrawnToScaleWithCutMarksAndLabels)
{
    CuttingSheetLayout layout(twoBarPlan(), heading(u"", u"H", u""), { 277, 190, 5 }, measureByLength);
    const PageLayout page = layout.page(1);

    const double r = 25;
    const double k = (277 - r) * 0.9 / 6000;
    ASSERT_EQ(page.rects.size(), 2u);
    EXPECT_DOUBLE_EQ(page.rects[0].leftMm, r);
    EXPECT_DOUBLE_EQ(page.rects[0].topMm, 38);
    EXPECT_DOUBLE_EQ(page.rects[0].rightMm, r + k * 6000);
    EXPECT_DOUBLE_EQ(page.rects[0].bottomMm, 43);
    EXPECT_EQ(page.rects[0].penDots, 8);

    // Bar 1: marks behind each piece and its kerf; the labels end at their marks.
    ASSERT_GE(page.lines.size(), 2u);
    EXPECT_DOUBLE_EQ(page.lines[0].x1Mm, r + k * 2002);
    EXPECT_DOUBLE_EQ(page.lines[1].x1Mm, r + k * 4004);
    EXPECT_EQ(page.lines[0].penDots, 3);
    EXPECT_DOUBLE_EQ(page.lines[0].y1Mm, 38);
    EXPECT_DOUBLE_EQ(page.lines[0].y2Mm, 43);
    const PageText* mark = findText(page, u"A");
    ASSERT_NE(mark, nullptr);
    EXPECT_DOUBLE_EQ(mark->xMm, r + 1);
    EXPECT_DOUBLE_EQ(mark->yMm, 39);
    EXPECT_DOUBLE_EQ(findText(page, u"B")->xMm, r + k * 2002 + 1);
    const PageText* label = findText(page, u"2000");
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(label->xMm, r + k * 2002);
    EXPECT_TRUE(label->alignRight);
    EXPECT_DOUBLE_EQ(label->yMm, 35);
    EXPECT_NE(findText(page, u"1 本目"), nullptr);
    EXPECT_NE(findText(page, u"6.0m"), nullptr);

    // Piece line and remainder under bar 1.
    const PageText* first = findText(page, u"2000mm(A), ");
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->xMm, r);
    EXPECT_DOUBLE_EQ(first->yMm, 35 + 9.5);
    EXPECT_EQ(first->font, PrintFont::Medium);
    const PageText* rest = findText(page, u"残り 1996mm");
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->font, PrintFont::Large);

    // Bar 2 is filled exactly without a tail trim: no kerf after D, remainder 0; it starts 7 mm
    // below the line of bar 1.
    EXPECT_DOUBLE_EQ(page.rects[1].topMm, 35 + 9.5 + 7 + 3);
    EXPECT_DOUBLE_EQ(page.lines.back().x1Mm, r + k * 6000);
    EXPECT_NE(findText(page, u"残り 0mm"), nullptr);
    EXPECT_FALSE(page.morePages);
}

TEST(CuttingSheetLayout, HeadTrimMarkComesFirstButTheFirstMarkStartsAtTheBarsEdge)
{
    PlanBars plan;
    plan.candidates = { 6000 };
    plan.selected = 0;
    plan.kerf = 5;
    plan.headTrim = 50;
    plan.bars.push_back(makeBar(1, 6000, 6000, { { u"P", 5940, 1 } }));
    CuttingSheetLayout layout(plan, heading(u"", u"H", u""), { 277, 190, 0 }, measureByLength);
    const PageLayout page = layout.page(1);
    const double r = 20;
    const double k = (277 - r) * 0.9 / 6000;
    ASSERT_EQ(page.lines.size(), 2u);
    EXPECT_DOUBLE_EQ(page.lines[0].x1Mm, r + k * 55);
    EXPECT_NE(findText(page, u"50"), nullptr);
    EXPECT_DOUBLE_EQ(findText(page, u"P")->xMm, r + 1);
    // The bar's used length equals its length, so no kerf is drawn after the last piece and the
    // 5 mm behind it show as the remainder.
    EXPECT_DOUBLE_EQ(page.lines[1].x1Mm, r + k * 5995);
    EXPECT_NE(findText(page, u"残り 5mm"), nullptr);
}

TEST(CuttingSheetLayout, PieceLineWrapsAtThePrintableWidth)
{
    PlanBars plan;
    plan.candidates = { 12000 };
    plan.selected = 0;
    plan.kerf = 2;
    std::vector<PlanPiece> pieces;
    for (int i = 0; i < 6; ++i)
        pieces.push_back({ u"LONGMARK" + std::u16string(1, u'0' + i), 1000, i + 1 });
    plan.bars.push_back(makeBar(1, 12000, 6012, pieces));
    // Each piece text is 19 characters, so 19 mm; from r = 20 three fit in 85 mm, not four.
    CuttingSheetLayout layout(plan, heading(u"", u"H", u""), { 85, 190, 0 }, measureByLength);
    const PageLayout page = layout.page(1);
    std::vector<std::pair<double, double>> positions;
    for (const PageText& text : page.texts) {
        if (text.text.starts_with(u"1000mm("))
            positions.emplace_back(text.xMm, text.yMm);
    }
    ASSERT_EQ(positions.size(), 6u);
    EXPECT_EQ(positions[0], std::make_pair(20.0, 44.5));
    EXPECT_EQ(positions[2], std::make_pair(58.0, 44.5));
    EXPECT_EQ(positions[3], std::make_pair(20.0, 48.5));
    EXPECT_EQ(positions[5], std::make_pair(58.0, 48.5));
    // "残り 5988mm" (9 mm) passes 85 mm after the sixth text and wraps 4.5 mm lower.
    const PageText* rest = findText(page, u"残り 5988mm");
    ASSERT_NE(rest, nullptr);
    EXPECT_DOUBLE_EQ(rest->xMm, 20);
    EXPECT_DOUBLE_EQ(rest->yMm, 53);
}

TEST(CuttingSheetLayout, FullPageContinuesWithTheNextBar)
{
    PlanBars plan;
    plan.candidates = { 6000 };
    plan.selected = 0;
    plan.kerf = 2;
    for (int i = 1; i <= 5; ++i)
        plan.bars.push_back(makeBar(i, 6000, 1002, { { u"X", 1000, i } }));
    // Bars take 16.5 mm each from y 35: after two bars y = 68, and an 85 mm page is full.
    CuttingSheetLayout layout(plan, heading(u"", u"H", u""), { 277, 85, 0 }, measureByLength);
    const PageLayout first = layout.page(1);
    EXPECT_EQ(first.rects.size(), 2u);
    EXPECT_TRUE(first.morePages);
    const PageLayout second = layout.page(2);
    EXPECT_NE(findText(second, u"3 本目"), nullptr);
    EXPECT_NE(findText(second, u"Page - 2"), nullptr);
    EXPECT_TRUE(second.morePages);
    EXPECT_FALSE(layout.page(3).morePages);
}

TEST(CuttingSheetLayout, BarLongerThanTheChosenStockRunsPastNinetyPercent)
{
    PlanBars plan = twoBarPlan();
    plan.bars.push_back(makeBar(3, 7500, 0, {}));
    CuttingSheetLayout layout(plan, heading(u"", u"H", u""), { 277, 190, 0 }, measureByLength);
    const PageLayout page = layout.page(1);
    ASSERT_EQ(page.rects.size(), 3u);
    EXPECT_GT(page.rects[2].rightMm, 20 + 0.9 * (277 - 20));
    EXPECT_NE(findText(page, u"残り 7500mm"), nullptr);

    // A 13 m bar, more than twice the chosen 6 m, still ends on the paper.
    plan.bars.push_back(makeBar(4, 13000, 0, {}));
    CuttingSheetLayout longer(plan, heading(u"", u"H", u""), { 277, 190, 0 }, measureByLength);
    const PageLayout second = longer.page(1);
    ASSERT_EQ(second.rects.size(), 4u);
    EXPECT_NEAR(second.rects[3].rightMm, 277, 1e-9);
    EXPECT_LT(second.rects[0].rightMm, 20 + 0.9 * (277 - 20)) << "the scale shrinks for every bar";
}

// Pieces on no bar follow the bars in a "未配置" block; a block longer than the page goes on over the
// next pages until every piece is printed once.
TEST(CuttingSheetLayout, PiecesOnNoBarArePrintedAfterTheBarsAcrossPages)
{
    PlanBars plan = twoBarPlan();
    for (int i = 1; i <= 200; ++i)
        plan.freePieces.push_back({ formatString(u"F%d", i), 1000, 4 + i });
    // 90 mm high: the block starts under the two bars and runs on over the next page.
    CuttingSheetLayout layout(plan, heading(u"", u"", u""), { 277, 90, 5 }, measureByLength);
    int printed = 0;
    int titles = 0;
    int pages = 0;
    for (int page = 1; page < 20; ++page) {
        const PageLayout laidOut = layout.page(page);
        ++pages;
        for (const PageText& text : laidOut.texts) {
            titles += text.text == u"未配置 200 本" ? 1 : 0;
            if (text.text.starts_with(u"1000mm(F")) {
                ++printed;
                EXPECT_LE(text.yMm + 3.5, 90.0) << "inside the page";
            }
        }
        if (!laidOut.morePages)
            break;
    }
    EXPECT_EQ(printed, 200);
    EXPECT_GT(pages, 1);
    EXPECT_EQ(titles, pages) << "the title heads the block on every page it is on";
}

// Offcuts from the inventory come first, named by their 管理番号: a fresh one loses the head trim
// and a kerf, one cut before starts at its end, and every piece takes a kerf, so the remainder is
// the stock file's new remaining length. They are not counted among the bars bought.
TEST(CuttingSheetLayout, OffcutsComeFirstWithTheirOwnStartAndAKerfAfterEveryPiece)
{
    PlanBars plan = twoBarPlan();
    plan.headTrim = 10;
    PlanBar fresh = makeBar(0, 3000, 2024, { { u"E", 2000, 0 } });
    fresh.remnant = u"R1";
    fresh.start = 12;
    PlanBar cutBefore = makeBar(0, 1000, 1000, { { u"F", 998, 0 } });
    cutBefore.remnant = u"R2";
    plan.remnants = { fresh, cutBefore };
    CuttingSheetLayout layout(plan, heading(u"", u"H", u""), { 277, 190, 0 }, measureByLength);
    const PageLayout page = layout.page(1);
    EXPECT_NE(findText(page, u"H 2本 使用 ( 6.0m 2本  )"), nullptr);

    const PageText* r1 = findText(page, u"端材 R1");
    const PageText* r2 = findText(page, u"端材 R2");
    const PageText* first = findText(page, u"1 本目");
    ASSERT_TRUE(r1 && r2 && first);
    EXPECT_LT(r1->yMm, r2->yMm);
    EXPECT_LT(r2->yMm, first->yMm);
    const double r = 20;
    const double k = (277 - r) * 0.9 / 6000;
    // R1: the head mark after 10 + 2, then 2000 and its kerf; R2: no head mark, 998 and its kerf
    // although it ends at the very end.
    ASSERT_GE(page.lines.size(), 3u);
    EXPECT_DOUBLE_EQ(page.lines[0].x1Mm, r + k * 12);
    EXPECT_DOUBLE_EQ(page.lines[1].x1Mm, r + k * 2014);
    EXPECT_DOUBLE_EQ(page.lines[2].x1Mm, r + k * 1000);
    EXPECT_NE(findText(page, u"残り 986mm"), nullptr);
    EXPECT_NE(findText(page, u"残り 0mm"), nullptr);
}

// When the offcuts take every piece no stock is chosen: the longest offcut spans 90 % of the width.
TEST(CuttingSheetLayout, OffcutsAloneAreDrawnToTheLongestOne)
{
    PlanBars plan;
    plan.kerf = 2;
    PlanBar offcut = makeBar(0, 2000, 1002, { { u"E", 1000, 0 } });
    offcut.remnant = u"R1";
    plan.remnants = { offcut };
    CuttingSheetLayout layout(plan, heading(u"", u"", u""), { 277, 190, 0 }, measureByLength);
    const PageLayout page = layout.page(1);
    ASSERT_EQ(page.rects.size(), 1u);
    EXPECT_DOUBLE_EQ(page.rects[0].rightMm, 20 + (277 - 20) * 0.9);
    EXPECT_FALSE(page.morePages);
}
