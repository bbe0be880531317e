// Field conversions of the report pages, engineer register entries and file-name checks.
#include "core/report/pagefields.h"

#include <gtest/gtest.h>

using namespace varnholt;

// Covers the small conversions between what is typed or listed on a report page and the values
// kept: numbers, engineer entries, file names and dates. They are independent functions without
// shared state; malformed input yields 0, an empty result or a message for the user.
TEST(PageFields, TypedDatePartsAndNumbers)
{
    // Leading blanks are skipped and reading stops at the first character that is no digit. A
    // minus sign therefore gives 0, and a number too large for int is held at its maximum.
    const std::pair<std::u16string, int> dates[] = {
        { u"3", 3 },
        { u" 12", 12 },
        { u"5月", 5 },
        { u"abc", 0 },
        { u"", 0 },
        { u"-3", 0 },
        { u"99999999999", 0x7FFFFFFF },
    };
    for (const auto& [text, value] : dates)
        EXPECT_EQ(readUnsignedField(text), value);

    const std::pair<std::u16string, double> numbers[] = {
        { u"45", 45 },
        { u"-2.5dB", -2.5 },
        { u"abc", 0 },
        { u"", 0 },
        { std::u16string(31, u' ') + u"7", 0 },
    };
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(readNumberField(text), value);
}

TEST(PageFields, EngineerEntriesSplitAtTheBrackets)
{
    // Ordinary blanks are removed from both name and number, but an ideographic space stays, as
    // the next entry shows.
    const auto full = splitEngineerEntry(u"山田 太郎          (UT-2 123)");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->name, u"山田太郎");
    EXPECT_EQ(full->number, u"UT-2123");
    EXPECT_TRUE(full->hasNumber);

    const auto ideographic = splitEngineerEntry(u"山田　太郎(1)");
    ASSERT_TRUE(ideographic);
    EXPECT_EQ(ideographic->name, u"山田　太郎");

    // An opening bracket is enough to split off the name; without the closing one there is no
    // number. With no bracket at all the entry is refused.
    const auto open = splitEngineerEntry(u"鈴木(12");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->name, u"鈴木");
    EXPECT_FALSE(open->hasNumber);
    EXPECT_FALSE(splitEngineerEntry(u"佐藤"));

    EXPECT_EQ(engineerListEntry(u"山田太郎(A-123)"), u"山田太郎          (A-123)");
    EXPECT_FALSE(engineerListEntry(u"readme"));
    EXPECT_EQ(engineerFileName(u"山田太郎", u"A-123"), u"山田太郎(A-123).bmp");
}

TEST(PageFields, FileNameRefusalsNameTheField)
{
    EXPECT_FALSE(fileNameRefusal(u"山田太郎", u"氏名"));
    const auto separator = fileNameRefusal(u"..\\..\\x", u"氏名");
    ASSERT_TRUE(separator);
    EXPECT_EQ(separator->text, u"氏名にフォルダーの区切り文字（\\ や /）は使えません。");
    EXPECT_EQ(separator->caption, u"ERROR");
    // The field's name passed in opens the message, so the same check serves both fields.
    EXPECT_EQ(fileNameRefusal(u"..", u"認証番号")->text, u"認証番号に「..」は使えません。");
    EXPECT_TRUE(fileNameRefusal(u"A:1", u"認証番号"));
    EXPECT_TRUE(fileNameRefusal(u"A1.", u"認証番号"));
}

TEST(PageFields, ReportDates)
{
    // Reiwa years count from 2019 as year 1: 2021 - 2018 = 3.
    EXPECT_EQ(reiwaDateFromGregorian(2021, 5, 10), (ReiwaDate { 3, 5, 10 }));

    struct Case {
        ReiwaDate from, to;
        std::u16string text;
    };
    const Case cases[] = {
        { {}, {}, u"令和 0年 0月 0日" },
        { { 6, 4, 1 }, { 6, 4, 3 }, u"令和 6年 4月 1日～令和 6年 4月 3日" },
        { { 6, 0, 0 }, { 6, 4, 3 }, u"令和 6年 4月 3日" }, // from without a month counts as not set
        { { 6, 4, 1 }, { 0, 4, 3 }, u"令和 6年 4月 1日" },
    };
    for (const Case& c : cases) {
        SpecificationData specificationPage;
        specificationPage.dates[SpecInspectionFrom] = c.from;
        specificationPage.dates[SpecInspectionTo] = c.to;
        EXPECT_EQ(inspectionDateText(specificationPage), c.text);
    }
}
