// The core side of the allocation windows' message boxes: AllocationMessage to a box.
#include "core/allocation/allocationmessage.h"
#include "ui/allocation/prompt.h"

namespace varnholt::prompt {

// Shows a message reported by the core: its icon and buttons are carried over case by case, its
// UTF-16 texts become QStrings, and the text form of show puts up the box and gives the answer.
Answer show(QWidget* owner, const AllocationMessage& message)
{
    Icon icon = Icon::None;
    switch (message.icon) {
    case MessageIcon::Information:
        icon = Icon::Information;
        break;
    case MessageIcon::Warning:
        icon = Icon::Warning;
        break;
    case MessageIcon::Error:
        icon = Icon::Error;
        break;
    case MessageIcon::Question:
        icon = Icon::Question;
        break;
    case MessageIcon::None:
        break;
    }
    // Ok is the starting value, so a message with no question to ask still gets a button to close
    // it.
    Buttons buttons = Buttons::Ok;
    switch (message.buttons) {
    case MessageButtons::OkCancel:
        buttons = Buttons::OkCancel;
        break;
    case MessageButtons::YesNo:
        buttons = Buttons::YesNo;
        break;
    case MessageButtons::YesNoCancel:
        buttons = Buttons::YesNoCancel;
        break;
    case MessageButtons::Ok:
        break;
    }
    // Five arguments select the QString overload, so this does not call itself.
    return show(owner, QString::fromStdU16String(message.text), QString::fromStdU16String(message.caption),
        icon, buttons);
}

} // namespace varnholt::prompt
