// The stock file: layout, round trips and damaged files; the source record; the settings file.
#include "core/inventory/inventorysettings.h"
#include "core/inventory/sourcerecord.h"
#include "core/inventory/stockfileparts.h"
#include "core/records/atomicfile.h"
#include "core/records/textrecord.h"
#include "inventoryfixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace varnholt {
namespace {

using namespace inventorytest;

// Encodes each text with encodeTextRecord and joins the results in order, so the tests state a
// file as its list of texts and depend on no byte layout of their own.
std::string records(std::initializer_list<std::u16string_view> texts)
{
    std::string bytes;
    for (std::u16string_view text : texts)
        bytes += encodeTextRecord(text);
    return bytes;
}

// Both tables come from the factories because a stock file is read into a stock list and a usage
// list with fixed columns: 16 cells a row for stock, 7 for usage.
struct Lists {
    TextTable stock = makeStockList();
    TextTable usage = makeUsageList();
};

TEST(StockFile, EmptyInventoryIsTheTwoMarkers)
{
    Lists lists;
    EXPECT_EQ(stockFileContent(lists.stock, lists.usage), records({ u"SteelStart", u"SteelEndNextPart" }));
    Lists back;
    // The leftover row shows that parsing replaces what the tables held; if the reader appended,
    // this row would survive and the list would not be empty.
    back.stock.appendRow({ u"old" });
    EXPECT_EQ(parseStockFile(records({ u"SteelStart", u"SteelEndNextPart" }), back.stock, back.usage),
        StockReadStatus::Read);
    EXPECT_TRUE(back.stock.empty());
    EXPECT_TRUE(back.usage.empty());
}

// Compares the bytes of a second save with those of the first, so a cell that the reader trims,
// pads or shifts shows up even where no single cell is checked.
TEST(StockFile, RoundTripKeepsEveryByte)
{
    InventoryState state;
    fillInventory(state);
    // The first number of the source record is the used flag. Row 0 gets 1 here without touching
    // its checked member, so the check found after reading can come only from this text.
    state.stock.row(0).cells[StockField::Source] = u"1 3 0 7.850000 [H形鋼] <200 x 100 x 5.5 x 8>";
    state.stock.row(1).cells[StockField::Source].clear(); // an empty column 15
    state.usage.appendRow({ u"H1-1", u"J1", u"G1", u"1000", u"21.3", u"", u"" });
    state.usage.appendRow(
        { u"P1-1", u"J2", u"B1", u"600 x 300 ORG_X 10.0 ORG_Y 20.0", u"RECT", u"備考", u"" });
    // A DXF part leaves the shape column empty and holds its path in the last column, so empty
    // cells in the middle of a row must keep their place.
    state.usage.appendRow({ u"P1-1", u"J2", u"B2", u"", u"DXF", u"", u"/data/a.b/part.dxf" });
    const std::string bytes = fileBytes(state);

    Lists back;
    ASSERT_EQ(parseStockFile(bytes, back.stock, back.usage), StockReadStatus::Read);
    EXPECT_EQ(back.stock.rowCount(), 3);
    EXPECT_EQ(back.usage.rowCount(), 3);
    EXPECT_TRUE(back.stock.row(0).checked);
    EXPECT_FALSE(back.stock.row(1).checked);
    EXPECT_EQ(stockFileContent(back.stock, back.usage), bytes);
}

// The end marker ends the stock part only where a new row would start. The reader therefore has to
// count cells: the same text in the Size column is data, and the row after it must still be read
// as stock.
TEST(StockFile, MarkerTextInsideARowStaysACell)
{
    Lists lists;
    std::vector<std::u16string> row(StockField::Count, u"x");
    row[StockField::Size] = u"SteelEndNextPart";
    lists.stock.appendRow(row);
    lists.stock.appendRow(std::vector<std::u16string>(StockField::Count, u"y"));
    // Two cells are given for a seven-column row; the byte comparison at the end shows that the
    // short row is written and read back in one stable form.
    lists.usage.appendRow({ u"x", u"J" });
    const std::string bytes = stockFileContent(lists.stock, lists.usage);
    Lists back;
    parseStockFile(bytes, back.stock, back.usage);
    ASSERT_EQ(back.stock.rowCount(), 2);
    EXPECT_EQ(back.stock.cell(0, StockField::Size), u"SteelEndNextPart");
    EXPECT_EQ(back.stock.cell(1, 0), u"y");
    ASSERT_EQ(back.usage.rowCount(), 1);
    EXPECT_EQ(stockFileContent(back.stock, back.usage), bytes);
}

// A file that stops early still reads as a stock file: the row in progress is kept and its
// remaining cells are empty. Text before the start marker is skipped, as "junk" shows.
TEST(StockFile, DamagedFilesEndCleanly)
{
    struct Case {
        const char* name;
        std::string bytes;
        int stockRows, usageRows;
        std::u16string lastStockCell0, lastUsageCell0;
    };
    const std::string truncated = records({ u"junk", u"SteelStart", u"A", u"2021/1/5" });
    const std::string midUsage = records({ u"SteelStart", u"SteelEndNextPart", u"A", u"J", u"M" });
    // Seven texts, from "A" to "4", fill one usage row. The eighth starts a second row, whose
    // other six cells stay empty, hence two rows with "stray" in the last one.
    const std::string stray
        = records({ u"SteelStart", u"SteelEndNextPart", u"A", u"J", u"M", u"1", u"2", u"3", u"4", u"stray" });
    const Case cases[] = {
        { "ends inside a stock row", truncated, 1, 0, u"A", u"" },
        { "ends inside a usage row", midUsage, 0, 1, u"", u"A" },
        { "stray records after the last part", stray, 0, 2, u"", u"stray" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lists back;
        EXPECT_EQ(parseStockFile(c.bytes, back.stock, back.usage), StockReadStatus::Read);
        ASSERT_EQ(back.stock.rowCount(), c.stockRows);
        ASSERT_EQ(back.usage.rowCount(), c.usageRows);
        // The guard is needed because a case without stock rows would ask for row -1.
        if (c.stockRows) {
            EXPECT_EQ(back.stock.cell(c.stockRows - 1, 0), c.lastStockCell0);
            EXPECT_EQ(back.stock.cell(c.stockRows - 1, 1), u"2021/1/5");
            // Column 15 is the last stock column; the truncated row never reached it and must
            // still have the cell.
            EXPECT_EQ(back.stock.cell(c.stockRows - 1, 15), u"");
        }
        if (c.usageRows) {
            EXPECT_EQ(back.usage.cell(c.usageRows - 1, 0), c.lastUsageCell0);
            EXPECT_EQ(back.usage.cell(c.usageRows - 1, 6), u"");
        }
    }
}

// Without the start marker the result is NotStockFile, and this holds for empty input as well as
// for a well-formed file of another kind, here one that opens like the settings file.
TEST(StockFile, WithoutStartMarkerIsNoStockFile)
{
    Lists back;
    EXPECT_EQ(parseStockFile(records({ u"TypeStart", u"SS400", u"TypeEnd" }), back.stock, back.usage),
        StockReadStatus::NotStockFile);
    EXPECT_EQ(parseStockFile({}, back.stock, back.usage), StockReadStatus::NotStockFile);
    EXPECT_TRUE(back.stock.empty());
    const Message message = notStockFileMessage("/x/a.stk");
    EXPECT_EQ(message.text, u"鋼材在庫ファイルではありません。\r\n/x/a.stk");
    EXPECT_EQ(message.caption, u"ERROR");
}

// Feeds generated bytes to the reader and checks what later code relies on: every stock row has 16
// cells and no cell is longer than 255 units. The fixed seed gives the same bytes on each run, so
// a failure can be repeated.
TEST(StockFile, RandomBytesNeverBreakTheReader)
{
    std::mt19937 random(7);
    const std::string start = records({ u"SteelStart" });
    for (int round = 0; round < 200; ++round) {
        // Odd rounds begin with a valid start marker, so the random bytes reach the row reading;
        // even rounds have to get past the search for the marker first.
        std::string bytes = round % 2 ? start : std::string();
        const int length = static_cast<int>(random() % 400);
        for (int i = 0; i < length; ++i)
            bytes.push_back(static_cast<char>(random() % (i % 7 == 0 ? 4 : 256)));
        Lists back;
        parseStockFile(bytes, back.stock, back.usage);
        for (const TextRow& row : back.stock.rows()) {
            ASSERT_EQ(row.cells.size(), 16u);
            for (const auto& cell : row.cells)
                ASSERT_LE(cell.size(), 255u);
        }
    }
}

// Gives each test an empty folder under the system's temporary folder and removes it afterwards.
// The test's name is part of the folder name, so tests of this fixture do not share files.
class StockFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path()
            / ("varnholt-stk-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left behind; remove_all does nothing when the
        // folder does not exist.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

// The stamp returned by a write equals the one taken from the file afterwards and the one a read
// returns. Registration into a file depends on this, as it compares the caller's stamp with the
// file's.
TEST_F(StockFileOnDisk, WriteReadAndStamps)
{
    InventoryState state;
    fillInventory(state);
    const std::filesystem::path path = folder / "a.stk";
    const StockFileWrite written = writeStockFile(path, state.stock, state.usage);
    ASSERT_TRUE(written.saved);
    EXPECT_EQ(currentStamp(path), written.stamp);

    Lists back;
    const StockFileRead read = readStockFile(path, back.stock, back.usage);
    EXPECT_EQ(read.status, StockReadStatus::Read);
    EXPECT_EQ(read.stamp, written.stamp);
    EXPECT_EQ(back.stock, state.stock);

    // Somebody else's save changes the stamp.
    std::ofstream(path, std::ios::binary | std::ios::app) << "x";
    EXPECT_NE(currentStamp(path), written.stamp);

    // A failed save leaves the old file whole.
    const StockFileWrite failed = writeStockFile(folder / "missing" / "b.stk", state.stock, state.usage);
    // The folder "missing" was not created, and the writer reports that in saved instead of
    // creating it or throwing.
    EXPECT_FALSE(failed.saved);
    EXPECT_EQ(saveFailedMessage(folder / "b.stk").text,
        u"保存できませんでした。\r\n" + (folder / "b.stk").u16string());
    Lists none;
    // A file that cannot be opened is Unreadable, which is kept apart from NotStockFile, the
    // answer for bytes that were read but lack the start marker.
    EXPECT_EQ(
        readStockFile(folder / "nothing.stk", none.stock, none.usage).status, StockReadStatus::Unreadable);
}

TEST(SourceRecord, ReadsAndWritesTheRecord)
{
    const SourceRecord record = parseSourceRecord(u"0 3 1 7.850000 [H形鋼] <200 x 100 x 5.5 x 8>");
    EXPECT_EQ(record.usedFlag, 0);
    EXPECT_EQ(record.kindCode, 3);
    EXPECT_EQ(record.autoNumbered, 1);
    EXPECT_DOUBLE_EQ(record.density, 7.85);
    EXPECT_EQ(record.kindName, u"H形鋼");
    EXPECT_EQ(record.sizeLabel, u"200 x 100 x 5.5 x 8");
    EXPECT_EQ(record.numbersRead, 4);
    EXPECT_EQ(formatSourceRecord(record), u"0 3 1 7.850000 [H形鋼] <200 x 100 x 5.5 x 8>");
    // The size runs to the closing angle bracket and keeps its double space and round brackets.
    EXPECT_EQ(parseSourceRecord(u"0 7 1 7.85 [鋼板] <914 x 1829  (3x6)>").sizeLabel, u"914 x 1829  (3x6)");
    // Only the first number changes. The double spaces in the size must survive, or marking a row
    // would alter its description as well.
    EXPECT_EQ(withUsedFlag(u"0 7 0 7.930000 [鋼板] <自由設定  V x H  (mm)>", 1),
        u"1 7 0 7.930000 [鋼板] <自由設定  V x H  (mm)>");

    const SourceRecord empty = parseSourceRecord(u"");
    EXPECT_EQ(empty.numbersRead, 0);
    EXPECT_EQ(empty.usedFlag, 0);
    // Text without closing brackets yields empty names, and a first word that is no number leaves
    // the flag at 0.
    const SourceRecord junk = parseSourceRecord(u"x [a <b");
    EXPECT_EQ(junk.usedFlag, 0);
    EXPECT_EQ(junk.kindName, u"");
    EXPECT_EQ(junk.sizeLabel, u"");
}

// The settings are three marked sections in fixed order: grades, orderers and the used-up length.
// An empty list still writes its two markers, and the length is written with six decimals.
TEST(SettingsFile, LayoutAndReadingBack)
{
    InventorySettings settings;
    settings.grades = { u"SS400", u"SM490A" };
    settings.usedUpLength = 150;
    const std::string bytes = settingsFileContent(settings);
    EXPECT_EQ(bytes,
        records({ u"TypeStart", u"SS400", u"SM490A", u"TypeEnd", u"UserStart", u"UserEnd", u"MiniLenStart",
            u"150.000000", u"MiniLenEnd" }));
    const InventorySettings back = parseSettings(bytes);
    EXPECT_EQ(back.grades, settings.grades);
    EXPECT_TRUE(back.orderers.empty());
    EXPECT_EQ(formatString(u"%.1lf", back.usedUpLength), u"150.0");

    EXPECT_EQ(defaultGrades().size(), 54u);
    EXPECT_EQ(defaultGrades().front(), u"SN400A");
    EXPECT_EQ(defaultGrades().back(), u"SNR490B");

    // Missing sections and a bad length leave the defaults.
    for (std::u16string_view bad : { u"abc", u"-5", u"nan", u"inf" }) {
        // "nan" and "inf" can pass a plain text-to-number conversion and "-5" is a valid number,
        // so the reader has to demand a finite value of at least 0.
        const InventorySettings read = parseSettings(
            records({ u"UserStart", u"佐藤", u"UserEnd", u"MiniLenStart", bad, u"MiniLenEnd" }));
        EXPECT_TRUE(read.grades.empty());
        EXPECT_TRUE(read.orderers.empty()); // the orderers come after the grades, which never started
        EXPECT_DOUBLE_EQ(read.usedUpLength, 200.0);
    }
    EXPECT_FALSE(readUsedUpLength(u"-1"));
    // Zero is accepted as a used-up length; the lower limit is inclusive.
    EXPECT_EQ(readUsedUpLength(u"0"), 0.0);
}

// Neither writing nor reading creates the Sys folder: both fail until it exists. The second write
// replaces the first, so reading gives two orderers and still 54 grades.
TEST_F(StockFileOnDisk, SettingsNeedTheSysFolder)
{
    const std::filesystem::path path = settingsFilePath(folder);
    EXPECT_EQ(path, folder / "Sys" / "Varnholt.INI");
    InventorySettings settings;
    settings.grades = defaultGrades();
    settings.orderers = { u"佐藤" };
    EXPECT_FALSE(writeSettingsFile(path, settings));
    EXPECT_FALSE(readSettingsFile(path));
    std::filesystem::create_directory(folder / "Sys");
    ASSERT_TRUE(writeSettingsFile(path, settings));
    settings.orderers.push_back(u"鈴木");
    ASSERT_TRUE(writeSettingsFile(path, settings)); // overwrite
    const std::optional<InventorySettings> back = readSettingsFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->orderers, (std::vector<std::u16string> { u"佐藤", u"鈴木" }));
    EXPECT_EQ(back->grades.size(), 54u);
}

} // namespace
} // namespace varnholt

