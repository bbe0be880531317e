// The No.7, No.8 and No.9 sections of the report file: writing them in their fixed order and
// applying their pairs when a report is read. Reading trusts nothing: a pair that names a page,
// row, column or record that does not exist is skipped.
#include "core/report/results/resultsdata.h"
#include "core/text/textops.h"

#include <algorithm>
#include <ostream>

namespace varnholt {

namespace {

constexpr int kSummaryPageNo = 7;
constexpr int kResultsPageNo = 8;
constexpr int kFlawPageNo = 9;

/// The summary columns the file keeps; the others are counted from No.8.
constexpr int kSavedSummaryColumns[] = { 0, 1, 7, 8, 9, 10, 11 };

constexpr int kColumnFactor = 16777216;
constexpr int kRowFactor = 65536;

void appendPages(auto& pages, int count)
{
    if (count <= 0)
        return;
    const int room = kMaxResultPages - static_cast<int>(pages.size());
    if (room > 0)
        pages.resize(pages.size() + static_cast<std::size_t>(std::min(count, room)));
}

void readSummaryPair(ResultsData& data, const UtPair& pair)
{
    if (pair.kind == 0) {
        if (pair.index != 0)
            return;
        int count = 0;
        if (parseUtInt(pair.value, count))
            appendPages(data.summaryPages, count);
        data.summaryShownPage = 0;
        return;
    }
    const int page = pair.kind - 1;
    if (page < 0 || page >= static_cast<int>(data.summaryPages.size()) || pair.index < 0)
        return;
    const int row = (pair.index / kRowFactor) % 256;
    const int column = pair.index / kColumnFactor;
    if (row >= kSummaryRows || column >= kSummaryColumns)
        return;
    data.summaryPages[page].cells[row][column].set(pair.value);
}

void readResultsListPair(ResultsData& data, const UtPair& pair)
{
    if (pair.kind == 0) {
        if (pair.index != 0)
            return;
        int count = 0;
        if (parseUtInt(pair.value, count))
            appendPages(data.resultsPages, count);
        return;
    }
    const int page = pair.kind - 1;
    if (page < 0 || page >= static_cast<int>(data.resultsPages.size()) || pair.index < 0)
        return;
    const int side = (pair.index / 256) % 256;
    const int row = (pair.index / kRowFactor) % 256;
    const int column = pair.index / kColumnFactor;
    if (side >= kResultsSides || row >= kResultsRows || column >= kResultsColumns)
        return;
    data.resultsPages[page].frames[side][row][column].set(pair.value);
    data.resultsShownPage = 0;
    data.flawShownPage = 0;
    data.diagramShownPage = 0;
}

void readFlawPair(ResultsData& data, const UtPair& pair)
{
    if (pair.kind == 0) {
        // Taken in file order; finishReadingResults orders them once by data number.
        FlawRecord& record = data.flawRecords.emplace_back();
        record.dataNo = pair.index;
        data.readingFlawRecord = static_cast<long>(data.flawRecords.size() - 1);
        UtValueScanner scan(pair.value);
        long long rangeWord = record.range;
        int pageBreak = record.pageBreakAfter;
        // Fields from the first unreadable number on keep their values.
        scan.next(record.subNo) && scan.next(record.groupNo) && scan.next(record.groupCount)
            && scan.next(rangeWord) && scan.next(record.groupPassed) && scan.next(pageBreak)
            && scan.next(record.evalLength) && scan.next(record.sumLength);
        record.range = static_cast<std::uint32_t>(rangeWord);
        record.pageBreakAfter = pageBreak;
        return;
    }
    if (pair.kind != 1 || pair.index < 0 || pair.index >= kFlawColumns)
        return;
    if (data.readingFlawRecord < 0 || data.readingFlawRecord >= static_cast<long>(data.flawRecords.size()))
        return;
    data.flawRecords[static_cast<std::size_t>(data.readingFlawRecord)].texts[pair.index].set(pair.value);
}

// Orders the records by data number, stably, moving each record once: the order is found on
// indices and then applied cycle by cycle in place.
void orderFlawRecords(std::vector<FlawRecord>& records)
{
    const auto byDataNo = [](const FlawRecord& a, const FlawRecord& b) { return a.dataNo < b.dataNo; };
    if (std::is_sorted(records.begin(), records.end(), byDataNo))
        return;
    std::vector<std::size_t> from(records.size());
    for (std::size_t i = 0; i < from.size(); ++i)
        from[i] = i;
    std::stable_sort(from.begin(), from.end(),
        [&](std::size_t a, std::size_t b) { return records[a].dataNo < records[b].dataNo; });
    for (std::size_t start = 0; start < from.size(); ++start) {
        if (from[start] == start)
            continue;
        FlawRecord held = std::move(records[start]);
        std::size_t at = start;
        while (from[at] != start) {
            const std::size_t next = from[at];
            records[at] = std::move(records[next]);
            from[at] = at;
            at = next;
        }
        records[at] = std::move(held);
        from[at] = at;
    }
}

} // namespace

void writeResultsSections(std::ostream& out, const ResultsData& data)
{
    writeUtPair(out, kSummaryPageNo, 0, 0, formatUtInt(static_cast<int>(data.summaryPages.size())));
    for (std::size_t p = 0; p < data.summaryPages.size(); ++p) {
        const SummaryPage& page = data.summaryPages[p];
        for (int r = 0; r < kSummaryRows; ++r) {
            for (int c : kSavedSummaryColumns)
                writeUtPair(out, kSummaryPageNo, static_cast<int>(p) + 1,
                    c * kColumnFactor + r * kRowFactor + 7, page.cells[r][c].view());
        }
    }

    writeUtPair(out, kResultsPageNo, 0, 0, formatUtInt(static_cast<int>(data.resultsPages.size())));
    for (std::size_t p = 0; p < data.resultsPages.size(); ++p) {
        const ResultsListPage& page = data.resultsPages[p];
        for (int f = 0; f < kResultsSides; ++f) {
            for (int r = 0; r < kResultsRows; ++r) {
                for (int c = 0; c < kResultsColumns; ++c)
                    writeUtPair(out, kResultsPageNo, static_cast<int>(p) + 1,
                        c * kColumnFactor + r * kRowFactor + f * 256, page.frames[f][r][c].view());
            }
        }
    }

    for (const FlawRecord& record : data.flawRecords) {
        writeUtPair(out, kFlawPageNo, 0, record.dataNo,
            formatString(u"%d %d %d %d %d %d %lf %lf", record.subNo, record.groupNo, record.groupCount,
                static_cast<std::int32_t>(record.range), record.groupPassed, record.pageBreakAfter,
                record.evalLength, record.sumLength));
        for (int i = 0; i < kFlawColumns; ++i)
            writeUtPair(out, kFlawPageNo, 1, i, record.texts[i].view());
    }
}

void readResultsPair(ResultsData& data, const UtPair& pair)
{
    switch (pair.page) {
    case kSummaryPageNo:
        readSummaryPair(data, pair);
        break;
    case kResultsPageNo:
        readResultsListPair(data, pair);
        break;
    case kFlawPageNo:
        readFlawPair(data, pair);
        break;
    default:
        break;
    }
}

void clearResults(ResultsData& data)
{
    data.summaryPages.clear();
    data.resultsPages.clear();
    data.flawRecords.clear();
    data.judgementReport.clear();
    data.summaryShownPage = data.resultsShownPage = data.flawShownPage = data.diagramShownPage = 0;
    data.summarySelection = data.resultsSelection = data.flawSelection = ResultsSelection {};
    data.lastRowsWarningShown = false;
    data.duplicateGate = DuplicateGate::NotRun;
    data.summaryComplete = false;
    data.readingFlawRecord = -1;
}

void finishReadingResults(ResultsData& data)
{
    // One ordering for the whole file, stable so that the records of a data number keep their
    // order; then every record's sub-number is its place among them, so no two share one and a
    // report saved and opened again is the same report.
    orderFlawRecords(data.flawRecords);
    renumberSubNo(data);
    if (data.resultsPages.empty())
        data.resultsPages.resize(1);
    data.readingFlawRecord = -1;
    data.summaryShownPage = data.resultsShownPage = data.flawShownPage = data.diagramShownPage = 0;
}

} // namespace varnholt
