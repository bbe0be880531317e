// The defect judgement of one flaw data number.
#include "core/report/results/judgement.h"

#include "core/report/results/resultsrowindex.h"
#include "core/text/textops.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace varnholt {

namespace {

/// Lengths and depths are entered with one decimal; a difference that equals a limit in decimal
/// must compare as equal although its binary value may be a hair above or below.
constexpr double kTolerance = 1e-9;

// The half-open range [first, last) of positions in flawRecords that hold one data number. It
// stays valid during a judgement because no function here inserts or removes records.
struct Rows {
    std::size_t first = 0, last = 0;
    bool empty() const { return first == last; }
    std::size_t size() const { return last - first; }
};

Rows rowsOf(const ResultsData& data, int dataNo)
{
    Rows rows;
    flawRecordsOf(data, dataNo, rows.first, rows.last);
    return rows;
}

double number(const FlawRecord& r, int column)
{
    return cellNumber(r.texts[column]);
}

std::u16string dataNoText(int dataNo)
{
    return formatString(u"%d", dataNo);
}

std::u16string splitKey(int dataNo, int k)
{
    return formatString(u"%d-%d", dataNo, k);
}

// What a judgement changes, kept so that a refusal puts back exactly that: the records of its data
// number, the No.8 frames it touched and the report text. Nothing else is copied.
class JudgementLog {
public:
    // Copies the records and the report text at once, so the log must be built before the first
    // change to them.
    JudgementLog(const ResultsData& data, const Rows& rows)
        : m_first(rows.first)
        , m_records(data.flawRecords.begin() + static_cast<std::ptrdiff_t>(rows.first),
              data.flawRecords.begin() + static_cast<std::ptrdiff_t>(rows.last))
        , m_report(data.judgementReport)
    {
    }

    // Must be called before the frame is changed. A frame already saved is skipped, so the copy
    // keeps the state before the first change even when several edits hit the same frame.
    void frameTouched(const ResultsData& data, const ResultsPosition& at)
    {
        for (const auto& saved : m_frames) {
            if (saved.page == at.page && saved.side == at.side)
                return;
        }
        m_frames.push_back(
            { at.page, at.side, data.resultsPages[static_cast<std::size_t>(at.page)].frames[at.side] });
    }

