// The placement passes of planForStockLength, on bars of one length.
//
// A pass visits the pieces longest first and puts each on the bar with the greatest room (the
// newest bar among equal rooms); when a piece does not fit, the pass fails, one bar is added and
// the next pass starts from scratch. Bars that hold the same pieces are alike, so a pass keeps
// runs of consecutive bar numbers in the same state as one block in a priority queue ordered by
// room, then by number. A run of k equal pieces meeting a block of m bars with the greatest room
// takes the top min(k, m) bars of the block in one step, exactly as k single steps would, so a
// pass costs about one step per group of equal lengths and per block it meets, not per piece and
// bar; a failing pass stops at the first step that does not fit.
#pragma once

#include "core/allocation/allocationjob.h"

#include <cstdint>
#include <vector>

namespace varnholt::detail {

class PlanPass {
public:
    /// Prepares passes for the job's pieces (longest first) on bars of `length` mm.
    PlanPass(const AllocationJob& job, double length);

    enum class Outcome { Placed, Failed, Hopeless };

    /// Runs a pass with `barCount` bars. Hopeless: a piece does not fit even a fresh bar, so no
    /// number of bars can ever succeed.
    Outcome run(std::int64_t barCount);

    /// After a Placed pass: writes the plan into the job (pieces, bars, barCount).
    void store(AllocationJob& job) const;

private:
    struct Block {
        std::int64_t lo;
        std::int64_t hi;
        std::int64_t count;
        double used;
        double room;
    };
    struct Group {
        std::size_t first;
        std::size_t size;
        double length;
    };
    struct Visit {
        std::size_t first; ///< first piece
        std::int64_t size; ///< pieces, going to bars top, top - 1, ...
        std::int64_t top;
        std::int64_t position;
    };

    /// Adds a block (to the full ones when it has no room left).
    void push(const Block& block);
    /// Restores the heap after the front block got less room (or went full).
    void frontShrank();

    double m_length;
    double m_kerf;
    double m_headTrim;
    double m_tailTrim;
    std::vector<Group> m_groups;
    std::int64_t m_barCount = 0;
    std::vector<Block> m_queue; ///< heap: greatest room, then highest number, at the front
    std::vector<Block> m_full; ///< blocks left with no room; never chosen again
    std::vector<Visit> m_visits;
};

} // namespace varnholt::detail
