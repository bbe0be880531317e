// DXF drawings of the NC viewer.
#include "core/nc/dxfreader.h"
#include "fuzzinput.h"

using namespace varnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NcCommandList list;
    readDxfBytes(fuzz::bytesOf(data, size), list);
    return 0;
}
