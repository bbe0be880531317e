// The printed judgement text of the flaw record input window: its lines one under another, going
// on over as many sheets as they need.
#pragma once

#include <QString>

namespace varnholt {

class PageCanvas;

/// Lines (at CR LF) of one sheet.
inline constexpr int kJudgementLinesPerSheet = 55;

/// Draws sheet n (0-based) of the text: line i at x 20, y 20 + 14 i page units, in "ＭＳ 明朝"
/// weight 700, 3.8 mm. True when a further sheet follows.
bool paintJudgementTextSheet(const QString& text, PageCanvas& canvas, int n);

} // namespace varnholt