    // Writes the records back to the positions they came from. The restored frames are reported to
    // the index once more, since their data numbers may differ again from what it last read.
    void restore(ResultsData& data, ResultsRowIndex* index) const
    {
        std::copy(m_records.begin(), m_records.end(),
            data.flawRecords.begin() + static_cast<std::ptrdiff_t>(m_first));
        for (const SavedFrame& saved : m_frames) {
            data.resultsPages[static_cast<std::size_t>(saved.page)].frames[saved.side] = saved.rows;
            if (index)
                index->frameChanged(saved.page, saved.side);
        }
        data.judgementReport = m_report;
    }

private:
    struct SavedFrame {
        int page = 0;
        int side = 0;
        ResultsFrame rows;
    };
    std::size_t m_first;
    std::vector<FlawRecord> m_records;
    std::vector<SavedFrame> m_frames;
    std::u16string m_report;
};

// The row index of a batch of judgements (or none) and the log of the judgement running.
struct Edit {
    // Either pointer may be null: without an index, rows are found by scanning the pages; without
    // a log, the change cannot be undone.
    ResultsRowIndex* index = nullptr;
    JudgementLog* log = nullptr;
};

/// The frame of `at`, to be changed: logged first, and marked for the index.
ResultsFrame& frameAt(ResultsData& data, const ResultsPosition& at, const Edit& edit)
{
    if (edit.log)
        edit.log->frameTouched(data, at);
    if (edit.index)
        edit.index->frameChanged(at.page, at.side);
    return data.resultsPages[static_cast<std::size_t>(at.page)].frames[at.side];
}

std::optional<ResultsPosition> findRow(const ResultsData& data, std::u16string_view key, const Edit& edit)
{
    if (edit.index && !key.empty())
        return edit.index->find(key);
    return findResultsRow(data, key);
}

std::u16string_view sideName(int side)
{
    return side == 0 ? u"左枠" : u"右枠";
}

bool rowEmpty(const ResultsRow& row)
{
    return std::all_of(row.begin(), row.end(), [](const ResultCell& c) { return c.empty(); });
}

/// Length of a and b joined, continuing the running length acc; 0 when they are too far apart.
double pairLength(const FlawRecord& a, const FlawRecord& b, double acc)
{
    const double xa = number(a, kFlawX), la = number(a, kFlawLength);
    const double xb = number(b, kFlawX), lb = number(b, kFlawLength);
    const double start = acc > 0 ? acc : la;
    // The free distance from the end of a to the start of b. With a at X 100, L 20 and b at X 130,
    // L 15 the gap is 10, which does not exceed the longer L of 20, so the result is 20 + 10 + 15
    // = 45. With b at X 145 the gap of 25 is too wide and the result is 0.
    const double gap = xb - (xa + la);
    if (gap > 0) {
        if (gap <= std::max(la, lb) + kTolerance)
            return start + gap + lb;
        return 0;
    }
    // Touching or overlapping flaws add their full lengths; the overlap is not taken off. With b
    // at X 110 the result is 20 + 15 = 35.
    return start + lb;
}

bool withinTolerance(double difference, double t)
{
    difference = std::fabs(difference);
    // Thin includes its limit and the other two bands exclude theirs, so the tolerance is added in
    // the first case and subtracted in the others. A difference of 5.0 passes in Thin; in Middle a
    // t of 24 gives the limit 6, so 5.9 passes and 6.0 does not.
    switch (thicknessBand(t)) {
    case ThicknessBand::Thin:
        return difference <= 5 + kTolerance;
    case ThicknessBand::Middle:
        return difference < t / 4 - kTolerance;
    case ThicknessBand::Thick:
        return difference < 12 - kTolerance;
    case ThicknessBand::None:
        break;
    }
    return false;
}

// The gap is measured from the end of r to the start of s, so r must not be the one with the
// larger X. judgeDataNo sorts by X before grouping for this reason.
bool neighbours(const FlawRecord& r, const FlawRecord& s)
{
    const double t = number(r, kFlawThickness);
    return withinTolerance(number(r, kFlawDepth) - number(s, kFlawDepth), t)
        && withinTolerance(number(r, kFlawOffset) - number(s, kFlawOffset), t) && pairLength(r, s, 0) > 0;
}

ResultsMessage flawCellMessage(const ResultsData& data, std::size_t index, std::u16string_view what)
{
    int page = 0, row = 0;
    flawPagePosition(data, index, page, row);
    return errorMessage(formatString(u"探傷記録 %d ページ %d 行目の%s", page + 1, row + 1, what));
}

} // namespace

std::optional<ResultsPosition> findResultsRow(const ResultsData& data, std::u16string_view key)
{
    for (std::size_t p = 0; p < data.resultsPages.size(); ++p) {
        for (int f = 0; f < kResultsSides; ++f) {
            for (int r = 0; r < kResultsRows; ++r) {
                if (data.resultsPages[p].frames[f][r][kDataNoColumn].view() == key)
                    return ResultsPosition { static_cast<int>(p), f, r };
            }
        }
    }
    return std::nullopt;
}

