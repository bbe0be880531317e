// Conversions between the program's UTF-16 text and UTF-8 (command line, JSON, file names).
#pragma once

#include <string>
#include <string_view>

namespace varnholt {

/// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

/// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::u16string fromUtf8(std::string_view text);

} // namespace varnholt
