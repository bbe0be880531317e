// The one open routine for files that come from outside the program (documents, lists, templates,
// settings, drawings). Only a regular file is read: a folder, a device, a FIFO or a socket is
// refused with a reason, so a wrong name never hangs the program or fills its memory. The bytes
// read are never more than the file held when it was opened.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace varnholt {

/// The bytes of a file, or the reason it was not read ("not a regular file", "No such file or
/// directory", ...), to be shown after the file's name.
struct FileReadResult {
    std::optional<std::string> bytes;
    std::string reason;

    explicit operator bool() const { return bytes.has_value(); }
};

/// Reads the whole of a regular file (a symbolic link to one is followed).
FileReadResult readOutsideFile(const std::filesystem::path& path);

} // namespace varnholt
