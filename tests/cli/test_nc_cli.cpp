// End-to-end tests of "varnholt-cli nc": the real binary on the NC fixtures, its JSON and exit codes.
#include "clirunner.h"
#include "core/inventory/inventorycolumns.h"
#include "core/inventory/stockfile.h"
#include "core/records/atomicfile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

using varnholt::testing::CliRun;
using varnholt::testing::shellQuote;

// The macro is a string literal, joined to the folder name by the compiler. The closing slash lets
// tests append a file name.
const std::string kData = VARNHOLT_TEST_DATA_DIR "/nc/";

// The arguments are shell text. Callers pass paths through shellQuote and write the options
// plainly.
CliRun runNc(const std::string& arguments)
{
    return varnholt::testing::runCli("nc " + arguments);
}

// Width and height from a PNG file's header ("" when it is not a PNG).
std::string pngSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then the
    // width at offset 16 and the height at offset 20.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // A file shorter than 24 bytes puts the stream in a failed state, so a cut-off picture gives
    // "" like a file that is no PNG.
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G')
        return {};
    // PNG stores its numbers with the highest byte first. The bytes 00 00 04 7E give 4 * 256 + 126
    // = 1150.
    auto big = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return std::to_string(big(16)) + " x " + std::to_string(big(20));
}

} // namespace

TEST(NcCli, JsonOfADrawingWithBlocks)
{
    const CliRun run = runNc(shellQuote(kData + "r2000_blocks_crlf.dxf") + " --json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The output is compared as a whole, so a change in key order, number format or item order
    // fails here. The hatch is not drawn but counted under "skipped", and the extents are the
    // smallest and largest x and y of the eight lines: 0, 0, 100 and 90.
    EXPECT_EQ(run.out,
        "{\"format\":\"dxf\",\"units\":\"mm\",\"insunits\":4,\"extents\":[0,0,100,90],\"items\":["
        "{\"kind\":\"line\",\"from\":[100,50],\"to\":[100,90]},{\"kind\":\"line\",\"from\":[100,90],\"to\":["
        "80,90]},"
        "{\"kind\":\"line\",\"from\":[80,90],\"to\":[80,50]},{\"kind\":\"line\",\"from\":[80,50],\"to\":[100,"
        "50]},"
        "{\"kind\":\"line\",\"from\":[0,0],\"to\":[20,0]},{\"kind\":\"line\",\"from\":[20,0],\"to\":[20,10]},"
        "{\"kind\":\"line\",\"from\":[20,10],\"to\":[0,10]},{\"kind\":\"line\",\"from\":[0,10],\"to\":[0,0]}]"
        ","
        "\"skipped\":{\"HATCH\":1},\"notDrawn\":{\"incomplete\":0,\"missingBlock\":0,\"cycle\":0,"
        "\"badNumber\":0},"
        "\"error\":null}\n");
}

TEST(NcCli, ArcsEllipsesAndCommands)
{
    const CliRun run = runNc(shellQuote(kData + "mirrored_nested.dxf") + " --json --commands");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("{\"kind\":\"arc\",\"center\":[-20,5],\"radius\":10,\"start\":90,\"end\":180}"),
        std::string::npos);
    // "major" is the half axis as a vector from the centre, so with the ratio 0.5 the other half
    // axis is 5 long. The angles are in radians here, 0 to 2 pi being the full ellipse, while the
    // arc above has degrees.
    EXPECT_NE(
        run.out.find("{\"kind\":\"ellipse\",\"center\":[100,20],\"major\":[0,10],\"ratio\":0.5,\"start\":0,"
                     "\"end\":6.283185307179586}"),
        std::string::npos);
    // Each command is a list of a name, its text and a number. The search covers the start of the
    // list and shows that the BLOCKS section is listed too, in file order.
    EXPECT_NE(run.out.find("\"commands\":[[\"BLOCKS SECTION\",\"\",10004],[\"BLOCK\",\"RING\",10005],"
                           "[\"BaseX\",\"0\",10],[\"BaseY\",\"0\",20],[\"CIRCLE\",\"Layer 0\",10010],"),
        std::string::npos);
    EXPECT_NE(run.out.find("[\"ExtrusionZ\",\"-1\",230]"), std::string::npos);
}

TEST(NcCli, ExitCodes)
{
    const CliRun damaged = runNc(shellQuote(kData + "mid_pair.dxf") + " --json");
    EXPECT_EQ(damaged.exitCode, 2);
    EXPECT_NE(
        damaged.out.find("\"error\":{\"line\":21,\"message\":\"21 行目で中断しました\"}"), std::string::npos);
    EXPECT_NE(
        damaged.out.find("\"items\":[{\"kind\":\"line\",\"from\":[0,0],\"to\":[3,4]}]"), std::string::npos);

    const CliRun missing = runNc(shellQuote(kData + "missing.dxf") + " --json");
    EXPECT_EQ(missing.exitCode, 1);
    // A file that cannot be read leaves standard output empty, so a program reading the JSON gets
    // nothing it could take for a result. The message goes to the error output.
    EXPECT_TRUE(missing.out.empty());
    EXPECT_NE(missing.err.find("missing.dxf"), std::string::npos);

    // A missing file argument and an unknown format are both usage errors.
    EXPECT_EQ(runNc("--json").exitCode, 1);
    EXPECT_EQ(runNc(shellQuote(kData + "curves.dxf") + " --format svg").exitCode, 1);
}

