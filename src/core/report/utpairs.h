// The pair layer of the report file (.ut) and of the page templates: a header record
// "Page P K I" naming a field, then one value record holding the field's value as text. Also the
// small value formats the sections use ("%d", integers separated by one blank, "%lf").
#pragma once

#include "core/records/recordreader.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace varnholt {

/// Largest header record the reader takes, in bytes (terminator included).
inline constexpr std::uint32_t kUtHeaderMaxBytes = 68;
/// Largest value record the reader takes, in bytes (1024 units with the terminator).
inline constexpr std::uint32_t kUtValueMaxBytes = 2048;

/// One pair as read: page P, kind K, index I and the value text (at most 1023 units).
struct UtPair {
    int page = 0, kind = 0, index = 0;
    std::u16string value;
};

/// Writes the header "Page P K I" and the value as two text records. Write errors show in the
/// stream state only.
void writeUtPair(std::ostream& out, int page, int kind, int index, std::u16string_view value);

/// Reads pairs one after the other from a stream positioned at a pair.
///
/// Reading ends (next() returns false) at the end of the data, when a header or value record is cut
/// short by the end of the file, when a header holds nothing that parses, and at a header whose page
/// is -1. A pair is skipped whole when its header is longer than kUtHeaderMaxBytes, its value longer
/// than kUtValueMaxBytes, or its header does not hold a word and three integers.
class UtPairReader {
public:
    /// Reads the rest of the stream first: the pairs are then taken from memory in one pass.
    explicit UtPairReader(std::istream& in);
    /// Reads from bytes that outlive the reader.
    explicit UtPairReader(std::string_view bytes);

    /// Reads the next pair into `pair`; false when reading has ended (then `pair` is unchanged).
    bool next(UtPair& pair);

private:
    std::string m_owned;
    RecordReader m_records;
    std::u16string m_header;
    std::u16string m_value;
    bool m_ended = false;
};

/// How many pairs of `bytes` have a header starting with `headerStart` ("Page 9 0 "): at least as
/// many as UtPairReader returns, for reserving room before reading.
std::size_t countUtPairs(std::string_view bytes, std::u16string_view headerStart);

/// "%d".
std::u16string formatUtInt(int value);
/// The integers separated by one blank: "%d %d %d" and the like.
std::u16string formatUtInts(std::initializer_list<int> values);
std::u16string formatUtInts(std::span<const int> values);
/// "%lf": fixed notation with six digits after the decimal point.
std::u16string formatUtDouble(double value);

/// Reads the numbers of a value one after the other with scanf rules ("%d", "%lf", blanks between
/// them optional). After the first number that cannot be read every later read fails too, and a
/// failed read leaves its target as it was.
class UtValueScanner {
public:
    explicit UtValueScanner(std::u16string_view text)
        : m_text(text)
    {
    }

    bool next(int& value);
    bool next(long long& value);
    bool next(double& value);
    /// Numbers read so far.
    int count() const { return m_count; }

private:
    template <class T> bool scanOne(std::u16string_view format, T& value);

    std::u16string_view m_text;
    std::size_t m_pos = 0;
    int m_count = 0;
    bool m_failed = false;
};

/// Parses "%d"; false (and `value` unchanged) when the value does not start with an integer.
bool parseUtInt(std::u16string_view text, int& value);
/// Parses integers separated by blanks into `values` in order; returns how many were read (the
/// targets from the first unreadable one on keep their values).
int parseUtInts(std::u16string_view text, std::span<int> values);
/// Parses "%lf"; false (and `value` unchanged) when the value does not start with a number.
bool parseUtDouble(std::u16string_view text, double& value);

} // namespace varnholt
