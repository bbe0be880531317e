// NC files are read through the program's one routine for outside files.
#include "core/nc/ncfile.h"

#include "core/records/atomicfile.h"

namespace varnholt {

NcFileBytes readNcFile(const std::filesystem::path& path)
{
    NcFileBytes result;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        result.reason = "not a regular file";
        return result;
    }
    result.bytes = readWholeFile(path);
    if (!result.bytes)
        result.reason = "cannot be read";
    return result;
}

} // namespace varnholt
