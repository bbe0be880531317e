// NC files are read through the program's one routine for outside files.
#include "core/nc/ncfile.h"

#include "core/nc/ncreadresult.h"
#include "core/records/filereading.h"

namespace varnholt {

// Gets the bytes of an outside file, or the reason for failure, from readOutsideFile, and on
// success passes them to the reader function the caller chose.
NcFileBytes readNcFile(const std::filesystem::path& path)
{
    FileReadResult read = readOutsideFile(path);
    NcFileBytes result;
    result.bytes = std::move(read.bytes);
    result.reason = std::move(read.reason);
    return result;
}

NcReadResult readNcFileWith(const std::filesystem::path& path, NcCommandList& list,
    NcReadResult (*readBytes)(std::string_view, NcCommandList&))
{
    NcFileBytes file = readNcFile(path);
    // Without bytes the list stays untouched; an empty string still goes to the reader.
    if (!file.bytes) {
        NcReadResult result;
        result.status = NcReadResult::Status::CannotOpen;
        result.reason = file.reason;
        return result;
    }
    // The view ends with the local `file`, so the list must not keep pointers into it.
    return readBytes(*file.bytes, list);
}

} // namespace varnholt
