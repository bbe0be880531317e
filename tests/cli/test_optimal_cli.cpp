// End-to-end tests of "varnholt-cli allocate --optimal [--mixed]": the real binary on small member
// lists, text and JSON output.
#include "clirunner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using varnholt::testing::CliRun;

class OptimalCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps the folders of test processes running side by side apart.
        m_dir = fs::temp_directory_path() / ("varnholt-optimal-cli-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Writes a member list under the given name and returns its path. The heading line is added
    // here, so tests pass just the rows. The stream is a temporary and already closed when the
    // path is returned.
    std::string members(const std::string& name, const std::string& csv)
    {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << "mark,length_mm,quantity\n" << csv;
        return path.string();
    }

    // The file is quoted here, but the options are passed on as shell text, so a test must quote
    // an option value that needs it.
    CliRun allocate(const std::string& file, const std::string& options)
    {
        return varnholt::testing::runCli("allocate " + varnholt::testing::shellQuote(file) + " " + options);
    }

    fs::path m_dir;
};

TEST_F(OptimalCli, ShowsTheBarSavedOnSixMetrePieces)
{
    // Six pieces of 1000 mm fill a 6000 mm bar exactly, which works only without a saw kerf. The
    // default plan takes two bars, so the optimal one saves 12000 - 6000 = 6000 mm.
    const CliRun run = allocate(members("six.csv", "A,1000,6\n"), "--kerf 0 --stock 6 --optimal");
    ASSERT_EQ(run.exitCode, 0);
    // The default plan's line first, then the optimal one with its bound and the saving.
    EXPECT_NE(run.out.find("6000mm の場合   2本使用    鋼材総合計 12000mm   ロスの合計 6000mm\n"),
        std::string::npos)
        << run.out;
    EXPECT_NE(
        run.out.find("6000mm の場合   1本使用    鋼材総合計 6000mm   ロスの合計 0mm   下限 1.000本   最適   "
                     "標準の割り付け 2本 (節約 6000mm)\n"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  1 本目 6.0m  A(1) 1000.0  A(2) 1000.0  A(3) 1000.0  A(4) 1000.0  A(5) 1000.0  "
                           "A(6) 1000.0  残り 0\n"),
        std::string::npos)
        << run.out;
    // The optimal plan needs one bar, so a heading for a second one would mean that the default
    // plan's bars were listed.
    EXPECT_EQ(run.out.find("  2 本目"), std::string::npos) << run.out;

    // The cutting instructions print the optimal plan, not the default one.
    const fs::path pdf = m_dir / "six.pdf";
    // The list written for the first command is still in the folder and is used again.
    ASSERT_EQ(allocate(m_dir / "six.csv",
                  "--kerf 0 --stock 6 --optimal --pdf " + varnholt::testing::shellQuote(pdf.string()))
                  .exitCode,
        0);
    const CliRun text = varnholt::testing::runCommand(
        "pdftotext -layout " + varnholt::testing::shellQuote(pdf.string()) + " -");
    EXPECT_NE(text.out.find("1本 使用 ( 6.0m 1本"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("2 本目"), std::string::npos) << text.out;
}

TEST_F(OptimalCli, MixedPlanAsJson)
{
    const std::string file = members("mix.csv", "A,7900,1\nB,4900,2\nC,2500,1\n");
    const CliRun run = allocate(file, "--stock 8,5 --optimal --mixed --json");
    ASSERT_EQ(run.exitCode, 0);
    // A alone takes an 8 m bar, B and C share another, and the second B goes on a 5 m bar: 21000
    // mm, against 24000 for the default plan. The bound equals the total, which proves the plan.
    // The mix belongs to no single stock length, so "selected" is -1. The used length 4902 is a
    // 4900 mm piece plus the default kerf of 2.
    for (const char* field :
        { "\"optimal\": true", "\"mixed\": true", "\"selected\": -1", "\"barCount\": 3",
            "\"steelTotal\": 21000", "\"lowerBound\": 21000", "\"proven\": true",
            "\"defaultSteelTotal\": 24000", "\"saving\": 3000", "\"length\": 5000,\n      \"used\": 4902" }) {
        EXPECT_NE(run.out.find(field), std::string::npos) << field << "\n" << run.out;
    }
}

TEST_F(OptimalCli, PlansTheCandidateAskedFor)
{
    const std::string file = members("pick.csv", "A,2900,4\n");
    // Candidates count from 0, so 1 is the 6 m length. Two pieces of 2900 fit on such a bar,
    // giving two bars, whereas all four would fit on a single 12 m bar.
    const CliRun run = allocate(file, "--stock 12,6 --optimal --candidate 1 --json");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\"selected\": 1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"barCount\": 2"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"lpBound\""), std::string::npos) << run.out;
}

