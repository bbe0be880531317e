// Reading a DXF drawing (text form, R12 to R2018) into the command list. Every entity that can be
// drawn becomes a keyword row and its parameter rows; entities that are not drawn are counted and
// listed at the end as ("未表示 TEXT", "3").
#pragma once

#include "core/nc/nccommand.h"
#include "core/nc/ncreadresult.h"

#include <filesystem>
#include <string_view>

namespace varnholt {

/// Appends the rows of the DXF file at `path` to `list`. A file that cannot be opened adds nothing;
/// a damaged file keeps the rows read before the damaged line.
NcReadResult readDxf(const std::filesystem::path& path, NcCommandList& list);

/// The same for a file's bytes already in memory.
NcReadResult readDxfBytes(std::string_view bytes, NcCommandList& list);

} // namespace varnholt
