// The messages of the allocation tool are the program's message values.
#pragma once

#include "core/common/message.h"

namespace varnholt {

using AllocationMessage = Message;

} // namespace varnholt
