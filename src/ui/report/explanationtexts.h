// The fixed texts of pages No.2 to No.4, in one table per page that both the page's statics and its
// painter read, so that screen and paper cannot differ. Each entry is printed at its paper place
// (top-left, or centred between two x) and shown at its screen place; an entry marked as cells is
// printed as one line and shown on screen as its blank-separated pieces at the given x positions.
#pragma once

#include "core/report/reportpage.h"

#include <QString>
#include <vector>

namespace varnholt {

struct ExplanationText {
    QString text;
    double x = 0; ///< paper: left edge, or the left end of the centring span
    double right = 0; ///< paper: right end of the centring span; 0 for a text placed at x
    double y = 0; ///< paper: top
    double heightMm = 3.8;
    int screenX = 0; ///< screen: left edge of the static
    int screenY = 0; ///< screen: top of the static
    /// Screen: the x of each blank-separated piece; empty for one static holding the whole text.
    std::vector<int> cellX;
    /// Screen: leading ideographic blanks dropped (the screen indents by screenX instead).
    bool screenTrimmed = false;
};

/// The texts of page No.2, No.3 or No.4 (empty for other pages).
const std::vector<ExplanationText>& explanationTexts(ReportPage page);

/// Row t (21 .. 48) of the No.3 rejection table, and the rows "6～20" and "49以上": the thickness
/// text and the six boundaries ("%d 〃" or "30以上").
std::vector<QString> rejectionRow(int t);

/// Picture 163 of No.3 (the distance-amplitude curve) and 161 of No.4 (the defect position sketch).
inline constexpr int kDistanceAmplitudePicture = 163;
inline constexpr int kDefectPositionPicture = 161;

} // namespace varnholt