namespace varnholt {
namespace {

using namespace inventorytest;

// Covers the path by which code without an open inventory adds parts: read the remaining pieces,
// then register against the stamp of that read. A refusal leaves the file as it was, and a success
// returns the stamp for the next call.
TEST_F(StockFileOnDisk, PartsFromAnotherToolGoThroughTheRules)
{
    InventoryState state;
    fillInventory(state);
    state.usage.appendRow({ u"H1-1", u"J1", u"G1", u"1000", u"21.3" });
    const std::filesystem::path path = folder / "shared.stk";
    const FileStamp stamp = writeStockFile(path, state.stock, state.usage).stamp;

    const std::vector<RemainingPiece> pieces = remainingLinearPieces(state.stock, state.usage, 10, 2);
    ASSERT_EQ(pieces.size(), 2u); // the plate is no linear piece
    EXPECT_EQ(pieces[0].managementNumber, u"H1-1");
    // The used length is head trim, one kerf, then length plus kerf for each part: 10 + 2 + 1000 +
    // 2 = 1014, which leaves 4986. The stored remaining cell still says 6000.0, so the value comes
    // from the usage rows.
    EXPECT_DOUBLE_EQ(pieces[0].remainingMm, 4986);
    // A piece without parts loses nothing to trims, so its full length is reported.
    EXPECT_DOUBLE_EQ(pieces[1].remainingMm, 6000);

    PartsInFile done = registerLinearPartsInFile(path, stamp, u"H1-1", { { u"J1", u"G2", u"500", u"" } }, {});
    ASSERT_FALSE(done.refusal);
    TextTable stock = makeStockList(), usage = makeUsageList();
    readStockFile(path, stock, usage);
    // The second part adds 500 + 2 to the 1014 already used: 6000 - 1516 = 4484.
    EXPECT_EQ(stock.cell(0, StockField::Remaining), u"4484.0");
    EXPECT_EQ(usage.rowCount(), 2);

    // The stamp of the first read no longer matches: nothing is written.
    const std::string before = *readWholeFile(path);
    const PartsInFile stale
        = registerLinearPartsInFile(path, stamp, u"H1-1", { { u"J1", u"G3", u"500", u"" } }, {});
    ASSERT_TRUE(stale.refusal);
    EXPECT_EQ(stale.refusal->text, u"ファイルが他で変更されています。\r\n名前を付けて保存してください。");
    const PartsInFile tooLong
        = registerLinearPartsInFile(path, done.stamp, u"H1-1", { { u"J1", u"G3", u"4475", u"" } }, {});
    // The call passes done.stamp, so the stamp check succeeds and the length rule decides: 4484 -
    // (4475 + 2) leaves 7, less than the tail trim of 10.
    ASSERT_TRUE(tooLong.refusal);
    EXPECT_EQ(tooLong.refusal->text, u"定尺サイズ 6.0m を超えています。　!!");
    EXPECT_TRUE(*readWholeFile(path) == before);
}

} // namespace
} // namespace varnholt

