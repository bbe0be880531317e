/*
 * Walks a byte view record by record, with `m_pos` moving past each record's stored bytes however
 * little of its text is wanted. Once a record is cut short the damage flag stays set, and every
 * later read returns false. The view does not own the bytes, so they must outlive the reader.
 */
#include "core/records/recordreader.h"

#include <algorithm>
#include <cstdint>

namespace varnholt {

// Capacity 0 copies no text, yet the position still moves past the record.
bool RecordReader::skip()
{
    std::u16string none;
    return nextInto(none, 0);
}

std::optional<std::u16string> RecordReader::next(std::size_t capacity)
{
    std::u16string text;
    if (!nextInto(text, capacity))
        return std::nullopt;
    return text;
}

bool RecordReader::nextInto(std::u16string& text, std::size_t capacity)
{
    if (m_damaged || m_pos >= m_bytes.size())
        return false;
    m_offset = m_pos;
    if (m_bytes.size() - m_pos < 4) {
        m_damaged = true;
        m_pos = m_bytes.size();
        return false;
    }
    std::uint32_t count = 0;
    for (int k = 0; k < 4; ++k)
        count |= static_cast<std::uint32_t>(static_cast<unsigned char>(m_bytes[m_pos + k])) << (8 * k);
    m_pos += 4;
    m_lastCount = count;
    // Comparing with the bytes left, not adding the count to the position, keeps a huge count from
    // overflowing.
    const std::size_t left = m_bytes.size() - m_pos;
    if (count > left)
        m_damaged = true; // the text that is there is still read, as the stream reader does
    const std::size_t held = std::min<std::size_t>(count, left);
    // With count 600 and capacity 256, 512 bytes are examined but the position moves 600.
    const std::size_t taken = std::min(held, capacity * 2);
    const std::string_view bytes = m_bytes.substr(m_pos, taken);
    m_pos += held;

    std::size_t units = 0;
    while (units * 2 + 1 < bytes.size() && (bytes[units * 2] != 0 || bytes[units * 2 + 1] != 0))
        ++units;
    text.resize(units);
    for (std::size_t k = 0; k < units; ++k)
        text[k] = static_cast<char16_t>(
            static_cast<unsigned char>(bytes[2 * k]) | static_cast<unsigned char>(bytes[2 * k + 1]) << 8);
    if (capacity > 0 && text.size() > capacity - 1)
        text = fitToCapacity(text, capacity);
    return true;
}

} // namespace varnholt
