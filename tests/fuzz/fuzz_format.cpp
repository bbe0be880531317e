// Formatting with a format string from the fuzzer: any directive, width and argument kind.
#include "core/text/textops.h"
#include "fuzzinput.h"

#include <cstring>

using namespace varnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // 8 bytes of arguments, then the format string.
    if (size < 8)
        return 0;
    long long integer = 0;
    double real = 0;
    std::memcpy(&integer, data, sizeof integer);
    std::memcpy(&real, data, sizeof real);
    const std::u16string format = fuzz::unitsOf(fuzz::bytesOf(data + 8, size - 8));
    std::u16string out;
    formatTextInto(
        out, 256, format, { integer, real, u"鋼材", static_cast<unsigned long long>(integer), real });
    fuzz::require(out.size() < 256, "a field buffer is never overrun");
    formatTextInto(out, 4096, format, { real, real, integer, integer, u"" });
    return 0;
}
