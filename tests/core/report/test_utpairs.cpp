// The pair layer of the report file: header and value records, the reader's limits and stops, and
// the value formats.
#include "core/records/textrecord.h"
#include "core/report/utpairs.h"

#include <array>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

using namespace varnholt;

namespace {

// Tests reading and writing of the pairs that make up a report file: a header record with page,
// kind and index, followed by a value record. This helper drives a UtPairReader until it reports
// the end, and pairBytes builds input by hand, including headers that writeUtPair would not
// produce. The remaining tests cover the number formats inside values, where the shared rule is
// that a failed read leaves its target unchanged.
std::vector<UtPair> readAll(const std::string& bytes)
{
    std::istringstream in(bytes);
    UtPairReader reader(in);
    std::vector<UtPair> pairs;
    UtPair pair;
    while (reader.next(pair))
        pairs.push_back(pair);
    return pairs;
}

// Takes the header as free text, so tests can build headers with missing numbers, blanks or a
// different first word.
std::string pairBytes(std::u16string_view header, std::u16string_view value)
{
    return encodeTextRecord(header) + encodeTextRecord(value);
}

} // namespace

TEST(UtPairs, WritesHeaderAndValueRecords)
{
    std::ostringstream out;
    writeUtPair(out, 5, 20, 0, u"0 0");
    writeUtPair(out, 0, 0, 0, u"");
    EXPECT_EQ(out.str(), pairBytes(u"Page 5 20 0", u"0 0") + pairBytes(u"Page 0 0 0", u""));
    // An empty value is a record holding only the terminator.
    EXPECT_EQ(out.str().substr(out.str().size() - 6), std::string("\x02\0\0\0\0\0", 6));
}

TEST(UtPairs, ReadsWhatWasWritten)
{
    std::ostringstream out;
    // The index is 86442240, far beyond 16 bits but within an int, so it shows that the whole
    // number survives the trip through text.
    writeUtPair(out, 8, 2, 16777216 * 5 + 65536 * 39 + 256, u"不合格");
    writeUtPair(out, -7, 0, 3, u"x");
    const auto pairs = readAll(out.str());
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].page, 8);
    EXPECT_EQ(pairs[0].kind, 2);
    EXPECT_EQ(pairs[0].index, 16777216 * 5 + 65536 * 39 + 256);
    EXPECT_EQ(pairs[0].value, u"不合格");
    EXPECT_EQ(pairs[1].page, -7); // other negative pages are passed on; the sections skip them
}

TEST(UtPairs, HeaderWordIsNotCompared)
{
    const auto pairs = readAll(pairBytes(u"Seite 1 2 3", u"v"));
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].kind, 2);
}

