/*
 * Tests saving a file by way of a temporary one that replaces the target at the end, and reading
 * files from outside. Whatever goes wrong, the old bytes must remain and no temporary may be left,
 * so most tests compare both the content and the number of folder entries. Saves run in one call
 * or in steps, where write calls, or a stream over the save, come before commit. Failures are
 * forced at a chosen step, or come from real targets such as folders, FIFOs, sockets and looping
 * links.
 */
#include "core/records/atomicfile.h"
#include "core/records/filereading.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace varnholt {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, so that counting its entries shows a leftover temporary.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name keep parallel runs apart. A folder left by an earlier process
        // with the same id is removed first.
        m_dir = fs::temp_directory_path()
            / ("varnholt-atomic-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        // A folder without owner permissions could not be emptied, so they are added back first.
        // The error code keeps this step from throwing.
        std::error_code ignored;
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_dir);
    }
    // Counts direct entries of whatever type, hidden ones included, but does not go into
    // subfolders.
    std::size_t entries(const fs::path& folder) const
    {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    fs::path m_dir;
};

// A UNIX socket bound at `path` (not listening); -1 when it cannot be made.
int bindSocket(const fs::path& path)
{
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The name must be shorter than sun_path, because the copy below writes no terminator; the
    // zeroed struct supplies it.
    const std::string name = path.string();
    if (sock < 0 || name.size() >= sizeof(address.sun_path))
        return -1;
    name.copy(address.sun_path, name.size());
    // Binding creates the socket's entry in the folder, and the entry stays after the descriptor
    // is closed.
    if (::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(sock);
        return -1;
    }
    // The caller closes the descriptor.
    return sock;
}

TEST_F(AtomicFileTest, ReplacesTheOldFileAndLeavesNoTemporary)
{
    const fs::path file = m_dir / "部材.len";
    ASSERT_TRUE(saveFileAtomically(file, "first"));
    // The length of 8 is given because the text has a zero byte inside: 6 letters, the zero and
    // the x. Taken as a C string it would end after "second".
    ASSERT_TRUE(saveFileAtomically(file, std::string("second\0x", 8)));
    EXPECT_EQ(readWholeFile(file), std::string("second\0x", 8));
    EXPECT_EQ(entries(m_dir), 1u);
}

// Every step that can fail leaves the old file byte for byte and no temporary file.
TEST_F(AtomicFileTest, AFailureAtAnyStepKeepsTheOldFile)
{
    struct Case {
        SaveStep step;
        int error;
    };
    const Case cases[] = {
        { SaveStep::Create, EACCES },
        { SaveStep::Write, ENOSPC },
        { SaveStep::Write, EIO },
        { SaveStep::Flush, EIO },
        { SaveStep::Close, EDQUOT },
        { SaveStep::Rename, EXDEV },
    };
    const fs::path file = m_dir / "keep.ut";
    ASSERT_TRUE(saveFileAtomically(file, "old"));
    for (const Case& c : cases) {
        // The forced failure lasts for one pass of the loop, so the save after the loop goes
        // through.
        ScopedSaveFailure failure(c.step, c.error);
        const SaveResult result = saveFileReporting(file, "new content");
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(result.reason, std::strerror(c.error)) << static_cast<int>(c.step);
        EXPECT_EQ(readWholeFile(file), "old");
        // One entry means that the temporary is gone, even if it had been written before the step
        // failed.
        EXPECT_EQ(entries(m_dir), 1u);
    }
    EXPECT_TRUE(saveFileAtomically(file, "new"));
    EXPECT_EQ(readWholeFile(file), "new");
}

