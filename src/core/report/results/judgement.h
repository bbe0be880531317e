// The defect judgement of one flaw data number: grouping neighbouring indications, weld-line
// ranges of 300 mm, sums, the comparison with the boundary values, the verdicts written into the
// flaw records and the results list, and the explanation text (ResultsData::judgementReport).
#pragma once

#include "core/report/results/flawgeometry.h"
#include "core/report/results/resultsdata.h"
#include "core/report/results/resultsmessage.h"

#include <optional>
#include <string>

namespace varnholt {

/// A row of the results list: page (0-based), side, row.
struct ResultsPosition {
    int page = 0;
    int side = 0;
    int row = 0;
};

/// The first row whose data-number cell equals `key`: pages in order, left frame then right,
/// rows top to bottom.
std::optional<ResultsPosition> findResultsRow(const ResultsData& data, std::u16string_view key);

/// Checks that dataNo can be judged (complete rows, equal common columns, numbers where numbers
/// belong, a region Ⅱ..Ⅴ, a thickness of at least 6 mm); the refusal, or nothing.
std::optional<ResultsMessage> checkJudgeable(const ResultsData& data, int dataNo);

class ResultsRowIndex;

/// Judges every indication of dataNo. On a refusal nothing is changed and the message (caption
/// "ERROR", warning icon) is returned. A batch judging many data numbers passes the row index of
/// `data`, so that no judgement scans every No.8 page; a judgement changes and keeps for its undo
/// only the records of dataNo, the frames holding its rows and the report text.
std::optional<ResultsMessage> judgeDataNo(ResultsData& data, int dataNo, ResultsRowIndex* index = nullptr);

/// Clears the judgement of dataNo from its records and folds its split No.8 rows back into one.
void resetJudgement(ResultsData& data, int dataNo);

/// Numbers the defect groups of dataNo and sets the evaluation length of each group's first row.
void groupDefects(ResultsData& data, int dataNo);

/// Forms the weld-line ranges of dataNo.
void buildWeldLineRanges(ResultsData& data, int dataNo);

/// Sums the evaluation lengths over every range of more than one row (dataNo with several rows).
void sumWeldLineRanges(ResultsData& data, int dataNo);

/// Judges the ranges of an already grouped dataNo, writes the verdicts and rebuilds the report
/// text. Running it twice leaves the same data. Refuses (changing nothing) when the split rows would
/// not fit in their No.8 frame.
std::optional<ResultsMessage> evaluateDataNo(ResultsData& data, int dataNo);

/// Judges the group starting at record `row` against the evaluation-length boundary for thickness t
/// and appends its text; sets groupPassed on the group's rows.
bool judgeGroup(ResultsData& data, std::size_t row, double t, bool verdictLine);

/// Judges the weld-line range starting at record `row`: each of its groups, then the sum.
bool judgeWeldLine(ResultsData& data, std::size_t row, double t);

/// Folds the No.8 rows N-1, N-2, ... of dataNo back into one row N (verdict emptied); the rows
/// below move up and the freed rows at the bottom of the frame become empty.
void unsplitResultsRows(ResultsData& data, int dataNo);

/// Inserts a copy of the row at `at` directly below it (the frame's last row is dropped) with the
/// data number `key` and the verdict. False, with nothing changed, when `at` is the last row of
/// its frame.
bool splitResultsRows(
    ResultsData& data, const ResultsPosition& at, std::u16string_view key, std::u16string_view verdict);

/// The verdict texts.
inline constexpr std::u16string_view kPassed = u"合格";
inline constexpr std::u16string_view kFailed = u"不合格";

} // namespace varnholt
