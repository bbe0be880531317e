// The arithmetic of the spreadsheet conversion: cutting clipboard text into list cells, turning a
// column of lengths or plate sizes into weights or paint areas for the catalogue's SectionItem,
// and joining a result column back into clipboard text.
#pragma once

#include "core/sections/sectionitem.h"

#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// Longest cell a conversion list takes; longer cells are refused like non-numbers.
inline constexpr std::size_t kConversionCellMaxLength = 63;

inline constexpr std::u16string_view kNotNumberMessage = u"数値以外の文字を検出しました。";
inline constexpr std::u16string_view kCountMismatchMessage = u"縦と横の数が合いません。";
inline constexpr std::u16string_view kConversionErrorCaption = u"ERROR";
/// Shown when the clipboard holds text, but an empty one: nothing to import.
inline constexpr std::u16string_view kEmptyClipboardMessage = u"クリップボードにデータがありません。";
inline constexpr std::u16string_view kConvertedCaption = u"Info";

/// Result of cutting clipboard text into cells.
struct ColumnImport {
    /// -1 when a cell was refused, else 1 when a TAB was met (cells side by side) and 0 otherwise.
    int result = 0;
    /// Rows for the list being imported (it is emptied first); on refusal the rows read before
    /// the refused cell.
    std::vector<std::u16string> rows;
    /// Rows to append to the other list (size variant only; the other list is not emptied).
    std::vector<std::u16string> otherRows;
};

/// Cuts spreadsheet text into cells: CR or TAB ends a cell, LF is skipped, characters after the
/// last CR or TAB are dropped. With `withOtherList`, a cell "A x B" ("x", "*" or "X", blanks
/// ignored) whose two parts are numbers gives A to `rows` and B to `otherRows`. Any other cell must
/// hold only "0123456789.- " and at most 63 characters.
ColumnImport splitClipboardColumn(std::u16string_view text, bool withOtherList);

/// Joins rows for the clipboard: each row followed by TAB when side by side, else by CR LF.
std::u16string joinClipboardColumn(const std::vector<std::u16string>& rows, bool sideBySide);

enum class LengthOutput { SingleWeight, PaintArea };

/// One output text per input length (mm, or m when `metres`): "%.1lf" single weight or "%.3lf"
/// paint area. Rows that compute no value (empty or unreadable length, density or area not above
/// 0, no perimeter for paint) stay empty so that the column keeps its alignment.
std::vector<std::u16string> convertLengths(
    SectionItem& item, const std::vector<std::u16string>& lengths, bool metres, LengthOutput output);

enum class PlateOutput { SingleWeight = 0, PaintArea = 1, AreaOfSize = 2 };

/// One output text per plate size (縦 V and 横 H, mm or m): "%.1lf" single weight (the unit mass
/// as the catalogue shows it, with the pattern of a checkered plate, kind code 8), "%.3lf" paint
/// area (both faces, plus the four edges with `includeSides`) or "%lf" of V x H in m2. The two
/// lists must have the same count (the caller reports a mismatch). Rows that compute no value stay
/// empty.
std::vector<std::u16string> convertPlateSizes(SectionItem& item, const std::vector<std::u16string>& vertical,
    const std::vector<std::u16string>& horizontal, bool metres, PlateOutput output);

/// Output-column headers of the two variants.
std::u16string_view lengthOutputHeader(LengthOutput output);
std::u16string_view plateOutputHeader(PlateOutput output);

/// "変換しました。..." with the output column's header.
std::u16string convertedMessage(std::u16string_view header);

} // namespace varnholt
