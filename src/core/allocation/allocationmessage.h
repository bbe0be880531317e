// A message of the allocation tool as a value: its text, caption, icon and buttons. The core only
// returns these; the windows show them through the message seam and the batch command prints them.
#pragma once

#include <string>

namespace varnholt {

enum class MessageIcon { None, Information, Warning, Error, Question };

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

struct AllocationMessage {
    std::u16string text;
    std::u16string caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;

    bool operator==(const AllocationMessage&) const = default;
};

} // namespace varnholt
