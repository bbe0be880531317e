/*
 * Maps each data-number text to the rows that carry it, every row stored as one running integer,
 * so a lookup takes the front of an ascending list. Marking a frame as changed only notes it; the
 * next lookup re-indexes the noted frames first, or rebuilds everything when the number of pages
 * differs. The rows stay in the caller's data, so an edit that is not announced leaves the answers
 * of the old rows in place.
 */
#include "core/report/results/resultsrowindex.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr int kRowsPerPage = kResultsSides * kResultsRows;

// Numbers rise in page, side, row order. With 40 rows a frame, page 1, side 0, row 5 is frame 2
// and number 85; find divides it back.
int rowNumber(std::size_t frame, int row)
{
    return static_cast<int>(frame) * kResultsRows + row;
}

} // namespace

ResultsRowIndex::ResultsRowIndex(const ResultsData& data)
    : m_data(data)
{
    rebuild();
}

void ResultsRowIndex::rebuild()
{
    m_rows.clear();
    m_changed.clear();
    m_pages = m_data.resultsPages.size();
    m_frameKeys.assign(m_pages * kResultsSides, {});
    for (std::size_t frame = 0; frame < m_frameKeys.size(); ++frame)
        indexFrame(frame);
}

void ResultsRowIndex::indexFrame(std::size_t frame)
{
    // Out with the keys the frame had, in with the ones it has.
    for (const std::u16string& key : m_frameKeys[frame]) {
        const auto it = m_rows.find(key);
        if (it == m_rows.end())
            continue;
        std::erase_if(it->second, [&](int row) { return row / kResultsRows == static_cast<int>(frame); });
        if (it->second.empty())
            m_rows.erase(it);
    }
    std::vector<std::u16string>& keys = m_frameKeys[frame];
    keys.clear();
    const ResultsFrame& rows = m_data.resultsPages[frame / kResultsSides].frames[frame % kResultsSides];
    for (int r = 0; r < kResultsRows; ++r) {
        const std::u16string_view key = rows[r][kDataNoColumn].view();
        if (key.empty())
            continue;
        std::vector<int>& positions = m_rows[std::u16string(key)];
        const int number = rowNumber(frame, r);
        // Frames are re-indexed in any order, so the sorted insert is what keeps front() the first
        // row.
        positions.insert(std::lower_bound(positions.begin(), positions.end(), number), number);
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.emplace_back(key);
    }
}

void ResultsRowIndex::frameChanged(int page, int side)
{
    const std::size_t frame = static_cast<std::size_t>(page) * kResultsSides + static_cast<std::size_t>(side);
    if (std::find(m_changed.begin(), m_changed.end(), frame) == m_changed.end())
        m_changed.push_back(frame);
}

std::optional<ResultsPosition> ResultsRowIndex::find(std::u16string_view key)
{
    // A new page count shifts the frame numbers, so refreshing single frames would not do. The
    // rebuild also empties m_changed.
    if (m_data.resultsPages.size() != m_pages)
        rebuild();
    for (const std::size_t frame : m_changed) {
        if (frame < m_frameKeys.size())
            indexFrame(frame);
    }
    m_changed.clear();
    if (key.empty())
        return std::nullopt; // an empty cell is no data number, as a scan would find a blank row
    const auto it = m_rows.find(std::u16string(key));
    if (it == m_rows.end() || it->second.empty())
        return std::nullopt;
    const int number = it->second.front();
    return ResultsPosition { number / kRowsPerPage, (number / kResultsRows) % kResultsSides,
        number % kResultsRows };
}

} // namespace varnholt
