// An index of the results list (No.8) by the text of each row's data-number cell, for judging
// many data numbers one after the other: finding a row costs no scan of every page. The index
// answers as findResultsRow does (the first row in page, frame, row order); frames that a judgement
// changes are told to it and indexed again before the next lookup.
#pragma once

#include "core/report/results/judgement.h"
#include "core/report/results/resultsdata.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varnholt {

class ResultsRowIndex {
public:
    /// Indexes every row of `data`, which must outlive the index.
    explicit ResultsRowIndex(const ResultsData& data);

    /// The first row whose data-number cell equals `key`.
    std::optional<ResultsPosition> find(std::u16string_view key);

    /// The rows of frame (page, side) may have changed.
    void frameChanged(int page, int side);

private:
    void indexFrame(std::size_t frame);
    void rebuild();

    const ResultsData& m_data;
    std::unordered_map<std::u16string, std::vector<int>> m_rows; ///< key: row numbers, ascending
    std::vector<std::vector<std::u16string>> m_frameKeys; ///< the keys each frame was indexed with
    std::vector<std::size_t> m_changed;
    std::size_t m_pages = 0;
};

} // namespace varnholt
