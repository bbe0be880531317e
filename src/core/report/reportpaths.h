// File paths from the report's UTF-16 texts and back, on every platform, without throwing on
// malformed text; and reading a whole report or template file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

/// The path named by a UTF-16 text (an unpaired surrogate becomes U+FFFD).
std::filesystem::path pathFromText(std::u16string_view text);
/// The UTF-16 text of a path (a malformed name becomes U+FFFD).
std::u16string textFromPath(const std::filesystem::path& path);

/// The bytes of a regular file, or nothing when it is missing, not a regular file or unreadable.
std::optional<std::string> readRegularFile(const std::filesystem::path& path);

} // namespace varnholt
