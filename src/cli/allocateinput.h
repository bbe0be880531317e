// Reading the member list of `varnholt-cli allocate`: a .len file with its stock-length rows, or
// CSV/TSV lines of mark, length in mm and quantity.
#pragma once

#include "core/allocation/memberrow.h"
#include "core/allocation/shapekinds.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::cli {

struct AllocateInput {
    MemberRowStore rows;
    StockChoice choice; ///< from the stock-length rows of a .len file; nothing ticked otherwise
    bool namesKind = false; ///< a .len file, whose choice names the job's 形鋼
};

/// Nothing, and the reason in `error`, when the file cannot be read: it is not a regular file, or a
/// .len file is damaged (a record runs past its end).
std::optional<AllocateInput> readAllocateInput(const std::filesystem::path& path, std::string& error);

/// The member rows of the records of a .len file, up to the first one the run check refuses; its
/// stock-length rows are applied to `choice`.
/// Nothing, and the reason in `error`, when a record runs past the end of the bytes.
std::optional<MemberRowStore> readMemberRecords(
    std::string_view bytes, StockChoice& choice, std::string& error);

/// Member rows from CSV or TSV text (UTF-8): one row per non-blank line, cells cut at tabs when the
/// line holds one, else at commas (double quotes group a cell); a first line naming the columns
/// (mark,length_mm,quantity) is skipped. With `stopAtUnplannable` the rows end with the first one
/// whose length or quantity the run check refuses (the check goes no further).
MemberRowStore parseMemberCsv(std::string_view text, bool stopAtUnplannable = false);

} // namespace varnholt::cli
