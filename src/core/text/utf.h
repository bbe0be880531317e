// Conversions between the program's UTF-16 text and UTF-8 (command line, JSON, file names).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varnholt {

/// Appends the code point `c` (not a surrogate, at most U+10FFFF) to `out` as UTF-8.
void appendUtf8(std::string& out, char32_t c);

/// Decodes the UTF-8 character starting at byte `i` of `text` into `c`. Returns its length in bytes,
/// or 0 when the bytes there are not a well-formed character (overlong forms, surrogates and code
/// points beyond U+10FFFF included); `c` is then unspecified.
std::size_t decodeUtf8At(std::string_view text, std::size_t i, char32_t& c);

/// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

/// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::u16string fromUtf8(std::string_view text);

} // namespace varnholt
