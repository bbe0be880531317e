// The painter of page No.5, the key plan, for screen and paper. It draws only through PageCanvas
// and knows no window, so the report window, its print job and the batch command share it.
#pragma once

namespace varnholt {

class PageCanvas;
struct KeyPlan;

/// On screen: the frame, the pasted pictures in their boxes and the drawn plan (with its title
/// when a count is set); the north arrow is a picture panel of the page there. On paper: the
/// pasted pictures, the north arrow, the drawn plan with its title (always), "No.5" and the frame.
void paintKeyPlanPage(const KeyPlan& plan, PageCanvas& canvas);

} // namespace varnholt
