/*
 * Replaces a file so that its name leads to either the old content or the complete new one. An
 * AtomicSave resolves links, checks the target and opens a temporary file beside it; write fills
 * that file, and commit flushes, closes and renames it over the target. The first error is kept in
 * m_reason and reported by commit, so callers may ignore the result of write. Without a successful
 * commit the temporary file is removed and the target is left alone. AtomicSaveBuffer puts a
 * stream buffer in front of write, and ScopedSaveFailure makes a chosen step fail on the current
 * thread.
 */
#include "core/records/atomicfile.h"

#include "core/records/filereading.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace varnholt {

namespace fs = std::filesystem;

namespace {

// Set per thread, so an injected failure does not touch saves running on other threads.
thread_local ScopedSaveFailure* t_failure = nullptr;

// The error the test seam injects at `step`, or 0.
int injectedError(SaveStep step)
{
    return t_failure && t_failure->step == step ? t_failure->error : 0;
}

std::string errorText(int error)
{
    return std::strerror(error);
}

// The file a save replaces: `path` with its symbolic links followed (a relative link is taken
// from the link's folder). Nothing when the links go round in circles.
std::optional<fs::path> followLinks(fs::path path)
{
    // The hop limit ends circular links. A link to a missing file yields that missing path, so the
    // save creates the file there and the link itself survives.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        fs::path target = fs::read_symlink(path, error);
        if (error)
            return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

fs::path uniqueTemporaryName(const fs::path& target, unsigned attempt)
{
    static std::atomic<unsigned> counter { 0 };
    thread_local std::minstd_rand random { std::random_device {}() };
    // The temporary file must be in the target's own folder, because rename cannot move a file
    // across file systems.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The process id separates processes and the counter separates saves within one process; the
    // random part helps where ids repeat, such as on a shared folder.
    std::string name = "." + target.filename().string() + "." + std::to_string(::getpid()) + "-"
        + std::to_string(counter++) + "-" + std::to_string(random() % 1000000) + "-" + std::to_string(attempt)
        + ".tmp";
    return folder / name;
}

} // namespace

AtomicSave::AtomicSave(const fs::path& target)
{
    const std::optional<fs::path> final = followLinks(target);
    if (!final) {
        failWithErrno(ELOOP);
        return;
    }
    m_final = *final;
    struct stat status { };
    if (::stat(m_final.c_str(), &status) == 0) {
        // Renaming over a device or a pipe would put a plain file in its place.
        if (!S_ISREG(status.st_mode)) {
            fail("not a regular file");
            return;
        }
        // A file without any write permission is meant to stay as it is, even for the superuser.
        if ((status.st_mode & 0222) == 0 || ::access(m_final.c_str(), W_OK) != 0) {
            failWithErrno(EACCES);
            return;
        }
        // The new file is a different one with default permissions, so the old mode is remembered
        // for commit to set. It stays empty when the target does not exist yet.
        m_keptMode = static_cast<unsigned>(status.st_mode & 07777);
    } else if (errno != ENOENT) {
        failWithErrno(errno);
        return;
    }
    if (const int error = injectedError(SaveStep::Create)) {
        failWithErrno(error);
        return;
    }
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        m_temporary = uniqueTemporaryName(m_final, attempt);
        // O_EXCL makes open fail with EEXIST rather than reuse a file that is already there. Only
        // that error is worth another name; any other ends the loop.
        m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0 || errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        // The name is dropped because this object created no such file, and removeTemporary must
        // not delete one that belongs to someone else.
        m_temporary.clear();
        failWithErrno(errno);
    }
}

AtomicSave::~AtomicSave()
{
    if (!m_committed)
        removeTemporary();
}

