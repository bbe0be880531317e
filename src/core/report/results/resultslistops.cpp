// Editing operations of the results list (No.8).
#include "core/report/results/resultslistops.h"

#include "core/report/results/flawgeometry.h"
#include "core/report/results/judgement.h"
#include "core/text/textops.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

namespace varnholt {

namespace {

// storeDataNumber indexes these by column number, so their order has to follow ResultsColumn from
// kMemberColumn to kLocationColumn.
constexpr std::array<std::u16string_view, 4> kLocationNames = { u"部材No.", u"階", u"方向", u"部位" };

// frameOf indexes without a check of its own, so the editing functions call this before they touch
// a row. The column is not covered; storeResultsCell tests it itself.
bool validPosition(const ResultsData& data, int page, int side, int row)
{
    return page >= 0 && page < static_cast<int>(data.resultsPages.size()) && side >= 0 && side < kResultsSides
        && row >= 0 && row < kResultsRows;
}

// The reference points into the vector of pages, so it must not be kept across adding or erasing a
// page.
ResultsFrame& frameOf(ResultsData& data, int page, int side)
{
    return data.resultsPages[static_cast<std::size_t>(page)].frames[side];
}

bool rowEmpty(const ResultsRow& row)
{
    return std::all_of(row.begin(), row.end(), [](const ResultCell& c) { return c.empty(); });
}

/// A positive whole number written in digits that fits an int; 0 otherwise.
int plainNumber(std::u16string_view text)
{
    // An empty text has to be turned away here, and "0" or "000" also end up as 0, which is why
    // callers test the result with < 1. Leading zeros are accepted: "007" gives 7.
    if (text.empty())
        return 0;
    long long value = 0;
    for (char16_t ch : text) {
        if (ch < u'0' || ch > u'9')
            return 0;
        value = value * 10 + (ch - u'0');
        // Tested after each digit, so value stays near ten times INT_MAX at most and a long run of
        // digits cannot overflow the long long.
        if (value > INT_MAX)
            return 0;
    }
    return static_cast<int>(value);
}

bool hasRecordContent(const ResultsData& data, int dataNo)
{
    std::size_t first = 0, last = 0;
    flawRecordsOf(data, dataNo, first, last);
    for (std::size_t i = first; i < last; ++i) {
        const FlawRecord& r = data.flawRecords[i];
        // The cells before kFlawGroove do not count as entries, so a record in which only those
        // are filled can be dropped without a question.
        for (int c = kFlawGroove; c < kFlawColumns; ++c) {
            if (!r.texts[c].empty())
                return true;
        }
    }
    return false;
}

ResultsMessage clearQuestion(int dataNo)
{
    return { formatString(
                 u"次ページの［ 探傷記録 ］の %d のデータもクリアーされますがよろしいですか。", dataNo),
        u"Warning", MessageIcon::Question, MessageButtons::YesNo };
}

EditResult refused(ResultsMessage message)
{
    return { EditStatus::Refused, std::move(message) };
}

// Callers return this before their first write. A "no" therefore leaves the report as it was, and
// after a "yes" the same call is repeated with the matching flag set.
EditResult confirm(ResultsMessage message)
{
    return { EditStatus::NeedsConfirmation, std::move(message) };
}

/// The data number whose flaw records a row stands for: the row of "N" or, after a judgement with
/// several ranges, of "N-1". The rows "N-2", "N-3", ... are copies the judgement made; 0 for them.
int principalDataNumber(std::u16string_view cell)
{
    const int dataNo = dataNumberOfCell(cell);
    // The cell is compared with the number written out again, so only the exact forms count: "7"
    // and "7-1" give 7, while "7-2", "007" and "7-01" give 0.
    if (dataNo < 1 || !(cell == formatString(u"%d", dataNo) || cell == formatString(u"%d-1", dataNo)))
        return 0;
    return dataNo;
}

/// The number leaves No.8: its records go, and the copies the judgement made below its row too.
void releaseDataNumber(ResultsData& data, int dataNo)
{
    unsplitResultsRows(data, dataNo);
    removeFlawRecords(data, dataNo, 0);
    // The page breaks on the remaining records were worked out with the removed rows in place, so
    // they have to be set again.
    repaginateFlawRecords(data);
}

/// Whether a data-number cell other than (page, side, row) stands for dataNo; skipPage -1 skips
/// nothing, skipRow -1 skips the whole page.
bool standsElsewhere(const ResultsData& data, int dataNo, int skipPage, int skipSide, int skipRow)
{
    for (int p = 0; p < static_cast<int>(data.resultsPages.size()); ++p) {
        for (int f = 0; f < kResultsSides; ++f) {
            for (int r = 0; r < kResultsRows; ++r) {
                if (p == skipPage && (skipRow < 0 || (f == skipSide && r == skipRow)))
                    continue;
                // Compared by number, not by text, so a split row such as "7-2" counts as a place
                // of 7.
                if (dataNumberOfCell(
                        data.resultsPages[static_cast<std::size_t>(p)].frames[f][r][kDataNoColumn])
                    == dataNo)
                    return true;
            }
        }
    }
    return false;
}

/// The question before numbers leave No.8 together with their flaw records, or nothing when none
/// of them has entries yet.
std::optional<ResultsMessage> leavingQuestion(const ResultsData& data, const std::vector<int>& numbers)
{
    std::u16string joined;
    bool content = false;
    for (int n : numbers) {
        if (!joined.empty())
            joined += u',';
        // The question names all the numbers that leave, also those without entries: with 3 empty
        // and 5 filled in, it reads "3,5".
        joined += formatString(u"%d", n);
        content = content || hasRecordContent(data, n);
    }
    if (!content)
        return std::nullopt;
    return ResultsMessage {
        formatString(u"次ページの［ 探傷記録 ］の %s のデータもクリアーされますがよろしいですか。", joined),
        u"Warning", MessageIcon::Question, MessageButtons::YesNo
    };
}

// Unlike releaseDataNumber this leaves the rows of No.8 alone: callers pass only numbers that no
// longer have a row there once their change is made. Pages are set once after the loop, not once
// per number.
void removeLeavingNumbers(ResultsData& data, const std::vector<int>& numbers)
{
    for (int n : numbers)
        removeFlawRecords(data, n, 0);
    if (!numbers.empty())
        repaginateFlawRecords(data);
}

/// Texts 1..4 of the records of every data number of the frame follow the frame's locations.
void refreshFlawLocations(ResultsData& data, int page, int side)
{
    // The whole frame is gone through, not just the edited row, because an empty cell in columns 0
    // to 2 takes its text from above. A change in row 3 can thus alter the location of rows
    // further down.
    const ResultsFrame& frame = frameOf(data, page, side);
    for (int r = 0; r < kResultsRows; ++r) {
        // Copies such as "7-2" give 0 here, so the records of 7 take their location from the row
        // "7" or "7-1" alone.
        const int dataNo = principalDataNumber(frame[r][kDataNoColumn]);
        if (dataNo < 1)
            continue;
        std::size_t first = 0, last = 0;
        flawRecordsOf(data, dataNo, first, last);
        for (std::size_t i = first; i < last; ++i) {
            for (int c = 0; c < 4; ++c)
                data.flawRecords[i].texts[c + 1].set(cellKey(data, page, side, r, c));
        }
    }
}

/// Whether some data-number cell of No.8 stands for dataNo ("N" or "N-k").
bool dataNumberOnList(const ResultsData& data, int dataNo)
{
    for (const auto& page : data.resultsPages) {
        for (const auto& frame : page.frames) {
            for (const auto& row : frame) {
                if (dataNumberOfCell(row[kDataNoColumn]) == dataNo)
                    return true;
            }
        }
    }
    return false;
}

// An empty text takes the number off the row. Any other text must pass the checks for a number in
// use, a whole number and a full location, and then the question about the old number's records.
// Only after that is anything changed, so a refusal leaves both No.8 and No.9 untouched.
EditResult storeDataNumber(
    ResultsData& data, int page, int side, int row, std::u16string_view text, bool confirmed)
{
    ResultCell& cell = frameOf(data, page, side)[row][kDataNoColumn];
    // This is 0 for an empty cell and for a copy such as "7-2"; overwriting or clearing such a
    // cell leaves the existing flaw records in place.
    const int old = principalDataNumber(cell);
    if (text.empty()) {
        if (old >= 1) {
            if (!confirmed && hasRecordContent(data, old))
                return confirm(clearQuestion(old));
            releaseDataNumber(data, old);
        }
        frameOf(data, page, side)[row][kDataNoColumn].clear();
        return {};
    }

    const ResultsMessage used = errorMessage(u"既に同番はつかわれています。");
    // Cells hold text cut to their capacity, so the input is cut the same way before it is looked
    // up.
    if (findResultsRow(data, fitToCapacity(text, ResultCell::capacity)))
        return refused(used);
    // A dash is not a digit, so a typed "7-1" is refused here: split numbers cannot be entered by
    // hand.
    const int dataNo = plainNumber(text);
    if (dataNo < 1)
        return refused(errorMessage(u"傷のデータNo.は整数値でなければなりません。", MessageIcon::Error));
    // "007" and "7" are the same number, and a judged number stands on the list as "7-1", "7-2".
    if (dataNumberOnList(data, dataNo))
        return refused(used);
    std::array<std::u16string, 4> location;
    for (int c = 0; c < 4; ++c) {
        // Columns 0 to 2 may be empty in this row if a cell above fills them, but the location
        // column does not inherit and must be filled in the row itself.
        location[c] = cellKey(data, page, side, row, c);
        if (location[c].empty())
            return refused(errorMessage(
                formatString(u"%s が入力されていません。", kLocationNames[c]), MessageIcon::Error));
    }
    if (old >= 1) {
        // Replacing a number: the rows of the old number leave No.9 with it.
        if (!confirmed && hasRecordContent(data, old))
            return confirm(clearQuestion(old));
        releaseDataNumber(data, old);
    }

    // Written out afresh, so that "007" is stored as "7", the form principalDataNumber recognises.
    const std::u16string number = formatString(u"%d", dataNo);
    std::size_t first = 0, last = 0;
    // Looked up only after the old number is released, because removing its records shifts the
    // indexes of those behind them.
    flawRecordsOf(data, dataNo, first, last);
    if (first == last) {
        first = insertFlawRecord(data, dataNo);
        last = first + 1;
        // A new row can push a run of records over the page limit. This only sets break marks and
        // moves no record, so first and last stay valid for the loop below.
        repaginateFlawRecords(data);
    } else {
        // Rows left on No.9 by a deleted page or a dropped row come back to the number.
        resetJudgement(data, dataNo);
    }
    for (std::size_t i = first; i < last; ++i) {
        FlawRecord& record = data.flawRecords[i];
        record.texts[kFlawDataNo].set(number);
        for (int c = 0; c < 4; ++c)
            record.texts[c + 1].set(location[c]);
    }
    ResultsRow& target = frameOf(data, page, side)[row];
    // A verdict set while the row had no data number, as by markNoFlaw, does not hold for a row
    // with a flaw.
    target[kVerdictColumn].clear();
    target[kDataNoColumn].set(number);
    return {};
}

} // namespace

// "12" and "12-3" both give 12. The part after the first dash must itself be a positive number, so
// "12-", "12-0" and "1-2-3" give 0, as does "-3" with nothing before the dash.
int dataNumberOfCell(std::u16string_view text)
{
    const std::size_t dash = text.find(u'-');
    if (dash == std::u16string_view::npos)
        return plainNumber(text);
    if (plainNumber(text.substr(dash + 1)) < 1)
        return 0;
    return plainNumber(text.substr(0, dash));
}

EditResult storeResultsCell(
    ResultsData& data, int page, int side, int row, int column, std::u16string_view text, bool confirmed)
{
    if (!validPosition(data, page, side, row) || column < 0 || column >= kResultsColumns)
        return { EditStatus::Refused, {} };
    // Only this column can ask a question, so confirmed has no effect on the others.
    if (column == kDataNoColumn)
        return storeDataNumber(data, page, side, row, text, confirmed);
    frameOf(data, page, side)[row][column].set(text);
    // Flaw records carry copies of columns 0 to 3 only; a change of the verdict does not concern
    // them.
    if (column <= kLocationColumn)
        refreshFlawLocations(data, page, side);
    return {};
}

EditResult markNoFlaw(ResultsData& data, int page, int side, int row)
{
    if (!validPosition(data, page, side, row))
        return { EditStatus::Refused, {} };
    ResultsRow& r = frameOf(data, page, side)[row];
    // The cell is read directly and not through cellKey, since this column does not inherit from
    // the row above.
    if (r[kLocationColumn].empty())
        return refused(errorMessage(u"検査位置が設定されていなければ判定はできません。"));
    // Split rows such as "7-2" are refused too, since they stand for a number with flaw records.
    if (dataNumberOfCell(r[kDataNoColumn]) >= 1)
        return refused(errorMessage(u"傷のデータNo.がセットされている場合は傷無しにはなりません。"));
    r[kVerdictColumn].set(kPassed);
    return {};
}

EditResult markFlaw(ResultsData& data, int page, int side, int row)
{
    if (!validPosition(data, page, side, row))
        return { EditStatus::Refused, {} };
    ResultsRow& r = frameOf(data, page, side)[row];
    if (r[kLocationColumn].empty())
        return refused(errorMessage(u"検査位置が設定されていなければ判定はできません。"));
    // No verdict is written for a flaw; the cell is only emptied, whether or not the row has a
    // data number.
    r[kVerdictColumn].clear();
    return {};
}

EditResult deleteResultsRow(ResultsData& data, int page, int side, int row, bool confirmed)
{
    if (!validPosition(data, page, side, row))
        return { EditStatus::Refused, {} };
    ResultsFrame& frame = frameOf(data, page, side);
    // Deleting a copy such as "7-2" gives 0 here, so the row goes but the records of 7 stay.
    const int dataNo = principalDataNumber(frame[row][kDataNoColumn]);
    if (dataNo >= 1) {
        if (!confirmed && hasRecordContent(data, dataNo))
            return confirm(clearQuestion(dataNo));
        releaseDataNumber(data, dataNo);
    }
    // Rows move up within this frame only; nothing comes over from the other frame or the next
    // page. The last row would then stand twice, so it is blanked afterwards.
    for (int r = row; r + 1 < kResultsRows; ++r)
        frame[r] = frame[r + 1];
    frame[kResultsRows - 1] = ResultsRow {};
    // Rows below may have inherited from the deleted row and now take their text from a row
    // further up, so the records' locations are derived again.
    refreshFlawLocations(data, page, side);
    return {};
}

// Two questions can arise, each with its own flag: confirmed for losing the last row,
// recordsConfirmed for losing flaw records. The second comes up only once the first is settled, so
// a caller may have to repeat the call twice.
EditResult insertResultsRow(
    ResultsData& data, int page, int side, int row, bool confirmed, bool recordsConfirmed)
{
    if (!validPosition(data, page, side, row))
        return { EditStatus::Refused, {} };
    ResultsFrame& frame = frameOf(data, page, side);
    const ResultsRow& lastRow = frame[kResultsRows - 1];
    if (!confirmed && !rowEmpty(lastRow))
        return confirm({ u"最下段のデータは削除されます。\r\nよろしいですか。", u"Warning",
            MessageIcon::Question, MessageButtons::OkCancel });
    // The number of a dropped row leaves No.8 with its flaw records, unless a split row of it stays.
    std::vector<int> leaving;
    // lastRow is a reference into the frame, so its number has to be read before the shift below
    // overwrites it.
    const int dropped = dataNumberOfCell(lastRow[kDataNoColumn]);
    // If the last row is "7-3" and "7-1" still stands higher up, 7 stays on the list and keeps its
    // records.
    if (dropped >= 1 && !standsElsewhere(data, dropped, page, side, kResultsRows - 1))
        leaving.push_back(dropped);
    if (!recordsConfirmed) {
        if (auto question = leavingQuestion(data, leaving))
            return confirm(*question);
    }
    // Runs from the bottom up so that each row is copied before it is overwritten; from the top
    // down, the inserted row's old content would be repeated through the rest of the frame.
    for (int r = kResultsRows - 1; r > row; --r)
        frame[r] = frame[r - 1];
    frame[row] = ResultsRow {};
    removeLeavingNumbers(data, leaving);
    refreshFlawLocations(data, page, side);
    return {};
}

int addResultsPage(ResultsData& data)
{
    data.resultsPages.emplace_back();
    data.resultsShownPage = static_cast<int>(data.resultsPages.size()) - 1;
    return data.resultsShownPage;
}

EditResult deleteResultsPage(ResultsData& data, int page, bool confirmed, bool recordsConfirmed)
{
    // The last remaining page cannot be deleted, which keeps the list at one page or more.
    if (data.resultsPages.size() <= 1 || page < 0 || page >= static_cast<int>(data.resultsPages.size()))
        return { EditStatus::Beep, {} };
    if (!confirmed)
        return confirm({ u"現在開いているページを削除します。よろしいですか。", u"Warning",
            MessageIcon::Question, MessageButtons::YesNo });
    // Every number on the page leaves No.8 (a number and its split rows stand in one frame).
    std::vector<int> leaving;
    for (const auto& frame : data.resultsPages[static_cast<std::size_t>(page)].frames) {
        for (const auto& row : frame) {
            const int n = dataNumberOfCell(row[kDataNoColumn]);
            // A number is collected once even if it stands on several rows, as "7-1" and "7-2".
            // The row -1 leaves this whole page out of the search, so only a place on another page
            // keeps the number.
            if (n >= 1 && std::find(leaving.begin(), leaving.end(), n) == leaving.end()
                && !standsElsewhere(data, n, page, 0, -1))
                leaving.push_back(n);
        }
    }
    if (!recordsConfirmed) {
        if (auto question = leavingQuestion(data, leaving))
            return confirm(*question);
    }
    data.resultsPages.erase(data.resultsPages.begin() + page);
    // With three pages and the last one (index 2) shown, deleting it leaves two, and the shown
    // page becomes index 1.
    if (data.resultsShownPage >= static_cast<int>(data.resultsPages.size()))
        data.resultsShownPage = static_cast<int>(data.resultsPages.size()) - 1;
    removeLeavingNumbers(data, leaving);
    return {};
}

EditResult copyResultsPage(ResultsData& data, const ResultsPageCopy& copy)
{
    const auto info = [](std::u16string_view text) {
        return refused(errorMessage(std::u16string(text), MessageIcon::Information));
    };
    if (!copy.sourceLeft && !copy.sourceRight)
        return info(u"コピー元の枠を選択してください。");
    if (std::none_of(copy.items.begin(), copy.items.end(), [](bool b) { return b; }))
        return info(u"コピー元の盲目を選択してください。");
    if (!copy.destinationLeft && !copy.destinationRight)
        return info(u"コピー先の枠を選択してください。");
    // The destination is the page now shown; only the source page can be chosen.
    const int target = data.resultsShownPage;
    if (copy.sourcePage < 0 || copy.sourcePage >= static_cast<int>(data.resultsPages.size()) || target < 0
        || target >= static_cast<int>(data.resultsPages.size()))
        return { EditStatus::Refused, {} };

    // The source may be the shown page itself, so it is taken before anything is written.
    const ResultsListPage source = data.resultsPages[static_cast<std::size_t>(copy.sourcePage)];
    // Replaces the target frame's columns 0 to 4 instead of merging: a column that was not chosen
    // is cleared. Cells are taken as they stand, so an empty one stays empty and inherits within
    // the target frame. The data number column lies outside the loop and is kept.
    const auto copyFrame = [&](int from, int to) {
        ResultsFrame& frame = frameOf(data, target, to);
        for (int r = 0; r < kResultsRows; ++r) {
            for (int c = 0; c <= kVerdictColumn; ++c) {
                // A row with a data number keeps the verdict its judgement gave it.
                if (c == kVerdictColumn && !frame[r][kDataNoColumn].empty())
                    continue;
                if (copy.items[c])
                    frame[r][c] = source.frames[from][r][c];
                else
                    frame[r][c].clear();
            }
        }
        refreshFlawLocations(data, target, to);
    };
    // With both source frames chosen, each goes to the frame on its own side. With only one, it
    // goes to whichever destination frames are chosen, possibly both.
    if (copy.sourceLeft && copy.sourceRight) {
        copyFrame(0, 0);
        copyFrame(1, 1);
    } else {
        const int from = copy.sourceLeft ? 0 : 1;
        if (copy.destinationLeft)
            copyFrame(from, 0);
        if (copy.destinationRight)
            copyFrame(from, 1);
    }
    return {};
}

// Builds one location key per row, notes for each key the first two rows that have it, then goes
// through the rows in page, side and row order and reports the first that shares its location with
// another. The map makes this one pass over the rows instead of a comparison of all pairs.
DuplicateCheck checkDuplicates(const ResultsData& data)
{
    struct Place {
        int page, side, row;
    };
    std::vector<Place> places;
    std::vector<std::u16string> keys;
    const std::size_t rows = data.resultsPages.size() * kResultsSides * kResultsRows;
    places.reserve(rows);
    keys.reserve(rows);
    for (int p = 0; p < static_cast<int>(data.resultsPages.size()); ++p) {
        for (int f = 0; f < kResultsSides; ++f) {
            for (int r = 0; r < kResultsRows; ++r) {
                std::u16string key;
                for (int c = 0; c < 4; ++c) {
                    key += cellKey(data, p, f, r, c);
                    // The separator keeps different cells from running into the same key: "1" and
                    // "23" would otherwise equal "12" and "3".
                    key += u'\x1f';
                }
                places.push_back({ p, f, r });
                keys.push_back(std::move(key));
            }
        }
    }
    // The first two rows of every location: the first other row of a row is one of them.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // The map's keys are views into the strings of keys, so that vector must not be changed while
    // the map is in use.
    std::unordered_map<std::u16string_view, std::pair<std::size_t, std::size_t>> byKey;
    byKey.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto [it, inserted] = byKey.try_emplace(keys[i], i, kNone);
        // For rows 4, 9 and 12 with one location the pair is (4, 9): row 4 finds 9 as its partner,
        // and rows 9 and 12 find 4.
        if (!inserted && it->second.second == kNone)
            it->second.second = i;
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Place& at = places[i];
        const ResultsRow& row = data.resultsPages[static_cast<std::size_t>(at.page)].frames[at.side][at.row];
        // Rows without a location are in the map but cannot match a filled row, since the fourth
        // part of their key is empty.
        if (row[kLocationColumn].empty())
            continue;
        const auto& [firstRow, secondRow] = byKey.find(keys[i])->second;
        const std::size_t other = firstRow != i ? firstRow : secondRow;
        if (other == kNone)
            continue;
        // Split rows share their location with one another by design and are not reported
        // themselves. They remain in the map, so an ordinary row with the same location is still
        // reported against them.
        if (row[kDataNoColumn].view().find(u'-') != std::u16string_view::npos)
            continue;
        const Place& s = places[other];
        const auto letter = [](int side) { return side == 0 ? u"L" : u"R"; };
        const std::u16string first
            = formatString(u"page=%d side=%s y=%d と同じデータが", at.page + 1, letter(at.side), at.row + 1);
        return { false,
            errorMessage(
                formatString(u"%s %s %s %s にあります。", first, formatString(u"page=%d", s.page + 1),
                    formatString(u"side=%s", letter(s.side)), formatString(u"y=%d", s.row + 1))) };
    }
    return { true,
        { u"重複データはありませんでした。", u"Info", MessageIcon::Information, MessageButtons::Ok } };
}

