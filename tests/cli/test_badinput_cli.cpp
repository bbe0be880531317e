// The command line on input that is no member list: folders, devices, FIFOs, damaged .len files
// and numbers no piece can have. Each is refused with its message and exit code.
#include "clirunner.h"
#include "core/records/listrecords.h"
#include "core/records/textrecord.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using varnholt::testing::CliRun;
using varnholt::testing::runCli;
using varnholt::testing::runCommand;
using varnholt::testing::shellQuote;

// Gives each test a fresh folder for its inputs and for the PDF that a refused run must not leave
// behind.
class BadInputCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time apart. Clearing the folder
        // first removes what a killed run with the same id may have left.
        m_dir = fs::temp_directory_path() / ("varnholt-badinput-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path file(const std::string& name, const std::string& bytes) const
    {
        const fs::path path = m_dir / name;
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before a command is started on it. Binary mode and a std::string keep zero bytes
        // and line ends as given.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path m_dir;
};

// Takes single cells rather than rows, so a test can also build a row that breaks off after its
// mark.
std::string lenRecords(std::initializer_list<std::u16string_view> texts)
{
    std::string bytes;
    for (const std::u16string_view text : texts)
        bytes += varnholt::encodeTextRecord(text);
    return bytes;
}

TEST_F(BadInputCli, ReadersRefuseWhatIsNotARegularFile)
{
    // Opening a FIFO to read normally blocks until someone writes, and /dev/zero has no end, so a
    // reader that did not look at the file type first would hang here instead of failing.
    ASSERT_EQ(::mkfifo((m_dir / "fifo.len").c_str(), 0600), 0);
    fs::create_directory(m_dir / "folder.len");
    struct Case {
        fs::path input;
        std::string reason;
    };
    const Case cases[] = {
        { m_dir / "folder.len", "is a folder, not a regular file" },
        { m_dir / "fifo.len", "not a regular file" }, // never waits for a writer
        { "/dev/zero", "not a regular file" },
        { m_dir / "missing.len", "No such file or directory" },
    };
    for (const Case& c : cases) {
        const std::string input = c.input.string();
        const CliRun allocate = runCli("allocate " + shellQuote(input) + " --stock 6");
        EXPECT_EQ(allocate.exitCode, 1) << input;
        EXPECT_EQ(allocate.err, "varnholt-cli allocate: cannot read " + input + ": " + c.reason + "\n");
        const CliRun members
            = runCli("members " + shellQuote(input) + " --pdf " + shellQuote((m_dir / "m.pdf").string()));
        EXPECT_EQ(members.exitCode, 1) << input;
        EXPECT_EQ(members.err, "varnholt-cli members: cannot read " + input + ": " + c.reason + "\n");
        EXPECT_FALSE(fs::exists(m_dir / "m.pdf"));
    }
}

TEST_F(BadInputCli, ARecordRunningPastTheEndIsADamagedFile)
{
    // A count of 2 GB in the third record, and three stray bytes after a whole row.
    const std::string whole = lenRecords({ u"A1", u" 2500.0", u"  4" });
    // The literal is split before "ab" because a and b are hex digits and would otherwise be taken
    // into the \x7f escape. The explicit 6 counts four bytes of length, 0x7fffffff in
    // little-endian order, and the two bytes of text that are really there.
    const fs::path huge = file("huge.len",
        whole + lenRecords({ u"B" })
            + std::string("\xff\xff\xff\x7f"
                          "ab",
                6));
    const fs::path stray = file("stray.len", whole + "\x01\x02\x03");
    // The offset is the start of the broken record. In huge.len that is after the whole row and
    // the 8 bytes of the record of B; in stray.len the three bytes begin right after the row and
    // are too few even for a length.
    for (const auto& [path, offset] :
        { std::pair { huge, whole.size() + 8 }, std::pair { stray, whole.size() } }) {
        const std::string damaged = ": damaged file: the record at byte " + std::to_string(offset)
            + " runs past the end of the file\n";
        const CliRun allocate = runCli("allocate " + shellQuote(path.string()) + " --stock 6");
        EXPECT_EQ(allocate.exitCode, 1);
        EXPECT_EQ(allocate.err, "varnholt-cli allocate: cannot read " + path.string() + damaged);
        const CliRun members = runCli(
            "members " + shellQuote(path.string()) + " --pdf " + shellQuote((m_dir / "m.pdf").string()));
        EXPECT_EQ(members.exitCode, 1);
        EXPECT_EQ(members.err, "varnholt-cli members: cannot read " + path.string() + damaged);
    }
}

TEST_F(BadInputCli, NumbersNoPieceCanHaveAreRefusedWithExitCode2)
{
    // These files can be read, so the refusal comes from the run check with exit code 2, not the 1
    // of an unreadable file.
    struct Case {
        std::string name;
        std::string bytes;
        std::string err;
    };
    const std::string good = lenRecords({ u"A1", u" 2500.0", u"  4" });
    // 4294967298 is 2^32 + 2 and would pass as a quantity of 2 if cut to 32 bits; 1e400 is beyond
    // the range of a double. The row of commas has an empty third cell, so its quantity is
    // refused. The zero bytes of zeros.len read as empty records, and of the many bad rows only
    // the first is reported, by its length.
    const Case cases[] = {
        { "wrap.csv", "A1,2500,4\nB,1000,4294967298\n", "ERROR: 2 行目の数量が数値ではありません。\n" },
        { "huge.csv", "A1,1e400,1\n", "ERROR: 1 行目の長さが数値ではありません。\n" },
        { "negative.csv", "A1,-1000,8\n", "ERROR: 1 行目の長さが数値ではありません。\n" },
        { "zero.tsv", "A1\t0\t1\n", "ERROR: 1 行目の長さが数値ではありません。\n" },
        { "nan.csv", "A1,nan,1\n", "ERROR: 1 行目の長さが数値ではありません。\n" },
        { "minus.csv", "A1,1000,-2\n", "ERROR: 1 行目の数量が数値ではありません。\n" },
        { "million.csv", "A1,1000,1000000\n", "ERROR: 1 行目の数量が数値ではありません。\n" },
        { "commas.csv", "A1,1000," + std::string(100000, ',') + "\n",
            "ERROR: 1 行目の数量が数値ではありません。\n" },
        { "wrap.len", good + lenRecords({ u"B", u"1000", u"4294967298" }),
            "ERROR: 2 行目の数量が数値ではありません。\n" },
        { "zeros.len", std::string(1 << 20, '\0'), "ERROR: 1 行目の長さが数値ではありません。\n" },
    };
    for (const Case& c : cases) {
        const CliRun run = runCli("allocate " + shellQuote(file(c.name, c.bytes).string()) + " --stock 6");
        EXPECT_EQ(run.exitCode, 2) << c.name;
        // Comparing the whole text also proves that no second message follows the first.
        EXPECT_EQ(run.err, c.err) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
    }
}

// g++ and clang say differently that the address sanitizer is on.
#if defined(__SANITIZE_ADDRESS__)
#define CLI_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test has an #if of its own because a preprocessor without __has_feature could not
// parse the call, even behind defined() in the same condition.
#define CLI_UNDER_ASAN 1
#endif
#endif

// A list whose rows need more memory than the process may have (a sparse file of empty records)
// ends with a message and exit 1, not with an abort.
TEST_F(BadInputCli, MemoryThatCannotBeHadEndsWithExitCode1)
{
#ifdef CLI_UNDER_ASAN
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    const fs::path sparse = file("sparse.len", "");
    // Growing the empty file to 256 MiB leaves a hole that reads as zeros and takes hardly any
    // disk space. Each four zero bytes are one empty record, which makes some 22 million rows.
    fs::resize_file(sparse, 256u << 20);
    // The limit is in KiB, about 1 GB, and holds for the shell and what it starts, so both must be
    // in one command line. The file alone would fit; its rows do not. The members command is used
    // because allocate refuses such a list at row 1.
    const CliRun run = runCommand("ulimit -v 1000000; " + shellQuote(VARNHOLT_CLI_PATH) + " members "
        + shellQuote(sparse.string()) + " --pdf " + shellQuote((m_dir / "m.pdf").string()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "varnholt-cli members: out of memory\n");
    EXPECT_FALSE(fs::exists(m_dir / "m.pdf"));
}

} // namespace
