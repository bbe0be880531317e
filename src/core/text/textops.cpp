/*
 * Turns a format and its arguments into UTF-16 text, reads values back out of text by a format,
 * and holds a few helpers that cut and filter texts. When formatting, formatTextInto lets a
 * Formatter walk the format once: each directive is parsed, its argument is taken in order, and
 * numbers go through snprintf before the finished text is cut to the capacity. When scanning,
 * scanTextArgs moves one position through the format and one through the text, hands a narrow copy
 * of the digits to the parse helpers, and writes each value through the next target. Failure
 * travels up as an empty optional, false or a length of 0, and the two entry points turn it into
 * their return codes.
 */
#include "core/text/textops.h"

#include "core/text/numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <locale.h>
#include <optional>
#include <string>
#include <vector>

#if defined(__APPLE__)
#include <xlocale.h>
#endif

namespace varnholt {

namespace {

// ---------------------------------------------------------------------------------------------
// Formatting

// Runs snprintf in the "C" locale, so the decimal point is always a point.
std::string formatNumber(const std::string& printfSpec, const auto& value)
{
#if defined(_WIN32)
    // The static is set up on the first call and kept from then on, so later calls pay nothing for
    // the locale.
    static const _locale_t cLocale = _create_locale(LC_ALL, "C");
    // The first call measures, the second writes. A negative size reports an error and ends as an
    // empty text.
    const int size = _snprintf_l(nullptr, 0, printfSpec.c_str(), cLocale, value);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size > 0)
        _snprintf_l(text.data(), text.size() + 1, printfSpec.c_str(), cLocale, value);
    return text;
#else
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    // uselocale switches the calling thread alone, so other threads keep their own decimal point
    // while this one formats.
    const locale_t previous = uselocale(cLocale);
    const int size = std::snprintf(nullptr, 0, printfSpec.c_str(), value);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    // snprintf also writes a terminator, hence size() + 1; it lands on the string's own closing
    // null.
    if (size > 0)
        std::snprintf(text.data(), text.size() + 1, printfSpec.c_str(), value);
    // Every path must reach this line, or the thread would go on running in the "C" locale after
    // the call.
    uselocale(previous);
    return text;
#endif
}

// Widths and precisions beyond this are taken as this; no field of the program comes near it.
constexpr int kMaxFieldWidth = 100000;

// One parsed "%" directive. The optionals keep "not given" apart from 0: "%s" shows the whole
// text, while "%.0s" shows none of it.
struct Directive {
    std::string flags;
    std::optional<int> width;
    std::optional<int> precision;
    // Stays 0 until parseDirective has accepted the directive, and is then one of the characters
    // in its list.
    char conversion = 0;
};

// Works through one format with one argument list. It borrows both and moves its argument cursor
// forward, so an object serves for a single run().
class Formatter {
public:
    Formatter(std::u16string_view format, std::initializer_list<FormatArg> args)
        : m_format(format)
        , m_args(args.begin())
        , m_argsEnd(args.end())
    {
    }

    // The whole result, or nullopt on a format error.
    std::optional<std::u16string> run()
    {
        // Too few arguments, an argument of the wrong kind or an unknown conversion drops the
        // whole text, not just the directive. Arguments left over at the end are ignored.
        std::u16string out;
        std::size_t i = 0;
        while (i < m_format.size()) {
            const char16_t c = m_format[i++];
            if (c != u'%') {
                out += c;
                continue;
            }
            Directive d;
            if (!parseDirective(i, d))
                return std::nullopt;
            // Handled before convert, so "%%" takes no argument. Flags and a width in between are
            // parsed but have no effect: "%5%" gives one "%".
            if (d.conversion == '%') {
                out += u'%';
                continue;
            }
            if (!convert(d, out))
                return std::nullopt;
        }
        return out;
    }

private:
    // The cursor advances with each call, which makes the order of calls matter: for "%*.*f" the
    // width is taken first, then the precision, then the value.
    const FormatArg* nextArg() { return m_args == m_argsEnd ? nullptr : m_args++; }

