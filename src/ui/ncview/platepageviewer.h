// Opening the NC viewer from the plate page: "使用状況... (NC Viewer)".
#pragma once

namespace varnholt {

class InventoryState;
class PlatePage;

/// Runs the viewer modally on the page's state; when a part was placed the page and the inventory
/// follow (the placements are already in the usage list).
void runNcViewer(PlatePage& page, InventoryState& state);

} // namespace varnholt
