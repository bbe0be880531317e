// Reading TextRecords straight from the bytes of a file, without a stream: each record costs no
// more than the text it holds. A record whose count runs past the end of the data ends the reading
// and marks the data damaged, so a caller can say so instead of planning from half a file.
#pragma once

#include "core/text/textops.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

class RecordReader {
public:
    explicit RecordReader(std::string_view bytes)
        : m_bytes(bytes)
    {
    }

    /// The next record's text, as readTextRecord reads it (up to its first NUL, cut to
    /// `capacity` - 1 units); nothing at the end of the data.
    std::optional<std::u16string> next(std::size_t capacity = kFieldCapacity);
    /// next() into `text`, reusing its storage; false at the end of the data.
    bool nextInto(std::u16string& text, std::size_t capacity = kFieldCapacity);

    /// The byte count stored in the last record read.
    std::uint32_t lastCount() const { return m_lastCount; }
    /// Steps over the next record without reading its text; false at the end of the data.
    bool skip();

    /// True once a record was cut short by the end of the data (or a few stray bytes were left).
    bool damaged() const { return m_damaged; }
    /// The byte offset of the record that was cut short, or of the next record.
    std::size_t offset() const { return m_offset; }
    bool atEnd() const { return m_pos >= m_bytes.size(); }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
    std::size_t m_offset = 0;
    std::uint32_t m_lastCount = 0;
    bool m_damaged = false;
};

} // namespace varnholt
