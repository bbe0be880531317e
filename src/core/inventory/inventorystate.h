// InventoryState: the document of one open inventory window. The stock and usage lists, the
// current stock row, the settings in use, the usage registration's trims and page lists, the file
// it came from, and the history of edits for undo and redo.
//
// Every change of the two lists goes through the edit operations below, so that each user action
// becomes one undo step holding only the rows it changed.
#pragma once

#include "core/common/heapbalance.h"
#include "core/inventory/managementnumber.h"
#include "core/inventory/stockfile.h"
#include "core/records/texttable.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace varnholt {

enum class InventoryList { Stock, Usage };

/// One row change: an insertion (no `before`), a removal (no `after`) or a replacement.
struct RowEdit {
    InventoryList list = InventoryList::Stock;
    int index = 0;
    std::optional<TextRow> before;
    std::optional<TextRow> after;
};

/// The edits of one user action, and the current row before and after it.
struct EditStep {
    std::vector<RowEdit> edits;
    int currentBefore = -1;
    int currentAfter = -1;
};

/// Which page the usage registration shows.
inline constexpr int kLinearPage = 0;
inline constexpr int kPlatePage = 1;

class InventoryState : public HeapCounted<InventoryState> {
public:
    InventoryState();

    // ---- the document ----
    TextTable stock; ///< 16 columns, checked = used up; change it only through the edits below
    TextTable usage; ///< 7 columns
    bool changed = false;
    std::filesystem::path path; ///< the current file, empty for none
    std::optional<FileStamp> stamp; ///< the current file as it was read or last written

    // ---- the window ----
    int currentRow = -1; ///< the current stock row, -1 for none
    double usedUpLength = 200.0; ///< mm; check marks ask below it
    bool usageLayout = false; ///< the usage list is shown
    InventoryClock clock; ///< the time management numbers and dates come from

    // ---- the usage registration ----
    int usagePage = kLinearPage;
    TextTable linearList; ///< the current piece's parts, as the linear page shows them
    TextTable plateList; ///< the current plate's parts
    std::vector<std::u16string> linearPart; ///< 7 texts: the part being registered or edited
    std::vector<std::u16string> platePart;
    int linearSelection = -1;
    int plateSelection = -1;
    double stockLength = 0; ///< mm, the current piece's 長さ
    double headTrim = 0; ///< mm, 0 until the usage window opens
    double kerf = 0;
    double tailTrim = 0;
    double remainingLength = 0; ///< mm

    /// The cells of the current stock row, or nothing when there is none.
    const TextRow* current() const;
    /// A text of the current stock row (empty when there is none).
    const std::u16string& currentCell(int column) const;

    // ---- edits (recorded into the open step) ----
    const TextTable& list(InventoryList which) const { return which == InventoryList::Stock ? stock : usage; }
    void setCell(InventoryList which, int row, int column, std::u16string_view text);
    void setChecked(int row, bool checked);
    void replaceRow(InventoryList which, int row, TextRow replacement);
    int appendRow(InventoryList which, const std::vector<std::u16string>& cells, bool checked = false);
    void removeRow(InventoryList which, int row);
    /// Removes the rows of `ascending` (sorted indices) in one pass over the list.
    void removeRows(InventoryList which, const std::vector<int>& ascending);

    // ---- undo and redo ----
    /// Opens a step; edits until commitStep belong to it.
    void beginStep();
    /// Closes the step. A step that changed something is kept for undo (the redo steps are
    /// dropped) and marks the document changed; returns whether it changed anything.
    bool commitStep();
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    /// Takes back the last step (the current row as it was before it); false when there is none.
    bool undo();
    bool redo();
    /// Forgets every step (after Open).
    void clearHistory();

    /// The usage rows of a management number, in list order (found through a hash of column 0 that
    /// the edits keep up to date, so a look-up never walks the cells of every part).
    std::vector<int> partsOf(std::u16string_view managementNumber) const;
    /// Whether some usage row has this management number.
    bool hasPartsOf(std::u16string_view managementNumber) const;

    /// The index into `numbers` of the first number that has usage rows, or -1 (one pass).
    int firstWithParts(const std::vector<std::u16string>& numbers) const;

    /// Replaces the lists by ones read from a file: no current row, no history, not changed.
    void loadLists(TextTable newStock, TextTable newUsage);

private:
    TextTable& mutableList(InventoryList which) { return which == InventoryList::Stock ? stock : usage; }
    void record(RowEdit edit);
    void apply(const RowEdit& edit, bool forward);
    void shiftCurrentOnInsert(int index);
    void shiftCurrentOnRemove(int index);

    void keysChanged(int row, bool inserted, bool removed);
    const std::vector<std::uint64_t>& usageKeys() const;

    mutable std::vector<std::uint64_t> m_usageKeys; ///< hash of column 0 per usage row
    mutable bool m_keysValid = false;
    std::optional<EditStep> m_open;
    int m_depth = 0;
    std::vector<EditStep> m_undo;
    std::vector<EditStep> m_redo;
};

} // namespace varnholt
