// The editing operations of the flaw records (No.9) that its window calls: storing a cell with its
// checks, the row commands, the judgement of the selected row's data number, and the duplicate-check
// gate that guards the page.
#pragma once

#include "core/report/results/resultsdata.h"
#include "core/report/results/resultsmessage.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

struct FlawStoreResult {
    enum Status {
        Stored,
        Ignored, ///< the column is not entered by the inspector
        Refused, ///< nothing stored; show the message
        Excluded, ///< the length is too short to record; show the message, nothing else happens
        ExcludedAskDelete, ///< too short: ask the message; on Yes call deleteExcludedFlawRow
    };
    Status status = Stored;
    ResultsMessage message;
    bool labelChanged = false; ///< the reflection label of the input window is to show `label`
    std::u16string label;
};

/// Stores `text` (cut to 15 characters) in column `column` of record `index`.
FlawStoreResult storeFlawCell(ResultsData& data, std::size_t index, int column, std::u16string_view text);

/// The answer Yes to ExcludedAskDelete: removes the row and resets the judgement of its number.
void deleteExcludedFlawRow(ResultsData& data, std::size_t index);

/// "選択している同じ溶接部の傷として下に一行追加挿入": a new row of the same data number after its last
/// row, with columns 0..9 of the selected row. Returns the index of the new row.
std::size_t addFlawRow(ResultsData& data, std::size_t index);

/// "一行削除"; on a data number's only row, the message asking to delete the number on No.8.
std::optional<ResultsMessage> deleteFlawRow(ResultsData& data, std::size_t index);

/// "一行クリアー": columns 5..19 of a data number's only row, else columns 10..19.
void clearFlawRow(ResultsData& data, std::size_t index);

/// "判定": judges the data number of record `index`.
std::optional<ResultsMessage> judgeFlawRow(ResultsData& data, std::size_t index);

/// On selecting a row: a judged row rebuilds the judgement text, an unjudged row empties it.
std::optional<ResultsMessage> showJudgementOf(ResultsData& data, std::size_t index);

/// The page is shown: runs the No.8 duplicate check without messages and sets the gate.
void flawPageActivated(ResultsData& data);

/// Selecting (page, row) of No.9: the record's index, or the refusal to show.
struct FlawSelection {
    long index = -1;
    std::optional<ResultsMessage> refusal;
};
FlawSelection selectFlawRow(const ResultsData& data, int page, int row);

} // namespace varnholt
