// TextRecord: the unit of every file the program writes. A 4-byte little-endian byte count n
// (2 per character plus 2 for the terminator), then the text in UTF-16LE with its NUL.
#pragma once

#include "core/text/textops.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

struct TextRecord {
    std::u16string text; ///< the text, cut to the reader's capacity, without its terminator
    std::uint32_t byteCount = 0; ///< n as stored in the file
};

/// Writes one record of `text` (not cut). Write errors show in the stream state.
void writeTextRecord(std::ostream& out, std::u16string_view text);

/// Reads the next record. Returns nothing when the 4-byte count cannot be read (end of the data).
/// Damaged records never overrun: the text ends at its first NUL, at the end of the file, or at
/// `capacity` - 1 units, whichever comes first; the rest of an over-long record is skipped so the
/// next read starts at the following record.
std::optional<TextRecord> readTextRecord(std::istream& in, std::size_t capacity = kFieldCapacity);

/// The bytes of one record, for building files in memory.
std::string encodeTextRecord(std::u16string_view text);

} // namespace varnholt