    // Takes the next argument as an integer, for integer conversions, "%c" and "*" alike. A text
    // argument is a format error.
    std::optional<long long> intArg()
    {
        const FormatArg* arg = nextArg();
        if (!arg)
            return std::nullopt;
        if (const auto* v = std::get_if<long long>(&arg->value()))
            return *v;
        // The 64 bits survive this cast and the cast back in convert: the largest unsigned value
        // becomes -1 here and prints as 18446744073709551615 under "%u".
        if (const auto* v = std::get_if<unsigned long long>(&arg->value()))
            return static_cast<long long>(*v);
        // A double under "%d" loses its fraction, so 2.9 prints as 2, and a value beyond the range
        // becomes the nearest end of it.
        if (const auto* v = std::get_if<double>(&arg->value()))
            return clampToInteger<long long>(*v);
        return std::nullopt;
    }

    // Reads flags, width, precision, length modifier and conversion, in that fixed order. `i`
    // enters just after the "%" and, on success, leaves just after the conversion character.
    bool parseDirective(std::size_t& i, Directive& d)
    {
        // Past the end this yields a null character, which matches no digit, flag or modifier. So
        // every loop below stops there and a format cut short fails at the conversion test.
        auto at = [&](std::size_t k) -> char16_t { return k < m_format.size() ? m_format[k] : u'\0'; };
        // Flags come before the width, so the "0" of "%05d" is taken here as a flag and the digits
        // that follow give the width 5.
        while (std::u16string_view(u"-+ #0").find(at(i)) != std::u16string_view::npos && at(i) != u'\0')
            d.flags += static_cast<char>(m_format[i++]);
        if (at(i) == u'*') {
            ++i;
            // The test against the lower bound comes before the negation, because negating the
            // lowest long long would overflow.
            const auto w = intArg();
            if (!w)
                return false;
            // The same bound as a written width; a negative width means "-" and its size.
            const long long size = *w < -kMaxFieldWidth
                ? kMaxFieldWidth
                : std::min<long long>(*w < 0 ? -*w : *w, kMaxFieldWidth);
            // An argument of -5 becomes the flag "-" with width 5, which pad and snprintf both
            // understand as left-aligned.
            if (*w < 0)
                d.flags += '-';
            d.width = static_cast<int>(size);
        } else if (at(i) >= u'0' && at(i) <= u'9') {
            int w = 0;
            while (at(i) >= u'0' && at(i) <= u'9' && w < kMaxFieldWidth)
                w = w * 10 + (m_format[i++] - u'0');
            d.width = w;
        }
        if (at(i) == u'.') {
            ++i;
            if (at(i) == u'*') {
                ++i;
                const auto p = intArg();
                if (!p)
                    return false;
                // A negative precision counts as not given, as in printf, so the conversion falls
                // back to its default.
                if (*p >= 0)
                    d.precision = static_cast<int>(std::min<long long>(*p, kMaxFieldWidth));
            } else {
                // A point without digits means precision 0: "%.f" of 2.7 prints "3".
                int p = 0;
                while (at(i) >= u'0' && at(i) <= u'9' && p < kMaxFieldWidth)
                    p = p * 10 + (m_format[i++] - u'0');
                d.precision = p;
            }
        }
        // The modifiers are skipped because a FormatArg already holds its number in the widest
        // type. "%hd" of 70000 therefore prints 70000.
        while (std::u16string_view(u"hlLzjtq").find(at(i)) != std::u16string_view::npos && at(i) != u'\0')
            ++i;
        const char16_t conv = at(i);
        if (conv == u'\0'
            || std::u16string_view(u"diuoxXcsSfFeEgGaA%").find(conv) == std::u16string_view::npos)
            return false;
        ++i;
        d.conversion = static_cast<char>(conv);
        return true;
    }

    // Rebuilds the directive for snprintf: "%-8d" with the modifier "ll" becomes "%-8lld". The
    // modifier must match the type handed to formatNumber, "ll" for the 64-bit integers and an
    // empty one for double.
    std::string numericSpec(const Directive& d, const char* lengthModifier) const
    {
        std::string printfSpec = "%" + d.flags;
        if (d.width)
            printfSpec += std::to_string(*d.width);
        if (d.precision)
            printfSpec += "." + std::to_string(*d.precision);
        printfSpec += lengthModifier;
        printfSpec += d.conversion;
        return printfSpec;
    }