// The first problem found gives the message: empty cells, region Ⅰ and unequal common columns come
// first, then cells that are not numbers or name no known region, and last the thickness. A data
// number without records passes.
std::optional<ResultsMessage> checkJudgeable(const ResultsData& data, int dataNo)
{
    const Rows rows = rowsOf(data, dataNo);
    const auto& records = data.flawRecords;
    for (std::size_t i = rows.first; i < rows.last; ++i) {
        for (int c = kFlawGroove; c <= kFlawLength; ++c) {
            if (records[i].texts[c].empty())
                return errorMessage(u"開先形状から傷の長さ L まで入力してください。\r\n\r\n欠陥位置の d, k "
                                    u"はシステムが自動的に算出します。");
            if (c == kFlawRegion && records[i].texts[c].view() == u"Ⅰ")
                return errorMessage(u"領域 Ⅰ は欠陥から外してください。");
        }
        // Comparing each row with the next is enough, because equality carries down the rows.
        if (i + 1 < rows.last) {
            for (int c = kFlawGroove; c <= kFlawWeldLength; ++c) {
                if (records[i].texts[c] != records[i + 1].texts[c])
                    return errorMessage(
                        u"データNo.が同じ場合開先形状から溶接長までは同じでなければなりません。");
            }
        }
    }
    for (std::size_t i = rows.first; i < rows.last; ++i) {
        for (int c : { kFlawAngle, kFlawThickness, kFlawWeldLength, kFlawX, kFlawY, kFlawW, kFlawDepth,
                 kFlawOffset, kFlawLength }) {
            double value = 0;
            if (!readCellNumber(records[i].texts[c], value))
                return flawCellMessage(
                    data, i, formatString(u" %s が数値ではありません。", flawColumnName(c)));
        }
        if (regionKind(records[i].texts[kFlawRegion]) == 0)
            return flawCellMessage(data, i, u" 領域 は Ⅱ, Ⅲ, Ⅳ, Ⅴ のいずれかでなければなりません。");
    }
    if (!rows.empty()) {
        const double t = number(records[rows.first], kFlawThickness);
        if (thicknessBand(t) == ThicknessBand::None)
            return errorMessage(
                formatString(u"板厚 %.1lf は 6 未満のため判定できません。\r\n欠陥評価長さの境界値は板"
                             u"厚 6 以上で定められています。",
                    t));
    }
    return std::nullopt;
}

namespace {

void unsplitRows(ResultsData& data, int dataNo, const Edit& edit);
bool splitRows(ResultsData& data, const ResultsPosition& at, std::u16string_view key,
    std::u16string_view verdict, const Edit& edit);
std::optional<ResultsMessage> evaluate(ResultsData& data, int dataNo, ResultsRowIndex* index);

// Restores the state that groupDefects and buildWeldLineRanges start from: groupNo 0 marks a row
// as not yet grouped, an empty evaluation length as not the first of a group, and range 0 as
// starting no range. The entered cells and the sub-numbers stay.
void resetRows(ResultsData& data, int dataNo, const Edit& edit)
{
    const Rows rows = rowsOf(data, dataNo);
    for (std::size_t i = rows.first; i < rows.last; ++i) {
        FlawRecord& r = data.flawRecords[i];
        r.texts[kFlawEvalLength].clear();
        r.texts[kFlawSum].clear();
        r.texts[kFlawVerdict].clear();
        r.groupNo = 0;
        r.groupCount = 0;
        r.evalLength = 0;
        r.sumLength = 0;
        r.range = 0;
        r.groupPassed = 0;
    }
    unsplitRows(data, dataNo, edit);
}

} // namespace

void resetJudgement(ResultsData& data, int dataNo)
{
    resetRows(data, dataNo, {});
}

// Opens a group at each row without a number and pulls in its later neighbours. Membership passes
// along a chain: if B is near A and C is near B, all three get the same number even when A and C
// are too far apart. A row that has a number keeps it, so groups are not merged.
void groupDefects(ResultsData& data, int dataNo)
{
    const Rows rows = rowsOf(data, dataNo);
    auto& records = data.flawRecords;
    int g = 1;
    for (std::size_t i = rows.first; i < rows.last; ++i) {
        if (records[i].groupNo == 0)
            records[i].groupNo = g++;
        for (std::size_t j = i + 1; j < rows.last; ++j) {
            if (records[j].groupNo == 0 && neighbours(records[i], records[j]))
                records[j].groupNo = records[i].groupNo;
        }
    }
    // The second pass joins the members of each group in row order, with acc as the running
    // length. Flaws at X 100, 130 and 150 with L 20, 15 and 10 give 45 after the second and 45 + 5
    // + 10 = 60 after the third.
    for (int b = 1; b < g; ++b) {
        std::size_t first = rows.last;
        std::size_t previous = rows.last;
        int members = 0;
        double acc = 0;
        for (std::size_t i = rows.first; i < rows.last; ++i) {
            if (records[i].groupNo != b)
                continue;
            if (first == rows.last)
                first = i;
            else
                acc = pairLength(records[previous], records[i], acc);
            previous = i;
            ++members;
        }
        if (first == rows.last)
            continue;
        FlawRecord& f = records[first];
        f.groupCount = members;
        // acc is still 0 for a group of one, which takes its own L. The record keeps the unrounded
        // value for the sums and comparisons, while the cell shows whole numbers.
        f.evalLength = acc != 0 ? acc : number(f, kFlawLength);
        f.texts[kFlawEvalLength].set(formatString(u"%.0lf", f.evalLength));
    }
}

