// Editing operations of the flaw records (No.9).
#include "core/report/results/flawrecordops.h"

#include "core/report/results/flawgeometry.h"
#include "core/report/results/judgement.h"
#include "core/report/results/resultslistops.h"

namespace varnholt {

namespace {

// Admits columns 5 to 12, 15 and 16. Depth and offset (13, 14) lie between them but are computed,
// so typing into them is ignored.
bool editableColumn(int column)
{
    return (column >= kFlawGroove && column <= kFlawW) || column == kFlawRegion || column == kFlawLength;
}

// The range is half open, so the difference is the number of rows under this data number.
std::size_t rowCountOf(const ResultsData& data, int dataNo)
{
    std::size_t first = 0, last = 0;
    flawRecordsOf(data, dataNo, first, last);
    return last - first;
}

// Starts from a fresh result, dropping any label change. It is used for X, region and L, which do
// not touch the label before their checks.
FlawStoreResult refusal(std::u16string_view text)
{
    FlawStoreResult result;
    result.status = FlawStoreResult::Refused;
    result.message = errorMessage(std::u16string(text));
    return result;
}

} // namespace

// The checks come first and the record is written only after they pass, so a refused or excluded
// value leaves the row and its judgement as they were.
FlawStoreResult storeFlawCell(ResultsData& data, std::size_t index, int column, std::u16string_view text)
{
    FlawStoreResult result;
    if (index >= data.flawRecords.size() || !editableColumn(column)) {
        result.status = FlawStoreResult::Ignored;
        return result;
    }
    FlawRecord& record = data.flawRecords[index];
    // The computed columns count too: L (16) needs d and k filled, which happens once face, angle,
    // thickness, Y and W are numbers that computeDepthAndOffset accepts.
    for (int c = kFlawGroove; c < column; ++c) {
        if (record.texts[c].empty()) {
            result.status = FlawStoreResult::Refused;
            result.message = { u"左側から順に入力してください。", u"Warning", MessageIcon::Information,
                MessageButtons::Ok };
            return result;
        }
    }
    if (column == kFlawAngle || column == kFlawThickness || column == kFlawY) {
        result.labelChanged = true;
        result.label.clear();
    }

    // The checks read the converted cell, not the raw text, so they judge exactly what would be
    // stored.
    const ResultCell value(text);
    double weld = 0, x = 0;
    const bool haveWeld = readCellNumber(record.texts[kFlawWeldLength], weld);
    if (column == kFlawX) {
        // A start at the very end is refused as well: with a weld of 500, X = 500 fails and 499
        // passes. Without a number on either side the comparison is skipped.
        if (haveWeld && readCellNumber(value, x) && x >= weld)
            return refusal(u"溶接長より長い欠陥位置はありえません。");
    } else if (column == kFlawRegion) {
        if (value.view() == u"Ⅰ")
            return refusal(u"領域 Ⅰ は傷からのエコーが小さいため欠陥には入りません。");
    } else if (column == kFlawLength) {
        double t = 0, length = 0;
        if (readCellNumber(value, length)) {
            if (readCellNumber(record.texts[kFlawThickness], t)) {
                const MinimumIndication check = checkMinimumIndication(t, length);
                // The short length is not stored. The status tells the caller whether this is the
                // only row of its data number, which must be removed on the previous page, or one
                // of several, which may be deleted after asking.
                if (check.excluded) {
                    const bool onlyRow = rowCountOf(data, record.dataNo) == 1;
                    FlawStoreResult excluded = result;
                    excluded.status
                        = onlyRow ? FlawStoreResult::Excluded : FlawStoreResult::ExcludedAskDelete;
                    excluded.message = excludedIndicationMessage(t, length, check, onlyRow, record.dataNo);
                    return excluded;
                }
            }
            // X + L equal to the weld length is accepted; a hair of rounding must not refuse it.
            if (haveWeld && readCellNumber(record.texts[kFlawX], x) && weld < x + length - 1e-9)
                return refusal(u"欠陥位置 X + 欠陥の長さ L が溶接長を超えています。");
        }
    }

    // The judgement belongs to the data number, not to one row, so an edit in one row resets it as
    // a whole. `record` is still used afterwards, so resetJudgement must not add or remove
    // records.
    resetJudgement(data, record.dataNo);
    record.texts[column] = value;
    // These five columns are the inputs of d and k, which must be recomputed after the new value
    // is in the record. While an input is missing, the label comes back empty.
    if (column == kFlawFace || column == kFlawAngle || column == kFlawThickness || column == kFlawY
        || column == kFlawW) {
        result.labelChanged = true;
        result.label = reflectionLabel(computeDepthAndOffset(record));
    }
    return result;
}

// Does not check for the last row of a data number; storeFlawCell asks for deletion only when
// there are several.
void deleteExcludedFlawRow(ResultsData& data, std::size_t index)
{
    if (index >= data.flawRecords.size())
        return;
    // Copied first, because after the removal `index` may refer to another record or to none.
    const int dataNo = data.flawRecords[index].dataNo;
    removeFlawRecords(data, dataNo, data.flawRecords[index].subNo);
    resetJudgement(data, dataNo);
    repaginateFlawRecords(data);
}

// The new row takes over columns 0 to 9, up to the weld length, and leaves X and what follows to
// be entered. An index out of range is handed back unchanged.
std::size_t addFlawRow(ResultsData& data, std::size_t index)
{
    if (index >= data.flawRecords.size())
        return index;
    const int dataNo = data.flawRecords[index].dataNo;
    // Held in a local copy because inserting a record can move the others in memory and shift
    // their positions.
    std::array<ResultCell, 10> common;
    std::copy(
        data.flawRecords[index].texts.begin(), data.flawRecords[index].texts.begin() + 10, common.begin());
    const std::size_t added = insertFlawRecord(data, dataNo);
    std::copy(common.begin(), common.end(), data.flawRecords[added].texts.begin());
    resetJudgement(data, dataNo);
    repaginateFlawRecords(data);
    return added;
}

// Returns a message only when the row is the last of its data number and is therefore kept. An
// empty result means it was deleted or the index was out of range.
std::optional<ResultsMessage> deleteFlawRow(ResultsData& data, std::size_t index)
{
    if (index >= data.flawRecords.size())
        return std::nullopt;
    const int dataNo = data.flawRecords[index].dataNo;
    if (rowCountOf(data, dataNo) == 1)
        return ResultsMessage {
            formatString(u"この行は ［ 8.結果一覧表 ］に戻って傷のデータNo. %d を削除してください。", dataNo),
            u"Info", MessageIcon::Information, MessageButtons::Ok
        };
    removeFlawRecords(data, dataNo, data.flawRecords[index].subNo);
    resetJudgement(data, dataNo);
    repaginateFlawRecords(data);
    return std::nullopt;
}

void clearFlawRow(ResultsData& data, std::size_t index)
{
    if (index >= data.flawRecords.size())
        return;
    FlawRecord& record = data.flawRecords[index];
    // A single row is emptied from the groove on. With several rows, clearing starts at X, so the
    // columns that addFlawRow copies between rows stay filled.
    const int from = rowCountOf(data, record.dataNo) == 1 ? kFlawGroove : kFlawX;
    for (int c = from; c < kFlawColumns; ++c)
        record.texts[c].clear();
    resetJudgement(data, record.dataNo);
}

std::optional<ResultsMessage> judgeFlawRow(ResultsData& data, std::size_t index)
{
    if (index >= data.flawRecords.size())
        return std::nullopt;
    return judgeDataNo(data, data.flawRecords[index].dataNo);
}

// A row without a verdict empties the report, so the text of a previously selected row does not
// remain on show.
std::optional<ResultsMessage> showJudgementOf(ResultsData& data, std::size_t index)
{
    if (index >= data.flawRecords.size() || data.flawRecords[index].texts[kFlawVerdict].empty()) {
        data.judgementReport.clear();
        return std::nullopt;
    }
    return evaluateDataNo(data, data.flawRecords[index].dataNo);
}

// Has to run before selectFlawRow, which turns down any gate state other than Passed.
void flawPageActivated(ResultsData& data)
{
    data.duplicateGate = checkDuplicates(data).passed ? DuplicateGate::Passed : DuplicateGate::Failed;
}

FlawSelection selectFlawRow(const ResultsData& data, int page, int row)
{
    FlawSelection selection;
    // The gate is tested before the row is looked up, so a failed duplicate check hides the
    // message about an unset data number.
    if (data.duplicateGate != DuplicateGate::Passed) {
        selection.refusal = errorMessage(
            u"前のページの重複検査にエラーがあります。\r\n修正しないとこのページは編集できません。",
            MessageIcon::Error);
        return selection;
    }
    // A negative index means no record at this page and row; callers should look at `refusal`
    // before using it as a subscript.
    selection.index = flawRecordAt(data, page, row);
    if (selection.index < 0)
        selection.refusal
            = ResultsMessage { u"データNo.がセットされていません。\r\n前頁の［ 結果一覧表 ］で傷のあった"
                               u"\"傷のデータNo.\"のみがピックアップされます。",
                  u"WARNING", MessageIcon::Warning, MessageButtons::Ok };
    return selection;
}

} // namespace varnholt
