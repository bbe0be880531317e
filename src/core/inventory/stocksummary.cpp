// The stock summary of the batch command.
#include "core/inventory/stocksummary.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorynumbers.h"
#include "core/inventory/sourcerecord.h"
#include "core/inventory/usagerules.h"

#include <algorithm>
#include <unordered_map>

namespace varnholt {

// Works out used and remaining lengths for a whole stock list without an InventoryState. A map
// from management number to row is built first, then one pass over the usage list hands each part
// to its row or to the orphans, and a last pass computes the lengths from the collected parts. The
// map's keys are views into the stock table.
StockSummary summarizeStock(const TextTable& stock, const TextTable& usage, double headTrim, double kerf)
{
    StockSummary summary;
    summary.rows.resize(static_cast<std::size_t>(stock.rowCount()));
    std::unordered_map<std::u16string_view, int> rowOfNumber;
    rowOfNumber.reserve(static_cast<std::size_t>(stock.rowCount()));
    for (int row = 0; row < stock.rowCount(); ++row) {
        const std::u16string& number = stock.cell(row, StockField::ManagementNumber);
        // emplace keeps the first row of a repeated number: with A in rows 0 and 3, all parts of A
        // go to row 0.
        if (!rowOfNumber.emplace(number, row).second) {
            if (std::find(summary.duplicateNumbers.begin(), summary.duplicateNumbers.end(), number)
                == summary.duplicateNumbers.end())
                summary.duplicateNumbers.push_back(number);
        }
    }
    for (int part = 0; part < usage.rowCount(); ++part) {
        const auto found = rowOfNumber.find(usage.cell(part, UsageField::ManagementNumber));
        if (found == rowOfNumber.end())
            summary.orphanParts.push_back(part);
        else
            summary.rows[static_cast<std::size_t>(found->second)].parts.push_back(part);
    }
    std::vector<double> lengths;
    for (int row = 0; row < stock.rowCount(); ++row) {
        StockRowSummary& facts = summary.rows[static_cast<std::size_t>(row)];
        facts.kindCode = parseSourceRecord(stock.cell(row, StockField::Source)).kindCode;
        const std::optional<double> length = finiteNumber(stock.cell(row, StockField::Length));
        // The row keeps its kind code and parts, but its lengths stay empty.
        if (!length || *length <= 0)
            continue;
        facts.lengthMm = length;
        const std::u16string& lengthText = stock.cell(row, StockField::Length);
        // A last part whose length text equals the piece's stands for the whole piece, so trims
        // and kerf are not counted.
        if (!facts.parts.empty() && usage.cell(facts.parts.back(), UsageField::Length) == lengthText) {
            facts.usedMm = *length;
            facts.remainingMm = 0.0;
            continue;
        }
        lengths.clear();
        for (int part : facts.parts)
            lengths.push_back(storedNumber(usage.cell(part, UsageField::Length)));
        facts.usedMm = usedLengthOf(lengths, headTrim, kerf);
        facts.remainingMm = *length - facts.usedMm;
    }
    return summary;
}

} // namespace varnholt
