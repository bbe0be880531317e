// Window operations shared by the tools: reading spreadsheet text from the clipboard and keeping a
// window painting during long work.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace varnholt {

/// The clipboard's text (spreadsheet cells: TAB between cells, CR LF after each row). When the
/// clipboard holds no text: the message "クリップボードを読めません。..." (caption "失敗") and nothing.
/// An empty text is returned as such.
std::optional<QString> readClipboardText(QWidget* owner);

/// Handles the events waiting for the program's windows (painting included), so that a window stays
/// responsive inside a long loop. User input is handled too, as the loop expects.
void pumpMessages(QWidget* window);

} // namespace varnholt