// 150 pieces between 2000 and 4000 mm: the heuristics alone do not reach the bound.
std::string spreadPieces()
{
    std::string csv;
    // Multiplying by 7919 and taking the remainder by 2001 scatters the lengths the same way on
    // every run: 2000, 3916, 3831 and so on. The two numbers share no factor, so the 150 lengths
    // are all different.
    for (int i = 0; i < 150; ++i)
        csv += "M" + std::to_string(i) + "," + std::to_string(2000 + (i * 7919) % 2001) + ",1\n";
    return csv;
}

TEST_F(OptimalCli, TimeLimitReportsThePlanInHandWithAValidBound)
{
    const std::string file = members("spread.csv", spreadPieces());
    // A limit of 0 stops the search at once. That is no error: the plan found so far is printed
    // with exit code 0 and marked as not proven.
    const CliRun cut = allocate(file, "--kerf 0 --stock 10 --optimal --time-limit 0 --json");
    ASSERT_EQ(cut.exitCode, 0) << cut.err;
    // The commas closing some of the fields keep a longer number such as 460 or 0.5 from matching.
    for (const char* field : { "\"timeLimit\": 0,", "\"timeLimitReached\": true", "\"proven\": false",
             "\"lpComplete\": false", "\"lowerBound\": 46," }) {
        EXPECT_NE(cut.out.find(field), std::string::npos) << field << "\n" << cut.out;
    }
    // An LP cut short gives no LP value, only the bound it implies.
    EXPECT_EQ(cut.out.find("\"lpBound\""), std::string::npos) << cut.out;

    const CliRun text = allocate(file, "--kerf 0 --stock 10 --optimal --time-limit 0");
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("時間制限 0.0 秒で探索を打ち切りました (最適とは証明されていません)。\n"),
        std::string::npos)
        << text.out;

    // Without the option the limit is 10 seconds, and the search has to finish within it for this
    // check to hold. The plan then reaches the 46 bars that the cut-off run gave as its bound,
    // which proves it.
    const CliRun full = allocate(file, "--kerf 0 --stock 10 --optimal --json");
    ASSERT_EQ(full.exitCode, 0) << full.err;
    for (const char* field :
        { "\"timeLimit\": 10,", "\"timeLimitReached\": false", "\"proven\": true", "\"barCount\": 46," }) {
        EXPECT_NE(full.out.find(field), std::string::npos) << field << "\n" << full.out;
    }
}

TEST_F(OptimalCli, RefusesATimeLimitThatIsNoNumberOfSeconds)
{
    const std::string file = members("one.csv", "A,1000,1\n");
    // "nan" is listed because common number parsers accept it, so checking that the text is a
    // number is not enough. Quoting keeps the empty value an argument of its own.
    for (const char* value : { "-1", "ten", "nan", "" }) {
        const CliRun run
            = allocate(file, std::string("--optimal --time-limit ") + varnholt::testing::shellQuote(value));
        EXPECT_EQ(run.exitCode, 1) << value;
        EXPECT_NE(run.err.find("--time-limit"), std::string::npos) << value << run.err;
    }
}

TEST_F(OptimalCli, StockInMetresIsWholeMicrometres)
{
    // 65.088 has no exact binary form, so multiplying by 1000 can end just below 65088. The length
    // must come out as the whole number, and the last check looks for the unrounded form. Two
    // pieces of 30000 fit on one such bar.
    const CliRun run
        = allocate(members("long.csv", "A,30000,2\n"), "--kerf 0 --stock 65.088 --optimal --json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"length\": 65088,"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("65087.9"), std::string::npos) << run.out;
}

} // namespace
