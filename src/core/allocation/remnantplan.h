// Remnants from the inventory in an allocation: offcuts of limited supply (each at most once, of
// its remaining length) filled before new bars are bought. The default rule takes the remnants
// longest first and fills each as the default pass fills a bar (pieces longest first, each put on
// when it fits); the pieces left over are planned on the candidates as usual.
#pragma once

#include "core/allocation/allocationjob.h"

#include <string>
#include <vector>

namespace varnholt {

struct Remnant {
    std::u16string number; ///< 管理番号
    double length = 0; ///< 長さ of the stock piece, mm
    double remaining = 0; ///< what is left of it, trims and kerf applied, mm
    bool operator==(const Remnant&) const = default;
};

/// A remnant that is cut: its pieces (indices into job.pieces, from the head) and what the cut
/// takes. The remnant counts whole as used steel of the plan; the rest of it goes back to the
/// inventory as its new remaining length.
struct RemnantCut {
    Remnant remnant;
    std::vector<std::size_t> pieces;
    double used = 0; ///< mm taken from its remaining length, kerfs included
    double left() const { return remnant.remaining - used; }
    bool operator==(const RemnantCut&) const = default;
};

struct RemnantPlan {
    std::vector<RemnantCut> cuts; ///< the remnants cut, longest first
    std::vector<std::size_t> rest; ///< pieces (indices into job.pieces) left for new bars
    double remnantSteel() const; ///< Σ remaining length of the remnants cut
    bool operator==(const RemnantPlan&) const = default;
};

/// The default rule on the expanded job's pieces (with the job's kerf and trims). Remnants no
/// piece fits are not cut.
RemnantPlan planRemnants(const AllocationJob& job, std::vector<Remnant> remnants);

/// The job's pieces with its kerf only, no trims and no plan: how pieces are planned on remnants
/// whose rooms already hold the trims (as supplyRooms gives them).
AllocationJob piecesWithKerf(const AllocationJob& job);

/// The default rule on remnants whose rooms already hold the trims: on piecesWithKerf(job).
RemnantPlan planRemnantRooms(const AllocationJob& job, std::vector<Remnant> rooms);

/// The plan that cuts these remnants (rooms that hold the trims) with the pieces listed in each
/// cut: each cut takes its pieces' lengths and a kerf each (the last may run off the end), the cuts
/// longest first, and the pieces on no cut are left for new bars in list order.
RemnantPlan remnantPlanOf(const AllocationJob& job, std::vector<RemnantCut> cuts);

/// A job holding only the pieces left for new bars (the job's kerf, trims and candidates), for
/// evaluateCandidates or the optimal searches.
AllocationJob restJob(const AllocationJob& job, const RemnantPlan& plan);

/// Makes `rest` hold the pieces of `whole` that `plan` leaves for new bars, its plan reset; its
/// kerf, trims and candidates stay.
void useRemnantPlan(AllocationJob& rest, const AllocationJob& whole, const RemnantPlan& plan);

} // namespace varnholt
