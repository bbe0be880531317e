// End-to-end test of the result pages in "varnholt-cli report": a report with a judged data number
// printed to PDF (read back with pdftotext) and described as JSON, and an incomplete No.7.
#include "clirunner.h"
#include "core/report/inspectionreport.h"
#include "core/report/reportio.h"
#include "core/report/results/flawgeometry.h"
#include "core/report/results/judgement.h"
#include "core/text/textops.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

using namespace varnholt;
using varnholt::testing::CliRun;
using varnholt::testing::runCli;
using varnholt::testing::runCommand;
using varnholt::testing::shellQuote;

// Each test starts from two saved reports that differ in a single cell: judged.ut, where every
// filled location has its result, and open.ut, where one verdict was cleared afterwards. A test
// reads them only through the command line, so saving and loading are exercised as well.
class ResultsCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side from sharing, and deleting,
        // the same directory.
        m_dir
            = std::filesystem::temp_directory_path() / ("varnholt-results-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        InspectionReport report;
        ResultsData& data = report.results;
        // 40 locations of C1..C10: 2 failed, 3 passed with data number 7 (one indication, judged).
        for (int r = 0; r < 40; ++r) {
            // The 40 locations fill two frames of 20 rows: r = 25 goes to frame 1, row 5, as
            // location B25.
            auto& cells = data.resultsPages[0].frames[r / 20][r % 20];
            // Four locations share a member: r = 0 to 3 give C1, r = 39 gives C10.
            cells[kMemberColumn].set(formatString(u"C%d", r / 4 + 1));
            cells[kFloorColumn].set(u"2F");
            cells[kDirectionColumn].set(u"N");
            cells[kLocationColumn].set(formatString(u"B%d", r));
            cells[kVerdictColumn].set(r < 2 ? u"不合格" : u"合格");
        }
        data.resultsPages[0].frames[0][2][kDataNoColumn].set(u"7");
        // The loop already wrote a pass here. It is cleared so that the result of this row has to
        // come from judging data number 7.
        data.resultsPages[0].frames[0][2][kVerdictColumn].clear();
        const std::size_t i = insertFlawRecord(data, 7);
        auto& t = data.flawRecords[i].texts;
        // The first five values repeat the number, member, floor, direction and location of row 2.
        // The loop bound below must equal the count of values, 17.
        const char16_t* values[] = { u"7", u"C1", u"2F", u"N", u"B2", u"1", u"A", u"70", u"20", u"1200",
            u"300", u"50", u"30", u"10.3", u"21.8", u"Ⅲ", u"12" };
        for (int c = 0; c < 17; ++c)
            t[c].set(values[c]);
        // Judging has to come after the record is filled and before the first save, or judged.ut
        // would hold an unjudged data number.
        EXPECT_FALSE(judgeDataNo(data, 7).has_value());
        ASSERT_TRUE(saveReport(m_dir / "judged.ut", report));
        // This is location r = 25. In the printed message it counts from one: page 1, right frame,
        // row 6.
        data.resultsPages[0].frames[1][5][kVerdictColumn].clear();
        ASSERT_TRUE(saveReport(m_dir / "open.ut", report));
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    std::filesystem::path m_dir;
};

TEST_F(ResultsCli, PrintsAndDescribesTheResultPages)
{
    const std::string pdf = path("results.pdf");
    const CliRun run = runCli(
        "report " + shellQuote(path("judged.ut")) + " --pdf " + shellQuote(pdf) + " --pages 7,8,9,10 --json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The spaces belong to the column layout of pdfinfo, so the match covers the label and the
    // count together. Four requested pages give four sheets.
    EXPECT_NE(runCommand("pdfinfo " + shellQuote(pdf)).out.find("Pages:           4"), std::string::npos);
    const std::string text = runCommand("pdftotext -layout " + shellQuote(pdf) + " -").out;
    // Two of the 40 locations fail, which leaves 38, and 38 / 40 is the 95.0 looked for here.
    for (const char* expected : { "超音波探傷検査及び外観検査結果一覧表", "No.7 - 1", "95.0",
             "超音波探傷検査結果一覧表 1", "No.8 - 1", "探傷記録", "No.9 - 1", "UT記録欠陥位置図（斜角探傷）",
             "No.10 - 1", "データNo. 7", "部材番号 C1,2F,N,B2", "開先形状= 1", "C10" })
        EXPECT_NE(text.find(expected), std::string::npos) << expected;

    const std::string& json = run.out;
    // The pieces are searched one by one, so this test does not fix where they stand in the
    // document. One location of 40 is 2.5 percent.
    for (const char* expected :
        { R"("7": 1)", R"("10": 1)", R"("complete": true)", R"("unjudged": null)", R"("A": 40)", R"("B": 40)",
            R"("F": 2)", R"("G": 1)", R"("V": 0)", R"("95.0")", R"("2.5  %")", R"("dataNoList": "7")",
            R"("drawn": true)", R"("scale": 1200)", R"("texts": [)", R"("データNo. 7")", R"("判定= 合格")" })
        EXPECT_NE(json.find(expected), std::string::npos) << expected;
}

TEST_F(ResultsCli, AnIncompleteSummaryIsReportedAndStillPrinted)
{
    const CliRun run = runCli("report " + shellQuote(path("open.ut")) + " --pages 7 --json");
    // A missing verdict is a warning, not a failure: the message goes to the error stream while
    // the JSON still arrives on standard output.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[ 8.結果一覧表 ] の1ページ右枠6行目の判定が済んでいません。"), std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find(R"("unjudged": "1ページ右枠6行目")"), std::string::npos);
    EXPECT_NE(run.out.find(R"("overall": null)"), std::string::npos);
    // An entry that is no number makes the whole page list fail, even though page 7 is valid.
    EXPECT_EQ(runCli("report " + shellQuote(path("open.ut")) + " --pages 7,x").exitCode, 1);
}

// The whole description of a small judged report, held against a file: the names, order and values of
// every key of the batch contract. The per-sheet layout is left out: it follows the font metrics.
TEST(ResultsCliContract, JsonOfAJudgedReportMatchesTheExpectedDocument)
{
    const std::string data = std::string(VARNHOLT_TEST_DATA_DIR) + "/report/results/";
    const CliRun run
        = runCli("report " + shellQuote(data + "summary_judged.ut") + " --pages 7,8,9,10 --json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QJsonParseError error;
    QJsonObject actual = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out;
    actual.remove(QStringLiteral("layout"));
    QFile file(QString::fromStdString(data + "summary_judged.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject expected = QJsonDocument::fromJson(file.readAll()).object();
    // A file that does not parse gives an empty object, so this stops the test before it compares
    // against nothing.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(actual, expected) << QJsonDocument(actual).toJson().toStdString();
}

} // namespace
