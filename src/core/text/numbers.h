// Numbers read from files, fields and the command line. The text is read the way "%lf" and "%d"
// read it (leading blanks, an optional sign, the longest number that follows; the rest of the
// text is ignored), but into a wide type first and then checked: a value out of range, not finite
// (inf, nan, 1e400) or not positive where a length or a quantity must be, is refused like a text
// that holds no number. Nothing wraps, nothing is planned from a misread number.
#pragma once

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace varnholt {

/// Longest length or trim the program plans with, in millimetres (a kilometre of steel).
inline constexpr double kMaxLengthMm = 1e6;
/// Most pieces one member row may ask for: what the quantity field takes, whether the row was
/// typed, imported or read from a file.
inline constexpr long long kMaxQuantity = 999999;

/// The decimal number at the start of `text` ("%lf"), when it is finite and within [min, max].
std::optional<double> readReal(std::u16string_view text, double min, double max);

/// The whole number at the start of `text` ("%d": decimal digits; a fraction after them is
/// ignored), when it lies within [min, max].
std::optional<long long> readInteger(std::u16string_view text, long long min, long long max);

/// A length in millimetres: finite and above 0 (up to kMaxLengthMm).
std::optional<double> readPieceLength(std::u16string_view text);

/// A quantity of pieces: a whole number from 0 to kMaxQuantity (0 keeps a row in the list that
/// is not cut this time).
std::optional<int> readPieceQuantity(std::u16string_view text);

/// `value` converted to the integer type T, clamped to T's range (NaN becomes 0). The cast of an
/// out-of-range double is undefined in C++; this one is not.
template <class T> T clampToInteger(double value)
{
    static_assert(std::is_integral_v<T>);
    if (std::isnan(value))
        return 0;
    // The bounds as doubles: the lowest is exact (a power of two), the highest rounds up to the
    // next power of two, so ">=" catches every value that does not fit.
    constexpr double lowest = static_cast<double>(std::numeric_limits<T>::lowest());
    constexpr double highest = static_cast<double>(std::numeric_limits<T>::max());
    if (value <= lowest)
        return std::numeric_limits<T>::lowest();
    if (value >= highest)
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

} // namespace varnholt
