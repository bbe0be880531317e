// Tool tips of a window's controls, from a table of (control id, text) entries.
#pragma once

#include <span>

class QWidget;

namespace varnholt {

/// One tip. A null `text` stands for the text of the entry before; a table may end with id 0.
struct ToolTipEntry {
    int id;
    const char* text; ///< UTF-8
};

/// How long a tip stays visible.
inline constexpr int kToolTipDurationMs = 10000;

/// Gives each control of `window` named by an entry its tip (shown for 10 s, also while the window
/// is inactive), up to the first entry with id 0. Entries naming no control are skipped; all
/// controls sharing an id get the tip. Returns the number of controls that got a tip.
int attachToolTips(QWidget* window, std::span<const ToolTipEntry> entries);

} // namespace varnholt
