// What the used-part and plate registration windows share: the fields a part starts with, Enter
// kept in the fields, and the question before a second part under a mark the list already holds.
// The windows' field ids are the usage columns they show ("製番" is UsageField::Job, "備考"
// UsageField::Remarks).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class QKeyEvent;
class QTableView;
class QWidget;

namespace varnholt {

class InventoryState;
class TextTable;

/// Starts `part`: with no row selected a new part, its 製番 that of the current stock piece,
/// "スキップする" (`skipId`) checked and the remarks off; otherwise a copy of row `selection` of
/// `list`, its `columns` shown in the window's fields.
void startPartFields(QWidget* window, const InventoryState& state, const TextTable& list, int selection,
    std::vector<std::u16string>& part, std::initializer_list<int> columns, int skipId);

/// When `list` already holds `mark`, asks whether to register the part anyway; either answer
/// clears the selection of the list and of its `view`, so a later registration does not overwrite
/// the row found. Returns false when the user declines.
bool confirmNewMark(QWidget* window, QTableView* view, TextTable& list, std::u16string_view mark);

/// Enter belongs to the fields: it never closes the window. Accepts a Return or Enter key press
/// and returns true; any other key is left for the dialog.
bool keepEnterInFields(QKeyEvent* event);

} // namespace varnholt
