// The messages of the report tool are the program's message values.
#pragma once

#include "core/common/message.h"

namespace varnholt {

using ReportMessage = Message;
using ReportIcon = MessageIcon;
using ReportButtons = MessageButtons;

} // namespace varnholt