bool AtomicSave::write(std::string_view bytes)
{
    if (failed())
        return false;
    if (const int error = injectedError(SaveStep::Write))
        return failWithErrno(error);
    // A single call may take only part of the bytes, so the rest is offered again; an interrupted
    // call is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return failWithErrno(errno);
        }
        // Treated as an error, since repeating a call that writes nothing could loop forever.
        if (written == 0)
            return failWithErrno(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

SaveResult AtomicSave::commit()
{
    if (failed())
        return { false, m_reason };
    // Done while the descriptor is still open and before the rename, so the file never appears
    // under its final name with the wrong mode.
    if (m_keptMode && ::fchmod(m_fd, static_cast<mode_t>(*m_keptMode)) != 0)
        failWithErrno(errno);
    // The content must reach the disk before the rename; otherwise a crash could leave the final
    // name on an empty or partial file.
    if (!failed()) {
        const int injected = injectedError(SaveStep::Flush);
        if (injected || ::fsync(m_fd) != 0)
            failWithErrno(injected ? injected : errno);
    }
    if (!failed()) {
        const int injected = injectedError(SaveStep::Close);
        const int closed = ::close(m_fd);
        // Cleared even when close fails, so that removeTemporary does not close the same number
        // again after it may have been given to another file.
        m_fd = -1;
        if (injected || closed != 0)
            failWithErrno(injected ? injected : errno);
    }
    if (!failed()) {
        // An injected error skips the real rename, so the target keeps its old content as it would
        // after a true failure.
        const int injected = injectedError(SaveStep::Rename);
        if (injected || ::rename(m_temporary.c_str(), m_final.c_str()) != 0)
            failWithErrno(injected ? injected : errno);
    }
    if (failed()) {
        removeTemporary();
        return { false, m_reason };
    }
    m_committed = true;
    // The rename itself reaches the disk with the folder; a failure here loses nothing old.
    const fs::path folder = m_final.has_parent_path() ? m_final.parent_path() : fs::path(".");
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return { true, {} };
}

void AtomicSave::abandon(std::string reason)
{
    // fail takes an empty m_reason to mean that nothing has gone wrong yet, so an empty reason is
    // given a default text. An earlier error keeps its own text.
    fail(reason.empty() ? "not written" : std::move(reason));
    removeTemporary();
}

bool AtomicSave::fail(std::string reason)
{
    // The first error is the cause; later ones are often just its consequences.
    if (m_reason.empty())
        m_reason = std::move(reason);
    return false;
}

bool AtomicSave::failWithErrno(int error)
{
    return fail(errorText(error));
}

void AtomicSave::removeTemporary()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

AtomicSaveBuffer::AtomicSaveBuffer(AtomicSave& save)
    : m_save(save)
    , m_block(64 * 1024)
{
    setp(m_block.data(), m_block.data() + m_block.size());
}

// Empties the block before handing it on, so after a failed write its bytes are gone and are not
// offered again. commit knows nothing of this buffer, so a stream over it must be flushed before
// commit or its last bytes are missing.
bool AtomicSaveBuffer::passOn()
{
    const auto filled = static_cast<std::size_t>(pptr() - pbase());
    setp(m_block.data(), m_block.data() + m_block.size());
    return filled == 0 || m_save.write(std::string_view(m_block.data(), filled));
}

AtomicSaveBuffer::int_type AtomicSaveBuffer::overflow(int_type c)
{
    // Called when the block is full: the block goes out first, then c becomes the first byte of
    // the emptied one. With eof there is no byte to store, and a value other than eof reports
    // success.
    if (!passOn())
        return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int AtomicSaveBuffer::sync()
{
    return passOn() ? 0 : -1;
}

SaveResult saveFileReporting(const fs::path& path, std::string_view bytes)
{
    AtomicSave save(path);
    save.write(bytes);
    return save.commit();
}

bool saveFileAtomically(const fs::path& path, std::string_view bytes)
{
    return saveFileReporting(path, bytes).saved;
}

ScopedSaveFailure::ScopedSaveFailure(SaveStep failingStep, int failingError)
    : step(failingStep)
    , error(failingError)
    , m_previous(t_failure)
{
    // Scopes may be nested: each remembers the one before and puts it back at its end, so they
    // must end in reverse order and on the thread that made them.
    t_failure = this;
}

ScopedSaveFailure::~ScopedSaveFailure()
{
    t_failure = m_previous;
}

std::optional<std::string> readWholeFile(const fs::path& path)
{
    return readOutsideFile(path).bytes;
}

} // namespace varnholt
