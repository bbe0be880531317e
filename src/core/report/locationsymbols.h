// The table of location symbols (検査部位記号) and auxiliary symbols (補助記号) recommended for
// writing inspected locations: 31 rows of symbol, meaning and example, shown by page No.6, its
// printout and the reference window of the results list.
#pragma once

#include <array>
#include <string_view>

namespace varnholt {

struct LocationSymbolRow {
    /// A single blank continues the group of the row above.
    std::u16string_view symbol;
    /// May start with ideographic spaces (U+3000) that indent it under the row above.
    std::u16string_view meaning;
    std::u16string_view example;
};

inline constexpr int kLocationSymbolRowCount = 31;
/// Rows 0 and 26 are column heads; the auxiliary symbols start at row 26.
inline constexpr int kLocationSymbolHeadRow = 0;
inline constexpr int kAuxiliarySymbolHeadRow = 26;

extern const std::array<LocationSymbolRow, kLocationSymbolRowCount> kLocationSymbolRows;

/// The joint-type name as the printout heads it: cut before its first "　タイプ" (whole when it
/// has none).
std::u16string_view symbolTypeHeading(std::u16string_view name);

} // namespace varnholt
