// Turning the rows of one DXF entity (its keyword row and parameter rows) into shapes in the entity's
// own coordinates, or into the description of an INSERT.
#pragma once

#include "core/nc/nccommand.h"
#include "core/nc/ncshape.h"

#include <cstddef>
#include <string>
#include <vector>

namespace varnholt {

/// One INSERT: a block placed at `at`, scaled, rotated and repeated columns × rows times.
struct NcInsertSpec {
    std::string name; ///< the block's name (UTF-8)
    NcPoint at;
    double scaleX = 1;
    double scaleY = 1;
    double angleDeg = 0;
    int columns = 1;
    int rows = 1;
    double columnSpacing = 0;
    double rowSpacing = 0;
    bool mirrored = false; ///< extrusion (0, 0, -1)
    std::size_t row = 0; ///< the INSERT's keyword row, to count each refused INSERT once
};

/// What decoding an entity gave.
enum class NcEntityResult { Drawn, Insert, Incomplete, BadNumber, Ignored };

/// Where decoded entities go.
struct NcEntitySink {
    std::vector<NcShape>& shapes;
    std::vector<NcSplineDef>& splines;
    NcInsertSpec& insert; ///< filled for an INSERT
};

/// The row after the entity that starts at keyword row `begin`: its parameter rows and, for a
/// POLYLINE, its VERTEX rows and SEQEND.
std::size_t entityEnd(const NcCommandList& list, std::size_t begin, std::size_t end);

/// Decodes rows [begin, end) (an entity as entityEnd() delimits it). A shape is added only when the
/// whole entity is good: a value that is not a number gives BadNumber, a missing required code
/// Incomplete, and nothing is added.
NcEntityResult decodeEntity(
    const NcCommandList& list, std::size_t begin, std::size_t end, NcEntitySink& sink);

} // namespace varnholt
