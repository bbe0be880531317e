/*
 * Encodes and decodes length-prefixed UTF-16LE records byte by byte, so the result does not depend
 * on the machine's byte order. Writing builds the whole record in memory before passing it to the
 * stream. Reading treats the stored count as a claim: it limits what is taken, and the stream
 * decides how much is really there.
 */
#include "core/records/textrecord.h"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>

namespace varnholt {

std::string encodeTextRecord(std::u16string_view text)
{
    // The count leaves out its own four bytes: "AB" gives 6, and the record takes 10 bytes.
    const std::uint32_t count = static_cast<std::uint32_t>(text.size() * 2 + 2);
    std::string bytes;
    bytes.reserve(count + 4);
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((count >> shift) & 0xFF);
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    bytes += '\0';
    bytes += '\0';
    return bytes;
}

void writeTextRecord(std::ostream& out, std::u16string_view text)
{
    const std::string bytes = encodeTextRecord(text);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<TextRecord> readTextRecord(std::istream& in, std::size_t capacity)
{
    std::array<unsigned char, 4> countBytes {};
    in.read(reinterpret_cast<char*>(countBytes.data()), 4);
    // One to three stray bytes at the end also count as the end of the data.
    if (in.gcount() != 4)
        return std::nullopt;

    TextRecord record;
    record.byteCount = static_cast<std::uint32_t>(countBytes[0])
        | static_cast<std::uint32_t>(countBytes[1]) << 8 | static_cast<std::uint32_t>(countBytes[2]) << 16
        | static_cast<std::uint32_t>(countBytes[3]) << 24;

    // Take no more than the buffer holds; skip the rest of the record.
    const std::size_t bufferBytes = capacity * 2;
    // Bounding the size before allocating keeps a damaged count from claiming gigabytes of memory.
    const std::size_t wanted = std::min<std::size_t>(record.byteCount, bufferBytes);
    std::string bytes(wanted, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(wanted));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // The rest is skipped only when the wanted part arrived in full; otherwise the stream has
    // already ended.
    if (bytes.size() == wanted && record.byteCount > wanted)
        in.ignore(static_cast<std::streamsize>(record.byteCount - wanted));
    if (in.eof())
        in.clear(std::ios::eofbit); // a short record ends the data; the next read finds nothing

    std::u16string& text = record.text;
    // An odd last byte is dropped, since it makes no whole unit. A count of 0 gives a record with
    // empty text, not the end of the data.
    for (std::size_t k = 0; k + 1 < bytes.size(); k += 2) {
        const char16_t unit = static_cast<char16_t>(
            static_cast<unsigned char>(bytes[k]) | static_cast<unsigned char>(bytes[k + 1]) << 8);
        if (unit == 0)
            break;
        text += unit;
    }
    if (capacity > 0 && text.size() > capacity - 1)
        text = fitToCapacity(text, capacity);
    return record;
}

} // namespace varnholt
