// Member-list page layout: columns of 80 mm, rows every 5 mm, further lists continuing.
#include "core/allocation/printout/memberlistpager.h"

#include <deque>
#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// The last digit of the mark is the row number modulo 10, so marks repeat from the eleventh row
// on. Rows are therefore told apart by their position and not by their mark.
MemberListSource makeList(const std::u16string& kind, int rows, const std::u16string& prefix = u"M")
{
    MemberListSource list;
    list.shapeKind = kind;
    for (int i = 1; i <= rows; ++i)
        list.rows.push_back({ prefix + std::u16string(1, u'0' + i % 10), u" 1000.0", u"  1" });
    return list;
}

// The y positions of the mark cells printed at column x0 (texts at x0 + 20, below the heading).
std::vector<double> rowYs(const PageLayout& page, double x0)
{
    std::vector<double> ys;
    for (const PageText& text : page.texts) {
        // The column title is excluded by its text, since it is not a row.
        if (text.xMm == x0 + 20 && text.yMm >= 30 && text.text != u"部材マーク")
            ys.push_back(text.yMm);
    }
    return ys;
}

// Gives the first match or null. The pointer leads into page.texts, so the page must outlive it.
const PageText* findText(const PageLayout& page, const std::u16string& content)
{
    for (const PageText& text : page.texts) {
        if (text.text == content)
            return &text;
    }
    return nullptr;
}

} // namespace

// The rows of a column run from 40 to 40 + 47 * 5 = 275, which makes 48. A third column would end
// at 240, beyond the 201.5 mm width, so a page holds 96 rows and 4 of the 100 go to page 2.
TEST(MemberListPager, A4PortraitHolds48RowsPerColumnInTwoColumns)
{
    MemberListPager pager(
        makeList(u"H形鋼", 100), {}, u"工事名 : X", PrintTime { 2024, 5, 6, 7, 8, 9 }, 201.5, 287);

    const PageLayout first = pager.page(1);
    const std::vector<double> column0 = rowYs(first, 0);
    ASSERT_EQ(column0.size(), 48u);
    EXPECT_EQ(column0.front(), 40);
    EXPECT_EQ(column0.back(), 275);
    EXPECT_EQ(rowYs(first, 80).size(), 48u);
    EXPECT_TRUE(rowYs(first, 160).empty());
    EXPECT_TRUE(first.morePages);

    ASSERT_NE(findText(first, u"Page - 1"), nullptr);
    const PageText* time = findText(first, u"2024/5/6 - 7:8:9");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->xMm, 170);
    EXPECT_EQ(time->yMm, 15);
    const PageText* kind = findText(first, u"H形鋼");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->xMm, 30);
    EXPECT_EQ(kind->yMm, 30);
    EXPECT_EQ(findText(first, u"部材リスト")->font, PrintFont::Title);

    const PageLayout second = pager.page(2);
    EXPECT_NE(findText(second, u"Page - 2"), nullptr);
    EXPECT_EQ(rowYs(second, 0).size(), 4u);
    EXPECT_FALSE(second.morePages);
}

TEST(MemberListPager, ListThatFillsThePageExactlyEndsWithoutAnEmptyPage)
{
    // 96 rows are two full columns of 48, so the last row takes the last place on the page. The
    // empty loader means that no further list follows.
    MemberListPager pager(makeList(u"C形鋼", 96), {}, u"", {}, 201.5, 287);
    EXPECT_FALSE(pager.page(1).morePages);
}

TEST(MemberListPager, FurtherListsContinueInTheSameColumnWithTheirOwnHeading)
{
    std::deque<MemberListSource> further { makeList(u"アングル", 2, u"B"), makeList(u"丸棒", 0) };
    int asked = 0;
    // Hands out one list per call and then nullopt, which ends the sequence. The count shows how
    // often the pager asks.
    auto loadNext = [&]() -> std::optional<MemberListSource> {
        ++asked;
        if (further.empty())
            return std::nullopt;
        MemberListSource next = further.front();
        further.pop_front();
        return next;
    };
    MemberListPager pager(makeList(u"H形鋼", 3), loadNext, u"", {}, 201.5, 287);
    const PageLayout page = pager.page(1);

    // Rows 40, 45, 50; the next list's heading 5 mm below the last row step, its rows 10 mm lower.
    EXPECT_EQ(rowYs(page, 0), (std::vector<double> { 40, 45, 50, 70, 75 }));
    const PageText* heading = findText(page, u"アングル");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->xMm, 30);
    EXPECT_EQ(heading->yMm, 60);
    // The empty third list prints no heading; the fourth request finds nothing more.
    EXPECT_EQ(findText(page, u"丸棒"), nullptr);
    EXPECT_FALSE(page.morePages);
    // The first list is passed to the constructor and needs no request. The three calls yield the
    // list of two rows, the empty list and nullopt, so an empty list does not stop the asking.
    EXPECT_EQ(asked, 3);
}

TEST(MemberListPager, FurtherListWhoseHeadingNoLongerFitsStartsTheNextColumn)
{
    // The 46th row lies at 265 in a 287 mm column; a heading at 275 would leave no room for a row.
    std::optional<MemberListSource> further = makeList(u"アングル", 1, u"B");
    // The exchange gives the list away once and leaves nullopt for later calls. The loader holds a
    // reference, so the variable must live as long as the pager is used.
    MemberListPager pager(
        makeList(u"H形鋼", 46), [&] { return std::exchange(further, std::nullopt); }, u"", {}, 201.5, 287);
    const PageLayout page = pager.page(1);
    const PageText* heading = findText(page, u"アングル");
    ASSERT_NE(heading, nullptr);
    // The second column starts at 80, and the heading keeps its offset of 30 within it. Its y of
    // 30 and the first row at 40 are the same as at the top of the first column.
    EXPECT_EQ(heading->xMm, 80 + 30);
    EXPECT_EQ(heading->yMm, 30);
    EXPECT_EQ(rowYs(page, 80), (std::vector<double> { 40 }));
}

TEST(PrintableArea, TooNarrowOrTooShortPagesAreRefused)
{
    struct Case {
        double width, height;
        bool usable;
    };
    // Both limits are exclusive: a width of 80 is refused and 80.5 accepted, a height of 50
    // refused and 50.5 accepted. In these cases the other dimension is ample, so each limit is
    // tested by itself.
    for (const Case& c : { Case { 80, 287, false }, Case { 80.5, 287, true }, Case { 201.5, 50, false },
             Case { 201.5, 50.5, true }, Case { 0, 0, false } }) {
        EXPECT_EQ(printableAreaUsable(c.width, c.height), c.usable) << c.width << " x " << c.height;
    }
    // Looks only for the width with its one decimal, so the wording around it may change freely.
    EXPECT_NE(printableAreaTooSmallText(80, 287).find(u"80.0mm"), std::u16string::npos);
}
