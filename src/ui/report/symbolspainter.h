// The painter of page No.6, the location symbols, for screen and paper, and the layout its page
// window shares with it.
#pragma once

#include <array>

namespace varnholt {

class PageCanvas;
struct InspectionReport;

/// The top of symbol row k (0..30) on the page, page units: 273 + 15 k, from row 26 on 30 lower.
int symbolRowTop(int row);

/// The y of the table's horizontal rules, page units (the rules missing inside a group left out).
extern const std::array<int, 21> kSymbolRuleYs;

/// The compass legend and where the pictures stand on the page.
inline constexpr int kCompassPicture = 201;
inline constexpr int kCompassX = 40, kCompassY = 90;
inline constexpr int kJointPictureX = 160, kJointPictureY = 50;

/// On screen the table rules (texts and pictures are the page's controls there). On paper the
/// texts, the compass and the chosen joint type's picture and heading (taken from symbolType),
/// the symbol rows, then "No.6" and the table rules.
void paintLocationSymbolsPage(const InspectionReport& report, PageCanvas& canvas);

} // namespace varnholt
