#include "core/text/textops.h"

#include <clocale>
#include <gtest/gtest.h>

namespace varnholt {
namespace {

struct FormatCase {
    std::u16string expected;
    std::u16string actual;
};

TEST(FormatText, FollowsPrintf)
{
    const FormatCase cases[] = {
        { u"   12", formatString(u"%5d", 12) },
        { u"12   |", formatString(u"%-5d|", 12) },
        { u"  7.0", formatString(u"%5.1lf", 7.0) },
        { u"  123.4", formatString(u"%7.1lf", 123.44) },
        { u"0.125", formatString(u"%.3lf", 0.125) },
        { u"2", formatString(u"%.0lf", 2.5) },
        { u"100%", formatString(u"%d%%", 100) },
        { u"部材 3本", formatString(u"部材 %d本", 3) },
        { u"残り 4188", formatString(u"残り %.0lf", 4188.0) },
        { u"  A1|B  ", formatString(u"%4s|%-3s", u"A1", u"B") },
        { u"鋼材", formatString(u"%.2s", u"鋼材名") },
        { u"-00042", formatString(u"%06d", -42) },
        { u"ff", formatString(u"%x", 255) },
        { u"45.000000", formatString(u"%lf", 45.0) },
        { u"x", formatString(u"%c", u'x') },
        { u"   ab", formatString(u"%*s", 5, u"ab") },
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(FormatText, WidthsCountUtf16Units)
{
    // "%70s" right-aligns by UTF-16 units, so a Japanese text of 4 units gets 66 blanks.
    const std::u16string text = formatString(u"%70s", u"判定結果");
    EXPECT_EQ(text.size(), 70u);
    EXPECT_EQ(text.substr(0, 66), std::u16string(66, u' '));
}

TEST(FormatText, CutsToTheBufferCapacity)
{
    const std::u16string user(255, u'あ');
    std::u16string out;
    EXPECT_EQ(formatText(out, u"名前: %s です", user), 255);
    EXPECT_EQ(out.size(), 255u);
    EXPECT_EQ(out.substr(0, 4), u"名前: ");

    EXPECT_EQ(formatTextInto(out, 4, u"%d", { 123456 }), 3);
    EXPECT_EQ(out, u"123");
}

TEST(FormatText, FormatErrorsGiveMinusOne)
{
    std::u16string out = u"old";
    EXPECT_EQ(formatText(out, u"%d"), -1); // missing argument
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(formatText(out, u"%q"), -1); // unknown conversion
    EXPECT_EQ(formatText(out, u"%s", 5), -1); // a number for a text
    EXPECT_EQ(formatText(out, u"50%"), -1); // format ends inside a directive
}

TEST(FormatText, IgnoresTheUserLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "de_DE locale not installed";
    EXPECT_EQ(formatString(u"%.1lf", 1.5), u"1.5");
    double value = 0;
    EXPECT_EQ(scanText(u"2.5", u"%lf", &value), 1);
    EXPECT_EQ(value, 2.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ScanText, FollowsScanf)
{
    double d = -1;
    int i = -1;
    EXPECT_EQ(scanText(u"", u"%lf", &d), -1);
    EXPECT_EQ(scanText(u"   ", u"%lf", &d), -1);
    EXPECT_EQ(scanText(u"abc", u"%lf", &d), 0);
    EXPECT_EQ(d, -1); // unchanged
    EXPECT_EQ(scanText(u"12abc", u"%d", &i), 1);
    EXPECT_EQ(i, 12);
    EXPECT_EQ(scanText(u"  6000.5", u"%lf", &d), 1);
    EXPECT_EQ(d, 6000.5);
    EXPECT_EQ(scanText(u"+1.5e3", u"%lf", &d), 1);
    EXPECT_EQ(d, 1500);
    EXPECT_EQ(scanText(u"-.5", u"%lf", &d), 1);
    EXPECT_EQ(d, -0.5);
}

TEST(ScanText, SeveralFieldsAndLiterals)
{
    int a = 0, b = 0, c = 0;
    EXPECT_EQ(scanText(u"7 12 25", u"%d %d %d", &a, &b, &c), 3);
    EXPECT_EQ((std::tuple { a, b, c }), std::make_tuple(7, 12, 25));
    EXPECT_EQ(scanText(u"2026/12/x", u"%d/%d/%d", &a, &b, &c), 2);
    EXPECT_EQ((std::tuple { a, b }), std::make_tuple(2026, 12));
    EXPECT_EQ(scanText(u"3 4", u"%d %d %d", &a, &b, &c), 2);

    std::u16string word, rest;
    int page = 0, kind = 0, index = 0;
    EXPECT_EQ(scanText(u"Page 5 20 0", u"%s %d %d %d", &word, &page, &kind, &index), 4);
    EXPECT_EQ(word, u"Page");
    EXPECT_EQ((std::tuple { page, kind, index }), std::make_tuple(5, 20, 0));
    EXPECT_EQ(scanText(u"SS400,丸鋼", u"%[^,],%s", &word, &rest), 2);
    EXPECT_EQ(word, u"SS400");
    EXPECT_EQ(rest, u"丸鋼");
}

TEST(TextHelpers, NumberTextAndRemoval)
{
    EXPECT_EQ(isNumberText(u"-12.5"), 1);
    EXPECT_EQ(isNumberText(u"1e3"), 0);
    EXPECT_EQ(isNumberText(u""), 1);
    EXPECT_EQ(isNumberText(u"1 - 2..3"), 1);
    EXPECT_EQ(isNumberText(u"１２"), 0); // full-width digits are not number characters

    std::u16string text = u"A1\r\n6000\t3\r\n";
    EXPECT_EQ(removeChars(text, u"\r\n\t"), 5);
    EXPECT_EQ(text, u"A160003");
}

TEST(TextHelpers, NthField)
{
    std::u16string out = u"unchanged";
    EXPECT_TRUE(nthField(u"a,b,c", u",", 2, out));
    EXPECT_EQ(out, u"c");
    out = u"unchanged";
    EXPECT_FALSE(nthField(u"a,b,c", u",", 3, out));
    EXPECT_EQ(out, u"unchanged");
    EXPECT_TRUE(nthField(u"a,b,", u",", 2, out));
    EXPECT_EQ(out, u"");
    EXPECT_TRUE(nthField(u"H-200 x 100 x 5.5", u" x ", 1, out));
    EXPECT_EQ(out, u"100");
}

TEST(TextHelpers, BracketContent)
{
    std::u16string out;
    EXPECT_TRUE(bracketContent(u"H-200x100(SS400)", out, u'('));
    EXPECT_EQ(out, u"SS400");
    out = u"unchanged";
    EXPECT_FALSE(bracketContent(u"H-200x100(SS400)", out, u'['));
    EXPECT_EQ(out, u"unchanged");
    EXPECT_FALSE(bracketContent(u"a(b", out, u'('));
    EXPECT_EQ(out, u"b"); // the rest of the text stays in out
    EXPECT_FALSE(bracketContent(u"a)b", out, u')')); // not an opening character
    EXPECT_TRUE(bracketContent(u"say \"hi\" now", out, u'"'));
    EXPECT_EQ(out, u"hi");
}

TEST(TextHelpers, FitToCapacityKeepsSurrogatePairsWhole)
{
    EXPECT_EQ(fitToCapacity(u"abcdef", 4), u"abc");
    EXPECT_EQ(fitToCapacity(u"ab\U0001F600", 4), u"ab");
    EXPECT_EQ(fitToCapacity(u"ab", 256), u"ab");
    EXPECT_EQ(fitToCapacity(u"ab", 0), u"");
}

} // namespace
} // namespace varnholt
