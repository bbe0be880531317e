// varnholt-cli stock end to end: listing a fixture with filters and JSON, and registering parts,
// write-offs and plate parts into a copy of it.
#include "clirunner.h"
#include "core/inventory/inventorycolumns.h"
#include "core/inventory/stockfile.h"
#include "core/records/atomicfile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using varnholt::testing::CliRun;
using varnholt::testing::shellQuote;

// The listing tests read this file in place. Tests that register something work on a copy, so the
// expected rows stay the same for the others.
const fs::path kFixture = fs::path(VARNHOLT_TEST_DATA_DIR) / "inventory" / "shop.stk";

CliRun stock(const std::string& arguments)
{
    return varnholt::testing::runCli("stock " + arguments);
}

// Collects the first field of each line, followed by a space: the lines "H1-1\t..." and
// "H2-1\t..." give "H1-1 H2-1 ". Every line must contain the separator, since the search for it
// does not stop at the line end.
std::string lines(const std::string& out, char keep = '\t')
{
    std::string numbers;
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        numbers += out.substr(start, out.find(keep, start) - start) + ' ';
        // A last line without a line end finishes the loop instead of wrapping the position
        // around.
        start = end == std::string::npos ? out.size() : end + 1;
    }
    return numbers;
}

TEST(StockCli, ListsWithFilters)
{
    struct Case {
        std::string arguments;
        std::string numbers;
    };
    // Each expected string is the complete list in file order, so a row too many fails as well as
    // a missing one. A range is written lower:upper and either side may be left out. In the last
    // case 6000 - (5 + 1005) = 4990, so giving that figure as both limits pins it exactly.
    const Case cases[] = {
        { "", "H1-1 H2-1 L1-1 P1-1 " },
        { "--kind H形鋼", "H1-1 H2-1 " },
        { "--size 1829", "P1-1 " },
        { "--orderer 佐藤 --from 2021/2/1", "L1-1 P1-1 " },
        { "--to 2021/3/1", "H1-1 H2-1 " },
        { "--job J1", "H1-1 " },
        { "--length 5600:", "H1-1 H2-1 " },
        { "--remaining :5000", "H1-1 L1-1 " },
        { "--unused", "H2-1 " },
        // Remaining lengths come from the parts and trims, not from the stored 残り.
        { "--remaining 4990:4990 --head 0 --kerf 5 --tail 0", "H1-1 " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliRun run = stock(shellQuote(kFixture.string()) + " " + c.arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(lines(run.out), c.numbers);
    }
}

TEST(StockCli, JsonCarriesPartsOrphansAndFigures)
{
    const CliRun run = stock(shellQuote(kFixture.string()) + " --json --kind H形鋼");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("{\"stock\":[{\"columns\":[\"H1-1\",\"2021/1/5\",", 0), 0u);
    // The used length is 12 for the start of the bar and 1002 for the 1000 mm part, 1014 together,
    // which leaves 4986 of 6000.
    EXPECT_NE(
        run.out.find("\"usedUp\":false,\"kindCode\":3,\"lengthMm\":6000,\"remainingMm\":4986,\"usedMm\":1014,"
                     "\"parts\":[[\"H1-1\",\"J1\",\"G1\",\"1000\",\"20.9\",\"\",\"\"]]}"),
        std::string::npos);
    // No stock row is numbered X9-1, so its part is listed apart. It appears although the listing
    // is filtered to another kind.
    EXPECT_NE(
        run.out.find(
            "\"orphanParts\":[[\"X9-1\",\"J9\",\"Z1\",\"100\",\"2.1\",\"\",\"\"]],\"duplicateNumbers\":[]}"),
        std::string::npos);
    // A plate has no bar length, so its length and remainder are null, which a reader can tell
    // from a bar with 0 mm left.
    const CliRun plate = stock(shellQuote(kFixture.string()) + " --json --size 1829");
    EXPECT_NE(
        plate.out.find("\"usedUp\":false,\"kindCode\":7,\"lengthMm\":null,\"remainingMm\":null,\"usedMm\":0"),
        std::string::npos);
}

TEST(StockCli, RefusesWhatIsNoStockFile)
{
    EXPECT_EQ(stock("/nonexistent/a.stk").exitCode, 1);
    const CliRun notStock = stock(shellQuote((kFixture.parent_path() / "settings-only.stk").string()));
    EXPECT_EQ(notStock.exitCode, 1);
    EXPECT_NE(notStock.err.find("ERROR: 鋼材在庫ファイルではありません。"), std::string::npos);
    // The file itself is good here: a filter that cannot be read is enough to refuse the command.
    EXPECT_EQ(stock(shellQuote(kFixture.string()) + " --length x").exitCode, 1);
}

// Gives each test its own copy of the fixture to write to, and reads the result back through the
// library instead of through the listing under test.
class StockCliRegistering : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("varnholt-stock-cli-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        file = folder / "shop.stk";
        fs::copy_file(kFixture, file, fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove_all(folder); }

    CliRun onCopy(const std::string& arguments) { return stock(shellQuote(file.string()) + " " + arguments); }

    varnholt::TextTable stockRows, usageRows;
    // Starts from newly made tables on each call, so a test can read several files one after the
    // other.
    void readBack(const fs::path& path)
    {
        stockRows = varnholt::makeStockList();
        usageRows = varnholt::makeUsageList();
        varnholt::readStockFile(path, stockRows, usageRows);
    }

    fs::path folder;
    fs::path file;
};

TEST_F(StockCliRegistering, PartsByTheWindowsRules)
{
    CliRun run = onCopy("--use H1-1 --mark G1 --length 1200 --remarks 追加");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    readBack(file);
    EXPECT_EQ(stockRows.cell(0, 14), u"3784.0"); // 6000 - (12 + 1002 + 1202)
    // The fixture holds four parts, so the new one is the fifth and stands at index 4.
    ASSERT_EQ(usageRows.rowCount(), 5);
    // The job J1 and the mass were not given on the command line. The mass agrees with the
    // fixture's part: 20.9 for 1000 mm makes 25.1 for 1200 mm.
    EXPECT_EQ(usageRows.row(4).cells,
        (std::vector<std::u16string> { u"H1-1", u"J1", u"G1", u"1200", u"25.1", u"追加", u"" }));

    // Taken after the successful registration, so the refusals below are measured against a file
    // that already holds the new part.
    const std::string before = *varnholt::readWholeFile(file);
    // 3773 is less than the 3784 left, but with its 2 mm cut only 9 mm would remain, and that is
    // refused. Fitting into the remaining length alone is not enough.
    run = onCopy("--use H1-1 --mark G2 --length 3773");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "ERROR: 定尺サイズ 6.0m を超えています。　!!\n");
    EXPECT_EQ(onCopy("--use H1-1 --mark G2 --length nan").err, "ERROR: 長さ　!!\n");
    EXPECT_EQ(onCopy("--write-off H2-1").err, "ERROR: 在庫リストの製番を修正入力してください。　!!\n");
    EXPECT_EQ(onCopy("--use P1-1 --mark B2 --length 10").exitCode, 2);
    EXPECT_EQ(onCopy("--use NONE --mark B2 --length 10").err, "ERROR: 登録する行を選択してください。\n");
    // Compared inside EXPECT_TRUE, so a failure does not print both files.
    EXPECT_TRUE(*varnholt::readWholeFile(file) == before); // nothing written by a refusal

    run = onCopy("--write-off H1-1 --out " + shellQuote((folder / "out.stk").string()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // With --out the result goes to the other file and the source keeps every byte.
    EXPECT_TRUE(*varnholt::readWholeFile(file) == before);
    readBack(folder / "out.stk");
    EXPECT_EQ(stockRows.cell(0, 14), u"0.0");
    EXPECT_TRUE(stockRows.row(0).checked);
}

TEST_F(StockCliRegistering, PlateParts)
{
    struct Case {
        std::string arguments;
        int exitCode;
        std::vector<std::u16string> shapeAndKind; ///< columns 3, 4 and 6 of the new part
        std::string err;
    };
    // The sides are rounded to whole millimetres, 100.6 to 101. The two NC paths have a dot in a
    // directory name, so the format must be checked against the ending of the file name:
    // "/a.dxf/x.nc" is no DXF file.
    const Case cases[] = {
        { "--rect 100.6,50", 0, { u"101 x 50", u"RECT", u"" }, "" },
        { "--circle 50", 0, { u"R = 50", u"CIRCLE", u"" }, "" },
        { "--arc 50,0,90", 0, { u"R = 50 0° 90°", u"ARC", u"" }, "" },
        { "--nc /a.b/x.dxf --format DXF", 0, { u"", u"DXF", u"/a.b/x.dxf" }, "" },
        { "--nc /a.dxf/x.nc --format DXF", 2, {},
            "ERROR: NC ファイルとフォーマットが合っていません。　!!\n" },
        { "--arc 50,400,90", 2, {}, "ERROR: 開始角、終了角を正しく入れてください。　!!\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Every case begins with a fresh copy. Otherwise the parts would pile up and the new one
        // would not be at index 4.
        fs::copy_file(kFixture, file, fs::copy_options::overwrite_existing);
        const CliRun run = onCopy("--plate P1-1 --mark B1 " + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, c.err);
        readBack(file);
        if (c.exitCode != 0) {
            // A refused part leaves the four rows of the fixture.
            EXPECT_EQ(usageRows.rowCount(), 4);
            continue;
        }
        ASSERT_EQ(usageRows.rowCount(), 5);
        const auto& part = usageRows.row(4).cells;
        EXPECT_EQ(part[0], u"P1-1");
        // The job is not among the arguments, so registering has to supply it.
        EXPECT_EQ(part[1], u"J3");
        EXPECT_EQ((std::vector<std::u16string> { part[3], part[4], part[6] }), c.shapeAndKind);
    }
    EXPECT_EQ(onCopy("--plate P1-1 --mark '' --rect 1,1").err, "ERROR: 部材マークは必須項目です。　!!\n");
}

} // namespace
