// Saving without ever destroying the previous file: the new content goes to a temporary file in
// the same folder, which then replaces the old one in one rename.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

/// Writes `bytes` to `path` atomically. Returns false (and leaves any old file untouched) when the
/// temporary file cannot be written or renamed.
bool saveFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

} // namespace varnholt
