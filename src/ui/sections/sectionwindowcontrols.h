// The control table and tool tips of the catalogue window "形鋼データ".
#pragma once

#include "ui/toolkit/controlspec.h"
#include "ui/toolkit/tooltips.h"

#include <span>

namespace varnholt {

/// Control ids of the catalogue window.
namespace SectionId {
inline constexpr int Note = 3000; ///< bend-radius note below the drawing
inline constexpr int DensityLabel = 3001;
inline constexpr int KindLabel = 3002;
inline constexpr int SizeCaption = 3003;
inline constexpr int AreaLabel = 3004;
inline constexpr int PerimeterLabel = 3005;
inline constexpr int UnitMassLabel = 3006;
inline constexpr int LengthLabel = 3007;
inline constexpr int SingleWeightLabel = 3008;
inline constexpr int QuantityLabel = 3009;
inline constexpr int TotalWeightLabel = 3010;
inline constexpr int PaintAreaLabel = 3011;
inline constexpr int ThicknessLabel = 3012;
inline constexpr int PlateUnitMassLabel = 3013;
inline constexpr int PlateSizeCross = 3014; ///< the "x" between V and H
inline constexpr int FreeLengthLabel = 3015;
inline constexpr int Hint = 3016;
inline constexpr int Density = 3017;
inline constexpr int DensityList = 3018;
inline constexpr int KindList = 3019;
inline constexpr int SizeList = 3020;
inline constexpr int Area = 3021;
inline constexpr int Perimeter = 3022;
inline constexpr int UnitMass = 3023;
inline constexpr int LengthList = 3024;
inline constexpr int FreeLength = 3025;
inline constexpr int SingleWeight = 3026;
inline constexpr int Quantity = 3027;
inline constexpr int TotalWeight = 3028;
inline constexpr int PaintArea = 3029;
inline constexpr int ThicknessList = 3030;
inline constexpr int IncludeSides = 3031;
inline constexpr int PlateV = 3032;
inline constexpr int PlateH = 3033;
inline constexpr int PlateSizeLabel = 3034; ///< names the free plate size fields
} // namespace SectionId

/// The rows in creation (and tab) order.
std::span<const ControlSpec> sectionWindowControls();

/// The fixed tool tips (the tips of the unit mass, single weight and paint area fields follow the
/// layout of the chosen kind).
std::span<const ToolTipEntry> sectionWindowToolTips();

} // namespace varnholt
