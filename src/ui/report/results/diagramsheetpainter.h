// The printed form of the defect position diagrams (No.10), for the screen, the printer and the
// command line.
#pragma once

namespace varnholt {

struct InspectionReport;
class PageCanvas;

/// The section picture of groove shape 1..9 (134 × 100).
inline constexpr int grooveSectionPicture(int shape)
{
    return 240 + shape;
}

/// Draws No.10 sheet n (0-based): heading, title, five slots with the diagrams of records 5n ..
/// 5n + 4, in the report's weld-length mode. The screen shows the range form of the data number
/// and the verdict of the group; paper the plain number and the row's verdict. True when a
/// further sheet follows.
bool paintDiagramSheet(const InspectionReport& report, PageCanvas& canvas, int n);

} // namespace varnholt
