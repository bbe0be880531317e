// End-to-end tests of "varnholt-cli allocate --inventory": the remnants of a stock file cut before
// new bars, their JSON fields, and the parts written back to the stock file or refused.
#include "clirunner.h"
#include "core/inventory/inventorycolumns.h"
#include "core/inventory/stockfile.h"
#include "core/records/atomicfile.h"
#include "core/text/utf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace varnholt;
using varnholt::testing::CliRun;
using varnholt::testing::shellQuote;

std::vector<std::u16string> stockRow(std::u16string number, std::u16string kind, std::u16string length)
{
    std::vector<std::u16string> row(StockField::Count);
    row[StockField::ManagementNumber] = std::move(number);
    row[StockField::OrderDate] = u"2021/1/5";
    row[StockField::Grade] = u"SS400";
    row[StockField::KindName] = std::move(kind);
    row[StockField::Size] = u"50 x 50 x 6";
    row[StockField::UnitMass] = u"4.43";
    row[StockField::Length] = length;
    row[StockField::Remaining] = std::move(length);
    row[StockField::Source] = u"0 1 1 7.850000 [等辺アングル] <50 x 50 x 6>";
    return row;
}

// A job of one 2000 mm and two 900 mm angles (kerf 2, no trims) and a stock file of angle offcuts:
// L1 fits the 2000 exactly (a kerf at its head and one behind), L2 is too short for any piece, L3
// takes one 900, H1 is of another kind (the pieces used up are left out by the inventory core).
class AllocateRemnants : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("varnholt-remnants-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        job = folder / "job.csv";
        std::ofstream(job) << "A,2000,1\nB,900,2\n";
        stock = folder / "offcuts.stk";
        TextTable rows = makeStockList();
        rows.appendRow(stockRow(u"L1", u"等辺アングル", u"2004.0"));
        rows.appendRow(stockRow(u"L2", u"等辺アングル", u"600.0"));
        rows.appendRow(stockRow(u"L3", u"等辺アングル", u"1500.0"));
        rows.appendRow(stockRow(u"H1", u"H形鋼", u"9000.0"));
        ASSERT_TRUE(writeStockFile(stock, rows, makeUsageList()).saved);
    }
    void TearDown() override { fs::remove_all(folder); }

    CliRun allocate(const std::string& options) const
    {
        return varnholt::testing::runCli("allocate " + shellQuote(job.string()) + " --stock 6 --kind "
            + shellQuote("等辺アングル") + " --inventory " + shellQuote(stock.string()) + " " + options);
    }
    std::string stockBytes() const { return *readWholeFile(stock); }

    fs::path folder;
    fs::path job;
    fs::path stock;
};

QJsonObject parsed(const CliRun& run)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}

