// The section catalogue's constant data and its look-ups: the 26 kinds in list order, their size
// labels, size rows, length and thickness lists, and the density list.
//
// A kind is addressed by its index in kinds() (0 .. 25). The labels are stored by the inventory
// and found again by exact text, so they are produced character for character.
#pragma once

#include "core/sections/sectionkind.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

inline constexpr int kSectionKindCount = 26;
inline constexpr std::u16string_view kFreeLengthEntry = u"自由設定";
inline constexpr std::u16string_view kFreePlateSizeEntry = u"自由設定  V x H  (mm)";
inline constexpr std::u16string_view kConversionEntry = u"Excel 変換";
inline constexpr std::u16string_view kInitialDensityText = u"7.85";
inline constexpr int kInitialDensityIndex = 1;

/// The 26 kinds in the order of the kind list.
std::span<const SectionKind> kinds();

/// The kind at `kind`, or nullptr when the index is outside 0 .. 25.
const SectionKind* sectionKind(int kind);

/// True for the two plate kinds (kind codes 7 and 8).
bool isPlateKind(int kind);

/// The number of standard size rows of a kind (5 for 鋼板, 3 for 縞鋼板); 0 for a bad index.
int standardSizeCount(int kind);

/// The size-list text of one row (printf conventions; a "trimmed" number is "%.1lf" cut at the
/// point when the first decimal is 0).
std::u16string sizeLabel(int kind, const SizeRow& row);

/// The size-list texts of a kind in row order; the plate kinds add the free-size entry and
/// "Excel 変換".
std::vector<std::u16string> sizeLabels(int kind);

/// The values of row `index` of a kind, or nothing when there is no such standard row.
std::optional<SizeRow> sizeRow(int kind, int index);

/// The length list (metres as text, then "自由設定" and "Excel 変換") for a kind and chosen row;
/// the row matters only where the list depends on it. Empty for the plate kinds.
std::vector<std::u16string> lengthList(int kind, int index);

/// The length list Ln (1 .. 17); empty for any other number.
std::vector<std::u16string> lengthListNumber(int number);

/// The thickness list of a plate kind (T1 for 鋼板, T2 for 縞鋼板); empty for other kinds.
std::vector<std::u16string> thicknessList(int kind);

/// The ten density entries ("7.874  純鉄", ...).
std::vector<std::u16string> densityList();

/// Exact, whole-text look-ups; -1 when nothing matches.
int findKindByName(std::u16string_view text);
int findSizeByLabel(int kind, std::u16string_view text);

/// Trims a number for a label: "%.1lf", cut at the point when the first decimal is 0.
std::u16string trimmedNumber(double value);

} // namespace varnholt