namespace varnholt {
namespace {

using namespace inventorytest;

// One call registers parts for several pieces and writes once. If any piece is refused, no piece
// is written, and refusedNumber says which one was at fault.
TEST_F(StockFileOnDisk, PartsOfSeveralPiecesAreWrittenTogetherOrNotAtAll)
{
    InventoryState state;
    fillInventory(state);
    const std::filesystem::path path = folder / "several.stk";
    const FileStamp stamp = writeStockFile(path, state.stock, state.usage).stamp;
    const std::string before = *readWholeFile(path);
    const Trims trims { 10, 2, 10 };
    const std::vector<LinearPartFields> g1 { { u"J1", u"G1", u"1000", u"" } };

    struct Case {
        const char* what;
        std::vector<PieceParts> pieces;
        std::u16string refused;
        std::u16string text;
    };
    // Each case puts a valid piece first and the bad one second, so work already done for the
    // first would show in the file if it were not dropped. In the last case 5977 leaves 6000 - (12
    // + 5979) = 9, below the tail trim of 10.
    const Case refusals[] = {
        { "unknown number last", { { u"H1-1", g1 }, { u"X9-9", g1 } }, u"X9-9",
            u"登録する行を選択してください。" },
        { "plate", { { u"H2-1", g1 }, { u"P1-1", g1 } }, u"P1-1", u"在庫リストの選択でしか変更できません。" },
        { "second piece too long", { { u"H1-1", g1 }, { u"H2-1", { { u"J1", u"G2", u"5977", u"" } } } },
            u"H2-1", u"定尺サイズ 6.0m を超えています。　!!" },
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.what);
        // The same stamp serves all three cases because a refused call leaves the file unchanged.
        const PartsInFile done = registerPiecesPartsInFile(path, stamp, c.pieces, trims);
        ASSERT_TRUE(done.refusal);
        EXPECT_EQ(done.refusal->text, c.text);
        EXPECT_EQ(done.refusedNumber, c.refused);
        EXPECT_TRUE(*readWholeFile(path) == before);
    }

