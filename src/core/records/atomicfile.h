// The one save routine of the program. Saving never destroys the previous file: the new content
// goes to a unique temporary file in the target's folder, is written, flushed to the disk and
// checked, and then replaces the old file in one rename. A kill at any moment leaves the old or
// the new file whole.
//
// The target is judged first: a symbolic link is followed (the file it points to is replaced, in
// its own folder; the link stays), anything that exists and is not a regular file (a device, a
// FIFO, a socket, a folder) is refused, and so is a file the user cannot write or that carries no
// write permission at all. The saved file keeps the old file's permission bits; a new file gets
// the default ones (0666 less the umask).
#pragma once

#include <filesystem>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// The outcome of a save: `saved`, or the reason it failed in words ("No space left on device",
/// "not a regular file", ...), to be shown after the file's name.
struct SaveResult {
    bool saved = false;
    std::string reason;

    explicit operator bool() const { return saved; }
};

/// Writes `bytes` to `path` atomically. Returns false (and leaves any old file untouched) when the
/// target is refused or the temporary file cannot be written, flushed or renamed.
bool saveFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// saveFileAtomically with the reason of a failure.
SaveResult saveFileReporting(const std::filesystem::path& path, std::string_view bytes);

/// One save in steps, for writers that produce their bytes bit by bit or through another library
/// (the PDF writer): open the temporary file, write, then commit. Destroying an uncommitted save
/// removes its temporary file and leaves the target as it was.
class AtomicSave {
public:
    /// Judges the target and creates the temporary file; failed() tells whether that worked.
    explicit AtomicSave(const std::filesystem::path& target);
    ~AtomicSave();
    AtomicSave(const AtomicSave&) = delete;
    AtomicSave& operator=(const AtomicSave&) = delete;

    /// Appends bytes to the temporary file. After the first failure every call fails.
    bool write(std::string_view bytes);
    /// Flushes, checks and closes the temporary file and renames it over the target.
    SaveResult commit();
    /// Gives up: the temporary file is removed, the target stays as it was.
    void abandon(std::string reason);

    bool failed() const { return !m_reason.empty(); }
    const std::string& reason() const { return m_reason; }
    /// The file the rename replaces: the target with its symbolic links followed.
    const std::filesystem::path& finalPath() const { return m_final; }
    const std::filesystem::path& temporaryPath() const { return m_temporary; }

private:
    bool fail(std::string reason);
    bool failWithErrno(int error);
    void removeTemporary();

    std::filesystem::path m_final;
    std::filesystem::path m_temporary;
    std::string m_reason;
    int m_fd = -1;
    std::optional<unsigned> m_keptMode;
    bool m_committed = false;
};

/// The stream buffer of a save in progress, for writers that write to a std::ostream: the bytes
/// go to the temporary file in blocks, so a large file is never held whole in memory. A failed
/// save fails the stream.
class AtomicSaveBuffer : public std::streambuf {
public:
    explicit AtomicSaveBuffer(AtomicSave& save);
    AtomicSaveBuffer(const AtomicSaveBuffer&) = delete;
    AtomicSaveBuffer& operator=(const AtomicSaveBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool passOn();

    AtomicSave& m_save;
    std::vector<char> m_block;
};

/// The steps of a save at which the test seam can make it fail.
enum class SaveStep { Create, Write, Flush, Close, Rename };

/// Test seam: while it lives, the saves of this thread fail at `step` with the system error
/// `error` (ENOSPC for a full disk, EIO, ...), as if the system had refused that step.
class ScopedSaveFailure {
public:
    ScopedSaveFailure(SaveStep step, int error);
    ~ScopedSaveFailure();
    ScopedSaveFailure(const ScopedSaveFailure&) = delete;
    ScopedSaveFailure& operator=(const ScopedSaveFailure&) = delete;

    SaveStep step;
    int error;

private:
    ScopedSaveFailure* m_previous;
};

/// The whole content of a regular file, or nothing when it cannot be read (see readOutsideFile
/// for the reason).
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

} // namespace varnholt
