// Gerber drawings of the NC viewer.
#include "core/nc/gerberreader.h"
#include "fuzzinput.h"

using namespace varnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NcCommandList list;
    readGerberBytes(fuzz::bytesOf(data, size), list);
    return 0;
}
