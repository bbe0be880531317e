// The messages of the result pages are the report tool's message values: the text, the caption, the
// icon and the buttons of the message box. Core never shows them; the window does, through its seam.
#pragma once

#include "core/report/reportmessage.h"

#include <string>

namespace varnholt {

using ResultsMessage = ReportMessage;

/// A refusal with caption "ERROR".
inline ResultsMessage errorMessage(std::u16string text, MessageIcon icon = MessageIcon::Warning)
{
    return { std::move(text), u"ERROR", icon, MessageButtons::Ok };
}

} // namespace varnholt
