// The plate registration: what its two pages collect into the part being registered (an NC file
// with its format, or a rectangle, circle or sector to place in the viewer), and filing the part
// on the plate page.
#pragma once

#include "core/common/message.h"
#include "core/inventory/inventorystate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// The NC-file page: the path and which format is checked.
struct NcFileFields {
    std::u16string path;
    bool dxf = true; ///< "DXF" checked, else "GERBER"
};

/// The placement page: the chosen shape and the texts of its fields.
struct PlacementFields {
    bool rectangle = true; ///< "矩形", else "円、扇形"
    std::u16string vertical;
    std::u16string horizontal;
    std::u16string radius;
    std::u16string startAngle;
    std::u16string endAngle;
};

/// The file name's last extension is "dxf" in any case ("/a.b/x.dxf" is, "/a.dxf/x.nc" and
/// "x.v2.dxf.bak" are not).
bool isDxfPath(std::u16string_view path);

/// What a page collected: 1 with the part's columns written, -1 refused (with the message, or
/// none for a start angle alone).
struct CollectResult {
    int result = -1;
    std::optional<Message> message;
};

/// The NC-file page: column 4 the format, column 6 the path, column 3 emptied.
CollectResult collectNcFile(std::vector<std::u16string>& part, const NcFileFields& fields);

/// The placement page: column 3 the shape text ("%.0lf x %.0lf", "R = %.0lf", "R = %.0lf %.0lf° %.0lf°"),
/// column 4 "RECT", "CIRCLE" or "ARC", column 6 emptied. Sizes and the radius must be above 0 after
/// rounding; angles lie between 0 and 360.
CollectResult collectPlacement(std::vector<std::u16string>& part, const PlacementFields& fields);

/// The placement fields that show a part's shape text again (numbers "%.0lf"): two numbers fill
/// 縦 and 横 with "矩形", one 半径, three 半径, 開始角 and 終了角 with "円、扇形". Nothing when the
/// text is no shape.
std::optional<PlacementFields> placementFieldsOf(std::u16string_view shapeText);

/// "部材マークは必須項目です。　!!" (ERROR) when the placement page is shown and the mark is empty.
std::optional<Message> checkPlateMark(bool placementPage, std::u16string_view mark);

/// Files state.platePart (columns 1 to 6 filled): appended to the plate page (`selection` -1) or
/// written over that row, then mirrored (one undo step).
void registerPlatePart(InventoryState& state, int selection);

} // namespace varnholt
