// A message to the user as a value: its text, caption, icon and buttons. The core only builds
// messages; the windows show them through the message seam and the batch command prints them.
#pragma once

#include <string>

namespace varnholt {

enum class MessageIcon { None, Information, Warning, Error, Question };

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

struct Message {
    std::u16string text;
    std::u16string caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;

    friend bool operator==(const Message&, const Message&) = default;
};

} // namespace varnholt
