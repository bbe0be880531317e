// The usage registration's rules: the used length of a piece, the page lists that show the
// current piece's parts and their mirroring into the usage list, the used-up flag, registering a
// linear part, deleting a part and writing a piece off whole.
//
// The page functions work on the state's current stock row (InventoryState::currentRow).
#pragma once

#include "core/common/message.h"
#include "core/inventory/inventorystate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// The used-length rule: 0 for no parts, otherwise headTrim + kerf + Σ (length + kerf).
double usedLengthOf(const std::vector<double>& partLengths, double headTrim, double kerf);

/// The used length of a piece from the lists: its 長さ when its 残り reads exactly "0.0",
/// otherwise the rule over the parts of that number with the state's trims. Selects nothing.
double usedLength(const InventoryState& state, std::u16string_view managementNumber);

/// The rule over the parts of the linear page's list.
double pageUsedLength(const InventoryState& state);

/// Replaces the current piece's rows of the usage list by the current page's list (the rows go to
/// the end of the usage list, in page order).
void mirrorPage(InventoryState& state);

/// Rewrites the current stock row's used-up flag (`flag` 1 or 0) and its check mark to match.
void setUsedUp(InventoryState& state, int flag);

/// The usage page for the current row: the plate page for kind codes 7 and 8, else the linear one.
int pageForCurrentRow(const InventoryState& state);

/// Shows the current row on the pages: usagePage, the page list from the usage list, the part
/// buffers cleared, stockLength and remainingLength.
void refreshUsagePages(InventoryState& state);

/// The current piece is written off whole (its one part has the piece's 長さ text).
bool writtenOffWhole(const InventoryState& state);

/// The fields of the used-part window.
struct LinearPartFields {
    std::u16string job;
    std::u16string mark;
    std::u16string length;
    std::u16string remarks;
};

/// Mark and length given, the length a finite number above 0; otherwise the refusal.
std::optional<Message> checkLinearPartFields(const LinearPartFields& fields);

/// A row of `list` whose part mark is `mark`, or -1 (nothing is selected).
int rowWithMark(const TextTable& list, std::u16string_view mark);

/// "エラーではありませんが、既に同名の部材マークがあります。\r\n同名で登録しますか。" (Warning, Yes/No).
Message duplicateMarkQuestion();

/// The used length after registering a part of `lengthMm` as new (`selection` -1) or over the
/// page row `selection`.
double usedLengthAfter(const InventoryState& state, double lengthMm, int selection);

/// "定尺サイズ %.1lfm を超えています。　!!" when the part does not fit the piece with its tail trim.
std::optional<Message> checkPartFits(const InventoryState& state, double lengthMm, int selection);

/// Registers a checked linear part: appended to the page (`selection` -1) or over that page row,
/// mirrored, the piece's 残り and remainingLength updated (one undo step).
void registerLinearPart(InventoryState& state, const LinearPartFields& fields, int selection);

/// Deletes the part on row `pageRow` of the current page with its usage row; on the linear page
/// the piece's 残り follows (one undo step). False when nothing was deleted.
bool deletePagePart(InventoryState& state, int pageRow);

/// "1本をすべて使用済みにする": the piece's one part becomes the whole piece, 残り "0.0", used up.
std::optional<Message> writeOffLinear(InventoryState& state);

/// "1枚をすべて使用済みにする": the plate is marked used up; it keeps its parts.
std::optional<Message> writeOffPlate(InventoryState& state);

/// The kerf settings window's fields: each a finite number of at least 0.
std::optional<Message> applyTrims(InventoryState& state, std::u16string_view headTrim,
    std::u16string_view kerf, std::u16string_view tailTrim);

/// After the trims changed: the current linear piece's remainingLength and 残り are worked out
/// again from its parts (one undo step). True when 残り changed. A piece without parts or written
/// off whole keeps its figures.
bool followTrims(InventoryState& state);

} // namespace varnholt
