// The printed form of the flaw records (No.9), for the screen, the printer and the command line.
#pragma once

namespace varnholt {

struct InspectionReport;
class PageCanvas;

/// The pictures of the explanatory band of the first sheet.
inline constexpr int kGrooveShapesPicture = 188;
inline constexpr int kDefectPositionPicture = 189;

/// Draws No.9 sheet n (0-based): heading, on the first sheet the explanatory band, the header, the
/// grid with its merged cells, and the rows. True when a further sheet follows.
bool paintFlawSheet(const InspectionReport& report, PageCanvas& canvas, int n);

} // namespace varnholt