TEST_F(AtomicFileTest, RefusesTargetsThatAreNotRegularFiles)
{
    fs::create_directories(m_dir / "dir.ut" / "inner");
    // Opening a FIFO can wait for the other end, so a save that opened the target before checking
    // its type could hang here.
    ASSERT_EQ(::mkfifo((m_dir / "fifo.ut").c_str(), 0600), 0);
    const int sock = bindSocket(m_dir / "s.ut");
    ASSERT_GE(sock, 0);
    const std::size_t before = entries(m_dir);

    const fs::path targets[] = { m_dir / "dir.ut", m_dir / "fifo.ut", m_dir / "s.ut", "/dev/null" };
    for (const fs::path& target : targets) {
        const SaveResult result = saveFileReporting(target, "new");
        EXPECT_FALSE(result.saved) << target;
        EXPECT_EQ(result.reason, "not a regular file") << target;
    }
    ::close(sock);
    EXPECT_TRUE(fs::is_directory(m_dir / "dir.ut" / "inner"));
    EXPECT_TRUE(fs::is_fifo(m_dir / "fifo.ut"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // Neither a temporary was left nor a target removed; closing the socket does not change the
    // count.
    EXPECT_EQ(entries(m_dir), before);
    // A missing folder makes the save fail.
    EXPECT_FALSE(saveFileAtomically(m_dir / "missing-folder" / "keep.ut", "new"));
}

TEST_F(AtomicFileTest, FollowsSymbolicLinksAndKeepsTheLink)
{
    fs::create_directories(m_dir / "real");
    ASSERT_TRUE(saveFileAtomically(m_dir / "real" / "a.len", "old"));
    fs::create_symlink("real/a.len", m_dir / "link.len");
    // Two links in a row: link2.len leads to link.len and that to real/a.len. Relative targets
    // count from the folder that holds the link.
    fs::create_symlink("link.len", m_dir / "link2.len");
    fs::create_symlink("real/new.len", m_dir / "dangling.len");
    fs::create_symlink("loop.len", m_dir / "loop.len");

    // A rename onto the link's own path would replace the link by a plain file and leave
    // real/a.len old, so the save has to find the end of the chain first.
    ASSERT_TRUE(saveFileAtomically(m_dir / "link2.len", "new"));
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.len"));
    EXPECT_TRUE(fs::is_symlink(m_dir / "link2.len"));
    EXPECT_EQ(readWholeFile(m_dir / "real" / "a.len"), "new");
    ASSERT_TRUE(saveFileAtomically(m_dir / "dangling.len", "created"));
    EXPECT_TRUE(fs::is_symlink(m_dir / "dangling.len"));
    EXPECT_EQ(readWholeFile(m_dir / "real" / "new.len"), "created");
    // The link points to itself, so following it must end in a failure and not go round for good.
    EXPECT_FALSE(saveFileAtomically(m_dir / "loop.len", "x"));
    // Just a.len and new.len: no temporary stayed beside the real files either.
    EXPECT_EQ(entries(m_dir / "real"), 2u);
}

TEST_F(AtomicFileTest, KeepsPermissionBitsAndRefusesReadOnlyFiles)
{
    const fs::path secret = m_dir / "secret.ut";
    ASSERT_TRUE(saveFileAtomically(secret, "old"));
    // The save puts a new file in the old one's place, so these bits are lost unless they are
    // carried over.
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(saveFileAtomically(secret, "new"));
    EXPECT_EQ(
        fs::status(secret).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);

    // The umask holds for the whole process, so it is put back right after the save. With 022 a
    // new file's 0666 becomes 0644, the bits checked below.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(saveFileAtomically(m_dir / "fresh.ut", "new"));
    ::umask(mask);
    EXPECT_EQ(fs::status(m_dir / "fresh.ut").permissions() & fs::perms::mask,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);

    const fs::path locked = m_dir / "locked.ut";
    ASSERT_TRUE(saveFileAtomically(locked, "old"));
    // Renaming needs write permission on the folder and not on the file, so a read-only file would
    // be replaced unless the save checks it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
    const SaveResult result = saveFileReporting(locked, "new");
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.reason, std::strerror(EACCES));
    EXPECT_EQ(readWholeFile(locked), "old");
    // secret.ut, fresh.ut and locked.ut.
    EXPECT_EQ(entries(m_dir), 3u);
}

TEST_F(AtomicFileTest, StepwiseSaveCommitsOrLeavesNothing)
{
    const fs::path file = m_dir / "out.pdf";
    ASSERT_TRUE(saveFileAtomically(file, "old"));
    {
        AtomicSave save(file);
        ASSERT_FALSE(save.failed());
        // The temporary lies beside the target because a rename cannot cross file systems; that is
        // the EXDEV case above.
        EXPECT_EQ(save.temporaryPath().parent_path(), m_dir);
        EXPECT_TRUE(save.write("part"));
        // Dropped without commit, as when the painter fails halfway.
    }
    EXPECT_EQ(readWholeFile(file), "old");
    EXPECT_EQ(entries(m_dir), 1u);
    AtomicSave save(file);
    save.write("one ");
    save.write("two");
    EXPECT_TRUE(save.commit().saved);
    EXPECT_EQ(readWholeFile(file), "one two");
}

// A stream over the save passes every byte on across its blocks; a write error fails the stream
// and the commit, and the old file stays.
TEST_F(AtomicFileTest, StreamedSaveWritesAcrossBlocksOrKeepsTheOldFile)
{
    const fs::path file = m_dir / "big.ut";
    ASSERT_TRUE(saveFileAtomically(file, "old"));
    // Built with the same expression as the stream below. It comes to 238,890 digits and 50,000
    // separators, more than three blocks of 64 KiB (196,608 bytes).
    std::string expected;
    for (int i = 0; i < 50000; ++i)
        expected += std::to_string(i) + (i % 7 ? ' ' : '\n');
    ASSERT_GT(expected.size(), 3u * 64 * 1024);
    {
        AtomicSave save(file);
        // The stream writes into the buffer and the buffer into the save, so they are declared in
        // this order and destroyed in reverse.
        AtomicSaveBuffer buffer(save);
        std::ostream out(&buffer);
        for (int i = 0; i < 50000; ++i)
            out << i << (i % 7 ? ' ' : '\n');
        // Passes on what is still in the buffer; it must come before commit, or the end of the
        // data could be missing.
        out.flush();
        EXPECT_TRUE(out.good());
        EXPECT_EQ(readWholeFile(file), "old"); // nothing replaced before the commit
        EXPECT_TRUE(save.commit().saved);
    }
    EXPECT_EQ(readWholeFile(file), expected);

    {
        ScopedSaveFailure full(SaveStep::Write, ENOSPC);
        AtomicSave save(file);
        AtomicSaveBuffer buffer(save);
        std::ostream out(&buffer);
        out << "short";
        // Five bytes may wait in the buffer, so the write error is sure to have reached the stream
        // only after the flush.
        out.flush();
        EXPECT_FALSE(out.good());
        // The commit gives the reason of the earlier write, so a caller that did not look at the
        // stream still learns why.
        EXPECT_EQ(save.commit().reason, std::strerror(ENOSPC));
    }
    EXPECT_EQ(readWholeFile(file), expected);
    EXPECT_EQ(entries(m_dir), 1u);
}

TEST_F(AtomicFileTest, OpenRefusesAnythingButARegularFile)
{
    ASSERT_TRUE(saveFileAtomically(m_dir / "plain.len", std::string("a\0b", 3)));
    fs::create_directory(m_dir / "folder.len");
    ASSERT_EQ(::mkfifo((m_dir / "fifo.len").c_str(), 0600), 0);
    fs::create_symlink("plain.len", m_dir / "link.len");
    const int sock = bindSocket(m_dir / "socket.len");
    ASSERT_GE(sock, 0);
    struct Case {
        fs::path path;
        std::optional<std::string> bytes;
        std::string reason;
    };
    // Links are followed to a regular file. /dev/zero has no end, so reading it until the end
    // would not finish. An empty path fails like a missing file, and a successful read has an
    // empty reason.
    const Case cases[] = {
        { m_dir / "plain.len", std::string("a\0b", 3), "" },
        { m_dir / "link.len", std::string("a\0b", 3), "" },
        { m_dir / "folder.len", std::nullopt, "is a folder, not a regular file" },
        { m_dir / "fifo.len", std::nullopt, "not a regular file" }, // and it does not wait for a writer
        { "/dev/zero", std::nullopt, "not a regular file" },
        { "/dev/null", std::nullopt, "not a regular file" },
        { m_dir / "socket.len", std::nullopt, "not a regular file" },
        { m_dir / "missing.len", std::nullopt, std::strerror(ENOENT) },
        { "", std::nullopt, std::strerror(ENOENT) },
    };
    for (const Case& c : cases) {
        const FileReadResult result = readOutsideFile(c.path);
        EXPECT_EQ(result.bytes, c.bytes) << c.path;
        EXPECT_EQ(result.reason, c.reason) << c.path;
        // The plain reader must agree on the bytes, with no value where the other one refuses.
        EXPECT_EQ(readWholeFile(c.path), c.bytes) << c.path;
    }
    ::close(sock);
}

} // namespace
} // namespace varnholt
