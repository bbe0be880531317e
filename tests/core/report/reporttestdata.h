// Shared helpers of the report tests: the records of a written file and a fully filled report.
#pragma once

#include "core/report/inspectionreport.h"

#include <string>
#include <vector>

namespace varnholt::testing {

struct WrittenPair {
    std::u16string header;
    std::u16string value;
};

/// The pairs of a written file, as header and value texts.
std::vector<WrittenPair> splitPairs(const std::string& bytes);

/// Pairs whose header starts with "Page P ".
std::vector<WrittenPair> pairsOfPage(const std::vector<WrittenPair>& pairs, int page);

/// A text of exactly `length` units of mixed Japanese and ASCII, with CR LF when `lines` is set.
std::u16string filledText(std::size_t length, char16_t seed, bool lines = false);

/// Fills every field of the report's own pages to its capacity (and a little of the result pages).
void fillReport(InspectionReport& report);

} // namespace varnholt::testing
