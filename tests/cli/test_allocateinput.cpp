// Reading the member list of "varnholt-cli allocate": CSV and TSV lines and .len records into
// member rows. Each input is compared with the rows as texts that the set-up window would hold for
// it, read as the run reads them.
#include "cli/allocateinput.h"
#include "core/allocation/memberlistfile.h"
#include "core/allocation/runcheck.h"
#include "core/records/textrecord.h"
#include "core/text/textops.h"
#include "core/text/utf.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

using Rows = std::vector<MemberRow>;

// Both sides go through a MemberRowStore, so the comparison is between texts as read, not between
// raw cells. The ASSERT on the size leaves only this helper, before the loop could index past a
// shorter store; the calling test goes on.
void expectRows(const MemberRowStore& read, const Rows& texts)
{
    const MemberRowStore expected(texts);
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::u16string(read.mark(i)), std::u16string(expected.mark(i)));
        EXPECT_EQ(read.length(i), expected.length(i));
        EXPECT_EQ(read.quantity(i), expected.quantity(i));
    }
}

TEST(AllocateInput, CsvAndTsvLinesGiveTheRowsOfTheirCells)
{
    struct Case {
        const char* name;
        std::string text;
        Rows rows; ///< as read without stopping
        // Counts the refused row itself, which is kept as the last one so that the run check can
        // still name it.
        std::size_t planned; ///< rows kept when the reading stops at the first unplannable one
    };
    // Far longer than a cell holds. The expected row passes it through fitToCapacity, so the test
    // does not spell out where a mark is cut.
    const std::string longMark(2000, 'M');
    // A cell is cut to 255 units before it is read: the tiny length loses its last digit.
    const std::string tiny = "0." + std::string(300, '0') + "1";
    // In LongCellsCut the 303 characters of tiny shrink to "0." and 253 zeros, a length of zero,
    // so the first row already ends the stopping read and planned is 1. The second line has its 1
    // at character 256, just past the cut. In QuantityZeroIsPlannable rows 1 and 2 pass with
    // quantity 0, row 3 has length 0 and is the last kept, hence 3 of 4 rows.
    const Case cases[] = {
        { "Plain", "A1,3000,2\nB,1500.5,1\n", { { u"A1", u"3000", u"2" }, { u"B", u"1500.5", u"1" } }, 2 },
        { "HeaderBomCrlf", "\xEF\xBB\xBFmark, Length_mm ,quantity\r\nA,1,1\r\n", { { u"A", u"1", u"1" } },
            1 },
        { "HeaderAfterBlankLines", "\n \t\nMark,LENGTH,Qty\nA,1,1", { { u"A", u"1", u"1" } }, 1 },
        { "HeaderOnlyFirst", "A,1,1\nmark,length_mm,quantity\n",
            { { u"A", u"1", u"1" }, { u"mark", u"length_mm", u"quantity" } }, 2 },
        { "BlankLinesSkipped", "A,1,1\n\n \t \r\n\r\nB,2,2", { { u"A", u"1", u"1" }, { u"B", u"2", u"2" } },
            2 },
        { "TabsCutBeforeCommas", "A,B\t1\t2\n\"C\"\t3\t4\n",
            { { u"A,B", u"1", u"2" }, { u"\"C\"", u"3", u"4" } }, 2 },
        { "QuotesGroupACell", "\"A,\"\"B\"\"\",1,1\n", { { u"A,\"B\"", u"1", u"1" } }, 1 },
        { "MissingAndExtraCells", "A\nB,1\nC,1,1,junk,,\n",
            { { u"A", u"", u"" }, { u"B", u"1", u"" }, { u"C", u"1", u"1" } }, 1 },
        { "LongCellsCut", longMark + "," + tiny + ",1\n" + "A," + tiny.substr(0, 255) + "1,1\n",
            { { fitToCapacity(fromUtf8(longMark)), u"0." + std::u16string(253, u'0'), u"1" },
                { u"A", u"0." + std::u16string(253, u'0'), u"1" } },
            1 },
        { "Utf8MarksAndBadBytes", "部材マーク一二三四五六,1,1\n\xff\xfe,2,2\n",
            { { u"部材マーク一二三四五六", u"1", u"1" }, { fromUtf8("\xff\xfe"), u"2", u"2" } }, 2 },
        { "StopsAfterTheFirstUnplannable", "A,1,1\nB,x,1\nC,1,1\n",
            { { u"A", u"1", u"1" }, { u"B", u"x", u"1" }, { u"C", u"1", u"1" } }, 2 },
        { "QuantityZeroIsPlannable", ",1,0\n,1,0\n,0,0\n,1,0\n",
            { { u"", u"1", u"0" }, { u"", u"1", u"0" }, { u"", u"0", u"0" }, { u"", u"1", u"0" } }, 3 },
        { "Empty", "\xEF\xBB\xBF\n\n", {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRows(cli::parseMemberCsv(c.text), c.rows);
        // The stopping read must give an exact prefix of the full read: stopping may drop later
        // rows but not change those before.
        expectRows(cli::parseMemberCsv(c.text, true), Rows(c.rows.begin(), c.rows.begin() + c.planned));
    }
}

TEST(AllocateInput, RowNumbersCountTheRowsNotTheLines)
{
    const MemberRowStore rows
        = cli::parseMemberCsv("mark,length_mm,quantity\n\nA,1000,1\n \t\nB,1000,1\nC,x,1\n", true);
    AllocationJob job;
    StockChoice choice;
    // A stock length is set so that the bad row is the only thing left to complain about; the test
    // expects exactly one message.
    choice.selectKind(kFreeSettingKind);
    choice.freeText = u"6";
    const RunCheck check = validateRun(job, rows, u"2", u"0", u"0", choice, [](auto&) { return true; });
    ASSERT_EQ(check.messages.size(), 1u);
    EXPECT_EQ(check.messages[0].text, u"3 行目の長さが数値ではありません。");
}

// Writes three records a row, in the order mark, length, quantity, with nothing between rows. A
// reader finds the row borders only by counting records, so a missing cell is possible only at the
// very end.
std::string records(const Rows& rows)
{
    std::string bytes;
    for (const MemberRow& row : rows)
        bytes += encodeTextRecord(row.mark) + encodeTextRecord(row.length) + encodeTextRecord(row.quantity);
    return bytes;
}

TEST(AllocateInput, LenRecordsGiveTheMembersAndTheStockLengths)
{
    const Rows members = { { u"A1", u" 5900.0", u"  2" }, { u"", u"1", u"0" },
        { u"部材マーク一二三四五六", u"2000", u"3" } };
    // Stock rows have the same three cells as members and follow them in one stream; the fixed
    // text in the first cell sets them apart. Their third cell gives the ticks in order: 2 is
    // ticked, 0 is not, and the last one is ticked by its leading -1.
    const Rows stock = { { u"定尺サイズ", u"H形鋼", u"2" }, { u"定尺サイズ", u"H形鋼", u"0" },
        { u"定尺サイズ", u"最適化", u"-1 最適化=1 混在=0" } };
    StockChoice choice;
    std::string error;
    const std::optional<MemberRowStore> read
        = cli::readMemberRecords(records(members) + records(stock), choice, error);
    ASSERT_TRUE(read) << error;
    expectRows(*read, members);
    EXPECT_EQ(choice.kindName(), u"H形鋼");
    EXPECT_TRUE(choice.ticks[0]);
    EXPECT_FALSE(choice.ticks[1]);
    EXPECT_TRUE(choice.ticks[2]);

    // The rows end with the first one the run check refuses; a last row may lack cells.
    const std::string refused = records({ members[0], { u"B", u"abc", u"1" }, members[2] });
    // The row after the refused one, members[2], is absent from the result although its records
    // are intact.
    expectRows(*cli::readMemberRecords(refused, choice, error), { members[0], { u"B", u"abc", u"1" } });
    expectRows(*cli::readMemberRecords(records({ members[0] }) + encodeTextRecord(u"C"), choice, error),
        { members[0], { u"C", u"", u"" } });

    // Without its last byte the file breaks inside the record of the final quantity, "3". The
    // message gives the byte where that record starts, not where the file ends, so the expected
    // offset is the whole size less that one record.
    const std::string whole = records(members);
    EXPECT_FALSE(cli::readMemberRecords(whole.substr(0, whole.size() - 1), choice, error));
    EXPECT_EQ(error,
        "damaged file: the record at byte " + std::to_string(whole.size() - encodeTextRecord(u"3").size())
            + " runs past the end of the file");
}

} // namespace
} // namespace varnholt
