// Searching the inventory: stock rows by their order data, lengths and state, parts by job,
// mark, length or kind and NC file. The inventory's search windows and the batch command share it.
#pragma once

#include "core/common/message.h"
#include "core/records/texttable.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// A closed range; a missing bound is open.
struct NumberRange {
    std::optional<double> low;
    std::optional<double> high;

    bool active() const { return low || high; }
    bool contains(double value) const { return (!low || value >= *low) && (!high || value <= *high); }
};

/// A date as "%d/%d/%d" reads, year × 10000 + month × 100 + day; nothing when it does not read.
std::optional<long> dateKey(std::u16string_view text);

/// A bound typed into a search field: empty is open, otherwise a finite number.
/// Returns false for a text that is not a number.
bool readBound(std::u16string_view text, std::optional<double>& bound);

enum class UsageState { Any, UsedUp, NotUsedUp, Unused };

struct StockQuery {
    std::u16string kindName; ///< 形鋼, exact; empty matches all
    std::u16string size; ///< サイズ mm contains
    std::u16string grade; ///< 鋼種, exact
    std::u16string orderer; ///< 発注者, exact
    std::u16string job; ///< 製番, exact
    std::optional<long> fromDate; ///< dateKey bounds of 発注日
    std::optional<long> toDate;
    NumberRange length; ///< 長さ mm
    NumberRange remaining; ///< 残り mm
    UsageState usage = UsageState::Any;
};

/// What the query needs of a row besides its texts.
struct StockFacts {
    std::optional<double> remainingMm; ///< nothing: no remaining length (plates)
    bool hasParts = false;
};

/// The rows matching `query`, in list order. `facts` gives each row's remaining length and parts.
std::vector<int> searchStock(
    const TextTable& stock, const StockQuery& query, const std::function<StockFacts(int row)>& facts);

struct PartQuery {
    std::u16string job; ///< 製番, exact
    std::u16string mark; ///< 部材名（合番）, exact
    NumberRange length; ///< linear parts' length
    std::u16string kind; ///< plate parts' kind ("DXF", "RECT", ...)
    std::u16string ncFile; ///< NC file path contains
};

/// The usage rows matching `query`, in list order.
std::vector<int> searchParts(const TextTable& usage, const PartQuery& query);

/// "該当するデータはありません。" (Info).
Message noHitMessage();
/// A bad bound: its label and "　!!" (ERROR).
Message badBoundMessage(std::u16string_view label);

} // namespace varnholt
