/*
 * Checks that a part's shape text is read into a kind, up to three numbers and an optional origin,
 * and that an origin added to such a text reads back. The marks in the text choose the kind: one
 * "x" a rectangle, R and = a circle, and two degree signs more a sector. A text that does not fit
 * gives kind None with zeros. The tests share no state.
 */
#include "core/nc/partshape.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

// A text and the whole result expected from it. Numbers that a kind does not use are expected to
// be 0.
struct ShapeCase {
    std::u16string text;
    PartShapeKind kind;
    double n0, n1, n2;
    bool placed;
    double ox, oy;
};

TEST(ParseShape, ReadsEveryKindAndTheOrigin)
{
    using K = PartShapeKind;
    const ShapeCase cases[] = {
        { u"600 x 300 ORG_X 10.0 ORG_Y 20.0", K::Rectangle, 600, 300, 0, true, 10, 20 },
        { u"101 x 50", K::Rectangle, 101, 50, 0, false, 0, 0 },
        { u"R = 150 0° 90°", K::Sector, 150, 0, 90, false, 0, 0 },
        { u"R = 150 0° 90° ORG_X -5.5 ORG_Y 1234.5", K::Sector, 150, 0, 90, true, -5.5, 1234.5 },
        { u"R = 50", K::Circle, 50, 0, 0, false, 0, 0 },
        { u"R = 50 ORG_X 0.0 ORG_Y 0.0", K::Circle, 50, 0, 0, true, 0, 0 },
        // Neither one "x" nor two or four of R, = and °.
        { u"", K::None, 0, 0, 0, false, 0, 0 },
        { u"R = 50 90°", K::None, 0, 0, 0, false, 0, 0 },
        { u"10 x 20 x 30", K::None, 0, 0, 0, false, 0, 0 },
        // The marks are there but the numbers are not.
        { u"abc x def", K::None, 0, 0, 0, false, 0, 0 },
        { u"R = ", K::None, 0, 0, 0, false, 0, 0 },
        { u"R = 50 a° b°", K::None, 0, 0, 0, false, 0, 0 },
        { u"R = nan", K::None, 0, 0, 0, false, 0, 0 },
        // An origin that does not read leaves the part unplaced.
        { u"R = 50 ORG_X ORG_Y", K::Circle, 50, 0, 0, false, 0, 0 },
    };
    for (const ShapeCase& c : cases) {
        // Keeps the low byte of each character, which is enough for a label in the test output.
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        const PartShape s = parseShape(c.text);
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_DOUBLE_EQ(s.numbers[0], c.n0);
        EXPECT_DOUBLE_EQ(s.numbers[1], c.n1);
        EXPECT_DOUBLE_EQ(s.numbers[2], c.n2);
        // The flag alone tells a part placed at (0, 0) from one without an origin, since both have
        // origin numbers of 0.
        EXPECT_EQ(s.placed, c.placed);
        EXPECT_DOUBLE_EQ(s.originX, c.ox);
        EXPECT_DOUBLE_EQ(s.originY, c.oy);
    }
}

TEST(ParseShape, PlacedTextReadsBack)
{
    const std::u16string text = placedShapeText(u"R = 150 0° 90°", 12.345, -0.06);
    // The origin is written with one decimal, so 12.345 becomes 12.3 and -0.06 becomes -0.1;
    // reading back gives these rounded values.
    EXPECT_EQ(text, u"R = 150 0° 90° ORG_X 12.3 ORG_Y -0.1");
    const PartShape s = parseShape(text);
    EXPECT_EQ(s.kind, PartShapeKind::Sector);
    EXPECT_TRUE(s.placed);
    EXPECT_DOUBLE_EQ(s.originX, 12.3);
    EXPECT_DOUBLE_EQ(s.originY, -0.1);
}

} // namespace
} // namespace varnholt
