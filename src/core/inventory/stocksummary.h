// Every stock row's parts and lengths, worked out in one pass over the usage list: what the batch
// command reports, with the parts that belong to no stock row and the numbers used twice.
#pragma once

#include "core/records/texttable.h"

#include <optional>
#include <string>
#include <vector>

namespace varnholt {

struct StockRowSummary {
    std::vector<int> parts; ///< usage rows of the piece, in list order
    int kindCode = 0;
    std::optional<double> lengthMm; ///< 長さ when a finite number above 0
    std::optional<double> remainingMm; ///< from the parts and trims; nothing without a length
    double usedMm = 0;
};

struct StockSummary {
    std::vector<StockRowSummary> rows; ///< one per stock row
    std::vector<int> orphanParts; ///< usage rows whose number is no stock row's
    std::vector<std::u16string> duplicateNumbers; ///< numbers of more than one stock row
};

/// The summary with the trims of the usage registration (mm). The remaining length of a piece is
/// its length less the used-length rule over its parts, or 0 when its last part is the whole piece.
StockSummary summarizeStock(const TextTable& stock, const TextTable& usage, double headTrim, double kerf);

} // namespace varnholt
