// End-to-end tests of "varnholt-cli report": the real binary prints a small filled report to PDF;
// the PDF is read back with pdftotext (texts, digits and positions), and the refusals give exit 1.
#include "clirunner.h"
#include "core/report/inspectionreport.h"
#include "core/report/reportio.h"
#include "core/report/reportpaths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

using varnholt::testing::CliRun;
using varnholt::testing::runCli;
using varnholt::testing::runCommand;
using varnholt::testing::shellQuote;

// The box runs from left and top to right and bottom, with y counted downwards from the upper edge
// of the sheet.
struct Word {
    std::string text;
    double xMinMm, yMinMm, xMaxMm, yMaxMm;
};

/// The words of one PDF page with their boxes in mm from the sheet's corner.
std::vector<Word> pdfWords(const std::string& pdf, int page)
{
    // First and last page are the same, so one page is read. PDF pages count from 1, while the
    // report's own page numbers start at 0.
    const CliRun run = runCommand("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page)
        + " " + shellQuote(pdf) + " -");
    std::vector<Word> words;
    // The pattern follows the word elements that pdftotext writes with -bbox. Other lines do not
    // match and are passed over.
    const std::regex pattern(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    // PDF positions are in points, 72 to the inch. An A4 width of 595 points becomes 209.9 mm.
    const double mm = 25.4 / 72;
    for (std::sregex_iterator it(run.out.begin(), run.out.end(), pattern), end; it != end; ++it) {
        const auto& m = *it;
        words.push_back(
            { m[5], std::stod(m[1]) * mm, std::stod(m[2]) * mm, std::stod(m[3]) * mm, std::stod(m[4]) * mm });
    }
    return words;
}

// Returns the first word that is exactly the text, or null. The pointer leads into the list passed
// in, so the list has to be kept in a variable for as long as the word is used.
const Word* findWord(const std::vector<Word>& words, const std::string& text)
{
    for (const Word& word : words) {
        if (word.text == text)
            return &word;
    }
    return nullptr;
}

/// Page units from the printable corner to mm from the sheet's corner.
double sheetMm(double units)
{
    // There are 2.7 units to the millimetre, and the printable area starts 4.23 mm inside the
    // sheet. A y of 80 units lies 80 / 2.7 + 4.23 = 33.86 mm below the upper edge.
    return units / 2.7 + 4.23;
}

class ReportCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir
            = std::filesystem::temp_directory_path() / ("varnholt-report-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        // The fields filled here are those the tests look for on the printed pages. The two-line
        // remark tests the line spacing.
        varnholt::InspectionReport report;
        report.cover.projectName = u"倉庫新築工事";
        report.cover.reiwaYear = 3;
        report.cover.month = 5;
        report.cover.day = 10;
        report.cover.companyLines[0] = u"検査株式会社";
        report.specificationPage.remarks = u"記事一\r\n記事二";
        report.specificationPage.fields[2] = u"25mm";
        // No such file is created, so printing page 3 or the key plan has to cope with a picture
        // that is missing.
        report.keyPlan.picturePaths[0].set(varnholt::textFromPath(m_dir / "gone.bmp"));
        ASSERT_TRUE(varnholt::saveReport(m_dir / "filled.ut", report));
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    CliRun report(const std::string& arguments) const { return runCli("report " + arguments); }

    std::filesystem::path m_dir;
};

} // namespace

