// Building the drawing model from the command list: the entities of each DXF file's ENTITIES section,
// with every INSERT expanded through its block (base point, insertion point, scales, rotation and
// column/row arrays, composed when nested). Block definitions themselves are drawn only through INSERTs.
#pragma once

#include "core/nc/nccommand.h"
#include "core/nc/ncdrawing.h"

#include <string_view>

namespace varnholt {

/// Every DXF file of the list. Blocks are looked up within the file of the INSERT (names ignoring
/// ASCII case, the first definition wins); expansion refuses cycles and nesting deeper than 16 and
/// stops at NcDrawing::kPrimitiveLimit primitives.
NcDrawing buildDrawing(const NcCommandList& list);

/// The block `name` of the first DXF file that defines it, drawn in its own coordinates (its base
/// point at the origin), with its nested INSERTs expanded.
NcDrawing buildBlockDrawing(const NcCommandList& list, std::string_view name);

} // namespace varnholt
