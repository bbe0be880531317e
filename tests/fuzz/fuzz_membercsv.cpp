// The member list of the command line: CSV and TSV text, and the records of a .len file.
#include "cli/allocateinput.h"
#include "fuzzinput.h"

using namespace varnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const std::vector<MemberRow> all = cli::parseMemberCsv(bytes);
    const std::vector<MemberRow> planned = cli::parseMemberCsv(bytes, true);
    fuzz::require(planned.size() <= all.size(), "stopping early never adds rows");
    for (std::size_t i = 0; i < planned.size(); ++i)
        fuzz::require(planned[i] == all[i], "stopping early keeps the rows before the stop");
    for (const MemberRow& row : all)
        fuzz::require(row.mark.size() < 256 && row.length.size() < 256 && row.quantity.size() < 256,
            "cells are cut to 255 units");
    StockChoice choice;
    std::string error;
    cli::readMemberRecords(bytes, choice, error);
    return 0;
}
