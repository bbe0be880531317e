// The record of one open allocation window, and the elementary operations on its plan.
//
// A plan lives in three fields:
//   pieces    every piece, longest first (equal lengths keep their member-list order). In a plan
//             each piece has placed = 1, barNumber in 1 .. barCount, position = its 0-based slot on
//             that bar (the pieces of one bar use slots 0 .. count-1 without gaps) and sequence =
//             its 1-based visiting order (1 .. pieceCount; the default planner visits the pieces in
//             list order, so there sequence = index + 1).
//   bars      one StockBar per bar, NEWEST FIRST: bars[i].number == barCount - i, so bar number k
//             is bars[barCount - k]. Each bar has its length, count (pieces on it) and used (the
//             head trim with its kerf when headTrim > 0, then each piece with one kerf, except
//             that with no tail trim a piece that fills the bar exactly takes no kerf).
//   barCount  bars.size().
// placePiece() applies exactly these rules, so any planner that fills bars through appendBar()
// and placePiece() produces a plan the windows, the printouts and the batch command understand.
#pragma once

#include "core/allocation/piece.h"
#include "core/allocation/stockbar.h"
#include "core/common/heapbalance.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace varnholt {

/// Candidate stock-length slots of a job.
inline constexpr int kCandidateSlots = 14;

struct AllocationJob : HeapCounted<AllocationJob> {
    /// Candidate stock lengths (mm), longest first; unused slots hold 0. The list ends at the first
    /// slot that is not greater than 0.
    std::array<double, kCandidateSlots> candidates {};
    /// Candidate whose plan is current; -1 while none has been chosen.
    int selected = -1;
    std::int64_t pieceCount = 0;
    double kerf = 0; ///< mm lost at each cut (切り代)
    double headTrim = 0; ///< mm cut off the head of each bar (先頭切捨て); applies when > 0
    double tailTrim = 0; ///< mm cut off the tail of each bar (後尾切捨て); applies when > 0
    std::vector<Piece> pieces; ///< longest first
    std::vector<StockBar> bars; ///< newest bar (highest number) first
    std::int64_t barCount = 0;

    // The manual editor's view.
    double viewScale = 0; ///< mm per pixel
    double viewOffsetX = 0; ///< mm
    double viewOffsetY = 0; ///< mm
    std::int64_t dragBar = 0; ///< number of the bar a dragged piece came from; 0 for none
    std::int64_t dragPiece = -1; ///< index in pieces of the dragged piece; -1 for none
    std::array<double, kCandidateSlots> guideLengths {}; ///< mm, ended by 0 when fewer
    int dragging = 0;

    std::u16string projectName; ///< up to 255 units
    std::u16string shapeKind; ///< up to 255 units
    std::u16string material; ///< up to 255 units
    int printMode = 0; ///< 0 member list, 1 cutting instructions
    int modified = 0; ///< unsaved changes in the member list

    /// Bar counts the planner has found for these pieces, trims and stock lengths, so that choosing
    /// an evaluated candidate does not search again. Internal to the planner.
    struct BarCountMemo {
        std::uint64_t fingerprint = 0;
        std::int64_t barCount = 0;
    };
    std::vector<BarCountMemo> barCountMemo;
};

/// Number of candidates: the slots before the first one that is not greater than 0.
int candidateCount(const AllocationJob& job);

/// n × kerf + S + (headTrim + kerf when headTrim > 0) + tailTrim, for the n pieces of total length S.
double requiredLength(const AllocationJob& job);

/// Sum of the piece lengths (mm).
double pieceTotal(const AllocationJob& job);

/// Clears the placement of every piece (placed, barNumber, position, sequence, freeX, freeY) and
/// releases every bar.
void resetPlan(AllocationJob& job);

/// The bar with that number, or null.
StockBar* findBar(AllocationJob& job, std::int64_t number);
const StockBar* findBar(const AllocationJob& job, std::int64_t number);

/// Index in job.bars of the bar with that number, or -1.
std::int64_t barIndex(const AllocationJob& job, std::int64_t number);

/// For each bar number k (entry k - 1), the indices in job.pieces of its pieces in slot order.
/// Pieces whose bar number is outside 1 .. barCount are left out.
std::vector<std::vector<std::size_t>> piecesByBar(const AllocationJob& job);

/// Creates an empty bar of `length` mm numbered after the newest one (1 for the first), puts it at
/// the head of bars and returns it.
StockBar& appendBar(AllocationJob& job, double length);

/// Places `piece` behind the last piece of `bar` (slot bar.count) by the placement rules: on an
/// empty bar used starts at headTrim + kerf (headTrim > 0) or 0; then used grows by the length and
/// one kerf, or by the length alone when tailTrim is 0 and the piece fills the bar exactly.
/// Does not test the fit and does not set the sequence.
void placePiece(AllocationJob& job, StockBar& bar, Piece& piece);

} // namespace varnholt
