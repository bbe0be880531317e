#include "core/records/filereading.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnholt {

namespace {

FileReadResult refusal(std::string reason)
{
    return { std::nullopt, std::move(reason) };
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

FileReadResult readOutsideFile(const std::filesystem::path& path)
{
    if (path.empty())
        return refusal(std::strerror(ENOENT));
    // Non-blocking, so that opening a FIFO returns at once and is refused below.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        const int error = errno;
        // A socket cannot be opened at all (ENXIO); it is refused for what it is.
        struct stat status { };
        if (error == ENXIO && ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return refusal("not a regular file");
        return refusal(std::strerror(error));
    }
    struct stat status { };
    if (::fstat(file.get(), &status) != 0)
        return refusal(std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return refusal(S_ISDIR(status.st_mode) ? "is a folder, not a regular file" : "not a regular file");

    // What the file held when it was opened bounds the read, even when it grows meanwhile.
    const auto size = static_cast<std::size_t>(status.st_size);
    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(file.get(), bytes.data() + done, size - done);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return refusal(std::strerror(errno));
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return { std::move(bytes), {} };
}

} // namespace varnholt
