// Paints the result view's plan drawing steps with a QPainter.
#pragma once

#include "core/allocation/printout/resultplandrawing.h"

#include <vector>

class QPainter;

namespace varnholt {

void paintPlanSteps(QPainter& painter, const std::vector<PlanDrawStep>& steps);

} // namespace varnholt
