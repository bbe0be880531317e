// Reading and writing the "その他" column of a stock row.
#include "core/inventory/sourcerecord.h"

#include "core/text/textops.h"

#include <algorithm>

namespace varnholt {

namespace {

/// The text between the first `open` and the following `close`; empty when either is missing.
std::u16string between(std::u16string_view text, char16_t open, char16_t close)
{
    const std::size_t start = text.find(open);
    if (start == std::u16string_view::npos)
        return {};
    const std::size_t end = text.find(close, start + 1);
    if (end == std::u16string_view::npos)
        return {};
    return std::u16string(text.substr(start + 1, end - start - 1));
}

} // namespace

SourceRecord parseSourceRecord(std::u16string_view text)
{
    SourceRecord record;
    record.numbersRead = std::max(0,
        scanText(text, u"%d %d %d %lf", &record.usedFlag, &record.kindCode, &record.autoNumbered,
            &record.density));
    record.kindName = between(text, u'[', u']');
    record.sizeLabel = between(text, u'<', u'>');
    return record;
}

std::u16string formatSourceRecord(const SourceRecord& record)
{
    return formatString(u"%d %d %d %lf [%s] <%s>", record.usedFlag, record.kindCode, record.autoNumbered,
        record.density, record.kindName, record.sizeLabel);
}

std::u16string withUsedFlag(std::u16string_view text, int usedFlag)
{
    SourceRecord record = parseSourceRecord(text);
    record.usedFlag = usedFlag;
    return formatSourceRecord(record);
}

} // namespace varnholt
