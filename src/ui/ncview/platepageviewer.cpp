// The plate page's NC viewer.
#include "ui/ncview/platepageviewer.h"

#include "ui/inventory/platepage.h"
#include "ui/ncview/ncviewerowner.h"
#include "ui/ncview/ncviewerwindow.h"

namespace varnholt {

// Runs the viewer on a temporary owner. The inner scope destroys the window before the count
// decides whether the page refreshes.
void runNcViewer(PlatePage& page, InventoryState& state)
{
    InventoryNcOwner owner(state);
    {
        NcViewerWindow viewer(owner, &page);
        viewer.exec();
    }
    if (owner.placedCount() > 0)
        page.partsChanged();
}

} // namespace varnholt
