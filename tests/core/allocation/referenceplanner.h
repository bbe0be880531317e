// A straightforward placement for one stock length, step by step as the rules read: every piece
// scans every bar, and a failure adds a bar and starts again. The planner under test must give the
// same plan.
#pragma once

#include "core/allocation/allocationjob.h"

#include <cstdint>
#include <vector>

namespace varnholt::testing {

struct ReferenceBar {
    std::int64_t number = 0;
    std::int64_t count = 0;
    double length = 0;
    // Length taken so far, including kerfs and the head trim; length - used is the room that
    // decides where the next piece goes.
    double used = 0;
};

struct ReferencePiece {
    std::int64_t barNumber = 0;
    // Zero-based slot on the bar: the bar's piece count before this piece was added.
    std::int64_t position = 0;
    std::int64_t sequence = 0;
};

struct ReferencePlan {
    std::int64_t barCount = 0;
    std::vector<ReferenceBar> bars; ///< newest first
    std::vector<ReferencePiece> pieces;
};

// Builds the plan for stock length L without changing the job. Each piece must fit a fresh bar;
// otherwise no bar count succeeds and the loop does not end.
inline ReferencePlan referencePlan(const AllocationJob& job, double L)
{
    const double required = requiredLength(job);
    // The quotient is cut and one is added, so an exact multiple still gets an extra bar: 6000 /
    // 6000 gives 2, as does 6006 / 6000.
    std::int64_t barCount = static_cast<std::int64_t>(required / L) + 1;
    const std::size_t n = job.pieces.size();
    for (;;) {
        ReferencePlan plan;
        plan.barCount = barCount;
        for (std::int64_t number = barCount; number >= 1; --number)
            plan.bars.push_back(ReferenceBar { number, 0, L, 0 });
        plan.pieces.assign(n, {});
        bool failed = false;
        std::int64_t s = 0;
        for (std::size_t i = 0; i < n && !failed; ++i) {
            const double p = job.pieces[i].length;
            ReferenceBar* chosen = nullptr;
            for (ReferenceBar& bar : plan.bars) { // newest to oldest
                const double room = bar.length - bar.used;
                if (room <= 0)
                    continue;
                // The strict comparison keeps the newest bar when rooms are equal, because the
                // newest is visited first.
                if (!chosen || room > chosen->length - chosen->used)
                    chosen = &bar;
            }
            if (!chosen) {
                failed = true;
                break;
            }
            const double r = chosen->length - chosen->used;
            // Without a tail trim the piece may end flush with the bar; with one, a kerf and the
            // trim must fit behind it.
            const bool fits = job.tailTrim == 0 ? r >= p : r >= p + job.kerf + job.tailTrim;
            if (!fits) {
                failed = true;
                break;
            }
            plan.pieces[i].barNumber = chosen->number;
            plan.pieces[i].position = chosen->count;
            if (chosen->count == 0)
                chosen->used = job.headTrim > 0 ? job.headTrim + job.kerf : 0;
            // This must follow the head trim charge. With 4002 used, a piece of 1998 ends exactly
            // at 6000 and takes no kerf. The tests compare used for exact equality, so the order
            // of the additions matters too.
            if (job.tailTrim == 0 && chosen->length == p + chosen->used)
                chosen->used = p + chosen->used;
            else
                chosen->used = p + job.kerf + chosen->used;
            chosen->count += 1;
            plan.pieces[i].sequence = ++s;
        }
        if (!failed)
            return plan;
        ++barCount;
    }
}

} // namespace varnholt::testing
