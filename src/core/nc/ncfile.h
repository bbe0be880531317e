// Opening an NC file: the whole of a regular file, or the reason it could not be read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace varnholt {

struct NcFileBytes {
    std::optional<std::string> bytes;
    std::string reason;
};

NcFileBytes readNcFile(const std::filesystem::path& path);

} // namespace varnholt
