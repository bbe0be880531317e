// A message the result pages hand to their window: the text, the caption, the icon and the buttons
// of the message box. Core never shows it; the window does, through its message seam.
#pragma once

#include <string>

namespace varnholt {

enum class MessageIcon { Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo, OkCancel };

struct ResultsMessage {
    std::u16string text;
    std::u16string caption;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;

    bool empty() const { return text.empty(); }
    friend bool operator==(const ResultsMessage&, const ResultsMessage&) = default;
};

/// A refusal with caption "ERROR".
inline ResultsMessage errorMessage(std::u16string text, MessageIcon icon = MessageIcon::Warning)
{
    return { std::move(text), u"ERROR", icon, MessageButtons::Ok };
}

} // namespace varnholt
