// Opening an NC file: the whole of a regular file, or the reason it could not be read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

struct NcFileBytes {
    std::optional<std::string> bytes;
    std::string reason;
};

NcFileBytes readNcFile(const std::filesystem::path& path);

class NcCommandList;
struct NcReadResult;

/// Reads the file at `path` whole and hands its bytes to `readBytes`; a file that does not open
/// gives CannotOpen with the reason.
NcReadResult readNcFileWith(const std::filesystem::path& path, NcCommandList& list,
    NcReadResult (*readBytes)(std::string_view, NcCommandList&));

} // namespace varnholt