    // Fills with blanks up to the width, on the left unless the "-" flag is set, and the "0" flag
    // plays no part. With width 5, "ab" gets three blanks; a text longer than the width is kept
    // whole.
    static void pad(std::u16string& out, std::u16string_view text, const Directive& d)
    {
        const std::size_t width = d.width ? static_cast<std::size_t>(*d.width) : 0;
        const bool left = d.flags.find('-') != std::string::npos;
        const std::size_t fill = width > text.size() ? width - text.size() : 0;
        if (!left)
            out.append(fill, u' ');
        out += text;
        if (left)
            out.append(fill, u' ');
    }

    // Appends one converted argument to `out`. Texts and characters are padded here, while numbers
    // leave width and precision to snprintf.
    bool convert(const Directive& d, std::u16string& out)
    {
        switch (d.conversion) {
        case 's':
        case 'S': {
            const FormatArg* arg = nextArg();
            if (!arg)
                return false;
            const auto* text = std::get_if<std::u16string_view>(&arg->value());
            if (!text)
                return false;
            std::u16string_view shown = *text;
            // For texts the precision is an upper bound on the units shown: "%.3s" of "girder"
            // gives "gir". The cut comes before the padding, so the width applies to what is left.
            if (d.precision && shown.size() > static_cast<std::size_t>(*d.precision))
                shown = shown.substr(0, static_cast<std::size_t>(*d.precision));
            pad(out, shown, d);
            return true;
        }
        case 'c': {
            const auto code = intArg();
            if (!code)
                return false;
            // The code is taken as a single UTF-16 unit, so just its low 16 bits count. The
            // explicit length of 1 lets a null character through as well.
            const char16_t unit = static_cast<char16_t>(*code);
            pad(out, std::u16string_view(&unit, 1), d);
            return true;
        }
        case 'd':
        case 'i': {
            const auto value = intArg();
            if (!value)
                return false;
            appendAscii(out, formatNumber(numericSpec(d, "ll"), *value));
            return true;
        }
        case 'u':
        case 'o':
        case 'x':
        case 'X': {
            const auto value = intArg();
            if (!value)
                return false;
            appendAscii(out, formatNumber(numericSpec(d, "ll"), static_cast<unsigned long long>(*value)));
            return true;
        }
        // parseDirective admits no other letters, and run() has already dealt with "%", so what
        // arrives here is a floating-point conversion. Integer arguments are widened: "%.1f" of 5
        // prints "5.0".
        default: { // f F e E g G a A
            const FormatArg* arg = nextArg();
            if (!arg)
                return false;
            double value = 0;
            if (const auto* v = std::get_if<double>(&arg->value()))
                value = *v;
            else if (const auto* v = std::get_if<long long>(&arg->value()))
                value = static_cast<double>(*v);
            else if (const auto* v = std::get_if<unsigned long long>(&arg->value()))
                value = static_cast<double>(*v);
            else
                return false;
            appendAscii(out, formatNumber(numericSpec(d, ""), value));
            return true;
        }
        }
    }

    static void appendAscii(std::u16string& out, const std::string& text)
    {
        // Going through unsigned char keeps a char above 127 from being sign-extended into a
        // different unit.
        for (const char c : text)
            out += static_cast<char16_t>(static_cast<unsigned char>(c));
    }

