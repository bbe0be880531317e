// Searching the stock and usage lists.
#include "core/inventory/inventorysearch.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorynumbers.h"
#include "core/inventory/sourcerecord.h"
#include "core/text/textops.h"

namespace varnholt {

namespace {

bool equalsIfGiven(std::u16string_view wanted, std::u16string_view text)
{
    return wanted.empty() || wanted == text;
}

bool containsIfGiven(std::u16string_view wanted, std::u16string_view text)
{
    return wanted.empty() || text.find(wanted) != std::u16string_view::npos;
}

// An inactive range accepts every text, even one that is no number. Once either bound is set, a
// text without a finite number fails, so rows with an unreadable length drop out.
bool lengthMatches(const NumberRange& range, std::u16string_view text)
{
    if (!range.active())
        return true;
    const std::optional<double> value = finiteNumber(text);
    return value && range.contains(*value);
}

// The check mark alone decides UsedUp and NotUsedUp. Unused is narrower: the piece must also have
// no parts, which makes it the one state that reads `facts`; another state that reads them must be
// added to needFacts in searchStock.
bool usageMatches(UsageState wanted, const TextRow& row, const StockFacts& facts)
{
    switch (wanted) {
    case UsageState::Any:
        return true;
    case UsageState::UsedUp:
        return row.checked;
    case UsageState::NotUsedUp:
        return !row.checked;
    case UsageState::Unused:
        return !row.checked && !facts.hasParts;
    }
    return true;
}

} // namespace

std::optional<long> dateKey(std::u16string_view text)
{
    // "%d/%d/%d": blanks and a sign before each number are allowed, as scanf takes them.
    long parts[3] = { 0, 0, 0 };
    std::size_t i = 0;
    for (int field = 0; field < 3; ++field) {
        while (i < text.size() && text[i] == u' ')
            ++i;
        if (field > 0) {
            if (i >= text.size() || text[i] != u'/')
                return std::nullopt;
            ++i;
            while (i < text.size() && text[i] == u' ')
                ++i;
        }
        const std::size_t start = i;
        // At most six digits are taken per number, so the accumulation cannot overflow a long.
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9' && i - start < 6)
            parts[field] = parts[field] * 10 + (text[i++] - u'0');
        if (i == start)
            return std::nullopt;
    }
    const long year = parts[0], month = parts[1], day = parts[2];
    // With the year held to 99999 the largest key is 999991231, which fits even a 32-bit long.
    if (year > 99999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    // Month and day each get two decimal places, so comparing keys compares dates: "2024/5/7"
    // gives 20240507, which is below 20240510 for "2024/5/10".
    return year * 10000 + month * 100 + day;
}

bool readBound(std::u16string_view text, std::optional<double>& bound)
{
    // Cleared first, so both a blank field and a text that fails to read leave the bound open;
    // only the return value tells them apart.
    bound.reset();
    std::size_t start = text.find_first_not_of(u' ');
    if (start == std::u16string_view::npos)
        return true;
    const std::optional<double> value = finiteNumber(text);
    if (!value)
        return false;
    bound = value;
    return true;
}

std::vector<int> searchStock(
    const TextTable& stock, const StockQuery& query, const std::function<StockFacts(int row)>& facts)
{
    std::vector<int> hits;
    // `facts` is called only when the query depends on it, and below only for rows that passed the
    // text and date tests, which keeps the caller's per-row work small.
    const bool needFacts = query.remaining.active() || query.usage == UsageState::Unused;
    for (int index = 0; index < stock.rowCount(); ++index) {
        const TextRow& row = stock.row(index);
        const auto& cells = row.cells;
        if (!equalsIfGiven(query.kindName, cells[StockField::KindName])
            || !containsIfGiven(query.size, cells[StockField::Size])
            || !equalsIfGiven(query.grade, cells[StockField::Grade])
            || !equalsIfGiven(query.orderer, cells[StockField::Orderer])
            || !equalsIfGiven(query.job, cells[StockField::Job])
            || !lengthMatches(query.length, cells[StockField::Length]))
            continue;
        // Both date bounds are inclusive. As soon as one is set, a row whose order date does not
        // read is left out.
        if (query.fromDate || query.toDate) {
            const std::optional<long> date = dateKey(cells[StockField::OrderDate]);
            if (!date || (query.fromDate && *date < *query.fromDate)
                || (query.toDate && *date > *query.toDate))
                continue;
        }
        // Without a callback the row gets empty facts: it then fails any remaining-length range,
        // but counts as having no parts.
        const StockFacts rowFacts = needFacts && facts ? facts(index) : StockFacts {};
        if (query.remaining.active()
            && (!rowFacts.remainingMm || !query.remaining.contains(*rowFacts.remainingMm)))
            continue;
        if (!usageMatches(query.usage, row, rowFacts))
            continue;
        hits.push_back(index);
    }
    return hits;
}

std::vector<int> searchParts(const TextTable& usage, const PartQuery& query)
{
    std::vector<int> hits;
    for (int index = 0; index < usage.rowCount(); ++index) {
        const auto& cells = usage.row(index).cells;
        // The kind is compared with the Weight cell, where plate parts store it. Every criterion
        // must hold, and an empty one matches all rows.
        if (!equalsIfGiven(query.job, cells[UsageField::Job])
            || !equalsIfGiven(query.mark, cells[UsageField::Mark])
            || !equalsIfGiven(query.kind, cells[UsageField::Weight])
            || !containsIfGiven(query.ncFile, cells[UsageField::NcFile])
            || !lengthMatches(query.length, cells[UsageField::Length]))
            continue;
        hits.push_back(index);
    }
    return hits;
}

Message noHitMessage()
{
    return { u"該当するデータはありません。", u"Info", MessageIcon::Information, MessageButtons::Ok };
}

Message badBoundMessage(std::u16string_view label)
{
    return { std::u16string(label) + u"　!!", u"ERROR", MessageIcon::Information, MessageButtons::Ok };
}

} // namespace varnholt