// Needs rows sorted by X, sub-numbers in row order and the evaluation lengths from groupDefects.
// It moves from range to range, not from row to row.
void buildWeldLineRanges(ResultsData& data, int dataNo)
{
    const Rows rows = rowsOf(data, dataNo);
    auto& records = data.flawRecords;
    double e = 0;
    std::size_t c = rows.first;
    while (c < rows.last) {
        FlawRecord& current = records[c];
        const double x = number(current, kFlawX);
        // A row that is not the first of its group has no evaluation length; e then keeps the
        // value of the last visited row that had one. It is read from the cell and is therefore
        // the rounded value.
        if (!current.texts[kFlawEvalLength].empty())
            e = number(current, kFlawEvalLength);
        // With X 0 and e 20 the limit is 320: a row at 319.9 is taken in, one at 320 is not. The
        // search stops at the first row beyond the limit, which relies on ascending X.
        const double limit = x + e + 300;
        std::size_t q = c;
        for (std::size_t j = c + 1; j < rows.last && number(records[j], kFlawX) < limit; ++j)
            q = j;
        const auto sub = static_cast<unsigned>(current.subNo);
        if (q != c) {
            current.setRange(sub, static_cast<unsigned>(records[q].subNo));
            // The end row is tried again as a start, which is how chained ranges arise. Rows at X
            // 0, 100 and 350, each with an evaluation length of 20, give 1-2 and then 2-3, since
            // 350 is below 100 + 20 + 300.
            c = q;
            continue;
        }
        // No later row is in reach. The end row of a range already lies in that range and gets
        // none of its own; a row outside all ranges gets a range of one, so that it is judged too.
        const bool inside = std::any_of(records.begin() + static_cast<std::ptrdiff_t>(rows.first),
            records.begin() + static_cast<std::ptrdiff_t>(rows.last), [&](const FlawRecord& r) {
                return r.range != 0 && r.rangeFirst() <= sub && sub <= r.rangeLast();
            });
        if (!inside)
            current.setRange(sub, sub);
        ++c;
    }
}

void sumWeldLineRanges(ResultsData& data, int dataNo)
{
    const Rows rows = rowsOf(data, dataNo);
    if (rows.size() < 2)
        return;
    auto& records = data.flawRecords;
    for (std::size_t i = rows.first; i < rows.last; ++i) {
        FlawRecord& r = records[i];
        if (r.range == 0 || r.rangeFirst() >= r.rangeLast())
            continue;
        double sum = 0;
        // evalLength is non-zero on the first row of a group and 0 on its other rows, so a group
        // is not added twice within a range. A row shared by two chained ranges counts in both
        // sums.
        for (std::size_t j = rows.first; j < rows.last; ++j) {
            const auto sub = static_cast<unsigned>(records[j].subNo);
            if (sub >= r.rangeFirst() && sub <= r.rangeLast())
                sum += records[j].evalLength;
        }
        r.sumLength = sum;
        r.texts[kFlawSum].set(formatString(u"%.0lf", sum));
    }
}

