// The member-list file (.len): the member rows and the stock-length rows of the chosen candidates,
// as TextRecords three to a row; and the file state of the set-up window (current path, the
// unsaved-changes flag, the states of Save and Save As).
//
// The window keeps its member list in a three-column TextTable and its stock-length area in a
// StockChoice (kind index, ticked boxes, free text); these functions work on exactly those, so the
// window only wires its controls to them.
#pragma once

#include "core/allocation/allocationjob.h"
#include "core/allocation/allocationmessage.h"
#include "core/allocation/optimalflags.h"
#include "core/allocation/shapekinds.h"
#include "core/records/texttable.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// Cell 0 of a stock-length row.
inline constexpr std::u16string_view kStockRowMarker = u"定尺サイズ";

/// Cell 1 of the row that holds the optimal flags. The row is a stock-length row written after all
/// the others, only when a flag is on; cell 2 reads "-1 最適化=B 混在=B" (B is 0 or 1). Readers
/// that know no flags take the kind from the first stock-length row alone, find no kind of this
/// name and no box -1, and so drop the row without effect.
inline constexpr std::u16string_view kOptimalFlagsKind = u"最適化";

/// The flags row for `flags` (three cells).
std::vector<std::u16string> optimalFlagsRow(const OptimalFlags& flags);
/// Takes the flags row out of `list` (every one, the last one counting) and returns its flags;
/// both off when there is none.
OptimalFlags takeOptimalFlags(TextTable& list);

struct StockRows {
    /// Rows of three cells: "定尺サイズ", the kind name, the box index in decimal (one row per
    /// ticked box, ascending) or, for 自由設定, the free text (one row). Empty when no candidate
    /// can be collected.
    std::vector<std::vector<std::u16string>> rows;
    /// The candidate collection's notice (a free text of more than 14 values).
    std::optional<AllocationMessage> message;
};

/// The stock-length rows a save appends for `choice` (runs collectCandidates on the job).
StockRows stockLengthRows(AllocationJob& job, const StockChoice& choice);

/// The bytes of a .len file: every row of `list` (three cells each), then `stockRows`.
std::string memberListContent(
    const TextTable& list, const std::vector<std::vector<std::u16string>>& stockRows);

struct MemberListSave {
    bool saved = false; ///< false when the file could not be written
    std::string reason; ///< why it could not be written, in words
    std::optional<AllocationMessage> message; ///< the notice of stockLengthRows, if any
};

/// Writes the list and the stock-length rows of `choice` to `path` atomically; on success
/// job.modified becomes 0. `list` is left holding the members alone.
/// The flags row follows the stock-length rows when a flag of `flags` is on.
MemberListSave saveMemberList(AllocationJob& job, TextTable& list, const StockChoice& choice,
    const std::filesystem::path& path, const OptimalFlags& flags = {});

/// Reads `path` into `list` (cleared first) and applies its stock-length rows to `choice`: the
/// first one selects its kind (when the name is known) and rebuilds the area, 自由設定 takes its
/// free text, every one ticks the box of its index; the rows are then deleted from the list.
/// job.modified becomes 0. `flags`, when given, gets the file's optimal flags (off when it has
/// none). Returns false, changing nothing, when the file cannot be read.
bool openMemberList(AllocationJob& job, TextTable& list, StockChoice& choice,
    const std::filesystem::path& path, OptimalFlags* flags = nullptr);

/// Applies and deletes the stock-length rows held in `list` (the second half of openMemberList).
void applyStockLengthRows(TextTable& list, StockChoice& choice);

/// A new three-column member list with the set-up window's columns.
TextTable makeMemberList();

enum class MenuState { Enabled, Grayed, Disabled };

/// The file state of the set-up window: the current file and the menu states, with the job's
/// modified flag.
class MemberListFile {
public:
    /// The window opens: modified 0, Save and Save As grayed, no current file.
    explicit MemberListFile(AllocationJob& job);

    const std::filesystem::path& currentPath() const { return m_path; }
    MenuState saveMenu() const { return m_save; }
    MenuState saveAsMenu() const { return m_saveAs; }
    bool modified() const { return m_job.modified != 0; }

    /// After every change of the member list (a row added or overwritten, rows deleted, the list
    /// cleared, columns imported): the first change after a clean state enables both menus.
    void documentChanged();

    /// Save writes to the current file without a dialog when it exists; otherwise it needs one.
    bool saveNeedsDialog() const;

    /// Save or Save As to `path` (the current file or the dialog's choice). On success the path
    /// becomes current, modified 0, Save grayed and Save As disabled.
    MemberListSave save(TextTable& list, const StockChoice& choice, const std::filesystem::path& path,
        const OptimalFlags& flags = {});

    /// Open of `path`. On success the path becomes current, modified 0, Save disabled and Save As
    /// enabled. The question about unsaved changes comes first (openQuestion).
    bool open(TextTable& list, StockChoice& choice, const std::filesystem::path& path,
        OptimalFlags* flags = nullptr);

    /// "保存しますか。" (WARNING, question icon, Yes/No/Cancel), asked by Open while modified.
    static AllocationMessage openQuestion();
    /// "保存して終了しますか。" (WARNING, question icon, Yes/No/Cancel), asked by Close while modified.
    static AllocationMessage closeQuestion();
    /// "保存を実行してからでなければなりません。" (WARNING, OK) when a further file may not be added
    /// to the member-list printout because the list holds unsaved changes.
    std::optional<AllocationMessage> refuseFurtherFile() const;

private:
    AllocationJob& m_job;
    std::filesystem::path m_path;
    MenuState m_save = MenuState::Grayed;
    MenuState m_saveAs = MenuState::Grayed;
};

} // namespace varnholt
