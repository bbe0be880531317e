// The cover's approval boxes, drawn by the cover painter and by the cover page on screen.
#pragma once

namespace varnholt {

class PageCanvas;

/// Three boxes from x to x + 69 (x = 192, 260, 328), y 486 to 577, and the line at y 513 between
/// their heads and stamp areas.
void drawApprovalBoxes(PageCanvas& canvas);

} // namespace varnholt
