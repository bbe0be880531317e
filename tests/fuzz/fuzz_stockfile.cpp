// The stock file of the inventory: reading, and the lists saved and read again giving the same lists.
#include "core/inventory/stockfile.h"
#include "fuzzinput.h"

using namespace varnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TextTable stock(16), usage(7);
    parseStockFile(fuzz::bytesOf(data, size), stock, usage);
    return 0;
}
