// Pair records of the report file and the value formats of its sections.
#include "core/report/utpairs.h"

#include "core/records/recordreader.h"
#include "core/records/textrecord.h"
#include "core/text/textops.h"

#include <climits>
#include <istream>
#include <ostream>
#include <sstream>

namespace varnholt {

// Writes header and value records in strict alternation, reads them back as pairs, and converts
// numbers to and from the value text. UtPairReader takes the records from memory two at a time,
// has scanHeader interpret the header, and latches m_ended so that no later call resumes. The
// parse functions all run through UtValueScanner, whose position, count and failure flag carry
// over from one number to the next.
void writeUtPair(std::ostream& out, int page, int kind, int index, std::u16string_view value)
{
    writeTextRecord(out, formatString(u"Page %d %d %d", page, kind, index));
    writeTextRecord(out, value);
}

namespace {

std::string restOf(std::istream& in)
{
    std::ostringstream rest;
    // Inserting a null buffer would put the string stream in a bad state; without one the result
    // is simply an empty string.
    if (in.rdbuf())
        rest << in.rdbuf();
    return std::move(rest).str();
}

// One integer of a header as the writer spells it: an optional '-' and 1 to 9 digits.
bool headerInt(std::u16string_view& text, int& value)
{
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == u'-';
    if (negative)
        ++i;
    const std::size_t digits = i;
    int magnitude = 0;
    // Nine digits give at most 999999999, so magnitude cannot overflow an int. A tenth digit stops
    // the loop and fails the check below, which leaves such a header to scanText.
    for (; i < text.size() && i - digits < 9 && text[i] >= u'0' && text[i] <= u'9'; ++i)
        magnitude = magnitude * 10 + (text[i] - u'0');
    if (i == digits || (i < text.size() && text[i] != u' '))
        return false;
    // Both references change only on success, and text then starts at the blank after the number
    // or is empty.
    value = negative ? -magnitude : magnitude;
    text.remove_prefix(i);
    return true;
}

// "Page P K I" exactly as the writer writes it, without the scanning machinery; every other
// header goes through the scanf rules.
int scanHeader(std::u16string_view text, int& page, int& kind, int& index)
{
    constexpr std::u16string_view prefix = u"Page ";
    std::u16string_view rest = text;
    // Parsing into locals keeps a half-matched header from leaving values in the caller's
    // variables before the fallback starts again from the whole text.
    int p = 0, k = 0, i = 0;
    if (rest.starts_with(prefix)) {
        rest.remove_prefix(prefix.size());
        if (headerInt(rest, p) && rest.starts_with(u' ')) {
            rest.remove_prefix(1);
            if (headerInt(rest, k) && rest.starts_with(u' ')) {
                rest.remove_prefix(1);
                if (headerInt(rest, i) && rest.empty()) {
                    page = p;
                    kind = k;
                    index = i;
                    // The count matches what the scan below gives for one word and three integers.
                    // "Page 9 0 12" returns 4 with page 9, kind 0 and index 12.
                    return 4;
                }
            }
        }
    }
    std::u16string word;
    // Headers with extra blanks or missing numbers land here. "Page -1" yields 2, which is enough
    // for next() to recognise the end mark.
    return scanText(text, u"%s %d %d %d", &word, &page, &kind, &index);
}

} // namespace

// m_owned must stay declared before m_records: members are initialised in declaration order, and
// m_records is built from the text in m_owned.
UtPairReader::UtPairReader(std::istream& in)
    : m_owned(restOf(in))
    , m_records(m_owned)
{
}

UtPairReader::UtPairReader(std::string_view bytes)
    : m_records(bytes)
{
}

bool UtPairReader::next(UtPair& pair)
{
    while (!m_ended) {
        // A record is complete when reading it did not run into the end of the data.
        if (!m_records.nextInto(m_header, kUtHeaderMaxBytes / 2) || m_records.damaged()) {
            m_ended = true;
            break;
        }
        const bool headerTooLong = m_records.lastCount() > kUtHeaderMaxBytes;
        int page = 0, kind = 0, index = 0;
        const int fields = headerTooLong ? 4 // not parsed: the pair is skipped below
                                         : scanHeader(m_header, page, kind, index);
        if (fields <= 0) {
            m_ended = true;
            break;
        }

        // The value is read before any decision to skip the pair, so a following `continue` leaves
        // the reader at the next header.
        if (!m_records.nextInto(m_value, kUtValueMaxBytes / 2) || m_records.damaged()) {
            m_ended = true;
            break;
        }
        if (headerTooLong || m_records.lastCount() > kUtValueMaxBytes)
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
        pair.value.assign(m_value);
        return true;
    }
    return false;
}

std::size_t countUtPairs(std::string_view bytes, std::u16string_view headerStart)
{
    // Headers that next() would skip, and those after a page -1, are counted too, so the result is
    // an upper bound. The closing blank in a start such as "Page 1 1 " keeps kind 10 from
    // matching.
    RecordReader records(bytes);
    std::u16string header;
    std::size_t count = 0;
    while (records.nextInto(header, kUtHeaderMaxBytes / 2) && records.skip())
        count += header.starts_with(headerStart) ? 1 : 0;
    return count;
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
    // A position equal to the size is allowed and scans an empty text; a larger one would make
    // substr throw.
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
    // %n reports the units consumed, blanks included. For "12 -5" the first read advances by 2 and
    // the second by 3.
    m_pos += static_cast<std::size_t>(used);
    value = read;
    ++m_count;
    return true;
}

bool UtValueScanner::next(int& value)
{
    // Read wide and refused out of range, so a damaged number never wraps into a plausible one.
    const std::size_t pos = m_pos;
    const int count = m_count;
    long long wide = 0;
    if (!scanOne(u"%lld%n", wide))
        return false;
    if (wide < INT_MIN || wide > INT_MAX) {
        // scanOne has already moved on and counted the number, so both are put back. For
        // "3000000000" the count stays 0 and the target is untouched.
        m_pos = pos;
        m_count = count;
        m_failed = true;
        return false;
    }
    value = static_cast<int>(wide);
    return true;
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
    // "7 8 x" read into three targets returns 2, and the third keeps whatever the caller preset.
    return scanner.count();
}

bool parseUtDouble(std::u16string_view text, double& value)
{
    return UtValueScanner(text).next(value);
}

} // namespace varnholt
