// Texts and numbers of NC files: values become UTF-8 texts of at most 255 UTF-16 units, numbers are
// read in the "C" locale whatever the user's settings.
#pragma once

#include <string>
#include <string_view>

namespace varnholt {

/// The capacity of a command-list text in UTF-16 units.
inline constexpr std::size_t kNcTextUnits = 255;

/// A value from a file as UTF-8 text: valid UTF-8 is kept, anything else is read as CP932 (Shift_JIS
/// with the Windows extensions); "\U+XXXX" escapes become their characters; the result is cut to
/// 255 UTF-16 units. The result views either `bytes` or `scratch`.
std::string_view decodeNcText(std::string_view bytes, std::string& scratch);

/// decodeNcText without the cut.
std::string_view decodeNcTextWhole(std::string_view bytes, std::string& scratch);

/// UTF-8 `text` cut to at most `units` UTF-16 units, never inside a character.
std::string_view cutToUnits(std::string_view text, std::size_t units);

/// Reads a whole value as a finite decimal number (blanks around it allowed, a leading "+" too).
bool parseNcNumber(std::string_view text, double& out);

/// Reads a whole value as a decimal integer (blanks around it allowed).
bool parseNcInteger(std::string_view text, long long& out);

} // namespace varnholt
