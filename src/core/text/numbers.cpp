#include "core/text/numbers.h"

#include <charconv>
#include <string>

namespace varnholt {

namespace {

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// The ASCII characters of `text` after its leading blanks, up to the first character that can
// belong to no number.
std::string numberCharacters(std::u16string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    std::string out;
    for (; i < text.size() && text[i] < 0x80 && !isBlank(text[i]); ++i)
        out += static_cast<char>(text[i]);
    return out;
}

// The sign and the rest of a number text; from_chars takes no "+".
std::string_view unsigned_part(std::string_view text, bool& negative)
{
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

std::optional<double> readReal(std::u16string_view text, double min, double max)
{
    const std::string characters = numberCharacters(text);
    bool negative = false;
    const std::string_view digits = unsigned_part(characters, negative);
    // Only decimal notation: "inf", "nan" and hexadecimal floats are no lengths.
    if (digits.empty() || !((digits.front() >= '0' && digits.front() <= '9') || digits.front() == '.'))
        return std::nullopt;
    double value = 0;
    const auto result
        = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr == digits.data())
        return std::nullopt; // no number, or one too large or too small for a double
    if (negative)
        value = -value;
    if (!std::isfinite(value) || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<long long> readInteger(std::u16string_view text, long long min, long long max)
{
    const std::string characters = numberCharacters(text);
    bool negative = false;
    const std::string_view digits = unsigned_part(characters, negative);
    unsigned long long magnitude = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, 10);
    if (result.ec != std::errc() || result.ptr == digits.data())
        return std::nullopt;
    constexpr unsigned long long limit = static_cast<unsigned long long>(LLONG_MAX);
    if (magnitude > limit + (negative ? 1 : 0))
        return std::nullopt;
    const long long value
        = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<double> readPieceLength(std::u16string_view text)
{
    const std::optional<double> value = readReal(text, 0, kMaxLengthMm);
    if (!value || !(*value > 0))
        return std::nullopt;
    return value;
}

std::optional<int> readPieceQuantity(std::u16string_view text)
{
    const std::optional<long long> value = readInteger(text, 0, kMaxQuantity);
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace varnholt
