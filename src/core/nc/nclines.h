// Whole lines of a text file held in memory: a leading UTF-8 byte-order mark is dropped, and so is
// the CR of a CR LF line end. Lines may be of any length.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace varnholt {

class NcLines {
public:
    explicit NcLines(std::string_view bytes)
        : m_rest(bytes)
    {
        if (m_rest.substr(0, 3) == "\xEF\xBB\xBF")
            m_rest.remove_prefix(3);
    }

    /// The next line, without its line end; false when the text has ended.
    bool next(std::string_view& line)
    {
        if (m_rest.empty())
            return false;
        const void* found = std::memchr(m_rest.data(), '\n', m_rest.size());
        std::size_t length = m_rest.size();
        std::size_t skip = length;
        if (found) {
            length = static_cast<std::size_t>(static_cast<const char*>(found) - m_rest.data());
            skip = length + 1;
        }
        line = m_rest.substr(0, length);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        m_rest.remove_prefix(skip);
        ++m_number;
        return true;
    }

    /// The 1-based number of the line last returned by next().
    std::size_t number() const { return m_number; }
    /// True when only blank lines (spaces, tabs, line ends) are left.
    bool onlyBlanksLeft() const { return m_rest.find_first_not_of(" \t\r\n") == std::string_view::npos; }
    /// Bytes not read yet, for reserving memory.
    std::size_t bytesLeft() const { return m_rest.size(); }

private:
    std::string_view m_rest;
    std::size_t m_number = 0;
};

} // namespace varnholt
