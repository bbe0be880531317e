// The member list of the command line: CSV and TSV text, and the records of a .len file.
#include "cli/allocateinput.h"
#include "core/allocation/piece.h"
#include "fuzzinput.h"

#include <cmath>

using namespace varnholt;

namespace {

bool sameRow(const MemberRowStore& a, std::size_t i, const MemberRowStore& b, std::size_t j)
{
    return a.mark(i) == b.mark(j) && a.length(i) == b.length(j) && a.quantity(i) == b.quantity(j);
}

void requireSound(const MemberRowStore& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        fuzz::require(rows.mark(i).size() <= kPieceMarkLength, "a mark keeps at most the units of a piece");
        if (const auto length = rows.length(i))
            fuzz::require(std::isfinite(*length) && *length > 0, "a length read is finite and positive");
        if (const auto quantity = rows.quantity(i))
            fuzz::require(*quantity >= 0, "a quantity read is not negative");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const MemberRowStore all = cli::parseMemberCsv(bytes);
    const MemberRowStore planned = cli::parseMemberCsv(bytes, true);
    fuzz::require(planned.size() <= all.size(), "stopping early never adds rows");
    for (std::size_t i = 0; i < planned.size(); ++i) {
        fuzz::require(sameRow(planned, i, all, i), "stopping early keeps the rows before the stop");
        fuzz::require(
            planned.plannable(i) || i + 1 == planned.size(), "only the last row may be unplannable");
    }
    requireSound(all);
    StockChoice choice;
    std::string error;
    if (const auto records = cli::readMemberRecords(bytes, choice, error))
        requireSound(*records);
    return 0;
}
