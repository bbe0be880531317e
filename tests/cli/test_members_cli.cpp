// varnholt-cli members and allocate --pdf end to end: the real binary writes PDF files that are read
// back with pdftotext.
#include "clirunner.h"
#include "core/records/listrecords.h"
#include "core/records/texttable.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

/// Runs a command line; its output and error output together in `output`.
int run(const std::string& command, std::string* output = nullptr)
{
    // Error output is folded into standard output, so one search finds a message whichever stream
    // it was written to. The redirection is appended at the end, which suits the single commands
    // used here.
    const varnholt::testing::CliRun result = varnholt::testing::runCommand(command + " 2>&1");
    if (output)
        *output = result.out;
    return result.exitCode;
}

std::string pdfText(const fs::path& pdf)
{
    // The dash makes pdftotext write to standard output. Its exit code is not looked at: if it
    // fails, the text holds its error message and the caller's searches for expected words fail.
    std::string text;
    run("pdftotext -layout '" + pdf.string() + "' -", &text);
    return text;
}

class MembersCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folders.
        folder = fs::temp_directory_path() / ("varnholt-members-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Writes a member list of the given number of rows plus one stock-length row and returns its
    // path. The stream is closed when the function returns, so the content is on disk before a
    // command reads it.
    fs::path writeLen(int rows)
    {
        // Row 1 gives the mark MA-1 and row 27 gives MA-7, as the letter repeats after 26 rows and
        // the digit after 10. The pair repeats after 130 rows, so the marks of a 100-row list are
        // all different.
        varnholt::TextTable table(3);
        for (int i = 1; i <= rows; ++i)
            table.appendRow(
                { u"M" + std::u16string(1, u'A' + (i - 1) % 26) + u"-" + std::u16string(1, u'0' + i % 10),
                    u" 1500.0", u"  2" });
        // This row gives a stock length and is no member. It must stay out of both the row count
        // and the printed list.
        table.appendRow({ u"定尺サイズ", u"H形鋼", u"0" });
        const fs::path path = folder / "list.len";
        std::ofstream out(path, std::ios::binary);
        varnholt::writeListRecords(out, table, 3);
        return path;
    }

    fs::path folder;
};

} // namespace

TEST_F(MembersCli, WritesTheMemberListOnPortraitPages)
{
    const fs::path len = writeLen(100);
    const fs::path pdf = folder / "members.pdf";
    std::string output;
    ASSERT_EQ(run(std::string(VARNHOLT_CLI_PATH) + " members '" + len.string() + "' --pdf '" + pdf.string()
                      + "' --project 'Job 7'",
                  &output),
        0)
        << output;
    // The list file has 101 rows, and the count of 100 shows that the stock-length row was left
    // out.
    EXPECT_NE(output.find("100 rows, 2 pages"), std::string::npos) << output;
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("部材リスト"), std::string::npos);
    EXPECT_NE(text.find("Page - 2"), std::string::npos);
    EXPECT_NE(text.find("Job 7"), std::string::npos);
    EXPECT_NE(text.find("H形鋼"), std::string::npos);
    EXPECT_NE(text.find("MA-1"), std::string::npos);
    EXPECT_EQ(text.find("定尺サイズ"), std::string::npos) << "stock-length rows are not members";

    std::string info;
    run("pdfinfo '" + pdf.string() + "'", &info);
    // The width comes first, so 595 x 842 points is A4 upright.
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;
}

TEST_F(MembersCli, RefusesMissingFilesAndOptions)
{
    // The first command names an input that does not exist, the second has a good input but no
    // --pdf. Both end with exit code 1.
    EXPECT_EQ(run(std::string(VARNHOLT_CLI_PATH) + " members '" + (folder / "none.len").string() + "' --pdf '"
                  + (folder / "x.pdf").string() + "'"),
        1);
    EXPECT_EQ(run(std::string(VARNHOLT_CLI_PATH) + " members '" + writeLen(1).string() + "'"), 1);
}

