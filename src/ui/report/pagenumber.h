// The page number printed at the top right of the single report pages ("No.5", "No.6", "No.11").
#pragma once

#include <string_view>

namespace varnholt {

class PageCanvas;

/// "ＭＳ 明朝" weight 300, 3.8 mm, its right edge at 520 page units (by the width measured in whole
/// millimetres) and its top at 16.
void drawPageNumber(PageCanvas& canvas, std::u16string_view text);

} // namespace varnholt
