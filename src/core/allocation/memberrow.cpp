// Member rows from the set-up window's list, and their compact store.
#include "core/allocation/memberrow.h"

#include "core/records/texttable.h"
#include "core/text/numbers.h"
#include "core/text/textops.h"

#include <cmath>
#include <limits>

namespace varnholt {

// Converts list rows to plain text triples, and packs such triples into a store that parses length
// and quantity once, on append. Unreadable numbers become sentinels, which the accessors turn back
// into empty optionals. Rows sit in fixed-size blocks, so a row number alone gives block and slot:
// row 5000 is slot 904 of block 1.
std::vector<MemberRow> memberRowsFromTable(const TextTable& table)
{
    std::vector<MemberRow> rows;
    rows.reserve(static_cast<std::size_t>(table.rowCount()));
    for (int r = 0; r < table.rowCount(); ++r)
        rows.push_back(MemberRow { table.cell(r, 0), table.cell(r, 1), table.cell(r, 2) });
    return rows;
}

MemberRowStore::MemberRowStore(const std::vector<MemberRow>& rows)
{
    for (const MemberRow& row : rows)
        append(row.mark, row.length, row.quantity);
}

void MemberRowStore::append(
    std::u16string_view mark, std::u16string_view length, std::u16string_view quantity)
{
    if (m_size % kBlockRows == 0) {
        Block& block = m_blocks.emplace_back();
        // A short list (the set-up window's) grows as it needs; the blocks of a long one are
        // taken whole.
        if (m_size > 0)
            block.rows.reserve(kBlockRows);
    }
    Block& block = m_blocks.back();
    const std::u16string kept = fitToCapacity(mark, kPieceMarkLength + 1);
    Row row {};
    row.length = readPieceLength(length).value_or(std::numeric_limits<double>::quiet_NaN());
    row.quantity = readPieceQuantity(quantity).value_or(-1);
    // Taken before the mark is added, so it is the offset where this mark will start; the block
    // size keeps it within 16 bits.
    row.markAt = static_cast<std::uint16_t>(block.marks.size());
    row.markSize = static_cast<std::uint16_t>(kept.size());
    block.marks += kept;
    block.rows.push_back(row);
    ++m_size;
}

std::optional<double> MemberRowStore::length(std::size_t row) const
{
    const double value = at(row).length;
    // NaN compares unequal even to itself, so the sentinel needs isnan.
    if (std::isnan(value))
        return std::nullopt;
    return value;
}

std::optional<int> MemberRowStore::quantity(std::size_t row) const
{
    const std::int32_t value = at(row).quantity;
    if (value < 0)
        return std::nullopt;
    return value;
}

std::u16string_view MemberRowStore::mark(std::size_t row) const
{
    const Row& r = at(row);
    // The view points into the block's own text and holds only until the next append, which may
    // move that text.
    return std::u16string_view(m_blocks[row / kBlockRows].marks).substr(r.markAt, r.markSize);
}

} // namespace varnholt
