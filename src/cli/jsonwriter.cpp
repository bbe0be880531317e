// A small streaming JSON writer.
#include "cli/jsonwriter.h"

#include "core/text/utf.h"

#include <charconv>
#include <cmath>

namespace varnholt::cli {

// Writes JSON straight to a stream as the calls arrive, keeping only a stack of open levels and a
// flag for a key still waiting for its value. Keys, values and opening brackets all pass through
// beforeValue, which places commas and line breaks. The caller keeps the grammar: every begin
// needs its end, and every member of an object needs a key before its value. The stream is held by
// reference and must outlive the writer.
JsonWriter::JsonWriter(std::ostream& out, int indent)
    : m_out(out)
    , m_indent(indent)
{
}

void JsonWriter::newline()
{
    if (m_indent <= 0)
        return;
    m_out << '\n';
    // Two open levels at indent 2 give four spaces.
    for (std::size_t i = 0; i < m_levels.size() * static_cast<std::size_t>(m_indent); ++i)
        m_out << ' ';
}

void JsonWriter::beforeValue()
{
    // The comma and line break were already written before the key, so its value follows on the
    // same line.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // A value at the top level gets neither comma nor line break.
    if (!m_levels.empty()) {
        if (!m_levels.back().empty)
            m_out << ',';
        m_levels.back().empty = false;
        newline();
    }
}

void JsonWriter::beginObject()
{
    beforeValue();
    m_out << '{';
    m_levels.push_back({ true, true });
}

void JsonWriter::endObject()
{
    // The level is popped before the line break so that the bracket lines up with the line that
    // opened it. An empty object stays "{}". A level must be open, since back() needs one.
    const bool empty = m_levels.back().empty;
    m_levels.pop_back();
    if (!empty)
        newline();
    m_out << '}';
}

void JsonWriter::beginArray()
{
    beforeValue();
    m_out << '[';
    m_levels.push_back({ false, true });
}

void JsonWriter::endArray()
{
    const bool empty = m_levels.back().empty;
    m_levels.pop_back();
    if (!empty)
        newline();
    m_out << ']';
}

void JsonWriter::key(std::string_view name)
{
    beforeValue();
    m_out << quote(name) << (m_indent > 0 ? ": " : ":");
    // Set only after beforeValue has run, so that it affects the value to come and not the key
    // itself.
    m_afterKey = true;
}

void JsonWriter::value(std::string_view text)
{
    beforeValue();
    m_out << quote(text);
}

void JsonWriter::value(std::u16string_view text)
{
    value(std::string_view(toUtf8(text)));
}

void JsonWriter::value(bool flag)
{
    beforeValue();
    m_out << (flag ? "true" : "false");
}

void JsonWriter::value(std::int64_t number)
{
    beforeValue();
    m_out << number;
}

void JsonWriter::value(double number)
{
    beforeValue();
    m_out << formatNumber(number);
}

void JsonWriter::null()
{
    beforeValue();
    m_out << "null";
}

void JsonWriter::finish()
{
    m_out << '\n';
}

std::string JsonWriter::formatNumber(double number)
{
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(number))
        return "null";
    char buffer[64];
    // Whole values come out without a decimal point: 12000.0 gives "12000".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

std::string JsonWriter::quote(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size() + 2);
    out.push_back('"');
    for (char c : utf8) {
        // char may be signed. Without the cast, the bytes of multi-byte UTF-8 characters could be
        // negative and be taken for control characters below.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                static const char digits[] = "0123456789abcdef";
                out += "\\u00";
                out.push_back(digits[byte >> 4]);
                out.push_back(digits[byte & 15]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
    return out;
}

} // namespace varnholt::cli
