// Pair records of the report file and the value formats of its sections.
#include "core/report/utpairs.h"

#include "core/records/textrecord.h"
#include "core/text/textops.h"

#include <istream>
#include <ostream>

namespace varnholt {

void writeUtPair(std::ostream& out, int page, int kind, int index, std::u16string_view value)
{
    writeTextRecord(out, formatString(u"Page %d %d %d", page, kind, index));
    writeTextRecord(out, value);
}

bool UtPairReader::next(UtPair& pair)
{
    while (!m_ended) {
        // A record is complete when reading it did not run into the end of the file.
        const auto header = readTextRecord(m_in, kUtHeaderMaxBytes / 2);
        if (!header || m_in.eof() || m_in.bad()) {
            m_ended = true;
            break;
        }
        std::u16string word;
        int page = 0, kind = 0, index = 0;
        const int fields = header->byteCount > kUtHeaderMaxBytes
            ? 4 // not parsed: the pair is skipped below
            : scanText(header->text, u"%s %d %d %d", &word, &page, &kind, &index);
        if (fields <= 0) {
            m_ended = true;
            break;
        }

        const auto value = readTextRecord(m_in, kUtValueMaxBytes / 2);
        if (!value || m_in.eof() || m_in.bad()) {
            m_ended = true;
            break;
        }
        if (header->byteCount > kUtHeaderMaxBytes || value->byteCount > kUtValueMaxBytes)
            continue;
        // Page -1 ends the file even when the header names no kind or index.
        if (fields >= 2 && page == -1) {
            m_ended = true;
            break;
        }
        if (fields < 4)
            continue;
        pair.page = page;
        pair.kind = kind;
        pair.index = index;
        pair.value = value->text;
        return true;
    }
    return false;
}

std::u16string formatUtInt(int value)
{
    return formatString(u"%d", value);
}

std::u16string formatUtInts(std::span<const int> values)
{
    std::u16string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += u' ';
        text += formatUtInt(values[i]);
    }
    return text;
}

std::u16string formatUtInts(std::initializer_list<int> values)
{
    return formatUtInts(std::span<const int>(values.begin(), values.size()));
}

std::u16string formatUtDouble(double value)
{
    return formatString(u"%lf", value);
}

template <class T> bool UtValueScanner::scanOne(std::u16string_view format, T& value)
{
    if (m_failed || m_pos > m_text.size()) {
        m_failed = true;
        return false;
    }
    T read {};
    int used = 0;
    if (scanText(m_text.substr(m_pos), format, &read, &used) != 1 || used <= 0) {
        m_failed = true;
        return false;
    }
    m_pos += static_cast<std::size_t>(used);
    value = read;
    ++m_count;
    return true;
}

bool UtValueScanner::next(int& value)
{
    return scanOne(u"%d%n", value);
}

bool UtValueScanner::next(long long& value)
{
    return scanOne(u"%lld%n", value);
}

bool UtValueScanner::next(double& value)
{
    return scanOne(u"%lf%n", value);
}

bool parseUtInt(std::u16string_view text, int& value)
{
    return UtValueScanner(text).next(value);
}

int parseUtInts(std::u16string_view text, std::span<int> values)
{
    UtValueScanner scanner(text);
    for (int& v : values) {
        if (!scanner.next(v))
            break;
    }
    return scanner.count();
}

bool parseUtDouble(std::u16string_view text, double& value)
{
    return UtValueScanner(text).next(value);
}

} // namespace varnholt
