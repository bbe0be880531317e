// The small text operations used all over the program: printf- and scanf-style formatting and
// scanning of UTF-16 texts, the number-character test, removing characters and cutting texts into
// fields.
//
// Widths, precisions and capacities are counted in UTF-16 code units. Numbers are formatted by the
// C library in the "C" locale, so results match printf digit for digit whatever the user's locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace varnholt {

/// Capacity of a field or list-cell buffer: 255 units and the terminator.
inline constexpr std::size_t kFieldCapacity = 256;

/// Cuts `text` so that it fits a buffer of `capacity` units including the terminator (at most
/// capacity - 1 units); never leaves half a surrogate pair at the end.
std::u16string fitToCapacity(std::u16string_view text, std::size_t capacity = kFieldCapacity);

/// One argument of formatText: an integer, a floating-point number or a text.
class FormatArg {
public:
    using Value = std::variant<long long, unsigned long long, double, std::u16string_view>;

    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
    FormatArg(T value)
        : m_value(static_cast<long long>(value))
    {
    }
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_signed_v<T>, int> = 0>
    FormatArg(T value)
        : m_value(static_cast<unsigned long long>(value))
    {
    }
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    FormatArg(T value)
        : m_value(static_cast<double>(value))
    {
    }
    FormatArg(std::u16string_view text)
        : m_value(text)
    {
    }
    FormatArg(const std::u16string& text)
        : m_value(std::u16string_view(text))
    {
    }
    FormatArg(const char16_t* text)
        : m_value(std::u16string_view(text ? text : u""))
    {
    }

    const Value& value() const { return m_value; }

private:
    Value m_value;
};

/// Formats like swprintf into `out` (replacing its content), cut to `capacity` - 1 units.
/// Returns the number of units written, or -1 on a format error (then `out` is empty).
/// Supported: flags "-+ #0", width and precision (also "*"), the length modifiers h, hh, l, ll, L,
/// z, j, t, and the conversions d i u o x X c s f F e E g G a A %.
int formatTextInto(std::u16string& out, std::size_t capacity, std::u16string_view format,
    std::initializer_list<FormatArg> args);

/// formatText into a field buffer of 256 units: the result is cut to 255 units.
template <class... Args> int formatText(std::u16string& out, std::u16string_view format, const Args&... args)
{
    return formatTextInto(out, kFieldCapacity, format, { FormatArg(args)... });
}

/// formatText without a capacity: returns the whole formatted text (empty on a format error).
template <class... Args> std::u16string formatString(std::u16string_view format, const Args&... args)
{
    std::u16string out;
    formatTextInto(out, SIZE_MAX, format, { FormatArg(args)... });
    return out;
}

/// One target of scanText.
using ScanTarget = std::variant<int*, long*, long long*, unsigned*, unsigned long*, double*, float*,
    std::u16string*, char16_t*>;

/// Scans like swscanf from the start of `text`. Returns the number of fields converted, or -1 when
/// the text ends (or holds only blanks) before the first field. A field that cannot be converted
/// leaves its target unchanged and ends the scan. Supported: whitespace and literal characters,
/// "%%", "*" (suppression), widths, the length modifiers h, hh, l, ll, L, and the conversions
/// d i u x X o f F e E g G a A s c [ n.
int scanTextArgs(
    std::u16string_view text, std::u16string_view format, std::initializer_list<ScanTarget> targets);

template <class... Targets>
int scanText(std::u16string_view text, std::u16string_view format, Targets... targets)
{
    return scanTextArgs(text, format, { ScanTarget(targets)... });
}

/// 1 when every character is one of "0123456789.- " (an empty text counts), else 0.
int isNumberText(std::u16string_view text);

/// Removes every occurrence of each character of `set`, one character of `set` after the other;
/// returns how many characters were removed.
int removeChars(std::u16string& text, std::u16string_view set);

/// Field `n` (from 0) of `text` cut at each `separator` (a string of any length), with a separator
/// appended first. Returns true and sets `out`; false (and `out` unchanged) when there are fewer
/// than n + 1 fields or the separator is empty.
bool nthField(std::u16string_view text, std::u16string_view separator, int n, std::u16string& out);

/// The text after the first `open` up to the first closing character. `open` is one of " ( < [ {.
/// Returns false when `open` is not one of these or does not occur (then `out` is unchanged), and
/// also when no closing character follows (then `out` holds the rest of the text).
bool bracketContent(std::u16string_view text, std::u16string& out, char16_t open);

} // namespace varnholt
