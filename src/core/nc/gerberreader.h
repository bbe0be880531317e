// Reading a Gerber (RS-274X) or NC program into the command list: one row per line (lines longer
// than a row's 255 units give several rows), listed and never drawn.
#pragma once

#include "core/nc/nccommand.h"
#include "core/nc/ncreadresult.h"

#include <filesystem>
#include <string_view>

namespace varnholt {

/// Appends the rows of the file at `path`; a file that cannot be opened adds nothing.
NcReadResult readGerber(const std::filesystem::path& path, NcCommandList& list);

/// The same for a file's bytes already in memory.
NcReadResult readGerberBytes(std::string_view bytes, NcCommandList& list);

} // namespace varnholt