    // These three members point into the caller's format and argument array, so both must outlive
    // the Formatter.
    std::u16string_view m_format;
    const FormatArg* m_args;
    const FormatArg* m_argsEnd;
};

// ---------------------------------------------------------------------------------------------
// Scanning

bool isSpace(char16_t c)
{
    // A fixed set, independent of the locale. A no-break space is not in it and so counts as part
    // of a "%s" field.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// The ASCII characters of `text` from `pos`, at most `limit` of them, stopping at the first
// character outside ASCII (which can never belong to a number).
std::string asciiPrefix(std::u16string_view text, std::size_t pos, std::size_t limit)
{
    // Copies one char per unit, so a length counted in the copy can be added directly to the
    // position in `text`. `limit` carries the field width: "%2d" on "123" gets to see "12".
    std::string out;
    for (std::size_t k = pos; k < text.size() && out.size() < limit; ++k) {
        if (text[k] >= 0x80)
            break;
        out += static_cast<char>(text[k]);
    }
    return out;
}

// Length of the longest prefix of `s` that strtod would take, and its value.
std::size_t parseFloating(const std::string& s, double& value)
{
    // from_chars refuses a leading "+", so the sign is taken off here and put back at the end. The
    // returned length includes it: "-1.5mm" gives 4.
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const char* first = s.data() + i;
    const char* last = s.data() + s.size();
    std::size_t used = 0;
    double parsed = 0;
    // Hexadecimal floating point ("0x1.8p3") as scanf takes it.
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        // from_chars expects hexadecimal digits without their "0x", so it starts two characters
        // later, while the length is still counted from the "0". "0x1.8p3" is 1.5 times 8, which
        // gives 12.
        const auto r = std::from_chars(first + 2, last, parsed, std::chars_format::hex);
        if (r.ec == std::errc() || r.ec == std::errc::result_out_of_range)
            used = static_cast<std::size_t>(r.ptr - first);
        else {
            // No digit follows the "x", so the number is the plain "0" and the scan goes on at the
            // "x".
            parsed = 0;
            used = 1; // the "0"
        }
    } else {
        const auto r = std::from_chars(first, last, parsed, std::chars_format::general);
        if (r.ec == std::errc() || r.ec == std::errc::result_out_of_range)
            used = static_cast<std::size_t>(r.ptr - first);
    }
    // A sign without a number counts as nothing read, and `value` keeps what it held.
    if (used == 0)
        return 0;
    value = negative ? -parsed : parsed;
    return i + used;
}

// Length of the longest prefix of `s` that strtoll would take in `base`, and its value.
std::size_t parseInteger(const std::string& s, int base, long long& value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::size_t digitsStart = i;
    // The prefix counts as such when a hexadecimal digit follows; in "0xg" just the "0" is read.
    // In base 0 the prefix also picks the base: "0x1F" is 31, "017" is 15 and "17" is 17.
    if ((base == 16 || base == 0) && i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')
        && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
        base = 16;
        digitsStart = i + 2;
    } else if (base == 0) {
        base = (i < s.size() && s[i] == '0') ? 8 : 10;
    }
    unsigned long long magnitude = 0;
    const auto r = std::from_chars(s.data() + digitsStart, s.data() + s.size(), magnitude, base);
    // No digit was found. The result is 0 even after a sign, so the caller consumes nothing.
    if (r.ptr == s.data() + digitsStart)
        return 0;
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond 64 bits: the nearest end of the range, as strtoll gives.
        value = negative ? LLONG_MIN : LLONG_MAX;
        return static_cast<std::size_t>(r.ptr - s.data());
    }
    // Negating in unsigned arithmetic reaches the lowest long long, whose magnitude
    // 9223372036854775808 has no positive long long.
    value = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    return static_cast<std::size_t>(r.ptr - s.data());
}

// Writes a number through whichever pointer the target holds. Text and char16_t targets give
// false, which ends the scan. A null pointer still counts as converted, but nothing is stored.
template <class T> bool storeNumber(const ScanTarget& target, T value)
{
    return std::visit(
        [&](auto* p) {
            using P = std::remove_pointer_t<decltype(p)>;
            // char16_t is an arithmetic type too and has to be excluded by name, or a number would
            // be written into a character buffer.
            if constexpr (std::is_arithmetic_v<P> && !std::is_same_v<P, char16_t>) {
                if (p) {
                    if constexpr (std::is_floating_point_v<T> && std::is_integral_v<P>)
                        *p = clampToInteger<P>(value); // the plain cast is undefined out of range
                    else
                        *p = static_cast<P>(value);
                }
                return true;
            } else {
                return false;
            }
        },
        target);
}

} // namespace

std::u16string fitToCapacity(std::u16string_view text, std::size_t capacity)
{
    // Without this test, capacity - 1 would wrap round to the largest size and nothing would be
    // cut.
    if (capacity == 0)
        return {};
    std::size_t length = std::min(text.size(), capacity - 1);
    // The last kept unit is checked if something was cut off. With capacity 4 and a longer text
    // whose third unit is a high surrogate, the length drops from 3 to 2.
    if (length < text.size() && length > 0 && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF)
        --length;
    return std::u16string(text.substr(0, length));
}

int formatTextInto(std::u16string& out, std::size_t capacity, std::u16string_view format,
    std::initializer_list<FormatArg> args)
{
    // The result is built apart from `out`, so the format and the arguments may be views of `out`
    // itself.
    const auto result = Formatter(format, args).run();
    if (!result) {
        out.clear();
        return -1;
    }
    out = capacity == SIZE_MAX ? *result : fitToCapacity(*result, capacity);
    return static_cast<int>(out.size());
}

