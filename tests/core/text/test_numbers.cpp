/*
 * Checks how typed text becomes numbers and how doubles become integers without wrapping. The
 * readers answer with an optional that is empty when the text is refused, whereas clampToInteger
 * and the text functions built on such conversions go to the nearest limit instead. The length and
 * quantity tests run tables of texts through one reader each; the last two tests probe the limits
 * of the integer types directly.
 */
#include "core/text/numbers.h"
#include "core/text/textops.h"

#include <climits>
#include <gtest/gtest.h>

namespace varnholt {
namespace {

struct LengthCase {
    std::u16string text;
    std::optional<double> length;
};

TEST(Numbers, LengthsAreFinitePositiveAndInRange)
{
    // Text after the number is ignored, so "2500mm" reads as 2500. Zero is refused, also when it
    // comes from underflow as with 1e-400, and 1e308 is finite but above the permitted length.
    const LengthCase cases[] = {
        { u" 6000.0", 6000.0 },
        { u"2500mm", 2500.0 },
        { u"+12.5", 12.5 },
        { u"1e3", 1000.0 },
        { u"-1000", std::nullopt },
        { u"-0", std::nullopt },
        { u"0", std::nullopt },
        { u"1e400", std::nullopt },
        { u"1e-400", std::nullopt },
        { u"1e308", std::nullopt },
        { u"nan", std::nullopt },
        { u"inf", std::nullopt },
        { u"-inf", std::nullopt },
        { u"0x10", std::nullopt }, // reads as 0, as "%lf" reads it before the x
        { u"", std::nullopt },
        { u"   ", std::nullopt },
        { u"長さ", std::nullopt },
    };
    for (const LengthCase& c : cases)
        EXPECT_EQ(readPieceLength(c.text), c.length) << std::string(c.text.begin(), c.text.end());
}

struct QuantityCase {
    std::u16string text;
    std::optional<int> quantity;
};

TEST(Numbers, QuantitiesAreWholeNotNegativeAndNeverWrap)
{
    // Reading stops at the first character that is not a digit, so 3.9 gives 3. Zero is accepted
    // here, although recomputeSection refuses it as a quantity.
    const QuantityCase cases[] = {
        { u"  3", 3 },
        { u"3.9", 3 },
        { u"+7", 7 },
        { u"999999", 999999 },
        { u"1000000", std::nullopt },
        { u"4294967298", std::nullopt }, // 2^32 + 2: never 2 pieces
        { u"2147483648", std::nullopt }, // 2^31
        { u"9223372036854775808", std::nullopt }, // 2^63
        { u"99999999999999999999999", std::nullopt },
        { u"0", 0 },
        { u"-0", 0 },
        { u"-3", std::nullopt },
        { u"1e3", 1 }, // "%d" stops at the e
        { u"nan", std::nullopt },
        { u"", std::nullopt },
    };
    for (const QuantityCase& c : cases)
        EXPECT_EQ(readPieceQuantity(c.text), c.quantity) << std::string(c.text.begin(), c.text.end());
}

TEST(Numbers, IntegersCoverTheWholeWideRange)
{
    // Both bounds are inclusive, and a value one beyond them is refused, not clamped.
    EXPECT_EQ(readInteger(u"-9223372036854775808", LLONG_MIN, LLONG_MAX), LLONG_MIN);
    EXPECT_EQ(readInteger(u"9223372036854775807", LLONG_MIN, LLONG_MAX), LLONG_MAX);
    EXPECT_EQ(readInteger(u"9223372036854775808", LLONG_MIN, LLONG_MAX), std::nullopt);
    EXPECT_EQ(readInteger(u"-9223372036854775809", LLONG_MIN, LLONG_MAX), std::nullopt);
    EXPECT_EQ(readReal(u"-2.5", -10, 10), -2.5);
    EXPECT_EQ(readReal(u"1e308", 0, 1e308), 1e308);
}

TEST(Numbers, OutOfRangeDoublesClampWhenMadeIntegers)
{
    EXPECT_EQ(clampToInteger<int>(1e300), INT_MAX);
    EXPECT_EQ(clampToInteger<int>(-1e300), INT_MIN);
    EXPECT_EQ(clampToInteger<int>(std::nan("")), 0);
    // 9.3e18 lies just above the largest 64-bit value, about 9.223e18.
    EXPECT_EQ(clampToInteger<long long>(9.3e18), LLONG_MAX);
    EXPECT_EQ(clampToInteger<unsigned>(-1.0), 0u);
    EXPECT_EQ(clampToInteger<int>(-2.7), -2);
    // A double given to "%d" is cut to a 64-bit integer, so the limits shown are those of long
    // long and not of int.
    EXPECT_EQ(formatString(u"%d", 1e300), u"9223372036854775807");
    EXPECT_EQ(formatString(u"%d", -1e300), u"-9223372036854775808");
    EXPECT_EQ(formatString(u"%d", 7.9), u"7");
    int scanned = 0;
    EXPECT_EQ(scanText(u"1e300", u"%lf", &scanned), 1);
    EXPECT_EQ(scanned, INT_MAX);
    // A width or precision from the arguments is bounded like a written one.
    EXPECT_EQ(formatString(u"%*d", LLONG_MIN, 1).size(), 100000u);
    EXPECT_EQ(formatString(u"%*d|", -3, 1), u"1  |");
}

} // namespace
} // namespace varnholt