// Gives the page number from 1 and the cell text as it stands, in list order, so "7-1" and "7-2"
// appear as two entries.
std::vector<std::pair<int, std::u16string>> usedDataNumbers(const ResultsData& data)
{
    std::vector<std::pair<int, std::u16string>> used;
    for (std::size_t p = 0; p < data.resultsPages.size(); ++p) {
        for (const auto& frame : data.resultsPages[p].frames) {
            for (const auto& row : frame) {
                if (!row[kDataNoColumn].empty())
                    used.emplace_back(static_cast<int>(p) + 1, row[kDataNoColumn].str());
            }
        }
    }
    return used;
}

std::optional<ResultsMessage> lastRowsWarning(ResultsData& data, int row)
{
    // Rows count from 0, so the warning starts at the 35th of the 40 rows. The flag keeps it to
    // one showing until resetLastRowsWarning is called.
    if (row < 34 || data.lastRowsWarningShown)
        return std::nullopt;
    data.lastRowsWarningShown = true;
    return ResultsMessage {
        u"エラーではありませんか残り数段を空けることをお勧めします。\r\nシステムが自動的にデータを"
        u"挿入することがあります。",
        u"Warning", MessageIcon::Question, MessageButtons::Ok
    };
}

void resetLastRowsWarning(ResultsData& data)
{
    data.lastRowsWarningShown = false;
}

ResultsSelection nextResultsCell(const ResultsSelection& at, int direction)
{
    ResultsSelection next = at;
    // Past the last cell of a frame the selection goes to the first cell of the other frame; from
    // the right frame it returns to the left one, with no change of page.
    const auto wrapFrame = [&] {
        next.row = 0;
        next.column = 0;
        next.side = at.side == 0 ? 1 : 0;
    };
    // Moving right from row 3, column 5 leads to row 4, column 0. Moving down from row 39, column
    // 2 leads to row 0, column 3. Row 39, column 5 changes the frame in both directions.
    if (direction == 0) {
        if (++next.column >= kResultsColumns) {
            next.column = 0;
            if (++next.row >= kResultsRows)
                wrapFrame();
        }
    } else if (++next.row >= kResultsRows) {
        next.row = 0;
        if (++next.column >= kResultsColumns)
            wrapFrame();
    }
    return next;
}

} // namespace varnholt