    const PartsInFile done = registerPiecesPartsInFile(path, stamp,
        { { u"H1-1", g1 }, { u"H2-1", { { u"J1", u"G2", u"500", u"" }, { u"J1", u"G3", u"700", u"" } } } },
        trims);
    ASSERT_FALSE(done.refusal);
    TextTable stock = makeStockList(), usage = makeUsageList();
    readStockFile(path, stock, usage);
    ASSERT_EQ(usage.rowCount(), 3);
    EXPECT_EQ(usage.cell(2, UsageField::ManagementNumber), u"H2-1");
    EXPECT_EQ(usage.cell(2, UsageField::Mark), u"G3");
    EXPECT_EQ(stock.cell(0, StockField::Remaining), u"4986.0");
    // Both parts of H2-1 count: 6000 - (10 + 2 + 502 + 702) = 4784. Head trim and first kerf are
    // taken once for the piece, not for each part.
    EXPECT_EQ(stock.cell(1, StockField::Remaining), u"4784.0");

    // The first stamp is stale now.
    const std::string written = *readWholeFile(path);
    const PartsInFile stale = registerPiecesPartsInFile(path, stamp, { { u"H1-1", g1 } }, trims);
    ASSERT_TRUE(stale.refusal);
    EXPECT_TRUE(*readWholeFile(path) == written);
}

} // namespace
} // namespace varnholt
