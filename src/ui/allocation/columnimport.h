// Taking spreadsheet columns from clipboard text into the member list: the cells of each line go
// into the chosen column and the ones right of it, starting below the last filled cell of that
// column, so that columns copied one after the other line up row by row.
#pragma once

#include "core/records/texttable.h"

#include <string>

namespace varnholt {

/// Member-list columns: 0 mark, 1 length, 2 quantity.
inline constexpr int kMarkColumn = 0;
inline constexpr int kLengthColumn = 1;
inline constexpr int kQuantityColumn = 2;

/// Imports `text` (lines ended by CR LF or LF, cells separated by TAB) into `list` from `column` on.
/// For the length and quantity columns the commas of thousands separators are removed first. Text
/// after the last line end is ignored, cells beyond the third column are dropped and every cell is
/// cut to 255 units. Returns the number of lines imported.
int importColumns(TextTable& list, int column, std::u16string text);

} // namespace varnholt