int scanTextArgs(
    std::u16string_view text, std::u16string_view format, std::initializer_list<ScanTarget> targets)
{
    // Targets are used up in order by the fields that are not suppressed. If they run out, the
    // scan ends with the count so far.
    const ScanTarget* target = targets.begin();
    int converted = 0;
    std::size_t pos = 0;
    std::size_t i = 0;
    // Reaching the end of the text before the first conversion gives -1, as scanf's EOF.
    const auto inputEnded = [&] { return converted == 0 ? -1 : converted; };

    while (i < format.size()) {
        const char16_t f = format[i];
        // One blank in the format matches any run of blanks in the text, including none.
        if (isSpace(f)) {
            while (pos < text.size() && isSpace(text[pos]))
                ++pos;
            ++i;
            continue;
        }
        // Literal characters and "%%" share this branch. A single "%" at the very end of the
        // format falls through and ends the scan below, where no conversion follows.
        if (f != u'%' || (i + 1 < format.size() && format[i + 1] == u'%')) {
            if (f == u'%') {
                ++i; // "%%" matches one '%', after blanks
                while (pos < text.size() && isSpace(text[pos]))
                    ++pos;
            }
            if (pos >= text.size())
                return inputEnded();
            if (text[pos] != format[i])
                return converted;
            ++pos;
            ++i;
            continue;
        }
        ++i; // the '%'
        bool suppress = false;
        if (i < format.size() && format[i] == u'*') {
            suppress = true;
            ++i;
        }
        // A width of 0 stands for "none given" and becomes an unlimited field below.
        std::size_t width = 0;
        while (i < format.size() && format[i] >= u'0' && format[i] <= u'9' && width < 100000)
            width = width * 10 + (format[i++] - u'0');
        // The target's own type decides how a number is stored, so "%ld" and "%d" read alike.
        while (
            i < format.size() && std::u16string_view(u"hlLqjzt").find(format[i]) != std::u16string_view::npos)
            ++i;
        if (i >= format.size())
            return converted;
        const char16_t conv = format[i++];
        const std::size_t limit = width ? width : SIZE_MAX;

        // Handled before the test for the end of the text, so "%n" also works once everything is
        // read. It stores the units consumed so far and does not add to the count.
        if (conv == u'n') {
            if (!suppress && target != targets.end())
                storeNumber(*target++, static_cast<long long>(pos));
            continue;
        }
        // "%c" and "%[" take blanks as ordinary characters. The other conversions skip them first,
        // so a text of blanks alone is at its end in the next test.
        if (conv != u'c' && conv != u'[') {
            while (pos < text.size() && isSpace(text[pos]))
                ++pos;
        }
        if (pos >= text.size())
            return inputEnded();

        switch (conv) {
        case u'd':
        case u'i':
        case u'u':
        case u'x':
        case u'X':
        case u'o': {
            // Base 0 lets parseInteger choose by prefix: "010" is 8 under "%i" but 10 under "%d".
            const int base = conv == u'i' ? 0 : conv == u'o' ? 8 : (conv == u'x' || conv == u'X') ? 16 : 10;
            long long value = 0;
            const std::size_t used = parseInteger(asciiPrefix(text, pos, limit), base, value);
            if (used == 0)
                return converted;
            pos += used;
            // A suppressed field moves on in the text but takes no target and is not counted.
            if (!suppress) {
                if (target == targets.end() || !storeNumber(*target++, value))
                    return converted;
                ++converted;
            }
            break;
        }
        case u'f':
        case u'F':
        case u'e':
        case u'E':
        case u'g':
        case u'G':
        case u'a':
        case u'A': {
            double value = 0;
            const std::size_t used = parseFloating(asciiPrefix(text, pos, limit), value);
            if (used == 0)
                return converted;
            pos += used;
            if (!suppress) {
                if (target == targets.end() || !storeNumber(*target++, value))
                    return converted;
                ++converted;
            }
            break;
        }
        case u's':
        case u'c':
        case u'[': {
            std::u16string field;
            // The field cannot be empty here: the blanks are skipped and at least one unit is
            // left.
            if (conv == u's') {
                while (pos < text.size() && !isSpace(text[pos]) && field.size() < limit)
                    field += text[pos++];
            } else if (conv == u'c') {
                // "%c" takes exactly `width` units or none at all; a shorter rest counts as the
                // end of the text.
                const std::size_t count = width ? width : 1;
                if (text.size() - pos < count)
                    return inputEnded();
                field = std::u16string(text.substr(pos, count));
                pos += count;
            } else {
                // Scan set: "[abc]", "[^abc]", a ']' right after the opening belongs to the set.
                bool negate = false;
                if (i < format.size() && format[i] == u'^') {
                    negate = true;
                    ++i;
                }
                // The set is taken literally, so a "-" stands for itself and not for a range. If
                // the closing bracket is missing, the set runs to the end of the format.
                const std::size_t setStart = i;
                if (i < format.size() && format[i] == u']')
                    ++i;
                while (i < format.size() && format[i] != u']')
                    ++i;
                const std::u16string_view set = format.substr(setStart, i - setStart);
                if (i < format.size())
                    ++i;
                // The comparison with `negate` flips the test for "[^...]". "%[^;]" on "HEA;200"
                // takes "HEA" and stops at the ";", which stays for the next part of the format.
                while (pos < text.size() && field.size() < limit
                    && ((set.find(text[pos]) != std::u16string_view::npos) != negate))
                    field += text[pos++];
                // Unlike "%s", a set may match nothing at once; that ends the scan and leaves the
                // target as it was.
                if (field.empty())
                    return converted;
            }
            if (!suppress) {
                if (target == targets.end())
                    return converted;
                // A string target is replaced by the field. A char16_t target receives the bare
                // units without a terminator, so the caller must provide room for the whole field:
                // one unit for "%c", five for "%5c".
                if (auto* const* s = std::get_if<std::u16string*>(target)) {
                    if (*s)
                        **s = field;
                } else if (auto* const* c = std::get_if<char16_t*>(target)) {
                    if (*c)
                        std::copy(field.begin(), field.end(), *c);
                } else {
                    return converted;
                }
                ++target;
                ++converted;
            }
            break;
        }
        default:
            return converted;
        }
    }
    return converted;
}

