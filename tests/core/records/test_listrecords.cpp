/*
 * Checks how tables of text cells travel to and from a flat stream of text records, and how the
 * list operations change a table in memory. The record tests write cells row by row into a string
 * stream, then read the same bytes back with a chosen column count or between two marker texts.
 * The list tests work on small tables whose cell texts name the original rows, so a shifted or
 * removed row shows at once. Section reads share one stream, so their order matters.
 */
#include "core/records/listrecords.h"
#include "core/records/textrecord.h"

#include <gtest/gtest.h>
#include <sstream>

namespace varnholt {
namespace {

TextTable sampleList()
{
    TextTable list(3);
    list.appendRow({ u"A1", u"6000.0", u"3" });
    list.appendRow({ u"", u"1.5", u"10" });
    return list;
}

// Flattens one column into a vector, so a test can compare row order and content in a single
// expectation.
std::vector<std::u16string> column(const TextTable& table, int c)
{
    std::vector<std::u16string> out;
    for (int r = 0; r < table.rowCount(); ++r)
        out.push_back(table.cell(r, c));
    return out;
}

TEST(ListRecords, WritesRowMajorRecords)
{
    std::stringstream file;
    EXPECT_EQ(writeListRecords(file, sampleList(), 3), 2);
    const std::string bytes = file.str();
    const std::string expected = encodeTextRecord(u"A1") + encodeTextRecord(u"6000.0")
        + encodeTextRecord(u"3") + encodeTextRecord(u"") + encodeTextRecord(u"1.5") + encodeTextRecord(u"10");
    EXPECT_EQ(bytes, expected);
    // Each record is a 4-byte count, two bytes per unit and a 2-byte terminator. The first row
    // takes 10 + 18 + 8 bytes, so offset 36 is the empty cell: it is still written, with a count
    // of 2 for its terminator, and keeps later cells in their columns.
    EXPECT_EQ(bytes.substr(10 + 18 + 8, 6), std::string("\x02\0\0\0\0\0", 6));
}

TEST(ListRecords, ReadsIntoThreeAndOneColumns)
{
    std::stringstream file;
    writeListRecords(file, sampleList(), 3);
    const std::string bytes = file.str();

    std::stringstream in3(bytes);
    TextTable three(3);
    // The result counts cells, not rows: six records fill two rows of three columns here and six
    // rows of one column below.
    EXPECT_EQ(readListRecords(in3, three, 3), 6);
    EXPECT_EQ(three, sampleList());
    EXPECT_EQ(three.row(1).itemData, 1);

    std::stringstream in1(bytes);
    TextTable one(1);
    EXPECT_EQ(readListRecords(in1, one, 1), 6);
    EXPECT_EQ(column(one, 0), (std::vector<std::u16string> { u"A1", u"6000.0", u"3", u"", u"1.5", u"10" }));
}

TEST(ListRecords, CellsAreCutTo255Units)
{
    TextTable list(1);
    list.appendRow({ std::u16string(300, u'鋼') });
    EXPECT_EQ(list.cell(0, 0).size(), 255u);
    std::stringstream file;
    writeListRecords(file, list, 1);
    // The 255 kept units take 510 bytes; the terminator brings that to 512, after the 4-byte
    // count.
    EXPECT_EQ(file.str().size(), 4u + 512u);
}

TEST(ListRecords, SectionsReadInStoredOrder)
{
    std::stringstream file;
    for (const char16_t* text :
        { u"TypeStart", u"SS400", u"SM490", u"TypeEnd", u"UserStart", u"山田", u"UserEnd" })
        writeTextRecord(file, text);
    TextTable types(1), users(1);
    EXPECT_EQ(readListSection(file, types, 1, u"TypeStart", u"TypeEnd"), 2);
    EXPECT_EQ(column(types, 0), (std::vector<std::u16string> { u"SS400", u"SM490" }));
    // The first call stopped after TypeEnd, so this one continues from there on the same stream.
    // The markers themselves never become rows.
    EXPECT_EQ(readListSection(file, users, 1, u"UserStart", u"UserEnd"), 1);
    EXPECT_EQ(column(users, 0), (std::vector<std::u16string> { u"山田" }));

    std::stringstream again(file.str());
    TextTable none(1);
    // A start marker that never appears uses up the whole stream and adds no row.
    EXPECT_EQ(readListSection(again, none, 1, u"MiniLenStart", u"MiniLenEnd"), 0);
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(readTextRecord(again)); // read to the end
}

TEST(ListRecords, MarkersCompareExactly)
{
    std::stringstream file;
    for (const char16_t* text : { u"typestart", u"x", u"TypeStart", u"y", u"TypeEnd ", u"TypeEnd" })
        writeTextRecord(file, text);
    TextTable target(1);
    // The lower-case marker does not open the section, so x is skipped too. The trailing space
    // makes "TypeEnd " ordinary data instead of the end.
    EXPECT_EQ(readListSection(file, target, 1, u"TypeStart", u"TypeEnd"), 2);
    EXPECT_EQ(column(target, 0), (std::vector<std::u16string> { u"y", u"TypeEnd " }));
}

TEST(ListOperations, DeleteSelectedRows)
{
    TextTable list(1);
    for (const char16_t* text : { u"0", u"1", u"2", u"3", u"4" })
        list.appendRow({ text });
    EXPECT_EQ(deleteSelectedRows(list, DeleteMode::One), -1);
    EXPECT_EQ(list.rowCount(), 5);

    list.row(2).selected = true;
    list.row(4).selected = true;
    EXPECT_EQ(deleteSelectedRows(list, DeleteMode::One), 1);
    EXPECT_EQ(column(list, 0), (std::vector<std::u16string> { u"0", u"1", u"3", u"4" }));
    // Only the first selected row went. Row 3 moved up to index 2 and took over the selection,
    // which is why the next call removes both 3 and 4.
    EXPECT_TRUE(list.row(2).selected);
    EXPECT_FALSE(list.row(2).focused);

    EXPECT_EQ(deleteSelectedRows(list, DeleteMode::All), 2);
    EXPECT_EQ(column(list, 0), (std::vector<std::u16string> { u"0", u"1" }));
}

TEST(ListOperations, FindRowByTextWalksMarkers)
{
    TextTable list(2);
    list.appendRow({ u"a", u"定尺" });
    list.appendRow({ u"b", u"x" });
    list.appendRow({ u"c", u"定尺" });
    EXPECT_EQ(findRowByText(list, u"定尺", 1, -1), 0);
    EXPECT_TRUE(list.row(0).selected);
    // The search begins after the given row, so passing the last hit finds the next one and -1
    // starts at the top.
    EXPECT_EQ(findRowByText(list, u"定尺", 1, 0), 2);
    list.removeRow(0);
    EXPECT_EQ(findRowByText(list, u"定尺", 1, -1), 1);
    EXPECT_EQ(findRowByText(list, u"定", 1, -1), -1);
}

TEST(ListOperations, ColumnsAndClickedRows)
{
    TextTable list = sampleList();
    std::vector<std::u16string> cells;
    EXPECT_EQ(copyClickedRow(list, { false, 0 }, &cells, 3), 0);
    EXPECT_EQ(copyClickedRow(list, { true, -1 }, &cells, 3), -2);
    EXPECT_EQ(copyClickedRow(list, { true, 1 }, &cells, 3), 1);
    EXPECT_EQ(cells, (std::vector<std::u16string> { u"", u"1.5", u"10" }));
    // A null destination is allowed; the click is still reported as a hit.
    EXPECT_EQ(copyClickedRow(list, { true, 0 }, nullptr, 3), 1);

    insertListColumns(list, { { 0, 80, u"符号" }, { 1, 90, u"長さ" } });
    // New columns replace the old three instead of adding to them, and the rows go with them.
    EXPECT_EQ(list.columnCount(), 2);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.columnSpecs()[1].title, u"長さ");
}

} // namespace
} // namespace varnholt
