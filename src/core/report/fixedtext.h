// A text field of fixed capacity, as the report document keeps them: at most Capacity - 1 UTF-16
// units (the last unit of the buffer is the terminator). Every way of setting the text cuts it, so
// no caller can overrun a field.
#pragma once

#include "core/text/textops.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace varnholt {

template <std::size_t Capacity> class FixedText {
    static_assert(Capacity >= 1);

public:
    /// Buffer size in UTF-16 units, terminator included.
    static constexpr std::size_t capacity = Capacity;
    /// The longest text the field holds.
    static constexpr std::size_t maxLength = Capacity - 1;

    FixedText() = default;
    FixedText(std::u16string_view text)
        : m_text(fitToCapacity(text, Capacity))
    {
    }
    FixedText(const char16_t* text)
        : FixedText(std::u16string_view(text ? text : u""))
    {
    }

    /// Replaces the text, cut to maxLength units (never in the middle of a surrogate pair).
    void set(std::u16string_view text) { m_text = fitToCapacity(text, Capacity); }
    void clear() { m_text.clear(); }

    const std::u16string& str() const { return m_text; }
    std::u16string_view view() const { return m_text; }
    operator std::u16string_view() const { return m_text; }
    bool empty() const { return m_text.empty(); }
    std::size_t size() const { return m_text.size(); }

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    std::u16string m_text;
};

} // namespace varnholt
