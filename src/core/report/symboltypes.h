// The fifteen joint types of the location-symbols page (No.6) and their pictures.
#pragma once

#include <array>
#include <string_view>

namespace varnholt {

struct SymbolTypeInfo {
    std::u16string_view name;
    /// Picture resource id of the joint drawing.
    int picture;
};

inline constexpr int kSymbolTypeCount = 15;

/// The joint types in the order of the page's drop-down list.
extern const std::array<SymbolTypeInfo, kSymbolTypeCount> kSymbolTypes;

/// True when `index` names one of the joint types.
inline bool isSymbolType(int index)
{
    return index >= 0 && index < kSymbolTypeCount;
}

} // namespace varnholt
