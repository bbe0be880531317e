// The usage bar of the linear page: the piece drawn to scale, its used head and parts in dark
// grey with their marks, and what remains, as drawing steps in canvas pixels.
#pragma once

#include "core/allocation/printout/resultplandrawing.h"
#include "core/inventory/inventorystate.h"

#include <vector>

namespace varnholt {

/// The steps for a bar canvas `width` pixels wide; none when the piece has no length.
std::vector<PlanDrawStep> usageBarSteps(const InventoryState& state, int width);

} // namespace varnholt