TEST(UtPairs, StopsAndSkips)
{
    // The pair after the doubtful one tells the two outcomes apart: values A, B mean that it was
    // skipped together with its value, and A alone means that reading stopped.
    const std::string good = pairBytes(u"Page 0 0 0", u"A");
    const std::string after = pairBytes(u"Page 0 2 1", u"B");
    const std::u16string longValue(1024, u'x'); // 2050 bytes with the terminator
    const std::u16string maxValue(1023, u'y'); // exactly 2048 bytes

    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::u16string> values;
    };
    // The long header is 40 characters, so 82 bytes with the terminator, over the limit of 68.
    // Page -1 ends reading even without kind and index, so it is recognised before the count of
    // numbers matters, whereas 'Page 1 2' is skipped. The last case keeps 100 bytes: 26 for the
    // header record, 4 for the length word and 70 of the 2050 value bytes.
    const std::vector<Case> cases = {
        { "page -1 ends reading", good + pairBytes(u"Page -1 0 0", u"") + after, { u"A" } },
        { "page -1 without kind and index ends reading", good + pairBytes(u"Page -1", u"") + after,
            { u"A" } },
        { "empty header ends reading", good + pairBytes(u"", u"") + after, { u"A" } },
        { "blank header ends reading", good + pairBytes(u"   ", u"z") + after, { u"A" } },
        { "header without numbers is skipped", good + pairBytes(u"Page", u"z") + after, { u"A", u"B" } },
        { "header with two numbers is skipped", good + pairBytes(u"Page 1 2", u"z") + after, { u"A", u"B" } },
        { "header over 68 bytes is skipped",
            good + pairBytes(u"Page 0 0 0" + std::u16string(30, u' '), u"z") + after, { u"A", u"B" } },
        { "value over 2048 bytes is skipped", good + pairBytes(u"Page 0 0 0", longValue) + after,
            { u"A", u"B" } },
        { "value of 2048 bytes is taken", pairBytes(u"Page 0 0 0", maxValue), { maxValue } },
        { "file ending after a header", good + encodeTextRecord(u"Page 0 2 1"), { u"A" } },
        { "file ending inside a value", good + after.substr(0, after.size() - 3), { u"A" } },
        { "file ending inside a length word", good + after.substr(0, 2), { u"A" } },
        { "file ending inside an over-long value", good + pairBytes(u"Page 0 0 0", longValue).substr(0, 100),
            { u"A" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::u16string> values;
        for (const UtPair& p : readAll(c.bytes))
            values.push_back(p.value);
        EXPECT_EQ(values, c.values);
    }
}

TEST(UtPairs, ValueFormats)
{
    EXPECT_EQ(formatUtInt(-12), u"-12");
    EXPECT_EQ(formatUtInts({ 0, 0, 0, 50, 30, 467, 702, 0, 0, 90 }), u"0 0 0 50 30 467 702 0 0 90");
    EXPECT_EQ(formatUtDouble(45), u"45.000000");
    EXPECT_EQ(formatUtDouble(-0.05), u"-0.050000");

    // The targets start with known numbers, so the failed calls below can be seen to leave them
    // alone.
    double d = 7;
    EXPECT_TRUE(parseUtDouble(u"45.000000", d));
    EXPECT_EQ(d, 45.0);
    EXPECT_FALSE(parseUtDouble(u"abc", d));
    EXPECT_EQ(d, 45.0);

    int n = 3;
    EXPECT_FALSE(parseUtInt(u"", n));
    EXPECT_EQ(n, 3);
    // Leading blanks are passed over and reading stops at the first character that is no digit, so
    // trailing text is no error.
    EXPECT_TRUE(parseUtInt(u" 12abc", n));
    EXPECT_EQ(n, 12);

    // A value that stops parsing part-way leaves the later targets as they were.
    std::array<int, 3> date { 9, 9, 9 };
    // The result is how many numbers were read: 3 and 5 are stored, x stops the loop, and the
    // third entry keeps its 9.
    EXPECT_EQ(parseUtInts(u"3 5 x", date), 2);
    EXPECT_EQ(date, (std::array<int, 3> { 3, 5, 9 }));
}

TEST(UtPairs, ScannerReadsMixedValues)
{
    UtValueScanner scanner(u"1 2 0 196609 1 0 12.500000 30.000000");
    int a[6] {};
    double e = 0, s = 0;
    // The type of the target selects how the next number is read, so the calls must follow the
    // order of the value: six integers, then two doubles.
    for (int& v : a)
        ASSERT_TRUE(scanner.next(v));
    ASSERT_TRUE(scanner.next(e));
    ASSERT_TRUE(scanner.next(s));
    EXPECT_EQ(a[3], 196609);
    EXPECT_EQ(e, 12.5);
    EXPECT_EQ(s, 30.0);
    int extra = 4;
    // A read past the end fails without touching the target, and count stays at the eight numbers
    // that were read.
    EXPECT_FALSE(scanner.next(extra));
    EXPECT_EQ(extra, 4);
    EXPECT_EQ(scanner.count(), 8);
}

namespace varnholt {
namespace {

// A number beyond an int is no number: it never wraps into a plausible count or field.
TEST(UtPairs, IntegersOutOfRangeAreNotRead)
{
    struct Case {
        std::u16string_view text;
        bool read;
        int value;
    };
    // The first two rows are the limits of int. 4294967298 is 2^32 + 2 and would become a
    // believable 2 if it wrapped; the longer ones do not fit in 64 signed bits either. The
    // smallest int is written as a subtraction because 2147483648 is itself no int literal.
    const Case cases[] = {
        { u"2147483647", true, 2147483647 },
        { u"-2147483648", true, -2147483647 - 1 },
        { u"2147483648", false, 7 },
        { u"4294967298", false, 7 },
        { u"9223372036854775808", false, 7 },
        { u"99999999999999999999999", false, 7 },
        { u"-99999999999999999999999", false, 7 },
    };
    for (const Case& c : cases) {
        int value = 7;
        EXPECT_EQ(parseUtInt(c.text, value), c.read) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(value, c.value);
    }
    std::array<int, 3> parts { 1, 2, 3 };
    // The number out of range stops the read like any other text that is no number, so the 6
    // behind it is not stored in its place.
    EXPECT_EQ(parseUtInts(u"5 4294967298 6", parts), 1);
    EXPECT_EQ(parts, (std::array<int, 3> { 5, 2, 3 }));
}

} // namespace
} // namespace varnholt
