// Small plans for the printout and drawing tests.
#pragma once

#include "core/allocation/printout/planbars.h"

namespace varnholt::testing {

inline PlanBar makeBar(int number, double length, double used, std::vector<PlanPiece> pieces)
{
    PlanBar bar;
    bar.number = number;
    bar.length = length;
    bar.used = used;
    bar.pieces = std::move(pieces);
    return bar;
}

/// Stock 6000, kerf 2, no trims: bar 1 holds A 2000 and B 2000 (room 1996); bar 2 is filled exactly
/// by C 3000 and D 2998 (no kerf after D, room 0).
inline PlanBars twoBarPlan()
{
    PlanBars plan;
    plan.candidates = { 6000 };
    plan.selected = 0;
    plan.kerf = 2;
    plan.bars.push_back(makeBar(1, 6000, 4004, { { u"A", 2000, 2 }, { u"B", 2000, 3 } }));
    plan.bars.push_back(makeBar(2, 6000, 6000, { { u"C", 3000, 1 }, { u"D", 2998, 4 } }));
    return plan;
}

} // namespace varnholt::testing
