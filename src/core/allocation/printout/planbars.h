// A read-only picture of the current cutting plan, bar by bar in number order, with each bar's
// pieces in slot order. The result view's drawing and the cutting instructions are made from it,
// so both show exactly the same plan.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace varnholt {

struct AllocationJob;

struct PlanPiece {
    std::u16string mark;
    double length = 0;
    int sequence = 0;
};

struct PlanBar {
    int number = 0;
    double length = 0;
    double used = 0;
    std::vector<PlanPiece> pieces; ///< slot order, from the head of the bar
    /// A remnant from the inventory: its 管理番号 (empty for a bar of new stock). Its length is its
    /// remaining length, `start` what its first cut takes, and every piece is followed by a kerf.
    std::u16string remnant;
    double start = 0;

    double room() const { return length - used; }
};

struct PlanBars {
    std::array<double, 14> candidates {}; ///< the job's candidate slots, longest first, 0 after the last
    int selected = -1;
    double kerf = 0;
    double headTrim = 0;
    double tailTrim = 0;
    std::vector<PlanBar> bars; ///< by number: bars[i].number == i + 1
    /// Remnants from the inventory cut before the bars of new stock (not counted among them).
    std::vector<PlanBar> remnants;
    /// Pieces that lie on no bar, in piece order: they are shown and printed apart, so that none is
    /// left uncut unnoticed.
    std::vector<PlanPiece> freePieces;

    /// The stock length of the chosen candidate (0 when none is chosen).
    double chosenLength() const;
    /// The longest of the first candidate, every bar and every remnant: bars added by hand and
    /// remnants may be longer.
    double longestLength() const;
};

/// The job's current plan, bars by number, pieces in slot order.
PlanBars planBars(const AllocationJob& job);

/// The kerf that follows piece `slot` of `bar`: none after the last piece when there is no tail
/// trim and the bar is used exactly to its end, otherwise one kerf.
double kerfAfterPiece(const PlanBars& plan, const PlanBar& bar, std::size_t slot);

/// "%.1lfm %d本  " for every candidate slot that is the length of at least one bar, in slot order.
std::u16string usageText(const PlanBars& plan);

/// Number of bars whose length equals `length`.
int barsOfLength(const PlanBars& plan, double length);

} // namespace varnholt
