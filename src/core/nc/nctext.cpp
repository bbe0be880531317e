// Decoding and number reading for the NC readers.
#include "core/nc/nctext.h"

#include "core/nc/cp932.h"
#include "core/text/utf.h"

#include <charconv>
#include <cmath>

namespace varnholt {

namespace {

bool isAscii(std::string_view bytes)
{
    // The cast matters: where char is signed, bytes from 0x80 up are negative and would pass a
    // plain comparison.
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool isValidUtf8(std::string_view text)
{
    char32_t c = 0;
    for (std::size_t i = 0; i < text.size();) {
        // A length of 0 means no valid character starts at i. An empty text never enters the loop
        // and counts as valid.
        const std::size_t length = decodeUtf8At(text, i, c);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Replaces every "\U+XXXX" (four hex digits) by its character.
std::string decodeEscapes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape takes seven characters, so the last digit sits at i + 6 and must still lie
        // inside the text.
        if (text[i] == '\\' && i + 6 < text.size() && (text[i + 1] == 'U' || text[i + 1] == 'u')
            && text[i + 2] == '+') {
            char32_t c = 0;
            int k = 0;
            for (; k < 4; ++k) {
                const int d = hexDigit(text[i + 3 + k]);
                if (d < 0)
                    break;
                c = (c << 4) | static_cast<char32_t>(d);
            }
            // Fewer than four hex digits, or a surrogate value, which has no UTF-8 form, leave the
            // sequence as written: the backslash is copied below and the rest follows as ordinary
            // characters.
            if (k == 4 && !(c >= 0xD800 && c <= 0xDFFF)) {
                appendUtf8(out, c);
                // The loop's own ++i steps over the seventh character. "\U+00B0" thus becomes "°"
                // and reading goes on right after the "0".
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string_view trimBlanks(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.substr(begin, end - begin);
}

} // namespace

std::string_view cutToUnits(std::string_view text, std::size_t units)
{
    // No character needs more UTF-16 units than UTF-8 bytes, so a text with this few bytes fits
    // without being decoded.
    if (text.size() <= units)
        return text;
    std::size_t used = 0;
    std::size_t i = 0;
    char32_t c = 0;
    while (i < text.size()) {
        // An undecodable byte counts as one unit and is stepped over alone, which keeps the loop
        // moving.
        const std::size_t length = std::max<std::size_t>(decodeUtf8At(text, i, c), 1);
        // Characters of four UTF-8 bytes lie above U+FFFF and need a surrogate pair. With 254 of
        // 255 units used, such a character is left out whole and the result has 254 units.
        const std::size_t needed = length == 4 ? 2 : 1;
        if (used + needed > units)
            break;
        used += needed;
        i += length;
    }
    return text.substr(0, i);
}

std::string_view decodeNcTextWhole(std::string_view bytes, std::string& scratch)
{
    const bool ascii = isAscii(bytes);
    // This looks at the raw bytes, where the second byte of a CP932 character can equal a
    // backslash. A false hit costs only an extra pass, because the escapes are replaced after the
    // conversion to UTF-8, where a backslash byte is always a real backslash.
    const bool escapes
        = bytes.find("\\U+") != std::string_view::npos || bytes.find("\\u+") != std::string_view::npos;
    // scratch stays untouched here and the result lives only as long as bytes. On the other path
    // it views scratch, so reusing scratch for the next value invalidates it.
    if (ascii && !escapes)
        return bytes;
    if (ascii || isValidUtf8(bytes))
        scratch.assign(bytes);
    else
        scratch = cp932ToUtf8(bytes);
    if (escapes)
        scratch = decodeEscapes(scratch);
    return scratch;
}

std::string_view decodeNcText(std::string_view bytes, std::string& scratch)
{
    // The cut comes after decoding, so an escape counts as the character it stands for and is
    // never split.
    return cutToUnits(decodeNcTextWhole(bytes, scratch), kNcTextUnits);
}

bool parseNcNumber(std::string_view text, double& out)
{
    text = trimBlanks(text);
    // std::from_chars accepts a leading "-" but no "+".
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "12mm" fails. from_chars also reads "inf" and "nan",
    // which the last test refuses. On failure out keeps its old value.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool parseNcInteger(std::string_view text, long long& out)
{
    text = trimBlanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A fraction such as "12.0" fails because reading stops at the point, and a value outside long
    // long fails through error.
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    out = value;
    return true;
}

} // namespace varnholt