TEST_F(ReportCli, PrintsThePagesReadBackByPdftotext)
{
    const std::string pdf = path("out.pdf");
    // The pages 0, 1 and 3 become pages 1, 2 and 3 of the PDF, which is how they are read back
    // below.
    const CliRun run = report(shellQuote(path("filled.ut")) + " --pdf " + shellQuote(pdf) + " --pages 0-1,3");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // the missing key-plan picture is reported and printing goes on
    EXPECT_NE(run.err.find("キープランで貼り付けした画像ファイルが見当たりません。"), std::string::npos);
    EXPECT_NE(runCommand("pdfinfo " + shellQuote(pdf)).out.find("Pages:           3"), std::string::npos);
    // No temporary file may be left beside the finished PDF.
    EXPECT_FALSE(std::filesystem::exists(pdf + ".tmp"));

    const std::vector<Word> cover = pdfWords(pdf, 1);
    const Word* title = findWord(cover, "超音波探傷検査成績書");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->yMinMm, sheetMm(80), 1.0);
    // The title is centred, so the middle of its box is compared and the result does not depend on
    // how wide the font sets it.
    EXPECT_NEAR((title->xMinMm + title->xMaxMm) / 2, 105 + 4.23, 1.0);
    const Word* year = findWord(cover, "3年");
    ASSERT_NE(year, nullptr);
    EXPECT_NEAR(year->yMinMm, sheetMm(400), 1.0);
    EXPECT_NE(findWord(cover, "検査株式会社"), nullptr);

    const std::vector<Word> pageNo1 = pdfWords(pdf, 2);
    const Word* number = findWord(pageNo1, "No.1");
    ASSERT_NE(number, nullptr) << "the digits of the page number are in the text layer";
    // The page number is aligned to the right, so its right edge is checked. 520 units lie 196.8
    // mm from the left edge of the sheet.
    EXPECT_NEAR(number->xMaxMm, sheetMm(520), 1.0);
    EXPECT_NEAR(number->yMinMm, sheetMm(16), 1.0);
    const Word* heading = findWord(pageNo1, "溶接部超音波斜角探傷検査仕様");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->yMinMm, sheetMm(60), 1.0);
    const Word* remark = findWord(pageNo1, "記事二");
    ASSERT_NE(remark, nullptr);
    EXPECT_NEAR(remark->xMinMm, sheetMm(52), 1.0);
    // The second line of the remarks stands 13 units below the first, which starts at 685. That
    // makes 698 units, or 262.7 mm from the upper edge.
    EXPECT_NEAR(remark->yMinMm, sheetMm(685 + 13), 1.0);
    EXPECT_NE(findWord(pageNo1, "25mm"), nullptr);

    const std::vector<Word> table = pdfWords(pdf, 3);
    const Word* row = findWord(table, "49以上");
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->yMinMm, sheetMm(489.5), 1.0);
    // Page 3 carries no page number, unlike page 1.
    EXPECT_NE(findWord(table, "No.3"), nullptr);
}

TEST_F(ReportCli, JsonDescribesEverySheet)
{
    // The pages are asked for in the order 4, 0. The output must still list them in ascending
    // order, which the last check confirms by comparing positions.
    const CliRun run = report(
        shellQuote(path("filled.ut")) + " --pdf " + shellQuote(path("j.pdf")) + " --pages 4,0 --json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"sheets\": {\n    \"0\": 1,\n    \"4\": 1\n  }"), std::string::npos)
        << run.out.substr(0, 300);
    EXPECT_NE(run.out.find("\"text\": \"欠陥位置の表示方法\""), std::string::npos);
    EXPECT_NE(run.out.find("\"id\": 161"), std::string::npos);
    EXPECT_NE(run.out.find("\"face\": \"ＭＳ 明朝\""), std::string::npos);
    // The missing picture is also listed as a warning in the JSON, and the exit code stays 0.
    EXPECT_NE(run.out.find("\"warnings\": [\n    \"キープランで"), std::string::npos);
    EXPECT_LT(run.out.find("\"page\": 0"), run.out.find("\"page\": 4"));
}

TEST_F(ReportCli, Refusals)
{
    // Both parts are valid on their own, so a case built from them fails because of the one thing
    // it adds or leaves out.
    const std::string in = shellQuote(path("filled.ut"));
    const std::string out = " --pdf " + shellQuote(path("r.pdf"));
    struct Case {
        std::string arguments;
        std::string message;
    };
    // The page lists cover a letter in place of a number, page 12, a range running backwards and
    // an empty list, all with the same message. The last four cases have sound options but a file
    // that cannot be read or written.
    const std::vector<Case> cases = {
        { in, "usage:" },
        { "--pdf x.pdf", "usage:" },
        { in + out + " --pages 0-x", "malformed page list" },
        { in + out + " --pages 12", "malformed page list" },
        { in + out + " --pages 5-3", "malformed page list" },
        { in + out + " --pages ''", "malformed page list" },
        { in + out + " --weld-length metres", "--weld-length" },
        { shellQuote(path("missing.ut")) + out,
            "cannot read " + path("missing.ut") + ": No such file or directory" },
        { shellQuote(m_dir.string()) + out, "is a folder, not a regular file" },
        { in + " --pdf " + shellQuote(path("no/such/folder/r.pdf")), "cannot write" },
        { in + " --pdf " + shellQuote(m_dir.string()), "cannot write" },
    };
    for (const Case& c : cases) {
        const CliRun run = report(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << "\n" << run.err;
    }
    // Several cases name r.pdf as their target. After all of them it must not exist, so a refused
    // command leaves no PDF behind.
    EXPECT_FALSE(std::filesystem::exists(path("r.pdf")));
}

// The PDF is written under the bytes given, even when they are no UTF-8.
TEST_F(ReportCli, PdfNameKeepsItsBytes)
{
    const std::string name = path("r\xff\xfe.pdf");
    const CliRun run = report(shellQuote(path("filled.ut")) + " --pdf " + shellQuote(name) + " --pages 0");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(name));
    // The two entries are filled.ut from the set-up and the new PDF. A third would be a temporary
    // file or a copy under a converted name.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(m_dir), std::filesystem::directory_iterator()), 2);
}
