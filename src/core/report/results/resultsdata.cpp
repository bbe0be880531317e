// List operations of the result pages: the same-as-above rule of No.8, the ordered flaw record list
// and its No.9 pagination.
#include "core/report/results/resultsdata.h"

#include <algorithm>

namespace varnholt {

std::u16string cellKey(const ResultsData& data, int page, int side, int row, int column)
{
    if (page < 0 || page >= static_cast<int>(data.resultsPages.size()) || side < 0 || side >= kResultsSides
        || row < 0 || row >= kResultsRows || column < 0 || column >= kResultsColumns)
        return {};
    const ResultsFrame& frame = data.resultsPages[page].frames[side];
    if (column > kDirectionColumn)
        return frame[row][column].str();
    for (int r = row; r >= 0; --r) {
        if (!frame[r][column].empty())
            return frame[r][column].str();
    }
    return {};
}

std::size_t insertFlawRecord(ResultsData& data, int dataNo)
{
    auto& records = data.flawRecords;
    // After the last record whose dataNo <= dataNo: searched from the end, since records usually
    // arrive in order.
    std::size_t pos = records.size();
    while (pos > 0 && records[pos - 1].dataNo > dataNo)
        --pos;
    FlawRecord record;
    record.dataNo = dataNo;
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(pos), std::move(record));
    renumberSubNo(data);
    return pos;
}

void renumberSubNo(ResultsData& data)
{
    auto& records = data.flawRecords;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0 && records[i].dataNo == records[i - 1].dataNo)
            records[i].subNo = records[i - 1].subNo + 1;
        else
            records[i].subNo = 1;
    }
}

void removeFlawRecords(ResultsData& data, int dataNo, int subNo)
{
    auto& records = data.flawRecords;
    if (subNo == 0) {
        std::erase_if(records, [&](const FlawRecord& r) { return r.dataNo == dataNo; });
        return;
    }
    auto it = std::find_if(records.begin(), records.end(),
        [&](const FlawRecord& r) { return r.dataNo == dataNo && r.subNo == subNo; });
    if (it != records.end())
        records.erase(it);
    renumberSubNo(data);
}

namespace {

int pageCapacity(int page)
{
    return page == 0 ? kFirstFlawPageRows : kLaterFlawPageRows;
}

} // namespace

void repaginateFlawRecords(ResultsData& data)
{
    auto& records = data.flawRecords;
    for (auto& r : records)
        r.pageBreakAfter = 0;
    int page = 0;
    int used = 0;
    std::size_t i = 0;
    while (i < records.size()) {
        std::size_t end = i + 1;
        while (end < records.size() && records[end].dataNo == records[i].dataNo)
            ++end;
        int remaining = static_cast<int>(end - i);
        if (used + remaining > pageCapacity(page) && used > 0) {
            records[i - 1].pageBreakAfter = 1;
            ++page;
            used = 0;
        }
        // A run longer than the page fills whole pages, each ended by the row limit.
        while (remaining > 0) {
            int take = std::min(remaining, pageCapacity(page) - used);
            used += take;
            remaining -= take;
            if (used == pageCapacity(page)) {
                ++page;
                used = 0;
            }
        }
        i = end;
    }
}

namespace {

/// Walks the records with the page rules; `visit(index, page, row)` returns true to stop.
template <class Visit> void walkFlawPages(const ResultsData& data, Visit visit)
{
    int page = 0;
    int row = 0;
    for (std::size_t i = 0; i < data.flawRecords.size(); ++i) {
        if (visit(i, page, row))
            return;
        ++row;
        if (data.flawRecords[i].pageBreakAfter == 1 || row >= pageCapacity(page)) {
            ++page;
            row = 0;
        }
    }
}

} // namespace

int flawPageCount(const ResultsData& data)
{
    int pages = 1;
    walkFlawPages(data, [&](std::size_t, int page, int) {
        pages = page + 1;
        return false;
    });
    return pages;
}

long flawRecordAt(const ResultsData& data, int page, int row)
{
    long found = -1;
    walkFlawPages(data, [&](std::size_t index, int p, int r) {
        if (p == page && r == row) {
            found = static_cast<long>(index);
            return true;
        }
        return p > page;
    });
    return found;
}

void flawPagePosition(const ResultsData& data, std::size_t index, int& page, int& row)
{
    page = 0;
    row = 0;
    walkFlawPages(data, [&](std::size_t i, int p, int r) {
        if (i != index)
            return false;
        page = p;
        row = r;
        return true;
    });
}

void flawRecordsOf(const ResultsData& data, int dataNo, std::size_t& first, std::size_t& last)
{
    const auto& records = data.flawRecords;
    // The records are kept ordered by data number: a binary search finds the run, and a search
    // from the start is left for records that are not (built by hand).
    const auto below = [](const FlawRecord& r, int n) { return r.dataNo < n; };
    first = static_cast<std::size_t>(
        std::lower_bound(records.begin(), records.end(), dataNo, below) - records.begin());
    if (first == records.size() || records[first].dataNo != dataNo) {
        first = 0;
        while (first < records.size() && records[first].dataNo != dataNo)
            ++first;
    }
    last = first;
    while (last < records.size() && records[last].dataNo == dataNo)
        ++last;
}

} // namespace varnholt
