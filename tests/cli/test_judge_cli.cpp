// End-to-end tests of "varnholt-cli judge": the real binary on small report files, its output, the
// judged report it writes and its exit codes.
#include "clirunner.h"
#include "core/report/inspectionreport.h"
#include "core/report/reportio.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using varnholt::testing::CliRun;

// The path ends in a slash, so a test appends a bare file name and gets a full path.
const std::string kData = std::string(VARNHOLT_TEST_DATA_DIR) + "/report/results/";

// The arguments reach the command line as they stand, so each test puts single quotes around its
// own paths.
CliRun runJudge(const std::string& arguments)
{
    return varnholt::testing::runCli("judge " + arguments);
}

// The verdict line is indented by 64 spaces, which the exact comparison of the whole output below
// depends on.
const std::string kPassedLine = std::string(64, ' ') + "判定は 合格";

TEST(JudgeCli, JudgesAReportAndPrintsVerdictsAndExplanation)
{
    const CliRun run = runJudge("'" + kData + "judge_pass.ut'");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
        "データNo. 1\n  判定: 合格\n  結果一覧表: 1 合格\n\n"
        "板厚 6 以上 20 以下の場合、欠陥評価長さの境界値は S(10), M(15), ML(20), L(30), LL(40)\n\n"
        "領域 Ⅲ と Ⅳ の場合、評価長さは ML で判定。境界値 ML は 20.0\n"
        "欠陥評価長さ 12.0 < 境界値 ML 20.0 で OK\n"
            + kPassedLine + "\n\n");
}

TEST(JudgeCli, JsonListsEveryDataNumberAndARefusalGivesExitTwo)
{
    const CliRun run = runJudge("'" + kData + "judge_mixed.ut' --json");
    // The file holds a data number that cannot be judged (3, with a thickness of 5.0 under the
    // minimum of 6). That gives exit code 2, although numbers 1 and 2 get their verdicts in the
    // same output.
    ASSERT_EQ(run.exitCode, 2);
    // With a start position of 0, rfind can match at index 0 and nowhere else, so this pins how
    // the output begins and leaves the rest open.
    EXPECT_EQ(run.out.rfind("{\"dataNumbers\": [\n  {\"dataNo\": 1, \"verdicts\": [\"合格\"], \"results\": "
                            "[[\"1\", \"合格\"]], "
                            "\"report\": \"板厚 6 以上 20 以下の場合",
                  0),
        0u);
    EXPECT_NE(run.out.find(
                  "{\"dataNo\": 2, \"verdicts\": [\"不合格\", \"合格\", \"合格\"], \"results\": [[\"2-1\", "
                  "\"不合格\"], [\"2-2\", \"合格\"], [\"2-3\", \"合格\"]], \"report\": \""),
        std::string::npos);
    // A refused number still has its entry: no verdicts, an empty result and report, and the
    // reason in "refusal". The line break in the reason stays CR LF, written as JSON escapes.
    EXPECT_NE(
        run.out.find("{\"dataNo\": 3, \"verdicts\": [], \"results\": [[\"3\", \"\"]], \"report\": \"\", "
                     "\"refusal\": \"板厚 5.0 は 6 未満のため判定できません。\\r\\n"),
        std::string::npos);
    EXPECT_NE(run.out.find("\"refusal\": null}"), std::string::npos);
    // The last four characters are line feed, ], } and line feed, which shows that the list and
    // the object are closed even after a refusal.
    EXPECT_EQ(run.out.substr(run.out.size() - 4), "\n]}\n");
}

TEST(JudgeCli, OutWritesTheJudgedReportAndLeavesTheInputAlone)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "varnholt-judge-cli";
    std::filesystem::create_directories(dir);
    const std::filesystem::path out = dir / "judged.ut";
    // A judged file left by an earlier run would let the later checks pass without anything having
    // been written.
    std::filesystem::remove(out);
    const auto inputSize = std::filesystem::file_size(kData + "judge_mixed.ut");

    const CliRun run = runJudge("'" + kData + "judge_mixed.ut' --out '" + out.string() + "'");
    // The refusal of number 3 sets the exit code to 2, but the judged report is written all the
    // same and is opened below.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.out.find("データNo. 3\n  判定できません: 板厚 5.0 は 6 未満のため判定できません。\n"),
        std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(kData + "judge_mixed.ut"), inputSize);

    varnholt::InspectionReport judged;
    ASSERT_TRUE(varnholt::openReport(out, judged).opened);
    // Number 2 has three verdicts, so its row is split into 2-1, 2-2 and 2-3 in rows 1 to 3, and
    // what follows moves on to row 4.
    const auto& frame = judged.results.resultsPages.at(0).frames[0];
    EXPECT_EQ(frame[1][5].str(), u"2-1");
    EXPECT_EQ(frame[2][5].str(), u"2-2");
    EXPECT_EQ(frame[3][5].str(), u"2-3");
    EXPECT_EQ(frame[4][0].str(), u"C2"); // moved down below the split rows
    EXPECT_EQ(judged.cover.projectName.str(), u"ヴァルンホルト倉庫新築工事");
    // Judging the judged report again gives the same rows.
    const CliRun again = runJudge("'" + out.string() + "' --json");
    // The second run reads 2-1 to 2-3 from the file and must not split them again. Number 3 is
    // still refused, hence exit code 2 once more.
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_NE(again.out.find("[[\"2-1\", \"不合格\"], [\"2-2\", \"合格\"], [\"2-3\", \"合格\"]]"),
        std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(JudgeCli, UsageAndFileErrorsGiveExitOne)
{
    // Exit code 1 stands for a command that could not run (no file, unknown option, missing file,
    // --out without a value), as opposed to 2 for a report with refusals. Asking for help is a
    // success.
    EXPECT_EQ(runJudge("").exitCode, 1);
    EXPECT_EQ(runJudge("--bogus '" + kData + "judge_pass.ut'").exitCode, 1);
    EXPECT_EQ(runJudge("'" + kData + "no-such-file.ut'").exitCode, 1);
    EXPECT_EQ(runJudge("'" + kData + "judge_pass.ut' --out").exitCode, 1);
    EXPECT_EQ(runJudge("--help").exitCode, 0);
}

} // namespace
