// The inventory window's rules for stock rows: registering a catalogue item as new rows or over
// the selected row, deleting a row with its parts, and the used-up check marks.
#pragma once

#include "core/common/message.h"
#include "core/inventory/inventorystate.h"

#include <optional>
#include <string>
#include <vector>

namespace varnholt {

struct SectionItem;

/// The order data of the inventory's form.
struct StockForm {
    std::u16string managementNumber; ///< as typed (ignored while `automatic`)
    std::u16string orderDate;
    std::u16string grade;
    std::u16string standard;
    std::u16string certificate;
    std::u16string coil;
    std::u16string orderer;
    std::u16string job;
    bool automatic = true; ///< "自動": numbers are generated from the clock
};

struct StockRegistration {
    std::optional<Message> refusal; ///< nothing was registered
    bool clearSelection = false; ///< a number in use: the list's selection is cleared
    std::vector<int> rows; ///< the rows added or overwritten
};

/// The 16 texts of a row for `item` with the form's data; column 0 holds the form's number and
/// column 15 a record with used-up flag 0.
std::vector<std::u16string> stockRowTexts(const StockForm& form, const SectionItem& item);

/// Files `item`: as `item.quantity` new rows "<number>-n" when `selectedRow` is -1, otherwise over
/// that row (its check mark, used-up flag and, when it has parts, 形鋼, 長さ and 残り stay; a new
/// number renames its parts). Numbers must be unique among the stock rows and the parts. One undo
/// step; marks the document changed.
StockRegistration registerStock(
    InventoryState& state, const StockForm& form, const SectionItem& item, int selectedRow);

/// Deletes stock row `row` and the parts registered for it (one undo step). The row that takes its
/// place becomes current (none when it was the last); returns that index or -1.
int deleteStockRow(InventoryState& state, int row);

/// What a user's click on a row's check box asks for.
struct MarkDecision {
    std::optional<Message> refusal; ///< the mark goes back; nothing changes
    std::optional<Message> question; ///< Yes/No: only Yes applies the mark
};

/// Judges setting (`checked`) or clearing the used-up mark of `row`. The remaining length is the
/// row's 残り when it holds a number, the used length that of its parts.
MarkDecision judgeMarkChange(const InventoryState& state, int row, bool checked);

/// Writes the used-up flag of `row` into its record and its check mark (one undo step).
void applyMark(InventoryState& state, int row, bool checked);

/// The index of the stock row with this management number (the first), or -1; selects nothing.
int findStockRow(const InventoryState& state, std::u16string_view managementNumber);

} // namespace varnholt
