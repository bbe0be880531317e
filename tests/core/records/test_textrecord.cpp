#include "core/records/recordreader.h"
#include "core/records/textrecord.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace varnholt {
namespace {

std::string bytesOf(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

TEST(TextRecord, EncodesCountTextAndTerminator)
{
    EXPECT_EQ(encodeTextRecord(u""), bytesOf({ 2, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(encodeTextRecord(u"A1"), bytesOf({ 6, 0, 0, 0, 'A', 0, '1', 0, 0, 0 }));
    EXPECT_EQ(encodeTextRecord(u"鋼"), bytesOf({ 4, 0, 0, 0, 0xFC, 0x92, 0, 0 }));
}

TEST(TextRecord, ReadsBackWhatWasWritten)
{
    std::stringstream file;
    writeTextRecord(file, u"TypeStart");
    writeTextRecord(file, u"");
    writeTextRecord(file, u"形鋼\r\n二行目");
    for (const std::u16string expected : { u"TypeStart", u"", u"形鋼\r\n二行目" }) {
        const auto record = readTextRecord(file);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->text, expected);
    }
    EXPECT_FALSE(readTextRecord(file));
}

TEST(TextRecord, OverlongRecordIsCutAndTheNextOneStillReads)
{
    std::stringstream file;
    writeTextRecord(file, std::u16string(600, u'x'));
    writeTextRecord(file, u"next");
    const auto first = readTextRecord(file);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, std::u16string(255, u'x'));
    EXPECT_EQ(first->byteCount, 1202u);
    const auto second = readTextRecord(file);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text, u"next");
}

TEST(TextRecord, DamagedRecords)
{
    // No terminator: the text ends with the record.
    std::stringstream noNul(bytesOf({ 4, 0, 0, 0, 'a', 0, 'b', 0 }) + encodeTextRecord(u"c"));
    EXPECT_EQ(readTextRecord(noNul)->text, u"ab");
    EXPECT_EQ(readTextRecord(noNul)->text, u"c");

    // Count larger than the file: what could be read is taken, then the data ends.
    std::stringstream shortText(bytesOf({ 100, 0, 0, 0, 'a', 0, 'b' }));
    EXPECT_EQ(readTextRecord(shortText)->text, u"a");
    EXPECT_FALSE(readTextRecord(shortText));

    // A count of 4 GB never allocates or reads past the end.
    std::stringstream huge(bytesOf({ 0xFF, 0xFF, 0xFF, 0xFF, 'z', 0 }));
    EXPECT_EQ(readTextRecord(huge)->text, u"z");
    EXPECT_FALSE(readTextRecord(huge));

    // A count cut in the middle ends the data.
    std::stringstream cutCount(bytesOf({ 6, 0 }));
    EXPECT_FALSE(readTextRecord(cutCount));

    // A 255-unit text without terminator inside a 512-byte count is kept whole.
    std::stringstream full(bytesOf({ 0, 2, 0, 0 }) + std::string(510, 'q') + std::string(2, 'q'));
    EXPECT_EQ(readTextRecord(full)->text.size(), 255u);
}

TEST(TextRecord, RandomBytesNeverBreakTheReader)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(random() % 300, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random() % 8 == 0 ? 0xFF : random() % 4);
        std::stringstream file(bytes);
        int records = 0;
        while (const auto record = readTextRecord(file)) {
            EXPECT_LE(record->text.size(), 255u);
            ASSERT_LT(++records, 1000);
        }
    }
}

} // namespace
} // namespace varnholt

namespace varnholt {
namespace {

// The reader over bytes finds the texts the stream reader finds, and tells a file cut short.
TEST(RecordReader, ReadsAsTheStreamReaderAndTellsDamage)
{
    const std::string a = encodeTextRecord(u"部材");
    const std::string over = encodeTextRecord(std::u16string(300, u'x'));
    struct Case {
        std::string bytes;
        bool damaged;
    };
    const Case cases[] = {
        { "", false }, { a + a, false }, { a + over + a, false },
        { std::string("\0\0\0\0", 4) + a, false }, // a count of 0: an empty text
        { a + std::string("\x06\0\0\0A\0", 6), true }, // the count runs past the end
        { a + std::string("\xff\xff\xff\xff", 4), true },
        { a + "\x01", true }, // stray bytes where a count should be
        { std::string("\x06\0\0\0A\0\0\0B\0", 10), false }, // the text ends at its NUL
    };
    for (const Case& c : cases) {
        std::istringstream in(c.bytes, std::ios::binary);
        RecordReader reader(c.bytes);
        while (true) {
            const std::optional<TextRecord> expected = readTextRecord(in);
            const std::optional<std::u16string> actual = reader.next();
            ASSERT_EQ(actual.has_value(), expected.has_value());
            if (!actual)
                break;
            EXPECT_EQ(*actual, expected->text);
        }
        EXPECT_EQ(reader.damaged(), c.damaged);
    }
}

} // namespace
} // namespace varnholt