int isNumberText(std::u16string_view text)
{
    // Tests the characters, not their arrangement: "1.2-3" passes although it is no number, while
    // "+5" and "1e3" do not.
    for (const char16_t c : text) {
        if (std::u16string_view(u"0123456789.- ").find(c) == std::u16string_view::npos)
            return 0;
    }
    return 1;
}

int removeChars(std::u16string& text, std::u16string_view set)
{
    int removed = 0;
    // One pass over the text per character of `set`. A character listed twice finds nothing the
    // second time, so the count stays right. `set` must not be a view of `text`, which changes
    // during the loop.
    for (const char16_t c : set) {
        const auto before = text.size();
        std::erase(text, c);
        removed += static_cast<int>(before - text.size());
    }
    return removed;
}

bool nthField(std::u16string_view text, std::u16string_view separator, int n, std::u16string& out)
{
    // An empty separator would be found at every position without moving on, giving an empty field
    // for any `n`.
    if (separator.empty() || n < 0)
        return false;
    std::u16string copy(text);
    // With the separator appended, the last field ends like the others. "a;b" becomes "a;b;", so
    // field 1 runs from 2 to 3 and is "b". An empty text has one field, the empty field 0.
    copy += separator;
    std::size_t start = 0;
    for (int k = 0;; ++k) {
        const std::size_t end = copy.find(separator, start);
        if (end == std::u16string::npos)
            return false;
        if (k == n) {
            out = copy.substr(start, end - start);
            return true;
        }
        start = end + separator.size();
    }
}

bool bracketContent(std::u16string_view text, std::u16string& out, char16_t open)
{
    constexpr std::u16string_view openers = u"\"(<[{";
    constexpr std::u16string_view closers = u"\")>]}";
    if (openers.find(open) == std::u16string_view::npos)
        return false;
    const std::size_t at = text.find(open);
    if (at == std::u16string_view::npos)
        return false;
    // The search for the end starts behind the opening character, so an opening quote is not taken
    // for its own closing one.
    out = std::u16string(text.substr(at + 1));
    // Any closing character ends the content, whichever one opened it, and nesting is not
    // followed: "(80x8)" gives "80x8", and "(a(b)c)" gives "a(b".
    const std::size_t close = out.find_first_of(closers);
    if (close == std::u16string::npos)
        return false;
    out.resize(close);
    return true;
}

} // namespace varnholt
