// The two lists of the steel inventory: the stock list (one row of 16 texts per piece in stock,
// checked when used up) and the usage list (one row of 7 texts per part cut from a piece), with the
// columns the inventory window shows.
#pragma once

#include "core/records/texttable.h"

#include <string_view>

namespace varnholt {

/// Columns of a stock row.
namespace StockField {
inline constexpr int ManagementNumber = 0; ///< "管理番号", unique in the list
inline constexpr int OrderDate = 1; ///< "発注日", "%d/%d/%d"
inline constexpr int Grade = 2; ///< "鋼種"
inline constexpr int Standard = 3; ///< "規格"
inline constexpr int KindName = 4; ///< "形鋼"
inline constexpr int Size = 5; ///< "サイズ mm"
inline constexpr int Thickness = 6; ///< "厚さ mm", plates only
inline constexpr int UnitMass = 7; ///< "単位質量 kg"
inline constexpr int Length = 8; ///< "長さ mm", empty for plates
inline constexpr int Weight = 9; ///< "重量 kg"
inline constexpr int Certificate = 10; ///< "鋼番"
inline constexpr int Coil = 11; ///< "コイルNo."
inline constexpr int Orderer = 12; ///< "発注者"
inline constexpr int Job = 13; ///< "製番"
inline constexpr int Remaining = 14; ///< "残り"
inline constexpr int Source = 15; ///< "その他": the SourceRecord
inline constexpr int Count = 16;
} // namespace StockField

/// Columns of a usage row.
namespace UsageField {
inline constexpr int ManagementNumber = 0; ///< of the stock piece the part was cut from
inline constexpr int Job = 1; ///< "製番"
inline constexpr int Mark = 2; ///< "部材名（合番）"
inline constexpr int Length = 3; ///< linear: length in mm; plate: the part-shape text
inline constexpr int Weight = 4; ///< linear: weight "%.1lf"; plate: the kind ("DXF", "RECT", ...)
inline constexpr int Remarks = 5; ///< "備考"
inline constexpr int NcFile = 6; ///< plate parts of kind DXF or GERBER: the NC file's path
inline constexpr int Count = 7;
} // namespace UsageField

/// Marker records of the stock file.
inline constexpr std::u16string_view kStockStartMarker = u"SteelStart";
inline constexpr std::u16string_view kStockEndMarker = u"SteelEndNextPart";

/// An empty stock list with the inventory window's 16 columns.
TextTable makeStockList();
/// An empty usage list with the inventory window's 7 columns.
TextTable makeUsageList();
/// The linear page's part list (the usage columns as that page shows them).
TextTable makeLinearPartList();
/// The plate page's part list.
TextTable makePlatePartList();

/// Kind codes 7 and 8 are the plates (managed by area, not by length).
inline bool isPlateKindCode(int kindCode)
{
    return kindCode == 7 || kindCode == 8;
}

} // namespace varnholt
