// One line of the member list: mark, length and quantity, held as the texts the list shows; and
// the member rows as a run reads them, kept compactly for lists of millions of rows.
#pragma once

#include "core/allocation/piece.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

/// Member rows as the run check and the expansion read them: the length and the quantity read
/// once (readPieceLength, readPieceQuantity), the mark cut to the units a piece keeps. A row costs
/// 16 bytes and its mark, and the storage grows in blocks that are never copied, so a member list
/// read from a file takes a small multiple of the file's size.
class MemberRowStore {
public:
    MemberRowStore() = default;
    explicit MemberRowStore(const std::vector<MemberRow>& rows);

    /// Appends a row from the texts of its three cells.
    void append(std::u16string_view mark, std::u16string_view length, std::u16string_view quantity);

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    /// The row's length in mm; nothing when its text holds no length a piece can have.
    std::optional<double> length(std::size_t row) const;
    /// The row's quantity; nothing when its text holds no quantity a row can have.
    std::optional<int> quantity(std::size_t row) const;
    /// Whether the run check accepts the row's length and quantity.
    bool plannable(std::size_t row) const { return length(row) && quantity(row); }
    /// The mark its pieces get: the first kPieceMarkLength units of cell 0, a surrogate pair
    /// never split.
    std::u16string_view mark(std::size_t row) const;

private:
    struct Row {
        double length; ///< NaN when the text holds no length
        std::int32_t quantity; ///< -1 when the text holds no quantity
        std::uint16_t markAt; ///< where the mark starts in its block's marks
        std::uint16_t markSize;
    };
    struct Block {
        std::vector<Row> rows;
        std::u16string marks;
    };
    /// Rows a block holds; their marks stay below 2^16 units, so a row's place in them fits
    /// markAt.
    static constexpr std::size_t kBlockRows = 4096;
    static_assert(kBlockRows * kPieceMarkLength < 65536);

    const Row& at(std::size_t row) const { return m_blocks[row / kBlockRows].rows[row % kBlockRows]; }

    std::vector<Block> m_blocks;
    std::size_t m_size = 0;
};

} // namespace varnholt
