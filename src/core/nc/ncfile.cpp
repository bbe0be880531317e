// NC files are read through the program's one routine for outside files.
#include "core/nc/ncfile.h"

#include "core/records/filereading.h"

namespace varnholt {

NcFileBytes readNcFile(const std::filesystem::path& path)
{
    FileReadResult read = readOutsideFile(path);
    NcFileBytes result;
    result.bytes = std::move(read.bytes);
    result.reason = std::move(read.reason);
    return result;
}

} // namespace varnholt
