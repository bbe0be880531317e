// One kind of section steel of the catalogue: its names, code, drawing, size caption, size table
// and the rules that turn a size row into a label, a length list and an area and perimeter.
#pragma once

#include "core/sections/sizerow.h"

#include <span>
#include <string_view>

namespace varnholt {

/// How a size row becomes section area and perimeter.
enum class FormulaFamily {
    EqualAngle,
    UnequalAngle,
    UnequalThicknessAngle,
    HSection,
    Tee,
    Pipe,
    SolidRound,
    SquareBar,
    FlatBar,
    SquareTube,
    RectangularTube,
    Tabulated,
    Plate,
    CheckeredPlate,
};

/// How a size row becomes its size-list text.
enum class LabelRule {
    EqualAngle, // "%.0lf x %.0lf x %.0lf" A, A, t
    UnequalAngle, // "%.0lf x %.0lf x %.0lf" A, B, t
    FourWhole, // "%.0lf x %.0lf x %.0lf x %.0lf" (unequal-thickness angle, tee)
    HSection, // "%.0lf x %.0lf x %s x %.0lf" H, B, trimmed t1, t2
    ChannelOrIBeam, // "%.0lf x %.0lf x %s x %s" H, B, trimmed t1, trimmed t2
    CShape, // "%.0lf x %.0lf x %.0lf x %s" H, A, C, trimmed t
    ThreeTrimmedLast, // "%.0lf x %.0lf x %s" (light channel, rectangular tube)
    SquareTube, // "%.0lf x %.0lf x %s" A, A, trimmed t
    Pipe, // "%.1lf  %.1lf" D, t
    NominalPipe, // "%.0lfA  %.1lf  %.1lf" nominal size, D, t
    RoundBar, // "%.0lf" D
    DeformedBar, // "D%.0lf  %.2lf" designation number, d
    SquareBar, // trimmed A
    Plate, // "%.0lf x %.0lf  %s" V, H, name
    FlatBar, // "%.1lf x %.0lf" for t = 4.5, else "%.0lf x %.0lf"
};

/// Which length list a kind offers.
enum class LengthRule {
    Fixed, // always the list `lengthListNo`
    EqualAngleRows, // L1 for rows 0-3, L2 row 4, L3 row 5, L4 row 6, L5 later
    FlaggedRows, // L17 for rows whose fourth value is 1, else L16
    Thickness, // plates: no length list, a thickness list instead
};

struct SectionKind {
    std::u16string_view kindName;
    int kindCode = 0;
    int drawingId = 0;
    std::u16string_view sizeCaption;
    FormulaFamily family = FormulaFamily::Tabulated;
    LabelRule labelRule = LabelRule::RoundBar;
    LengthRule lengthRule = LengthRule::Fixed;
    int lengthListNo = 0; // 1..17 for LengthRule::Fixed
    /// True when choosing another size rebuilds the length list (and selects its first entry).
    bool lengthsFollowSize = false;
    /// Outer corner radius of the square tubes as a multiple of the wall thickness.
    double cornerFactor = 0;
    /// The standard size rows (for the plates: V and H).
    std::span<const SizeRow> rows;
};

} // namespace varnholt
