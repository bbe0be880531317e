#include "core/text/utf.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

TEST(Utf, RoundTripsJapaneseAndAstralCharacters)
{
    const std::u16string text = u"形鋼データ H-200 \U0001F529";
    EXPECT_EQ(fromUtf8(toUtf8(text)), text);
    EXPECT_EQ(toUtf8(u"鋼"), "\xE9\x8B\xBC");
}

TEST(Utf, ReplacesMalformedInput)
{
    EXPECT_EQ(fromUtf8("a\xFF"
                       "b"),
        u"a\uFFFDb");
    EXPECT_EQ(fromUtf8("\xE9\x8B"), u"\uFFFD\uFFFD"); // cut sequence
    EXPECT_EQ(fromUtf8("\xC0\x80"), u"\uFFFD\uFFFD"); // overlong NUL
    EXPECT_EQ(toUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

} // namespace
} // namespace varnholt
