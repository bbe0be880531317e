// The editing operations of the results list (No.8) that its window calls: storing a cell with the
// data-number rules, the pass/flaw buttons, row delete and insert, page add, delete and copy, the
// duplicate check and the list of data numbers in use.
//
// Operations that need the user's answer first return NeedsConfirmation with the question; the
// window asks it and, on Yes (or OK), calls the operation again with confirmed = true.
#pragma once

#include "core/report/results/resultsdata.h"
#include "core/report/results/resultsmessage.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnholt {

enum class EditStatus {
    Done, ///< the change was made (message, when set, is informative)
    Refused, ///< nothing changed; show the message
    NeedsConfirmation, ///< nothing changed yet; ask the message and call again with confirmed = true
    Beep, ///< nothing changed; sound the error beep
};

struct EditResult {
    EditStatus status = EditStatus::Done;
    ResultsMessage message;

    bool done() const { return status == EditStatus::Done; }
};

/// The data number of a data-number cell: N for "N" and for the split forms "N-k"; 0 when the cell
/// holds none.
int dataNumberOfCell(std::u16string_view text);

/// Stores `text` in a cell of No.8 (page 0-based, side 0/1, row 0..39, column 0..5) with the rules
/// of the data-number column and the refresh of the flaw records' location texts.
EditResult storeResultsCell(ResultsData& data, int page, int side, int row, int column,
    std::u16string_view text, bool confirmed = false);

/// "無し": the verdict "合格" for a location without flaw.
EditResult markNoFlaw(ResultsData& data, int page, int side, int row);
/// "有り": empties the verdict.
EditResult markFlaw(ResultsData& data, int page, int side, int row);

/// "一行削除": the rows below move up, the last row of the frame becomes empty.
EditResult deleteResultsRow(ResultsData& data, int page, int side, int row, bool confirmed = false);
/// "一行挿入": the rows from `row` move down (the last row is dropped), `row` becomes empty. A
/// number that leaves No.8 with the dropped row takes its flaw records along; when they hold
/// entries a second question comes first (answered by recordsConfirmed).
EditResult insertResultsRow(
    ResultsData& data, int page, int side, int row, bool confirmed = false, bool recordsConfirmed = false);

/// "追加": appends an empty page and shows it; returns its index.
int addResultsPage(ResultsData& data);
/// "削除": deletes page `page` (0-based); with a single page only beeps. The numbers on the page
/// take their flaw records along; when these hold entries a second question comes first
/// (answered by recordsConfirmed).
EditResult deleteResultsPage(
    ResultsData& data, int page, bool confirmed = false, bool recordsConfirmed = false);

/// The choices of "ページのコピー". The destination is the shown page.
struct ResultsPageCopy {
    int sourcePage = 0; ///< 0-based
    bool sourceLeft = false, sourceRight = false;
    std::array<bool, 5> items {}; ///< 部材No., 階, 方向, 部位, 合否判定
    bool destinationLeft = false, destinationRight = false;
};

/// Copies the chosen columns of the chosen frames into the shown page; rows with a data number
/// keep their verdict.
EditResult copyResultsPage(ResultsData& data, const ResultsPageCopy& copy);

struct DuplicateCheck {
    bool passed = true;
    ResultsMessage message; ///< the failure, or "重複データはありませんでした。"
};

/// Looks for two rows with the same location (部材No., 階, 方向, 部位 by the same-as-above rule).
DuplicateCheck checkDuplicates(const ResultsData& data);

/// Every row with a data number: (page number from 1, the cell text), in page order.
std::vector<std::pair<int, std::u16string>> usedDataNumbers(const ResultsData& data);

/// After the selection has moved to `row` (0..39): the last-rows warning, once until the page is
/// shown again (resetLastRowsWarning).
std::optional<ResultsMessage> lastRowsWarning(ResultsData& data, int row);
void resetLastRowsWarning(ResultsData& data);

/// The next cell after storing, in direction 0 (right) or 1 (down).
ResultsSelection nextResultsCell(const ResultsSelection& at, int direction);

} // namespace varnholt
