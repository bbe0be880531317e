// The control table of the report window: title, file path, the tab control and the bottom
// controls 3003 to 3022 with the pages that show each, and their tool tips.
#pragma once

#include "ui/toolkit/controlspec.h"
#include "ui/toolkit/tooltips.h"

#include <span>

namespace varnholt::reportwindow {

enum Id {
    kIdTitle = 3000,
    kIdPath = 3001,
    kIdTabs = 3002,
    kIdTemplate = 3003,
    kIdKeyPlanSetup = 3004,
    kIdMemberSymbols = 3005,
    kIdSummaryInput = 3006,
    kIdPageGroup = 3007,
    kIdAddPage = 3008,
    kIdDeletePage = 3009,
    kIdCopyPage = 3010,
    kIdPositionInput = 3011,
    kIdCheckDuplicates = 3012,
    kIdFlawInput = 3013,
    kIdPreviousPage = 3014,
    kIdNextPage = 3015,
    kIdSubPage = 3016,
    kIdWeldLengthGroup = 3017,
    kIdPercent = 3018,
    kIdAbsolute = 3019,
    kIdEngineers = 3020,
    kIdPlaceEngineer = 3021,
    kIdManageEngineers = 3022,
};

/// Menu commands.
enum Command { kOpen = 112, kSave = 113, kSaveAs = 124, kPrint = 179, kClose = 114 };

/// Size of the client area below the menu, and where the tab control and the pages lie in it.
inline constexpr int kClientWidth = 639;
inline constexpr int kTabX = 20;
inline constexpr int kTabY = 50;
inline constexpr int kTabWidth = 587;
inline constexpr int kTabHeight = 857;
inline constexpr int kPageX = 10;
inline constexpr int kPageY = 50;
/// Height of the row of bottom controls below the tab control.
inline constexpr int kBottomHeight = 58;

/// The header controls 3000 and 3001.
std::span<const ControlSpec> headerControls();
/// The bottom controls 3003 .. 3022 (created hidden), positioned in the bottom row.
std::span<const ControlSpec> bottomControls();
std::span<const ToolTipEntry> windowToolTips();

/// True when bottom control `id` is shown with page `page`.
bool bottomControlShown(int id, int page);

} // namespace varnholt::reportwindow
