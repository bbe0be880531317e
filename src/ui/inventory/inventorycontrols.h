// Control ids and tables of the inventory window and its small windows (JIS, settings).
#pragma once

#include "ui/toolkit/controlspec.h"
#include "ui/toolkit/tooltips.h"

#include <span>

namespace varnholt::inventory {

/// Controls of the inventory window.
namespace Id {
inline constexpr int Catalogue = 3000; ///< "形鋼..."
inline constexpr int Incoming = 3001; ///< "入庫"
inline constexpr int Outgoing = 3002; ///< "出庫"
inline constexpr int Location = 3003; ///< the current file path
inline constexpr int DataGroup = 3004;
inline constexpr int Automatic = 3005; ///< "自動"
inline constexpr int OrderDateButton = 3007;
inline constexpr int UsedMarkNote = 3016; ///< "✔は使用済み"
inline constexpr int ManagementNumber = 3017;
inline constexpr int OrderDate = 3018;
inline constexpr int Grade = 3019;
inline constexpr int Standard = 3020;
inline constexpr int Certificate = 3027;
inline constexpr int Coil = 3028;
inline constexpr int Orderer = 3029;
inline constexpr int Job = 3030;
inline constexpr int Register = 3031; ///< "在庫登録"
inline constexpr int StockList = 3032;
inline constexpr int UsageList = 3033;
inline constexpr int Jis = 3034; ///< "?"
inline constexpr int Usage = 3035; ///< "使用状況登録..."
inline constexpr int Deselect = 3036; ///< "選択解除"
} // namespace Id

/// Menu commands of the inventory window.
namespace Menu {
inline constexpr int Open = 112;
inline constexpr int Save = 113;
inline constexpr int SaveAs = 124;
inline constexpr int Settings = 122;
inline constexpr int Close = 114;
inline constexpr int SearchStock = 154;
inline constexpr int SearchLinear = 155;
inline constexpr int SearchPlate = 156;
} // namespace Menu

/// Controls of the settings window.
namespace SettingsId {
inline constexpr int Path = 3005;
inline constexpr int GradeEdit = 3006;
inline constexpr int OrdererEdit = 3007;
inline constexpr int Grades = 3008;
inline constexpr int Orderers = 3009;
inline constexpr int UsedUpLength = 3010;
inline constexpr int Defaults = 3011;
inline constexpr int Save = 113;
} // namespace SettingsId

std::span<const ControlSpec> inventoryControls();
std::span<const ToolTipEntry> inventoryToolTips();
std::span<const ControlSpec> settingsControls();
std::span<const ToolTipEntry> settingsToolTips();

/// The 鋼種 field's caption and the 14 standards of 規格.
QStringList standardNames();

} // namespace varnholt::inventory