TEST_F(MembersCli, AllocateWritesTheCuttingInstructionsOfTheChosenPlan)
{
    const fs::path csv = folder / "members.csv";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the command starts.
    std::ofstream(csv) << "A1,2500,4\nB2,1800,3\n";
    const fs::path pdf = folder / "plan.pdf";
    std::string output;
    ASSERT_EQ(run(std::string(VARNHOLT_CLI_PATH) + " allocate '" + csv.string() + "' --stock 6,7 --pdf '"
                      + pdf.string() + "'",
                  &output),
        0)
        << output;
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("切断指示書"), std::string::npos) << text;
    EXPECT_NE(text.find("3本 使用 ( 7.0m 3本"), std::string::npos) << text;
    // The remainder counts the cuts: a 7000 mm bar with one A1 and one B2 loses 2500 + 1800 and 2
    // mm for each of the two pieces, which leaves 2696.
    EXPECT_NE(text.find("残り 2696mm"), std::string::npos) << text;
    std::string info;
    run("pdfinfo '" + pdf.string() + "'", &info);
    // Unlike the member list, the cutting instructions are printed on A4 landscape, so the larger
    // number is the width.
    EXPECT_NE(info.find("842 x 595 pts (A4)"), std::string::npos) << info;

    std::string usage;
    ASSERT_EQ(run(std::string(VARNHOLT_CLI_PATH) + " allocate --help", &usage), 0) << usage;
    EXPECT_NE(usage.find("--pdf FILE"), std::string::npos) << usage;
}

namespace {

// Returns the content of a file, or a fixed text for anything that is not a regular file. A target
// that is missing before and after a command therefore compares equal, and one that has appeared
// in between does not.
std::string fileBytes(const fs::path& path)
{
    // The check must come before reading: /dev/full delivers zero bytes without end, so reading it
    // to the end would never finish.
    if (!fs::is_regular_file(path))
        return "(no regular file)";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// A PDF that cannot be written fails the command with the file and the reason, and leaves what
// was there before byte for byte.
TEST_F(MembersCli, PdfWriteFailuresExitOneAndKeepTheOldFile)
{
    const fs::path len = writeLen(3);
    const fs::path csv = folder / "members.csv";
    std::ofstream(csv) << "A1,2500,4\n";
    const fs::path locked = folder / "locked.pdf";
    std::ofstream(locked) << "old pdf";
    // The mode is replaced by read-only for owner and group, while the folder stays writable. On
    // POSIX a rename over the file would still be allowed there, so the case demands a refusal
    // that the folder's permissions alone would not bring about.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(folder / "folder.pdf");
    struct Case {
        fs::path target;
        std::string reason;
    };
    // The four targets fail for different reasons: a read-only file, a folder, a device and a path
    // whose parent folder does not exist. The reason is compared as text, since the exit code is 1
    // for all of them.
    const Case cases[] = {
        { locked, "Permission denied" },
        { folder / "folder.pdf", "not a regular file" },
        { "/dev/full", "not a regular file" },
        { folder / "missing" / "x.pdf", "No such file or directory" },
    };
    for (const Case& c : cases) {
        // Taken once per target, before both commands, so the second command is also measured
        // against the state before the first.
        const std::string before = fileBytes(c.target);
        const std::string commands[] = {
            std::string(VARNHOLT_CLI_PATH) + " members '" + len.string() + "' --pdf '" + c.target.string()
                + "'",
            std::string(VARNHOLT_CLI_PATH) + " allocate '" + csv.string() + "' --stock 6 --pdf '"
                + c.target.string() + "'",
        };
        for (const std::string& command : commands) {
            std::string output;
            EXPECT_EQ(run(command, &output), 1) << command;
            EXPECT_NE(output.find("cannot write " + c.target.string() + ": " + c.reason), std::string::npos)
                << output;
            // A failed command must not print the success message alongside the error.
            EXPECT_EQ(output.find(" written to "), std::string::npos) << output;
            EXPECT_EQ(fileBytes(c.target), before) << c.target;
        }
    }
    EXPECT_TRUE(fs::is_directory(folder / "folder.pdf"));
    // The device must still be a device. A writer that put a new file in its place would have
    // turned it into a regular one.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    // The four entries are list.len, members.csv, locked.pdf and folder.pdf. A fifth would be a
    // leftover temporary file or a newly made "missing" folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
}

// The name of the PDF is the bytes given, even when they are no UTF-8.
TEST_F(MembersCli, PdfNamesKeepTheirBytes)
{
    const fs::path len = writeLen(1);
    // The bytes FF and FE cannot occur in UTF-8, so a conversion to Unicode and back could not
    // keep this name.
    const std::string name = "p\xff\xfe.pdf";
    std::string output;
    ASSERT_EQ(run(std::string(VARNHOLT_CLI_PATH) + " members '" + len.string() + "' --pdf '"
                      + (folder / name).string() + "'",
                  &output),
        0)
        << output;
    EXPECT_TRUE(fs::is_regular_file(folder / name));
    // EF BF BD is the UTF-8 form of the replacement character U+FFFD. A file of this name would
    // show that the path had been decoded as text on its way to the disk.
    EXPECT_FALSE(fs::exists(folder / "p\xef\xbf\xbd\xef\xbf\xbd.pdf"));
}
