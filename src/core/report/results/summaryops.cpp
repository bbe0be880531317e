// The summary (No.7) derived from the results list.
#include "core/report/results/summaryops.h"

#include "core/text/textops.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_map>

namespace varnholt {

namespace {

constexpr int kTargetsColumn = 2;
constexpr int kInspectedColumn = 3;
constexpr int kAllowedColumn = 4;
constexpr int kFailedColumn = 5;
constexpr int kDataNoListColumn = 6;
constexpr int kRepairsColumn = 8;
constexpr int kAppearanceColumn = 11;
// The columns that are entered by hand: a rebuild carries them over, and storeSummaryCell accepts
// no others. Columns 1 to 6 come from the results list.
constexpr int kInspectorColumns[] = { 0, 7, 8, 9, 10, 11 };

// The number of member rows is also the index of the totals row, which follows directly after
// them.
int memberRows(int page)
{
    return page == 0 ? kFirstSummaryMemberRows : kLaterSummaryMemberRows;
}

int cellInt(std::u16string_view text)
{
    // The counts the rebuild wrote are plain digits; anything else is read as "%d" reads it.
    if (!text.empty() && text.size() < 10
        && std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
        // At most nine digits get here, so the largest value, 999999999, cannot overflow an int.
        int digits = 0;
        for (char16_t c : text)
            digits = digits * 10 + (c - u'0');
        return digits;
    }
    // Stays 0 when the scan stores nothing, so such a cell adds nothing to a sum.
    int value = 0;
    scanText(text, u"%d", &value);
    return value;
}

/// "%d" of a count, without the formatter: the rebuild writes four of them per member.
std::u16string countText(int value)
{
    // A 32-bit int needs at most 11 characters with its sign, so to_chars cannot run out of room
    // and its error code needs no check.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::u16string(digits, end);
}

// One filled cell is enough, whichever column it is in; such a row counts as a target and needs a
// verdict.
bool rowInUse(const ResultsRow& row)
{
    return std::any_of(row.begin(), row.end(), [](const ResultCell& c) { return !c.empty(); });
}

/// Calls visit(page, side, row, cells) for every row of No.8 in page order, left frame then right.
template <class Visit> void walkResults(const ResultsData& data, Visit visit)
{
    for (std::size_t p = 0; p < data.resultsPages.size(); ++p) {
        for (int f = 0; f < kResultsSides; ++f) {
            for (int r = 0; r < kResultsRows; ++r) {
                // A visitor that returns true ends the whole walk, not just the current frame.
                if (visit(static_cast<int>(p), f, r, data.resultsPages[p].frames[f][r]))
                    return;
            }
        }
    }
}

} // namespace

std::optional<std::u16string> findUnjudgedResultsRow(const ResultsData& data)
{
    std::optional<std::u16string> position;
    walkResults(data, [&](int p, int f, int r, const ResultsRow& row) {
        // Blank rows are passed over, so gaps in the list do not hold up the summary.
        if (!rowInUse(row) || !row[kVerdictColumn].empty())
            return false;
        // Indices are turned into numbers from 1: p = 0, f = 1, r = 4 gives "1ページ右枠5行目".
        position = formatString(u"%dページ%s%d行目", p + 1, f == 0 ? u"左枠" : u"右枠", r + 1);
        return true;
    });
    return position;
}

int summaryTotalsRow(int page)
{
    return memberRows(page);
}

// Counts the rows per member, writes the counts into fresh pages, then copies the hand-made
// entries over from the old pages. The fresh pages have empty totals rows, so computeSummaryTotals
// has to run afterwards. When a row in use has no verdict the counts are still written, but the
// data numbers are left out and the message is returned.
std::optional<ResultsMessage> rebuildSummary(ResultsData& data)
{
    const std::optional<std::u16string> unjudged = findUnjudgedResultsRow(data);
    const bool complete = !unjudged;
    // Must live until the entries are copied at the end: oldByMember holds views and pointers into
    // these pages.
    std::vector<SummaryPage> old = std::move(data.summaryPages);
    std::vector<SummaryPage> pages(1);
    // Never more members than rows: growing the list never moves its pages.
    const std::size_t rows = data.resultsPages.size() * kResultsSides * kResultsRows;
    pages.reserve(1 + rows / kLaterSummaryMemberRows + 1);

    struct Slot {
        int page, row;
        int targets = 0, inspected = 0, allowed = 0, failed = 0;
    };
    // One slot per member in order of first appearance, which is also the order of the summary
    // rows.
    std::vector<Slot> slots;
    std::unordered_map<std::u16string, std::size_t> byKey;
    byKey.reserve(rows);
    // Gives the member the row after the last slot and moves on to the next page before the totals
    // row would be reached.
    const auto newMember = [&](const std::u16string& key) -> std::size_t {
        Slot slot { 0, 0 };
        if (!slots.empty()) {
            slot = Slot { slots.back().page, slots.back().row };
            if (++slot.row >= memberRows(slot.page)) {
                ++slot.page;
                slot.row = 0;
            }
        }
        if (slot.page >= static_cast<int>(pages.size()))
            pages.emplace_back();
        pages[static_cast<std::size_t>(slot.page)].cells[slot.row][1].set(key);
        byKey.emplace(key, slots.size());
        slots.push_back(slot);
        return slots.size() - 1;
    };

    // Rows of one member mostly follow each other: the last member found is tried first.
    std::u16string key;
    std::size_t current = 0;
    bool haveCurrent = false;
    walkResults(data, [&](int, int, int, const ResultsRow& row) {
        if (!rowInUse(row))
            return false;
        // A row without a member number belongs to the member of the row before it; rows before the
        // first member number form one member with an empty number.
        if (!haveCurrent || (!row[kMemberColumn].empty() && row[kMemberColumn].view() != key)) {
            if (!row[kMemberColumn].empty())
                key = row[kMemberColumn].str();
            // A member may come back later in the list: for rows A, A, B, A the last one finds A's
            // slot again, so A ends with 3 targets and B with 1.
            auto it = byKey.find(key);
            current = it != byKey.end() ? it->second : newMember(key);
            haveCurrent = true;
        }
        // Taken after newMember, because push_back can move the slots and would leave an earlier
        // reference dangling.
        Slot& slot = slots[current];
        ++slot.targets;
        const std::u16string_view verdict = row[kVerdictColumn];
        // Any verdict other than "合格" counts as failed. A pass counts as allowed only when the row
        // has a data number. Three rows with a plain pass, a pass with number 1 and "不合格" give
        // inspected 3, allowed 1, failed 1.
        if (!verdict.empty()) {
            ++slot.inspected;
            if (verdict != u"合格")
                ++slot.failed;
            else if (!row[kDataNoColumn].empty())
                ++slot.allowed;
        }
        if (complete && !row[kDataNoColumn].empty()) {
            SummaryPage& page = pages[static_cast<std::size_t>(slot.page)];
            FixedText<64>& list = page.dataNoList[slot.row];
            if (list.empty()) {
                list.set(row[kDataNoColumn]);
                // The cell takes only the member's first number; the later ones are added to
                // dataNoList alone.
                page.cells[slot.row][kDataNoListColumn] = row[kDataNoColumn];
            } else {
                list.set(formatString(u"%s,%s", list.view(), row[kDataNoColumn].view()));
            }
        }
        return false;
    });
    for (const Slot& slot : slots) {
        auto& cells = pages[static_cast<std::size_t>(slot.page)].cells[slot.row];
        cells[kTargetsColumn].set(countText(slot.targets));
        // The inspected cell stays empty at zero, while allowed and failed are written as "0".
        if (slot.inspected > 0)
            cells[kInspectedColumn].set(countText(slot.inspected));
        cells[kAllowedColumn].set(countText(slot.allowed));
        cells[kFailedColumn].set(countText(slot.failed));
    }

    // The inspector's entries follow their member wherever its row moved: the old rows by member
    // number, the first of equal numbers winning.
    using Cells = std::array<ResultCell, kSummaryColumns>;
    std::unordered_map<std::u16string_view, const Cells*> oldByMember;
    oldByMember.reserve(old.size() * kLaterSummaryMemberRows);
    for (std::size_t p = 0; p < old.size(); ++p) {
        // Stops before the totals row, so its cells are never taken for a member's.
        for (int r = 0; r < memberRows(static_cast<int>(p)); ++r) {
            const Cells& cells = old[p].cells[r];
            if (!cells[1].empty())
                oldByMember.emplace(cells[1].view(), &cells);
        }
    }
    for (const Slot& slot : slots) {
        auto& cells = pages[static_cast<std::size_t>(slot.page)].cells[slot.row];
        const Cells* source = nullptr;
        // Only the first slot can lack a member number, since key never becomes empty again once
        // set. Its entries therefore come from the old first row, provided that row had no number
        // either.
        if (cells[1].empty()) {
            if (!old.empty() && old[0].cells[0][1].empty())
                source = &old[0].cells[0];
        } else if (auto it = oldByMember.find(cells[1].view()); it != oldByMember.end()) {
            source = it->second;
        }
        // A member new to the list has no source and starts with empty entries; those of a member
        // no longer listed go away with the old pages.
        if (source) {
            for (int c : kInspectorColumns)
                cells[c] = (*source)[c];
        }
    }

    data.summaryPages = std::move(pages);
    // overallFigures shows nothing while this is false.
    data.summaryComplete = complete;
    if (data.summaryShownPage >= static_cast<int>(data.summaryPages.size()))
        data.summaryShownPage = 0;
    if (complete)
        return std::nullopt;
    return errorMessage(formatString(u"このページは全ての合否判定が済んでいなければなりません。\r\n[ "
                                     u"8.結果一覧表 ] の%sの判定が済んでいません。",
        *unjudged));
}

// Each page is summed on its own, without a carry from the page before; overallFigures adds the
// pages together. Run it after rebuildSummary, and again after an entry in the repairs or
// appearance column changes.
void computeSummaryTotals(ResultsData& data)
{
    for (std::size_t p = 0; p < data.summaryPages.size(); ++p) {
        SummaryPage& page = data.summaryPages[p];
        const int members = memberRows(static_cast<int>(p));
        int sums[kSummaryColumns] = {};
        int appearanceFailures = 0;
        for (int r = 0; r < members; ++r) {
            for (int c : { kTargetsColumn, kInspectedColumn, kAllowedColumn, kFailedColumn, kRepairsColumn })
                sums[c] += cellInt(page.cells[r][c]);
            // This column holds a mark rather than a number, so the cells with "否" are counted
            // instead of summed.
            if (page.cells[r][kAppearanceColumn].view() == u"否")
                ++appearanceFailures;
        }
        // A page with no counts keeps its totals row as it is, rather than getting a row of zeros.
        if (sums[kTargetsColumn] <= 0 && sums[kInspectedColumn] <= 0 && sums[kAllowedColumn] <= 0
            && sums[kFailedColumn] <= 0)
            continue;
        auto& totals = page.cells[members];
        for (int c : { kTargetsColumn, kInspectedColumn, kAllowedColumn, kFailedColumn, kRepairsColumn })
            totals[c].set(formatString(u"%d", sums[c]));
        // A count that has fallen back to zero must not linger from an earlier drawing.
        if (appearanceFailures > 0)
            totals[kAppearanceColumn].set(formatString(u"%d", appearanceFailures));
        else
            totals[kAppearanceColumn].clear();
    }
}

// Reads only the totals rows, so computeSummaryTotals must have filled them. Without a complete
// summary and at least one target, the sums are returned but the texts stay unset.
OverallFigures overallFigures(const ResultsData& data)
{
    OverallFigures f;
    for (std::size_t p = 0; p < data.summaryPages.size(); ++p) {
        const auto& totals = data.summaryPages[p].cells[memberRows(static_cast<int>(p))];
        f.targets += cellInt(totals[kTargetsColumn]);
        f.inspected += cellInt(totals[kInspectedColumn]);
        f.allowed += cellInt(totals[kAllowedColumn]);
        f.failed += cellInt(totals[kFailedColumn]);
        f.appearanceFailures += cellInt(totals[kAppearanceColumn]);
    }
    f.shown = data.summaryComplete && f.targets >= 1;
    if (!f.shown)
        return f;
    // A double, so that the rates are not cut by integer division; the check above rules out zero.
    // With 40 targets, 3 allowed and 2 failed the rates are 7.5 and 5.0, and the pass rate is
    // 95.0.
    const double a = f.targets;
    const double allowedRate = f.allowed / a * 100;
    const double failedRate = f.failed / a * 100;
    f.targetsText = formatString(u"%d", f.targets);
    f.inspectedText = formatString(u"%d", f.inspected);
    f.inspectionRateText = formatString(u"%.1lf", f.inspected / a * 100);
    f.failedText = formatString(u"%d", f.failed);
    f.passRateText = formatString(u"%.1lf", (f.targets - f.failed) / a * 100);
    f.allowedCountText = formatString(u"%d  箇所", f.allowed);
    f.allowedRateText = formatString(u"%.1lf  %%", allowedRate);
    f.failedCountText = formatString(u"%d  箇所", f.failed);
    f.failedRateText = formatString(u"%.1lf  %%", failedRate);
    f.totalCountText = formatString(u"%d  箇所", f.allowed + f.failed);
    // Adds the unrounded rates, so it can differ from the sum of the printed ones: 1 allowed and 1
    // failed of 30 print 3.3 each but 6.7 together.
    f.totalRateText = formatString(u"%.1lf  %%", allowedRate + failedRate);
    f.appearanceText = f.appearanceFailures > 0 ? u"不合格" : u"合格";
    f.buttJointText = formatString(u"%d", f.inspected);
    return f;
}

// Up to four numbers make one line, five to eight make two: "1,2,3,4,5,6" becomes "1,2,3,4" and
// "5,6". An empty list gives no lines at all.
std::vector<std::u16string> dataNoListLines(std::u16string_view list)
{
    if (list.empty())
        return {};
    std::vector<std::u16string> numbers;
    std::u16string field;
    for (int n = 0; nthField(list, u",", n, field); ++n)
        numbers.push_back(field);
    // From nine numbers on only the first seven characters are kept: "1,2,3,4,5,6,7,8,9" becomes
    // "1,2,3,4・・".
    if (numbers.size() >= 9)
        return { formatString(u"%s・・", list.substr(0, 7)) };
    std::vector<std::u16string> lines(numbers.size() > 4 ? 2 : 1);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        std::u16string& line = lines[i < 4 ? 0 : 1];
        if (!line.empty())
            line += u',';
        line += numbers[i];
    }
    return lines;
}

// Splits only the four kinds compared here, on an exact match; any other text, even an empty one,
// comes back as a single line.
std::vector<std::u16string> memberKindLines(std::u16string_view kind)
{
    if (kind == u"クレーンガーター")
        return { u"クレーン", u"ガーター" };
    if (kind == u"水平筋かい")
        return { u"水平", u"筋かい" };
    if (kind == u"垂直筋かい")
        return { u"垂直", u"筋かい" };
    if (kind == u"トラス梁")
        return { u"トラス", u"梁" };
    return { std::u16string(kind) };
}

// Returns false and changes nothing for a position outside the pages or a column derived from the
// results list. The totals are not updated here.
bool storeSummaryCell(ResultsData& data, int page, int row, int column, std::u16string_view text)
{
    if (page < 0 || page >= static_cast<int>(data.summaryPages.size()) || row < 0 || row >= kSummaryRows)
        return false;
    if (std::find(std::begin(kInspectorColumns), std::end(kInspectorColumns), column)
        == std::end(kInspectorColumns))
        return false;
    data.summaryPages[static_cast<std::size_t>(page)].cells[row][column].set(text);
    return true;
}

} // namespace varnholt
