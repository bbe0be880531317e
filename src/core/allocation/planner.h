// The default plan: expanding the member rows into pieces, the worst-fit placement for one stock
// length with its growing bar count, the evaluation of every candidate and the choice of one.
#pragma once

#include "core/allocation/allocationjob.h"
#include "core/allocation/memberrow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace varnholt {

/// Fills job.pieces and job.pieceCount from the rows: mark = the first 10 units of column 0,
/// length = column 1 with "%lf", quantity = column 2 with "%d"; a quantity of 0 or less gives no
/// pieces. The pieces are sorted longest first, equal lengths in list order. Clears any plan.
/// Rows are expected to have passed validateRun (a length that holds no number counts as 0).
void expandPieces(AllocationJob& job, const MemberRowStore& rows);
/// expandPieces on the rows as texts (the set-up window's list).
void expandPieces(AllocationJob& job, const std::vector<MemberRow>& rows);

/// Plans every piece on bars of length L (mm) by worst fit, adding a bar and starting again until
/// every piece fits; returns the number of bars and leaves the plan in pieces, bars and barCount.
/// Expects no bars and unplaced pieces. Returns 0 (and plans nothing) when some piece does not fit
/// even a fresh bar, which the usable test of evaluateCandidates rules out.
std::int64_t planForStockLength(AllocationJob& job, double L);

struct CandidateResult {
    double length = 0; ///< mm
    bool usable = false;
    std::u16string line; ///< the result line the result view shows
    std::int64_t barCount = 0; ///< 0 when not usable
    double steelTotal = 0; ///< barCount × length
    double loss = 0; ///< steelTotal − pieceTotal
};

struct CandidateEvaluation {
    std::vector<CandidateResult> results; ///< one per candidate, in candidate order
    int proposed = -1; ///< first usable candidate with the least steel; -1 with a single candidate
    bool hint = false; ///< more than one usable candidate: the view shows "選択できます。"
};

/// The "選択できます。" hint text.
inline constexpr std::u16string_view kChoiceHint = u"選択できます。";
/// The refusal shown when the memory runs out while a plan is made (caption "ERROR"); the member
/// list is kept.
inline constexpr std::u16string_view kOutOfMemoryText = u"メモリが足りないため割り付けできません。";

/// Plans every candidate and proposes one. Sets selected to -1. With a single candidate its plan
/// stays current; otherwise the plan is reset and selectCandidate must follow.
CandidateEvaluation evaluateCandidates(AllocationJob& job);

/// Makes candidate k current: -1 keeps the existing plan and sets selected to 0; otherwise the plan
/// is made anew for candidate k.
void selectCandidate(AllocationJob& job, int k);

/// Totals of a plan whose bars may differ in length (the manual editor's summary line).
struct PlanTotals {
    /// For each of the 14 candidate slots holding a bar length (> 0): how many bars have it.
    std::array<std::int64_t, kCandidateSlots> barsPerSlot {};
    double steelTotal = 0; ///< Σ over slots of barsPerSlot × slot length (mm)
    double memberTotal = 0; ///< requiredLength (mm)
    bool hasYield = false; ///< false when steelTotal is 0
    double yieldPercent = 0; ///< memberTotal / steelTotal × 100
    std::int64_t freePieces = 0; ///< pieces that lie on no bar (put aside in the manual editor)
};

PlanTotals planTotals(const AllocationJob& job);

} // namespace varnholt
