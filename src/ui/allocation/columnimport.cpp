// Spreadsheet column import into the member list.
#include "ui/allocation/columnimport.h"

#include "core/text/textops.h"

namespace varnholt {

// Finds the start row by scanning the column upwards for its last filled cell, then cuts the text
// at each LF and each line at its tabs, appending rows when the list runs out. A column without
// filled cells starts at row 0; a column outside the list imports nothing and returns 0.
int importColumns(TextTable& list, int column, std::u16string text)
{
    if (column < 0 || column >= list.columnCount())
        return 0;
    int row = 0;
    for (int index = list.rowCount() - 1; index >= 0; --index) {
        if (!list.cell(index, column).empty()) {
            row = index + 1;
            break;
        }
    }
    if (column != kMarkColumn)
        removeChars(text, u",");

    int lines = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos)
            break;
        std::u16string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        start = end + 1;

        if (row >= list.rowCount())
            list.appendRow();
        int target = column;
        std::size_t cellStart = 0;
        // Empty cells are written too, so a blank line still takes a row and the later lines keep
        // their alignment.
        while (target < list.columnCount()) {
            const std::size_t tab = line.find(u'\t', cellStart);
            const std::u16string_view cell
                = line.substr(cellStart, tab == std::u16string_view::npos ? line.npos : tab - cellStart);
            list.setCell(row, target++, cell);
            if (tab == std::u16string_view::npos)
                break;
            cellStart = tab + 1;
        }
        ++row;
        ++lines;
    }
    return lines;
}

} // namespace varnholt
