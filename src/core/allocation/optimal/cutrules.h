// The fit rules of a stock bar, shared by every optimal plan: the head trim with its kerf at the
// start, each piece followed by a kerf, and behind the last piece either one kerf and the tail trim
// (when a tail trim is set) or nothing (the last piece may end at the bar's end without a kerf, or
// leave a room smaller than a kerf).
#pragma once

#include <vector>

namespace varnholt::optimal {

/// Saw kerf and trims in mm. A trim applies only when it is greater than 0.
struct CutRules {
    double kerf = 0.0;
    double headTrim = 0.0;
    double tailTrim = 0.0;
};

/// Slack granted to the double arithmetic of the fit test (mm); far below any shop tolerance.
inline constexpr double fitToleranceMm = 1e-6;

/// Length a bar of `stockLength` offers to its pieces when each piece is charged its length plus one
/// kerf: a set of pieces fits exactly when the sum of (length + kerf) is at most this value.
double pieceCapacity(const CutRules& rules, double stockLength);

/// The fit test of one bar: do the pieces, laid from the head in the given order, fit a bar of
/// `stockLength`? Checked piece by piece as a saw would cut them.
bool patternFits(const CutRules& rules, double stockLength, const std::vector<double>& lengths);

/// Length consumed on the bar by the pieces (head trim and its kerf, each piece with its kerf, the
/// last one without a kerf when it ends exactly at the bar's end and no tail trim is set).
double consumedLength(const CutRules& rules, double stockLength, const std::vector<double>& lengths);

} // namespace varnholt::optimal
