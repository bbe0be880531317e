// The "may I discard?" question through the message seam.
#include "ui/toolkit/discardchanges.h"

#include "ui/toolkit/seams.h"

namespace varnholt {

bool mayDiscardChanges(
    QWidget* owner, bool modified, const Message& question, const std::function<bool()>& save)
{
    if (!modified)
        return true;
    switch (ask(owner, question)) {
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Yes:
        return save && save();
    default:
        // Cancel, and a box closed by other means, keep the document.
        return false;
    }
}

} // namespace varnholt