bool judgeGroup(ResultsData& data, std::size_t row, double t, bool verdictLine)
{
    FlawRecord& c = data.flawRecords[row];
    const int kind = regionKind(c.texts[kFlawRegion]);
    const Boundary b = boundaryFor(BoundaryTest::EvaluationLength, kind, t);
    // A length equal to the boundary fails: against a boundary of 12.0, 11.9 passes and 12.0 does
    // not.
    const bool ok = b.value > c.evalLength;
    const std::u16string_view format = ok ? u"%s境界値 %s\r\n欠陥評価長さ %.1f < 境界値 %s %.1f で OK\r\n"
                                          : u"%s境界値 %s\r\n欠陥評価長さ %.1f > 境界値 %s %.1f で NG\r\n";
    std::u16string text = formatString(format, boundarySentence(BoundaryTest::EvaluationLength, kind), b.text,
        c.evalLength, boundaryLabel(BoundaryTest::EvaluationLength, kind), b.value);
    if (verdictLine)
        text += formatString(u"%70s\r\n\r\n", ok ? u"判定は 合格" : u"判定は 不合格");
    data.judgementReport += text;
    // A negative count would become a huge unsigned number, so it is raised to 0, and the end is
    // held within the records.
    const std::size_t end
        = std::min(data.flawRecords.size(), row + static_cast<std::size_t>(std::max(c.groupCount, 0)));
    for (std::size_t i = row; i < end; ++i)
        data.flawRecords[i].groupPassed = ok ? 1 : 0;
    return ok;
}

bool judgeWeldLine(ResultsData& data, std::size_t row, double t)
{
    auto& records = data.flawRecords;
    const int dataNo = records[row].dataNo;
    const unsigned first = records[row].rangeFirst();
    const unsigned last = records[row].rangeLast();
    bool ok = true;
    for (std::size_t i = row; i < records.size() && records[i].dataNo == dataNo; ++i) {
        const auto sub = static_cast<unsigned>(records[i].subNo);
        if (sub < first || sub > last)
            break;
        // Every group of the range is judged and explained, also after one has failed.
        if (records[i].evalLength > 0) {
            const bool groupOk = judgeGroup(data, i, t, false);
            ok = ok && groupOk;
        }
    }
    const FlawRecord& c = records[row];
    // The region of the row that starts the range decides the boundary for the whole sum.
    const int kind = regionKind(c.texts[kFlawRegion]);
    const Boundary b = boundaryFor(BoundaryTest::Sum, kind, t);
    const bool pass = b.value > c.sumLength;
    const std::u16string_view format = pass
        ? u"単位溶接線\r\n%s境界値 %s\r\n欠陥評価長さの総和 %.1f < 境界値 %s %.1f で OK\r\n%70s\r\n\r\n"
        : u"単位溶接線\r\n%s境界値 %s\r\n欠陥評価長さの総和 %.1f > 境界値 %s %.1f で NG\r\n%70s\r\n\r\n";
    // The closing line states the range's verdict, so a failed group makes it read 不合格 too.
    data.judgementReport
        += formatString(format, boundarySentence(BoundaryTest::Sum, kind), b.text, c.sumLength,
            boundaryLabel(BoundaryTest::Sum, kind), b.value, pass && ok ? u"判定は 合格" : u"判定は 不合格");
    return pass && ok;
}

