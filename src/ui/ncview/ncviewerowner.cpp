// The inventory as the NC viewer's owner.
#include "ui/ncview/ncviewerowner.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorystate.h"
#include "core/inventory/usagerules.h"

namespace varnholt {

std::u16string InventoryNcOwner::plateSizeText() const
{
    return m_state.currentCell(StockField::Size);
}

TextTable& InventoryNcOwner::plateParts()
{
    return m_state.plateList;
}

void InventoryNcOwner::partPlaced(int)
{
    // One undo step; mirroring marks the inventory changed when it changes the usage list.
    mirrorPage(m_state);
    ++m_placed;
}

} // namespace varnholt
