// Member rows from the set-up window's list.
#include "core/allocation/memberrow.h"

#include "core/records/texttable.h"

namespace varnholt {

std::vector<MemberRow> memberRowsFromTable(const TextTable& table)
{
    std::vector<MemberRow> rows;
    rows.reserve(static_cast<std::size_t>(table.rowCount()));
    for (int r = 0; r < table.rowCount(); ++r)
        rows.push_back(MemberRow { table.cell(r, 0), table.cell(r, 1), table.cell(r, 2) });
    return rows;
}

} // namespace varnholt