namespace {

void unsplitRows(ResultsData& data, int dataNo, const Edit& edit)
{
    const auto found = findRow(data, formatString(u"%d-1", dataNo), edit);
    if (!found)
        return;
    ResultsFrame& frame = frameAt(data, *found, edit);
    ResultsRow& row = frame[found->row];
    row[kDataNoColumn].set(dataNoText(dataNo));
    row[kVerdictColumn].clear();
    int removed = 0;
    // Counts the rows directly below that continue the numbering without a gap. With 4-1, 4-2 and
    // 4-3 in rows 5 to 7, removed becomes 2, the rows from 8 on move up to 6, and the last 2 rows
    // of the frame are emptied.
    while (found->row + 1 + removed < kResultsRows
        && frame[found->row + 1 + removed][kDataNoColumn].view() == splitKey(dataNo, removed + 2))
        ++removed;
    if (removed == 0)
        return;
    for (int r = found->row + 1; r + removed < kResultsRows; ++r)
        frame[r] = frame[r + removed];
    for (int r = kResultsRows - removed; r < kResultsRows; ++r)
        frame[r] = ResultsRow {};
}

bool splitRows(ResultsData& data, const ResultsPosition& at, std::u16string_view key,
    std::u16string_view verdict, const Edit& edit)
{
    if (at.row + 1 >= kResultsRows)
        return false;
    ResultsFrame& frame = frameAt(data, at, edit);
    // Runs from the bottom up, so that each row is copied before it is overwritten. The content of
    // the last row is lost, which is why evaluate calls checkSplitFits beforehand.
    for (int r = kResultsRows - 1; r > at.row + 1; --r)
        frame[r] = frame[r - 1];
    frame[at.row + 1] = frame[at.row];
    frame[at.row + 1][kDataNoColumn].set(key);
    frame[at.row + 1][kVerdictColumn].set(verdict);
    return true;
}

} // namespace

void unsplitResultsRows(ResultsData& data, int dataNo)
{
    unsplitRows(data, dataNo, {});
}

bool splitResultsRows(
    ResultsData& data, const ResultsPosition& at, std::u16string_view key, std::u16string_view verdict)
{
    return splitRows(data, at, key, verdict, {});
}

namespace {

/// Whether R - 1 split rows fit below the row of N at `at`: the rows they push out of the frame must
/// be empty and lie below it.
std::optional<ResultsMessage> checkSplitFits(const ResultsData& data, const ResultsPosition& at, int ranges)
{
    // Three ranges turn one row into three, so extra is 2: the frame needs two rows below N, and
    // its last two rows must be empty.
    const int extra = ranges - 1;
    if (extra <= 0)
        return std::nullopt;
    const ResultsFrame& frame = data.resultsPages[static_cast<std::size_t>(at.page)].frames[at.side];
    bool fits = at.row + extra < kResultsRows;
    for (int r = kResultsRows - extra; fits && r < kResultsRows; ++r)
        fits = rowEmpty(frame[r]);
    if (fits)
        return std::nullopt;
    // Freeing the last `extra` rows makes room: N's own row, when it is among them, moves up too.
    const int toFree = extra;
    return errorMessage(
        formatString(u"［ 8.結果一覧表 ］ %dページ%sに判定結果の %d 行を挿入できません。\r\nこ"
                     u"の枠の最後の %d 行を空けてから判定してください。",
            at.page + 1, sideName(at.side), extra, toFree));
}

} // namespace

