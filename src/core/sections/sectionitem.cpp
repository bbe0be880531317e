// Clearing and filling the catalogue's working record.

#include "core/sections/sectionitem.h"

#include "core/text/textops.h"

namespace varnholt {

// Resets and fills the one record that the recomputation functions update in place; numbers are
// assigned to it directly, whereas both texts pass through setters that cut them to the shared
// capacity.
void SectionItem::clear()
{
    kindCode = 0;
    kindName.clear();
    sizeLabel.clear();
    plateH = plateV = density = area = perimeter = unitMass = length = thickness = 0;
    singleWeight = totalWeight = paintArea = 0;
    quantity = 0;
    includeSides = 0;
}

void SectionItem::setKindName(std::u16string_view text)
{
    kindName = fitToCapacity(text, kSectionTextCapacity);
}

void SectionItem::setSizeLabel(std::u16string_view text)
{
    sizeLabel = fitToCapacity(text, kSectionTextCapacity);
}

} // namespace varnholt
