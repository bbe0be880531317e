// Report files on disk: saving and opening, the missing-picture check, failures that change
// nothing, and damaged, truncated and random files.
#include "core/records/textrecord.h"
#include "core/report/reportfile.h"
#include "core/report/reportio.h"
#include "core/report/reportpaths.h"
#include "core/report/utpairs.h"
#include "reporttestdata.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

using namespace varnholt;
using namespace varnholt::testing;
namespace fs = std::filesystem;

namespace {

// Exercises reports in real files, inside a folder that the fixture makes before a test and
// removes after it. Tests on this fixture mostly go through saveReport and openReport, then check
// reportFileBytes, the flags and the messages. The damaged-file and flaw-record tests need no
// folder: they call clearResults, feed readReport from a string stream and look at what it kept,
// often by writing the report out again. Where bytes are compared, a field that does not reach
// them needs a check of its own.
class ReportFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the path, and names within one fixture differ, so two of
        // these tests do not share a folder.
        m_dir = fs::temp_directory_path()
            / ("varnholt-report-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an aborted run would change results: an old picture, for instance, would
        // make a path that should be missing exist. Removing a folder that is not there is no
        // error.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path file(const std::string& name) const { return m_dir / name; }
    void writeFile(const fs::path& path, const std::string& bytes) const
    {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file, so the bytes are on disk when the caller goes on. Binary mode keeps Windows
        // from turning a 0A byte inside a record into 0D 0A.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string readFile(const fs::path& path) const
    {
        // A file that cannot be opened gives an empty string, so a comparison with expected bytes
        // fails instead of throwing.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path m_dir;
};

} // namespace

TEST_F(ReportFiles, SaveAndOpenKeepTheReport)
{
    InspectionReport report;
    fillReport(report);
    // Pictures that exist, so that opening keeps them.
    for (int i = 0; i < KeyPlan::kMaxPictures; ++i) {
        const fs::path picture = file("キープラン" + std::to_string(i) + ".bmp");
        // Two bytes are enough, although they make no complete bitmap: opening keeps the path
        // without needing a picture that can be decoded.
        writeFile(picture, "BM");
        report.keyPlan.picturePaths[i].set(textFromPath(picture));
    }
    // Sets modified to 1 and both save flags to true, so the zero and the two false values after
    // the save are changes made by saveReport.
    noteDocumentChanged(report);
    const fs::path path = file("成績書.ut");
    ASSERT_TRUE(saveReport(path, report));
    EXPECT_EQ(report.modified, 0);
    EXPECT_EQ(report.saveCommands, (SaveCommandState { false, false }));
    EXPECT_EQ(readFile(path), reportFileBytes(report));

    InspectionReport back;
    // Start away from the cover and marked as changed; otherwise the checks on page and flags
    // after opening could pass without openReport resetting anything.
    back.currentPage = PageEngineers;
    noteDocumentChanged(back);
    const OpenReportResult result = openReport(path, back);
    EXPECT_TRUE(result.opened);
    EXPECT_TRUE(result.messages.empty());
    EXPECT_EQ(back.currentPage, PageCover);
    EXPECT_EQ(back.modified, 0);
    // Opening and saving end in different states: the second flag is true after opening but false
    // after saving.
    EXPECT_EQ(back.saveCommands, (SaveCommandState { false, true }));
    // Comparing bytes covers whatever the file carries in one step, without listing the report's
    // fields.
    EXPECT_EQ(reportFileBytes(back), readFile(path));
}

TEST_F(ReportFiles, OpeningReplacesEverythingTheReportHeldBefore)
{
    InspectionReport empty;
    const fs::path path = file("empty.ut");
    ASSERT_TRUE(saveReport(path, empty));

    InspectionReport report;
    fillReport(report);
    // The target is filled beforehand, so anything that opening failed to reset would still hold
    // data from fillReport and show up in the bytes.
    ASSERT_TRUE(openReport(path, report).opened);
    EXPECT_EQ(reportFileBytes(report), reportFileBytes(empty));
    EXPECT_EQ(report.keyPlan.pictureMode, 0);
}

TEST_F(ReportFiles, MissingKeyPlanPicturesAreReportedAndDropped)
{
    InspectionReport report;
    // The two missing names get a path but no file. One is Japanese and one ASCII, so the message
    // text is checked with both.
    const std::u16string missing = textFromPath(file("消えた.bmp"));
    const std::u16string alsoMissing = textFromPath(file("gone.bmp"));
    std::vector<std::u16string> paths;
    for (const char* name : { "a.bmp", "c.bmp", "d.bmp" }) {
        writeFile(file(name), "BM");
        paths.push_back(textFromPath(file(name)));
    }
    report.keyPlan.picturePaths[0].set(paths[0]);
    report.keyPlan.picturePaths[1].set(missing);
    report.keyPlan.picturePaths[2].set(paths[1]);
    report.keyPlan.picturePaths[3].set(alsoMissing);
    // Each box carries its slot number in all four values, which later shows which slot a box came
    // from.
    for (int i = 0; i < 4; ++i)
        report.keyPlan.pictureBoxes[i] = { i, i, i, i };
    const fs::path path = file("pictures.ut");
    // Saving succeeds although two pictures do not exist; the check belongs to opening.
    ASSERT_TRUE(saveReport(path, report));

    InspectionReport back;
    const OpenReportResult result = openReport(path, back);
    // One message for each missing picture, in slot order: slot 1 first, then slot 3.
    ASSERT_EQ(result.messages.size(), 2u);
    EXPECT_EQ(
        result.messages[0].text, u"キープランで貼り付けした画像ファイルが見当たりません。\r\n" + missing);
    EXPECT_EQ(result.messages[0].caption, u"Error");
    EXPECT_EQ(result.messages[0].icon, ReportIcon::Warning);
    EXPECT_EQ(
        result.messages[1].text, u"キープランで貼り付けした画像ファイルが見当たりません。\r\n" + alsoMissing);

    const KeyPlan& plan = back.keyPlan;
    // The slots go from a, missing, c, missing to a, c: the gap is closed. The box must move with
    // its path, so slot 1 now holds c.bmp with { 2, 2, 2, 2 }, and the vacated slot 2 is empty.
    EXPECT_EQ(keyPlanPictureCount(plan), 2);
    EXPECT_EQ(plan.picturePaths[0].view(), paths[0]);
    EXPECT_EQ(plan.picturePaths[1].view(), paths[1]);
    EXPECT_EQ(plan.pictureBoxes[1], (PageRect { 2, 2, 2, 2 }));
    EXPECT_TRUE(plan.picturePaths[2].empty());
    // The test sets no pictureMode before saving, yet it is 1 here with pictures left, and 0 after
    // opening the empty report in the test above.
    EXPECT_EQ(plan.pictureMode, 1);
    // Dropping missing pictures while opening does not count as a change to the document.
    EXPECT_EQ(back.modified, 0);
}

TEST_F(ReportFiles, FailuresChangeNothing)
{
    InspectionReport report;
    fillReport(report);
    noteDocumentChanged(report);
    // Taken before the failing calls, since a failed open must not leave the report half replaced,
    // and a failed save must not clear its changed state.
    const std::string before = reportFileBytes(report);

    EXPECT_FALSE(openReport(file("none.ut"), report).opened);
    EXPECT_FALSE(openReport(m_dir, report).opened); // a folder
    // The parent folder does not exist; saving reports failure and does not create it.
    EXPECT_FALSE(saveReport(file("no-folder") / "x.ut", report));
    EXPECT_FALSE(saveReport(fs::path(), report));
    EXPECT_EQ(reportFileBytes(report), before);
    EXPECT_EQ(report.modified, 1);
    EXPECT_EQ(report.saveCommands, (SaveCommandState { true, true }));

    // A save that cannot replace the old file leaves it as it was.
    const fs::path path = file("old.ut");
    writeFile(path, "old");
    // On POSIX systems a folder without write permission allows no new file and no rename in it,
    // while old.ut itself stays writable.
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    // The result is stored instead of asserted here, so that nothing can leave the test before the
    // permissions are restored. TearDown needs them to delete the folder.
    const bool saved = saveReport(path, report);
    fs::permissions(m_dir, fs::perms::owner_all);
    if (!saved) // (root may write anyway)
        EXPECT_EQ(readFile(path), "old");
}

// The dialog is needed for an empty path, a path with no file and a folder. An existing file is
// enough to do without it, even one of zero length.
TEST_F(ReportFiles, SaveAsksForAFileOnlyWhenTheShownOneIsGone)
{
    const fs::path path = file("shown.ut");
    EXPECT_TRUE(saveNeedsFileDialog(fs::path()));
    EXPECT_TRUE(saveNeedsFileDialog(path));
    writeFile(path, "");
    EXPECT_FALSE(saveNeedsFileDialog(path));
    EXPECT_TRUE(saveNeedsFileDialog(m_dir));
}

TEST(ReportDamagedFiles, TruncatedFilesKeepWhatWasReadBefore)
{
    InspectionReport full;
    fillReport(full);
    const std::string bytes = reportFileBytes(full);

    // Every cut inside the first pairs, then cuts spread over the whole file.
    std::vector<std::size_t> cuts;
    for (std::size_t k = 0; k < 2000 && k < bytes.size(); ++k)
        cuts.push_back(k);
    // The step is odd, so the cuts alternate between even and odd offsets (2000, 2997, 3994) and
    // fall both between and inside the two-byte characters.
    for (std::size_t k = 2000; k < bytes.size(); k += 997)
        cuts.push_back(k);
    for (const std::size_t cut : cuts) {
        InspectionReport report;
        clearResults(report.results);
        std::istringstream in(bytes.substr(0, cut));
        // readReport's outcome is not asked for. The test is that it returns, and that at least
        // one results page remains, even for the cut at 0 where the input is empty.
        readReport(in, report);
        ASSERT_GE(report.results.resultsPages.size(), 1u);
    }

    // A cut right after the cover section keeps the cover and nothing else.
    std::size_t coverBytes = 0;
    {
        std::ostringstream out;
        writeCoverSection(out, full.cover);
        coverBytes = out.str().size();
    }
    InspectionReport report;
    clearResults(report.results);
    // Seven more bytes take in the four-byte length word of the next record and three bytes of its
    // text, so the reader meets a header that starts but does not finish.
    std::istringstream in(bytes.substr(0, coverBytes + 7));
    readReport(in, report);
    EXPECT_EQ(report.cover, full.cover);
    EXPECT_EQ(report.specificationPage, SpecificationData {});
}

TEST(ReportDamagedFiles, RandomAndMutatedFilesNeverCrash)
{
    // A fixed seed repeats the same input from run to run with the same standard library, so a
    // reported round can be replayed.
    std::mt19937 random(20240611);
    InspectionReport full;
    fillReport(full);
    const std::string good = reportFileBytes(full);

    // The remainder by 3 picks the kind of damage and the remainder by 2 a variant within it. As 2
    // and 3 share no factor, each kind gets 100 rounds, half of them even and half odd.
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        if (round % 3 == 0) {
            // Pure noise, sometimes with plausible small length words.
            const std::size_t size = random() % 4000;
            for (std::size_t i = 0; i < size; ++i)
                bytes += static_cast<char>(i % 4 == 1 && round % 2 ? 0 : random() % 256);
        } else if (round % 3 == 1) {
            // A good file with some bytes changed.
            bytes = good;
            for (int k = 0; k < 20; ++k)
                bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
        } else {
            // Pairs with random headers and values.
            std::uniform_int_distribution<int> page(-3, 13), number(-5, 45);
            for (int k = 0; k < 200; ++k) {
                const int p = page(random);
                const int kind = number(random);
                // Odd rounds keep the index between -5 and 45, close to usable positions; even
                // rounds take any int, including large negative ones.
                const int index = round % 2 ? number(random) : static_cast<int>(random());
                bytes += encodeTextRecord(
                    u"Page " + formatUtInt(p) + u" " + formatUtInt(kind) + u" " + formatUtInt(index));
                bytes += encodeTextRecord(
                    formatUtInt(static_cast<int>(random())) + u" " + formatUtInt(number(random)));
            }
        }
        InspectionReport report;
        clearResults(report.results);
        std::istringstream in(bytes);
        readReport(in, report);
        // Whatever was read, the document stays writable and readable again.
        const std::string again = reportFileBytes(report);
        InspectionReport reread;
        clearResults(reread.results);
        std::istringstream in2(again);
        readReport(in2, reread);
        // The damaged input itself need not survive. What the first read accepted must, so the
        // second writing is compared with the first and not with the input.
        EXPECT_EQ(reportFileBytes(reread), again) << "round " << round;
    }
}

namespace {

// The bytes of flaw records (No.9) for the data numbers in file order, each with sub-number 1.
std::string flawRecordBytes(std::initializer_list<int> dataNumbers)
{
    std::ostringstream out;
    int k = 0;
    for (const int dataNo : dataNumbers) {
        // The data number goes into the header's index, while the leading 1 of the value is the
        // sub-number, the same for every record so that reading has to renumber them.
        writeUtPair(out, 9, 0, dataNo, u"1 0 0 0 0 0 0.000000 0.000000");
        // This pair does not name a data number, so only its place right after the record ties it
        // to that record. Its index 10 is where the test finds it again, in texts[10].
        writeUtPair(out, 9, 1, 10, formatUtInt(++k)); // which record of the file this is
    }
    return out.str();
}

// One read and one write through a report whose results were cleared, so the returned bytes depend
// on the input alone.
std::string reread(const std::string& bytes)
{
    InspectionReport report;
    clearResults(report.results);
    std::istringstream in(bytes);
    readReport(in, report);
    return reportFileBytes(report);
}

} // namespace

// Records are ordered by data number once, keeping file order among equal numbers, and then
// numbered: no two records of one data number share a sub-number, and opening a saved report
// and saving it again gives the same bytes.
TEST(ReportFlawRecords, OrderedOnceAndNumberedStably)
{
    // dataAndSub is the expected data number and sub-number by position; fileOrder is the expected
    // marker from texts[10]. For { 3, 2, 1, 2 } the markers are 1 to 4. Sorting gives data numbers
    // 1, 2, 2, 3 with markers 3, 2, 4, 1: the two records of number 2 keep their order and get
    // sub-numbers 1 and 2.
    struct Case {
        std::initializer_list<int> dataNumbers;
        std::vector<std::pair<int, int>> dataAndSub;
        std::vector<std::u16string> fileOrder;
    };
    const Case cases[] = {
        { { 1, 6, 1 }, { { 1, 1 }, { 1, 2 }, { 6, 1 } }, { u"1", u"3", u"2" } },
        { { 3, 2, 1, 2 }, { { 1, 1 }, { 2, 1 }, { 2, 2 }, { 3, 1 } }, { u"3", u"2", u"4", u"1" } },
        { { 5, 5, 5 }, { { 5, 1 }, { 5, 2 }, { 5, 3 } }, { u"1", u"2", u"3" } },
    };
    for (const Case& c : cases) {
        InspectionReport report;
        clearResults(report.results);
        std::istringstream in(flawRecordBytes(c.dataNumbers));
        readReport(in, report);
        std::vector<std::pair<int, int>> dataAndSub;
        std::vector<std::u16string> fileOrder;
        for (const FlawRecord& r : report.results.flawRecords) {
            dataAndSub.emplace_back(r.dataNo, r.subNo);
            fileOrder.push_back(r.texts[10].str());
        }
        EXPECT_EQ(dataAndSub, c.dataAndSub);
        EXPECT_EQ(fileOrder, c.fileOrder);
        // The input has repeated sub-numbers, so its own bytes are no measure. The first pass
        // numbers the records, and the second must then change nothing.
        const std::string once = reread(flawRecordBytes(c.dataNumbers));
        EXPECT_EQ(reread(once), once);
    }
}
