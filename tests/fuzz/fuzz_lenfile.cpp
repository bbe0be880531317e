// The member-list file (.len): reading, the run checks, and a save and open that gives the same list.
#include "core/allocation/memberlistfile.h"
#include "core/allocation/runcheck.h"
#include "core/records/listrecords.h"
#include "fuzzinput.h"

using namespace varnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TextTable list = makeMemberList();
    readListBytes(fuzz::bytesOf(data, size), list, 3);
    StockChoice choice;
    applyStockLengthRows(list, choice);

    AllocationJob job;
    validateRun(job, memberRowsFromTable(list), u"2.0", u"0.0", u"0.0", choice,
        [](const AllocationMessage&) { return true; });

    const std::string saved = memberListContent(list, {});
    TextTable reopened = makeMemberList();
    const ListBytesRead read = readListBytes(saved, reopened, 3);
    fuzz::require(!read.damaged, "a saved list reads whole");
    fuzz::require(reopened == list, "a saved list reads back the same");
    return 0;
}
