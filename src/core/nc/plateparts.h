// Loading a plate's parts into the viewer: the NC files of its NC-file parts are read into the
// command list, and its placement parts not placed yet are offered for placing.
#pragma once

#include "core/common/message.h"
#include "core/nc/nccommand.h"
#include "core/nc/ncreadresult.h"
#include "core/records/texttable.h"

#include <optional>
#include <string>
#include <vector>

namespace varnholt {

/// An entry of the placement list: "%s 矩形 %s" (part mark, shape text) and the part's row.
struct NcPlacementEntry {
    std::u16string label;
    int row = -1;
};

/// An NC file that was not read to its end.
struct NcFileFailure {
    std::u16string path;
    NcReadResult result;
};

struct NcPlateLoad {
    int offered = 0; ///< placement entries added
    std::u16string firstFileName; ///< the first NC file's name without its folder
    std::vector<NcFileFailure> failures;
    std::optional<long long> insunits; ///< of the first DXF file that has one
};

/// For every part row of `parts` (7 columns as the plate page lists them), in order: a part of kind
/// "RECT", "CIRCLE" or "ARC" whose shape text holds no "ORG_X" is offered; any other part is an NC
/// part whose file is read ("DXF" with readDxf, "GERBER" with readGerber) unless it is the file of
/// the previous NC part.
NcPlateLoad loadPlateParts(
    const TextTable& parts, NcCommandList& list, std::vector<NcPlacementEntry>& placeList);

/// The label of a placement part: "%s 矩形 %s", "%s 円 %s" or "%s 扇形 %s"; empty for other kinds.
std::u16string placementLabel(std::u16string_view mark, std::u16string_view shape, std::u16string_view kind);

/// "次の NC ファイルを読めませんでした。" with a line per file (caption "Error"); nothing when all were read.
std::optional<Message> readFailureMessage(const std::vector<NcFileFailure>& failures);

/// The reason shown for one file: "開けません", "%d 行目で中断しました" or "バイナリ DXF は読めません".
std::u16string failureReason(const NcReadResult& result);

} // namespace varnholt