namespace {

// Works on the groups, ranges and sums already in the records, so these must be up to date. Each
// verdict goes to the record that starts the range and, when the data number is found there, to
// the No.8 list.
std::optional<ResultsMessage> evaluate(ResultsData& data, int dataNo, ResultsRowIndex* index)
{
    const Rows rows = rowsOf(data, dataNo);
    if (rows.empty())
        return std::nullopt;
    if (auto refusal = checkJudgeable(data, dataNo)) {
        data.judgementReport.clear();
        return refusal;
    }
    const double t = number(data.flawRecords[rows.first], kFlawThickness);
    std::vector<std::size_t> starts;
    for (std::size_t i = rows.first; i < rows.last; ++i) {
        if (data.flawRecords[i].range != 0)
            starts.push_back(i);
    }
    const int ranges = static_cast<int>(starts.size());

    // Kept so that a refusal leaves everything as it was.
    JudgementLog log(data, rows);
    const Edit edit { index, &log };
    auto restore = [&] { log.restore(data, index); };

    // Rows split by an earlier run are folded first, so that the row N can be found again and the
    // room is measured on the unsplit list. Without this a second run would not find N to start
    // from.
    if (ranges >= 2)
        unsplitRows(data, dataNo, edit);
    if (ranges >= 2) {
        if (const auto at = findRow(data, dataNoText(dataNo), edit)) {
            if (auto refusal = checkSplitFits(data, *at, ranges)) {
                restore();
                return refusal;
            }
        }
    }
    data.judgementReport = std::u16string(judgementHeader(t));
    for (int k = 1; k <= ranges; ++k) {
        const std::size_t c = starts[static_cast<std::size_t>(k - 1)];
        const FlawRecord& start = data.flawRecords[c];
        // A range of one row has no sum, so its group is judged alone and writes the closing
        // verdict line itself.
        const bool ok = start.rangeFirst() == start.rangeLast() ? judgeGroup(data, c, t, true)
                                                                : judgeWeldLine(data, c, t);
        const std::u16string_view verdict = ok ? kPassed : kFailed;
        data.flawRecords[c].texts[kFlawVerdict].set(verdict);

        // Each further row goes below the one written before it. For data number 7 with three
        // ranges, 7 is renamed 7-1, then 7-2 is inserted below 7-1 and 7-3 below 7-2.
        const auto at = findRow(data, k == 1 ? dataNoText(dataNo) : splitKey(dataNo, k - 1), edit);
        if (!at)
            continue;
        ResultsRow& row = frameAt(data, *at, edit)[at->row];
        if (ranges == 1) {
            row[kVerdictColumn].set(verdict);
        } else if (k == 1) {
            row[kDataNoColumn].set(splitKey(dataNo, 1));
            row[kVerdictColumn].set(verdict);
        } else if (!splitRows(data, *at, splitKey(dataNo, k), verdict, edit)) {
            auto refusal = checkSplitFits(data, *at, 2);
            restore();
            return refusal;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<ResultsMessage> evaluateDataNo(ResultsData& data, int dataNo)
{
    return evaluate(data, dataNo, nullptr);
}

std::optional<ResultsMessage> judgeDataNo(ResultsData& data, int dataNo, ResultsRowIndex* index)
{
    const Rows rows = rowsOf(data, dataNo);
    if (rows.empty())
        return std::nullopt;
    if (auto refusal = checkJudgeable(data, dataNo))
        return refusal;

    JudgementLog log(data, rows);
    // Clearing comes before the sort, which moves the result cells along with the entered ones,
    // and before groupDefects, which numbers just the rows whose groupNo is 0.
    resetRows(data, dataNo, Edit { index, &log });

    // Sort the indications by X. Equal X keep their order; columns 0..9 and the page break stay with
    // the position.
    auto& records = data.flawRecords;
    std::vector<std::array<ResultCell, 10>> tails;
    for (std::size_t i = rows.first; i < rows.last; ++i) {
        std::array<ResultCell, 10> tail;
        std::copy(records[i].texts.begin() + kFlawX, records[i].texts.end(), tail.begin());
        tails.push_back(std::move(tail));
    }
    std::stable_sort(tails.begin(), tails.end(),
        [](const auto& a, const auto& b) { return cellNumber(a[0]) < cellNumber(b[0]); });
    for (std::size_t i = rows.first; i < rows.last; ++i)
        std::copy(
            tails[i - rows.first].begin(), tails[i - rows.first].end(), records[i].texts.begin() + kFlawX);

    // The records of one data number are consecutive: their sub-numbers are their places.
    for (std::size_t i = rows.first; i < rows.last; ++i)
        records[i].subNo = static_cast<int>(i - rows.first) + 1;
    // The order is fixed: groups give the evaluation lengths, these set the reach of the ranges,
    // and the ranges decide what is summed.
    groupDefects(data, dataNo);
    buildWeldLineRanges(data, dataNo);
    sumWeldLineRanges(data, dataNo);
    if (auto refusal = evaluate(data, dataNo, index)) {
        // evaluate has already undone its own changes, including frames this log has not seen.
        // This log then takes back the earlier steps: the reset, the sort, the new sub-numbers,
        // the groups, ranges and sums.
        log.restore(data, index);
        return refusal;
    }
    return std::nullopt;
}

} // namespace varnholt
