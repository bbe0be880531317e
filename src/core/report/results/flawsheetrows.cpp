// Drawing data of the No.9 rows.
#include "core/report/results/flawsheetrows.h"

#include <algorithm>

namespace varnholt {

// Walks the rows of the data number up to the record and counts those that start a range, keeping
// the bounds of the last one started. With ranges 1-3 and 3-5, sub-number 2 gets k = 1, and
// sub-number 3 gets k = 2 with chained set, because its range starts where the previous one ends.
RangeOrdinal rangeOrdinalOf(const ResultsData& data, std::size_t index)
{
    RangeOrdinal out;
    if (index >= data.flawRecords.size())
        return out;
    const int dataNo = data.flawRecords[index].dataNo;
    std::size_t first = 0, last = 0;
    flawRecordsOf(data, dataNo, first, last);
    if (last - first < 2 || index < first || index >= last)
        return out;
    int k = 0;
    unsigned currentLast = 0, previousLast = 0, currentFirst = 0;
    for (std::size_t i = first; i <= index; ++i) {
        const FlawRecord& r = data.flawRecords[i];
        if (r.range != 0) {
            ++k;
            previousLast = currentLast;
            currentFirst = r.rangeFirst();
            currentLast = r.rangeLast();
        }
    }
    if (k == 0)
        return out;
    // A row past the end of the last range started lies in no range.
    const unsigned sub = static_cast<unsigned>(data.flawRecords[index].subNo);
    if (sub < currentFirst || sub > currentLast)
        return out;
    out.k = k;
    out.chained = k >= 2 && currentFirst == previousLast;
    return out;
}

// Collects the records of the page first, then merges downwards. A row whose span a row above has
// set to 0 is skipped, so the merging must run from top to bottom.
std::vector<FlawSheetRow> flawSheetRows(const ResultsData& data, int page)
{
    std::vector<FlawSheetRow> rows;
    for (int r = 0;; ++r) {
        const long index = flawRecordAt(data, page, r);
        if (index < 0)
            break;
        FlawSheetRow row;
        row.record = index;
        rows.push_back(row);
    }
    const int count = static_cast<int>(rows.size());
    for (int r = 0; r < count; ++r) {
        FlawSheetRow& row = rows[static_cast<std::size_t>(r)];
        const FlawRecord& record = data.flawRecords[static_cast<std::size_t>(row.record)];
        const RangeOrdinal ordinal = rangeOrdinalOf(data, static_cast<std::size_t>(row.record));
        row.rangeOrdinal = ordinal.k;
        row.chained = ordinal.chained;
        // groupDefects sets groupCount on a group's first row, so the rows of a group that began
        // on the previous page keep their own cells. A group of 3 starting on the second-last row
        // of the page gets a span of 2.
        if (row.evalSpan != 0 && record.groupCount > 1) {
            // Only the rows that follow on this page and belong to the same group are covered.
            int span = 1;
            while (span < record.groupCount && r + span < count) {
                const FlawRecord& next = data.flawRecords[static_cast<std::size_t>(
                    rows[static_cast<std::size_t>(r + span)].record)];
                if (next.dataNo != record.dataNo || next.groupNo != record.groupNo)
                    break;
                ++span;
            }
            row.evalSpan = span;
            for (int s = 1; s < span; ++s)
                rows[static_cast<std::size_t>(r + s)].evalSpan = 0;
        }
        if (row.sumSpan != 0 && record.sumLength != 0 && record.rangeLast() > record.rangeFirst()) {
            // Both ends belong to the range: sub-numbers 2 to 4 want 3 rows.
            const int wanted = static_cast<int>(record.rangeLast() - record.rangeFirst()) + 1;
            int span = 1;
            while (span < wanted && r + span < count) {
                const FlawRecord& next = data.flawRecords[static_cast<std::size_t>(
                    rows[static_cast<std::size_t>(r + span)].record)];
                if (next.dataNo != record.dataNo)
                    break;
                ++span;
            }
            // The last row of a range may start the next one (a chained range): it keeps its own
            // cells, and the merged cell of this range ends above it.
            if (span > 1) {
                const auto& lastRow = rows[static_cast<std::size_t>(r + span - 1)];
                if (data.flawRecords[static_cast<std::size_t>(lastRow.record)].range != 0)
                    --span;
            }
            // With ranges 1-3 and 3-5 the first span shrinks from 3 to 2, so row 3 keeps its
            // sumSpan of 1 and can start its own merge when the loop reaches it. A range 1-2
            // followed by 2-3 is left with span 1 and no bracket.
            row.sumSpan = span;
            row.bracket = span > 1;
            for (int s = 1; s < span; ++s)
                rows[static_cast<std::size_t>(r + s)].sumSpan = 0;
        }
    }
    return rows;
}

} // namespace varnholt
