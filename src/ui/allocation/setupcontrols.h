// Control tables and tool tips of the allocation set-up window and its column import window.
#pragma once

#include "ui/toolkit/controlspec.h"
#include "ui/toolkit/tooltips.h"

#include <span>
#include <vector>

namespace varnholt::setup {

// Control ids of the set-up window.
inline constexpr int kIdLocationLabel = 3003;
inline constexpr int kIdLocation = 3002;
inline constexpr int kIdKind = 3001;
inline constexpr int kIdPrint = 3026;
inline constexpr int kIdListGroup = 3013;
inline constexpr int kIdList = 3019;
inline constexpr int kIdMemberGroup = 3014;
inline constexpr int kIdMark = 3020;
inline constexpr int kIdLength = 3021;
inline constexpr int kIdQuantity = 3022;
inline constexpr int kIdAddRow = 3023;
inline constexpr int kIdImport = 3027;
inline constexpr int kIdDelete = 3024;
inline constexpr int kIdClear = 3025;
inline constexpr int kIdHeadTrim = 3016;
inline constexpr int kIdKerf = 3017;
inline constexpr int kIdTailTrim = 3018;
inline constexpr int kIdRun = 3032;
inline constexpr int kIdOptimal = 3050;
inline constexpr int kIdMixed = 3051;
inline constexpr int kIdRemnants = 3052;
// The stock-length area, rebuilt for each kind.
inline constexpr int kIdFirstStockBox = 3033;
inline constexpr int kIdStockGroup = 3000;
inline constexpr int kIdStockHint = 3004;
inline constexpr int kIdFreeLabel = 3030;
inline constexpr int kIdFreeText = 3028;
inline constexpr int kIdFreeHint1 = 3008;
inline constexpr int kIdFreeHint2 = 3009;

/// The size of the window's client area below its menu bar.
inline constexpr int kClientWidth = 640;
inline constexpr int kClientHeight = 630;

/// The window's controls, in creation order, up to the run button 3032.
std::span<const ControlSpec> windowControls();
/// The check boxes of the optimal plans, below the stock-length area.
std::span<const ControlSpec> optimalControls();
const std::vector<ToolTipEntry>& windowToolTips();

/// The stock-length area for a kind with `lengths` box labels (" 6m", "10m", ...): a group box, one
/// check box per length and the hint below; `fullRange` moves it down for 全定尺サイズ.
std::vector<ControlSpec> stockBoxControls(const std::vector<QString>& labels, bool fullRange);
/// The stock-length area of 自由設定: label, free-text field and the two hints.
std::vector<ControlSpec> freeStockControls();
/// Every id the stock-length area may use.
std::vector<int> stockAreaIds();

// The column import window.
inline constexpr int kIdImportMark = 3001;
inline constexpr int kIdImportLength = 3002;
inline constexpr int kIdImportQuantity = 3003;
inline constexpr int kIdImportText = 3004;
inline constexpr int kIdImportOk = 3005;
inline constexpr int kImportWidth = 420;
inline constexpr int kImportHeight = 230;
std::span<const ControlSpec> importControls();

} // namespace varnholt::setup
