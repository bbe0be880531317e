// The shell's "may I discard?" question, asked by every tool window that holds a document before it
// closes or replaces it. A save the user cancels or that fails keeps the document, so no answer can
// lose unsaved work.
#pragma once

#include "core/common/message.h"

#include <functional>

class QWidget;

namespace varnholt {

/// Asks `question` (its buttons Yes/No/Cancel) when `modified`; Yes runs `save`.
/// True when the caller may go on: not modified, No, or Yes with `save` returning true.
/// False on Cancel, or when `save` returned false (cancelled dialog or failed save).
bool mayDiscardChanges(
    QWidget* owner, bool modified, const Message& question, const std::function<bool()>& save);

} // namespace varnholt
