// The measurement rules of one indication: thickness bands, the shortest indication that counts,
// depth and offset from the probe geometry, and the boundary values a judgement compares with.
#pragma once

#include "core/report/results/resultsdata.h"
#include "core/report/results/resultsmessage.h"

#include <string>

namespace varnholt {

/// Columns of a flaw record (No.9).
enum FlawColumn : int {
    kFlawDataNo = 0,
    kFlawMember = 1,
    kFlawFloor = 2,
    kFlawDirection = 3,
    kFlawLocation = 4,
    kFlawGroove = 5, ///< 開先形状
    kFlawFace = 6, ///< 探傷面
    kFlawAngle = 7, ///< STB屈折角, degrees
    kFlawThickness = 8, ///< 板厚, mm
    kFlawWeldLength = 9, ///< 溶接長, mm
    kFlawX = 10,
    kFlawY = 11,
    kFlawW = 12,
    kFlawDepth = 13, ///< d, computed
    kFlawOffset = 14, ///< k, computed
    kFlawRegion = 15, ///< 領域
    kFlawLength = 16, ///< L
    kFlawEvalLength = 17,
    kFlawSum = 18,
    kFlawVerdict = 19,
};

/// The column headers as the page names them in messages.
std::u16string_view flawColumnName(int column);

/// Reads the leading decimal number of a cell as "%lf" does; false when it holds none.
bool readCellNumber(std::u16string_view text, double& value);
/// The leading number of a cell, or 0 when it holds none.
double cellNumber(std::u16string_view text);

enum class ThicknessBand { None, Thin, Middle, Thick };

/// thin 6 <= t <= 20, middle 20 < t <= 48, thick t > 48; below 6 mm no band.
ThicknessBand thicknessBand(double t);

/// "Ⅱ" 1, "Ⅲ" 2, "Ⅳ" 3, "Ⅴ" 4; 0 for anything else (region Ⅰ is never judged).
int regionKind(std::u16string_view region);

struct MinimumIndication {
    bool excluded = false;
    std::u16string ruleSentence; ///< empty below 6 mm
};

/// Whether an indication of length L on a plate of thickness t is too short to be recorded.
MinimumIndication checkMinimumIndication(double t, double L);

/// The message for an excluded length. With `onlyRow` it asks to delete the data number on No.8
/// (caption "Info", information icon); otherwise it asks whether to delete the row (question, Yes/No).
ResultsMessage excludedIndicationMessage(
    double t, double L, const MinimumIndication& check, bool onlyRow, int dataNo);

/// t / cos θ: the longest beam path that reaches the indication directly.
double directBeamLimit(double angleDegrees, double t);

/// "屈折角、板厚から W が %.1f 以下なら直射、以上なら反射" when the angle and the thickness of the
/// record are both set (and are numbers), else empty.
std::u16string directBeamHint(const FlawRecord& record);

struct DepthResult {
    bool computed = false; ///< false when an input is missing: columns 13 and 14 were left alone
    int reflections = 0; ///< n
};

/// Computes d (column 13) and k (column 14) from face, angle, thickness, Y and W.
DepthResult computeDepthAndOffset(FlawRecord& record);

/// "W は直射", "W は一回反射", ...; empty when nothing was computed.
std::u16string reflectionLabel(const DepthResult& result);

enum class BoundaryTest { EvaluationLength, Sum };

struct Boundary {
    double value = 0;
    std::u16string text; ///< "ML は 20.0", "L は 3.0 x 16.0 / 2.0 = 24.0", ...
};

/// The boundary of a test for a region kind (1..4) and thickness; value 0 and an empty text when
/// no band or no region applies.
Boundary boundaryFor(BoundaryTest test, int kind, double t);

/// The explanation sentence and the label of a test for a region kind.
std::u16string_view boundarySentence(BoundaryTest test, int kind);
std::u16string_view boundaryLabel(BoundaryTest test, int kind);

/// The first lines of a judgement report for the band of t (empty without a band).
std::u16string_view judgementHeader(double t);

} // namespace varnholt