TEST(NcCli, GerberIsListedNotDrawn)
{
    // Not ".dxf": Gerber unless told otherwise.
    const CliRun run = runNc(shellQuote(kData + "plate.gbr") + " --json --commands");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"format\":\"gerber\""), std::string::npos);
    // Nothing is drawn from a Gerber file, so there is no area to report: the extents are null and
    // not a box of zeros.
    EXPECT_NE(run.out.find("\"extents\":null,\"items\":[]"), std::string::npos);
    EXPECT_NE(run.out.find("[\"G01\",\"X100Y200D01*\",6]"), std::string::npos);
    EXPECT_NE(run.out.find("[\"%FSLAX24Y24*%\",\"\",0]"), std::string::npos);

    const CliRun text = runNc(shellQuote(kData + "plate.gbr") + " --commands");
    // The first three lines are 17, 11 and 22 characters long, hence the 50. As text, each command
    // is a line of name, text and number separated by tabs, with an empty text leaving two tabs in
    // a row.
    EXPECT_EQ(text.out.substr(0, 50), "%FSLAX24Y24*%\t\t0\n%MOMM*%\t\t1\nG04\t cutting plate*\t2\n");

    // --format overrides the choice made from the file name. Read as DXF the content fails as
    // damaged, with exit code 2 and not the 1 of a usage error.
    const CliRun asDxf = runNc(shellQuote(kData + "plate.gbr") + " --format dxf --json");
    EXPECT_EQ(asDxf.exitCode, 2);
}

TEST(NcCli, PicturesArePngAndPdf)
{
    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("varnholt-nc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string png = (folder / "plate.png").string();
    const std::string pdf = (folder / "plate.pdf").string();
    const CliRun run = runNc(shellQuote(kData + "r2000_blocks.dxf") + " --plate '1000 x 2000' --png "
        + shellQuote(png) + " --pdf " + shellQuote(pdf));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // No --size is given, so this is the default picture size.
    EXPECT_EQ(pngSize(png), "1150 x 750");
    const CliRun pages = varnholt::testing::runCommand("pdfinfo " + shellQuote(pdf));
    EXPECT_NE(pages.out.find("Pages:           1\n"), std::string::npos) << pages.out;
    EXPECT_NE(pages.out.find("842 x 595 pts (A4)"), std::string::npos) << pages.out; // landscape

    // The picture goes to the same path as before, so the new size also shows that an existing
    // file is overwritten.
    const CliRun small = runNc(shellQuote(kData + "curves.dxf") + " --size 320x200 --png " + shellQuote(png));
    ASSERT_EQ(small.exitCode, 0) << small.err;
    EXPECT_EQ(pngSize(png), "320 x 200");

    // The target is a folder, so the picture cannot be written. In the next line the plate is
    // refused because "wide" has no width and height.
    EXPECT_EQ(runNc(shellQuote(kData + "curves.dxf") + " --png " + shellQuote(folder.string())).exitCode, 1);
    EXPECT_EQ(runNc(shellQuote(kData + "curves.dxf") + " --plate 'wide' --json").exitCode, 1);
    std::filesystem::remove_all(folder);
}

TEST(NcCli, StockPlateWithItsParts)
{
    using namespace varnholt;
    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("varnholt-nc-stk-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    TextTable stock = makeStockList();
    // The row has a cell for each stock column. Those not set below stay empty, and a plate needs
    // just its number, kind and size here.
    std::vector<std::u16string> row(StockField::Count);
    row[StockField::ManagementNumber] = u"P-1";
    row[StockField::KindName] = u"鋼板";
    row[StockField::Size] = u"1000 x 2000";
    stock.appendRow(row);
    TextTable usage = makeUsageList();
    const std::u16string dxf = std::filesystem::path(kData + "r2000_blocks.dxf").u16string();
    // P-1 gets one part of each sort: A from a drawing, B as a rectangle with an origin in its
    // text, C as a circle without one. P-2 has a usage row but no stock row, and its drawing does
    // not exist.
    usage.appendRow({ u"P-1", u"J", u"A", u"", u"DXF", u"", dxf });
    usage.appendRow({ u"P-2", u"J", u"X", u"", u"DXF", u"", u"/nowhere.dxf" });
    usage.appendRow({ u"P-1", u"J", u"B", u"600 x 300 ORG_X 10.0 ORG_Y 20.0", u"RECT", u"", u"" });
    usage.appendRow({ u"P-1", u"J", u"C", u"R = 50", u"CIRCLE", u"", u"" });
    const std::filesystem::path stk = folder / "plates.stk";
    ASSERT_TRUE(saveFileAtomically(stk, stockFileContent(stock, usage)));

    const CliRun run = runNc("--stk " + shellQuote(stk.string()) + " --number P-1 --json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The extents are those of drawing A alone. Rectangle B, 600 wide and starting at 10, would
    // have stretched them beyond 100.
    EXPECT_NE(run.out.find("\"insunits\":4,\"extents\":[0,0,100,90]"), std::string::npos);
    // The origin in the text decides where a part goes: B has ORG_X and ORG_Y and is placed at 10,
    // 20 with the size 600 by 300, while C has none and is merely offered. The plate's size comes
    // from the stock row.
    EXPECT_NE(run.out.find("\"plate\":[1000,2000],\"offered\":[\"C 円 R = 50\"],\"placed\":[{\"mark\":\"B\","
                           "\"kind\":\"RECT\",\"numbers\":[600,300],\"origin\":[10,20]}]"),
        std::string::npos)
        << run.out;

    // P-9 is in neither list, P-2 has no stock row, and the last file is a drawing and not a stock
    // file. All three give exit code 1.
    EXPECT_EQ(runNc("--stk " + shellQuote(stk.string()) + " --number P-9 --json").exitCode, 1);
    EXPECT_EQ(runNc("--stk " + shellQuote(stk.string()) + " --number P-2 --json").exitCode, 1);
    EXPECT_EQ(runNc("--stk " + shellQuote(kData + "curves.dxf") + " --number P-1").exitCode, 1);
    std::filesystem::remove_all(folder);
}
