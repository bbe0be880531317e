// Reading the member list of `varnholt-cli allocate`: a .len file with its stock-length rows, or
// CSV/TSV lines of mark, length in mm and quantity.
#pragma once

#include "core/allocation/memberrow.h"
#include "core/allocation/shapekinds.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace varnholt::cli {

struct AllocateInput {
    std::vector<MemberRow> rows;
    StockChoice choice; ///< from the stock-length rows of a .len file; nothing ticked otherwise
};

/// Nothing when the file cannot be read.
std::optional<AllocateInput> readAllocateInput(const std::filesystem::path& path);

/// Member rows from CSV or TSV text (UTF-8): one row per non-blank line, cells cut at tabs when the
/// line holds one, else at commas (double quotes group a cell); a first line naming the columns
/// (mark,length_mm,quantity) is skipped.
std::vector<MemberRow> parseMemberCsv(std::string_view text);

} // namespace varnholt::cli
