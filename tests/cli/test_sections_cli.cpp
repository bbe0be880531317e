// End-to-end tests of "varnholt-cli sections": the real binary, its output and exit codes.

#include "clirunner.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using varnholt::testing::CliRun;

// Puts the subcommand in front of the arguments. The shared function is called by its full name
// because this one has the same name and would call itself.
CliRun runCli(const std::string& arguments)
{
    return varnholt::testing::runCli("sections " + arguments);
}

// Counts the places where the text occurs. The search moves on by one character, so overlapping
// matches count too: "aa" occurs twice in "aaa".
std::size_t countOf(const std::string& text, const std::string& what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

} // namespace

TEST(SectionsCli, JsonOfOneKindCarriesTheWindowFigures)
{
    const CliRun run = runCli("--kind '等辺アングル' --json");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.front(), '[');
    EXPECT_NE(run.out.find("{\"kind\": \"等辺アングル\", \"code\": 22, \"rows\": ["), std::string::npos);
    EXPECT_NE(run.out.find("{\"label\": \"20 x 20 x 3\", \"area\": \"1.127\", \"perimeter\": \"76.6\", "
                           "\"unitMass\": \"0.885\"}"),
        std::string::npos);
    // Each row has one label, so this is the row count of the kind. The single "kind" below shows
    // that the filter let no other kind through.
    EXPECT_EQ(countOf(run.out, "\"label\":"), 33u);
    EXPECT_EQ(countOf(run.out, "\"kind\":"), 1u);
    EXPECT_EQ(run.out.substr(run.out.size() - 3), "\n]\n");
}

TEST(SectionsCli, JsonOfEveryKindListsPlatesByLabelOnly)
{
    const CliRun run = runCli("--json");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(countOf(run.out, "\"kind\":"), 26u);
    // The same sum appears in the CSV test, so both formats must list the same 1496 rows.
    EXPECT_EQ(countOf(run.out, "\"label\":"), 1488u + 5u + 3u);
    // The brace directly after the label shows that a plate carries no area, perimeter or mass,
    // not even empty ones.
    EXPECT_NE(run.out.find("{\"label\": \"914 x 1829  (3x6)\"}"), std::string::npos);
    EXPECT_NE(
        run.out.find("\"kind\": \"一般構造用角形鋼管(長方形) STKR400\", \"code\": 21"), std::string::npos);
}

TEST(SectionsCli, CsvHasOneLinePerRowAndFollowsTheDensity)
{
    const CliRun all = runCli("--csv");
    ASSERT_EQ(all.exitCode, 0);
    // Searching backwards from position 0 can match only at the start, so the header must be the
    // first line.
    EXPECT_EQ(all.out.rfind("kind,code,label,area,perimeter,unitMass\n", 0), 0u);
    // One header line and 1496 rows make 1497 line ends, the last row having its own.
    EXPECT_EQ(countOf(all.out, "\n"), 1u + 1488u + 5u + 3u);
    EXPECT_NE(all.out.find("\nH形鋼,3,100 x 50 x 5 x 7,11.849,376.3,9.301\n"), std::string::npos);
    // CSV keeps its columns for plates: the three figures are left empty.
    EXPECT_NE(all.out.find("\n鋼板,7,914 x 1829  (3x6),,,\n"), std::string::npos);
    EXPECT_NE(all.out.find("\n異形丸棒,16,D13  12.70,"), std::string::npos);

    const CliRun light = runCli("--kind H形鋼 --density 2.7 --csv");
    ASSERT_EQ(light.exitCode, 0);
    EXPECT_EQ(countOf(light.out, "\n"), 62u);
    // Only the mass follows the density: 11.849 x 0.785 = 9.301 for the default and 11.849 x 0.27
    // = 3.199 here.
    EXPECT_NE(light.out.find("\nH形鋼,3,100 x 50 x 5 x 7,11.849,376.3,3.199\n"), std::string::npos);
}

TEST(SectionsCli, PlainTextListsEveryKind)
{
    const CliRun run = runCli("--kind='コラム BCR295'");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("コラム BCR295  (code 17)"), std::string::npos);
    EXPECT_NE(run.out.find("200 x 200 x 6"), std::string::npos);
    EXPECT_NE(run.out.find("45.324"), std::string::npos);
    EXPECT_NE(run.out.find("density 7.85 g/cm3"), std::string::npos);
}

TEST(SectionsCli, BadArgumentsAreRefused)
{
    // A part of a kind name, a missing value, a density that is not above zero, two formats at
    // once and unknown words are all refused with nothing on standard output.
    for (const char* arguments : { "--kind 'H形' --json", "--kind", "--density abc", "--density 0",
             "--density -1", "--json --csv", "--xml", "extra" }) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
    }
    EXPECT_EQ(runCli("--help").exitCode, 0);
}
