// The catalogue's one working record: the chosen kind and size with the computed area, perimeter,
// weights and paint area. The inventory receives it when a stock item is registered.
#pragma once

#include "core/common/heapbalance.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace varnholt {

/// Capacity of the kind-name and size-label texts: 31 characters and the terminator.
inline constexpr std::size_t kSectionTextCapacity = 32;

struct SectionItem : HeapCounted<SectionItem> {
    std::int32_t kindCode = 0; ///< 0 while no kind is chosen
    std::u16string kindName; ///< at most 31 units
    std::u16string sizeLabel; ///< at most 31 units
    double plateH = 0; ///< m, plates only
    double plateV = 0; ///< m, plates only
    double density = 0; ///< g/cm3
    double area = 0; ///< cm2
    double perimeter = 0; ///< mm
    double unitMass = 0; ///< kg/m (plates kg/m2)
    double length = 0; ///< m
    double thickness = 0; ///< mm, plates only
    double singleWeight = 0; ///< kg
    std::int32_t quantity = 0;
    double totalWeight = 0; ///< kg
    double paintArea = 0; ///< m2
    std::int32_t includeSides = 0; ///< 1 when the plate's edge faces count as painted

    /// Zero-fills every field (the record itself stays alive).
    void clear();
    /// Sets the kind name and size label, cut to their capacity.
    void setKindName(std::u16string_view text);
    void setSizeLabel(std::u16string_view text);
};

} // namespace varnholt
