// One line of the member list: mark, length and quantity, held as the texts the list shows.
#pragma once

#include <string>
#include <vector>

namespace varnholt {

class TextTable;

struct MemberRow {
    std::u16string mark; ///< any text; the first 10 units become the pieces' mark
    std::u16string length; ///< millimetres, written "%7.1lf" by the set-up window, read with "%lf"
    std::u16string quantity; ///< written "%3d", read with "%d"

    bool operator==(const MemberRow&) const = default;
};

/// The member rows of a three-column list (cells 0, 1, 2), in list order.
std::vector<MemberRow> memberRowsFromTable(const TextTable& table);

} // namespace varnholt