TEST_F(AllocateRemnants, RemnantsAreCutBeforeNewBars)
{
    const CliRun text = allocate("");
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("  1 本目 6.0m  B(1) 900.0  残り 5098\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("端材 L1 2.0m 残り長 2004  A 2000.0  残り 0\n"
                            "端材 L3 1.5m 残り長 1500  B 900.0  残り 596\n"),
        std::string::npos)
        << text.out;
    EXPECT_EQ(text.out.find("L2"), std::string::npos);

    struct Case {
        const char* options;
        std::vector<std::string> cut; // 管理番号 of the remnants cut
        int newBars; // of 6000 mm
    };
    const Case cases[] = {
        { "--json", { "L1", "L3" }, 1 },
        { "--json --numbers L3,L2", { "L3" }, 1 },
        { "--json --numbers L2", {}, 1 },
        // The one new bar needed anyway takes every piece: a remnant cut would count whole as used
        // steel, so the optimal plan cuts none.
        { "--json --optimal", {}, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const CliRun run = allocate(c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const QJsonObject json = parsed(run);
        const QJsonArray remnants = json["remnants"].toArray();
        ASSERT_EQ(remnants.size(), static_cast<qsizetype>(c.cut.size()));
        for (qsizetype k = 0; k < remnants.size(); ++k)
            EXPECT_EQ(remnants[k].toObject()["number"].toString().toStdString(),
                c.cut[static_cast<std::size_t>(k)]);
        const QJsonArray newBars = json["newBars"].toArray();
        ASSERT_EQ(newBars.size(), 1);
        EXPECT_EQ(newBars[0].toObject()["length"].toDouble(), 6000);
        EXPECT_EQ(newBars[0].toObject()["count"].toInt(), c.newBars);
    }

    const QJsonObject l1 = parsed(allocate("--json"))["remnants"].toArray()[0].toObject();
    EXPECT_EQ(l1["length"].toDouble(), 2004);
    EXPECT_EQ(l1["remaining"].toDouble(), 2004);
    EXPECT_EQ(l1["used"].toDouble(), 2004);
    const QJsonArray pieces = l1["pieces"].toArray();
    ASSERT_EQ(pieces.size(), 1);
    EXPECT_EQ(pieces[0].toObject()["mark"].toString(), "A");
    EXPECT_EQ(pieces[0].toObject()["length"].toDouble(), 2000);

    // All cut from remnants: no new bar to buy, none planned.
    std::ofstream(job) << "A,2000,1\n";
    const QJsonObject none = parsed(allocate("--json"));
    EXPECT_EQ(none["remnants"].toArray().size(), 1);
    EXPECT_TRUE(none["newBars"].toArray().isEmpty());
    EXPECT_TRUE(none["bars"].toArray().isEmpty());
    const CliRun noneText = allocate("");
    EXPECT_EQ(noneText.out, "端材 L1 2.0m 残り長 2004  A 2000.0  残り 0\n");
}

// With --optimal the plan takes the least new steel. Rooms: L1 2000, L3 1496, L2 596 (a kerf at
// the head and one behind). The default rule puts A and C on L1 and one B on L3 and buys a bar for
// the other B; the optimal plan puts both Bs on L1, A on L3 and C on L2, and buys nothing. The
// cutting instructions print the plan reported, the remnant cuts first.
TEST_F(AllocateRemnants, OptimalCutsTheRemnantsThatSaveNewBarsAndThePdfPrintsThem)
{
    std::ofstream(job) << "A,1400,1\nB,990,2\nC,590,1\n";
    const QJsonObject byDefault = parsed(allocate("--json"));
    ASSERT_EQ(byDefault["newBars"].toArray().size(), 1);
    EXPECT_EQ(byDefault["remnants"].toArray().size(), 2);

    const QJsonObject json = parsed(allocate("--json --optimal"));
    EXPECT_TRUE(json["newBars"].toArray().isEmpty()) << QJsonDocument(json).toJson().toStdString();
    const QJsonArray remnants = json["remnants"].toArray();
    ASSERT_EQ(remnants.size(), 3);
    std::vector<std::string> cuts;
    for (const QJsonValue& remnant : remnants) {
        std::string line = remnant.toObject()["number"].toString().toStdString() + ":";
        for (const QJsonValue& piece : remnant.toObject()["pieces"].toArray())
            line += " " + piece.toObject()["mark"].toString().toStdString();
        cuts.push_back(line);
    }
    EXPECT_EQ(cuts, (std::vector<std::string> { "L1: B B", "L3: A", "L2: C" }));

    // A piece for a new bar as well, beside which the default rule would need a second bar for a
    // B. The PDF prints the plan reported, the remnants first, each losing a kerf at its head and
    // one behind every piece.
    std::ofstream(job) << "A,1400,1\nB,990,2\nC,590,1\nD,5500,1\n";
    const fs::path pdf = folder / "plan.pdf";
    const CliRun run = allocate("--optimal --pdf " + shellQuote(pdf.string()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("標準の提案より鋼材 6000mm 節約"), std::string::npos)
        << "counted from the default rule with its own remnants\n"
        << run.out;
    EXPECT_NE(run.out.find("端材 L1 2.0m 残り長 2004  B 990.0  B 990.0  残り 18\n"), std::string::npos)
        << run.out;
    const varnholt::testing::CliRun text
        = varnholt::testing::runCommand("pdftotext -layout " + shellQuote(pdf.string()) + " -");
    ASSERT_EQ(text.exitCode, 0);
    for (const char* expected :
        { "端材 L1", "端材 L3", "端材 L2", "990mm(B), 990mm(B),", "残り 18mm", "1400mm(A),", "残り 96mm",
            "590mm(C),", "残り 6mm", "1 本目", "5500mm(D), 残り 498mm", "1本 使用 ( 6.0m 1本" })
        EXPECT_NE(text.out.find(expected), std::string::npos) << expected << "\n" << text.out;
    EXPECT_EQ(text.out.find("2 本目"), std::string::npos) << "the default rule would buy a bar for a B\n"
                                                          << text.out;
    EXPECT_LT(text.out.find("端材 L1"), text.out.find("1 本目"));
}

TEST_F(AllocateRemnants, RegisterWritesTheCutsBackToTheStockFile)
{
    const CliRun run = allocate("--register --job J7");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    TextTable rows = makeStockList(), usage = makeUsageList();
    ASSERT_EQ(readStockFile(stock, rows, usage).status, StockReadStatus::Read);
    ASSERT_EQ(usage.rowCount(), 2);
    EXPECT_EQ(usage.cell(0, UsageField::ManagementNumber), u"L1");
    EXPECT_EQ(usage.cell(0, UsageField::Mark), u"A");
    EXPECT_EQ(usage.cell(0, UsageField::Length), u"2000");
    EXPECT_EQ(usage.cell(0, UsageField::Job), u"J7");
    EXPECT_EQ(usage.cell(1, UsageField::ManagementNumber), u"L3");
    EXPECT_EQ(usage.cell(1, UsageField::Mark), u"B");
    EXPECT_EQ(rows.cell(0, StockField::Remaining), u"0.0");
    EXPECT_EQ(rows.cell(2, StockField::Remaining), u"596.0");

    // Used up now: L1 is no remnant any more, L3 holds 596 mm, too short for a piece.
    const QJsonObject again = parsed(allocate("--json"));
    EXPECT_TRUE(again["remnants"].toArray().isEmpty());
}

TEST_F(AllocateRemnants, RefusalsWriteNothing)
{
    const std::string before = stockBytes();
    const CliRun unknown = allocate("--register --numbers L1,X9");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.out.empty());
    EXPECT_NE(unknown.err.find("X9"), std::string::npos) << unknown.err;
    EXPECT_TRUE(stockBytes() == before);

    const CliRun noInventory
        = varnholt::testing::runCli("allocate " + shellQuote(job.string()) + " --register");
    EXPECT_EQ(noInventory.exitCode, 1);
    const CliRun freeKind = varnholt::testing::runCli(
        "allocate " + shellQuote(job.string()) + " --stock 6 --inventory " + shellQuote(stock.string()));
    EXPECT_EQ(freeKind.exitCode, 1);
    EXPECT_NE(freeKind.err.find("--kind"), std::string::npos);
    EXPECT_TRUE(stockBytes() == before);
}

} // namespace
