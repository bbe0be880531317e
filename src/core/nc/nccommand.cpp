// The pooled command list.
#include "core/nc/nccommand.h"

#include "core/text/utf.h"

#include <algorithm>

namespace varnholt {

// Stores all row texts in one growing string and lets each row refer to its part by offset and
// length. Names passed to appendNamed() are interned once and shared by index, while appendLine()
// stores the command as the row's own text. The reading methods undo this by checking the row's
// command index. clear() drops the interned names too, so ids handed out earlier must not be used
// after it.
void NcCommandList::clear()
{
    m_text.clear();
    m_rows.clear();
    m_commands.clear();
    m_fileStarts.clear();
}

NcCommand NcCommandList::at(std::size_t index) const
{
    return NcCommand { fromUtf8(command(index)), fromUtf8(value(index)), code(index), format(index) };
}

std::string_view NcCommandList::command(std::size_t index) const
{
    const Row& row = m_rows[index];
    if (row.commandIndex == kOwnCommand)
        return std::string_view(m_text).substr(row.textOffset, row.textLength);
    const Span& span = m_commands[row.commandIndex];
    return std::string_view(m_text).substr(span.offset, span.length);
}

std::string_view NcCommandList::value(std::size_t index) const
{
    const Row& row = m_rows[index];
    // The row's text span holds its command, so the value is empty.
    if (row.commandIndex == kOwnCommand)
        return {};
    return std::string_view(m_text).substr(row.textOffset, row.textLength);
}

void NcCommandList::beginFile()
{
    // A file without rows still gets an entry, equal to the next file's start.
    m_fileStarts.push_back(m_rows.size());
}

std::uint32_t NcCommandList::internCommand(std::string_view command)
{
    // Few distinct names (keywords, parameter names, one "未表示" row per entity kind): a linear
    // search from the most recent one is the fastest lookup.
    for (std::size_t i = m_commands.size(); i-- > 0;) {
        const Span& span = m_commands[i];
        if (std::string_view(m_text).substr(span.offset, span.length) == command)
            return static_cast<std::uint32_t>(i);
    }
    // The new name's index is its id, which stays valid as further names are added.
    m_commands.push_back(Span { store(command), static_cast<std::uint32_t>(command.size()) });
    return static_cast<std::uint32_t>(m_commands.size() - 1);
}

std::uint64_t NcCommandList::store(std::string_view text)
{
    const std::uint64_t offset = m_text.size();
    // Growing may move the pool, which is why rows keep offsets and not pointers.
    m_text.append(text);
    return offset;
}

void NcCommandList::appendNamed(std::string_view command, std::string_view value, int code, NcFormat format)
{
    appendNamed(internCommand(command), value, code, format);
}

void NcCommandList::appendNamed(std::uint32_t name, std::string_view value, int code, NcFormat format)
{
    // The length field has 16 bits, so a text of 70000 bytes is kept to its first 65535.
    const std::size_t length = std::min<std::size_t>(value.size(), 0xFFFF);
    m_rows.push_back(Row { store(value.substr(0, length)), name, static_cast<std::uint16_t>(length),
        static_cast<std::uint8_t>(format), 0, code });
}

void NcCommandList::appendLine(std::string_view command, int code, NcFormat format)
{
    const std::size_t length = std::min<std::size_t>(command.size(), 0xFFFF);
    m_rows.push_back(Row { store(command.substr(0, length)), kOwnCommand, static_cast<std::uint16_t>(length),
        static_cast<std::uint8_t>(format), 0, code });
}

void NcCommandList::reserve(std::size_t rows, std::size_t textBytes)
{
    // Counts from the current size, so reading a further file reserves on top of the rows already
    // there.
    m_rows.reserve(m_rows.size() + rows);
    m_text.reserve(m_text.size() + textBytes);
}

} // namespace varnholt
