// Field conversions of the report pages and the engineer register's names.
#include "core/report/pagefields.h"

#include "core/text/textops.h"

#include <algorithm>

namespace varnholt {

namespace {

// Converts typed field text to values, values to printed text, and engineer names to and from
// their register form. The read-back functions report no errors and fall back to 0. A register
// file's stem is widened by engineerListEntry for the list, and splitEngineerEntry undoes this by
// deleting the blanks. fileNameRefusal stops at the first ground it finds, so the order of its
// tests decides which message appears.
bool isForbiddenNameChar(char16_t c)
{
    return c < 0x20 || c == 0x7F || std::u16string_view(u"<>:\"|?*").find(c) != std::u16string_view::npos;
}

ReportMessage refusal(std::u16string text)
{
    return { std::move(text), u"ERROR", ReportIcon::Warning, ReportButtons::Ok };
}

} // namespace

int readUnsignedField(std::u16string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
        ++i;
    long long value = 0;
    bool any = false;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        any = true;
        // Capping after each digit keeps the next multiplication far from overflow: 99999999999
        // ends as 2147483647.
        value = std::min<long long>(value * 10 + (text[i] - u'0'), 0x7FFFFFFF);
    }
    return any ? static_cast<int>(value) : 0;
}

double readNumberField(std::u16string_view text)
{
    // Starts at 0 because the scan's result is not looked at; a text without a number returns this
    // value.
    double value = 0;
    scanText(fitToCapacity(text, 32), u"%lf", &value);
    return value;
}

std::u16string reiwaDateText(const ReiwaDate& date)
{
    return formatString(u"令和 %d年 %d月 %d日", date.reiwaYear, date.month, date.day);
}

std::u16string inspectionDateText(const SpecificationData& specificationPage)
{
    const ReiwaDate& from = specificationPage.dates[SpecInspectionFrom];
    const ReiwaDate& to = specificationPage.dates[SpecInspectionTo];
    const bool fromSet = from.month >= 1;
    const bool toSet = to.reiwaYear >= 1;
    if (fromSet && toSet)
        return reiwaDateText(from) + u"～" + reiwaDateText(to);
    if (toSet)
        return reiwaDateText(to);
    return reiwaDateText(from);
}

std::optional<EngineerEntry> splitEngineerEntry(std::u16string_view text)
{
    std::u16string compact(text);
    // Blanks inside the name go as well: "X Y          (A-123)" gives the name "XY" and the number
    // "A-123".
    std::erase(compact, u' ');
    const std::size_t open = compact.find(u'(');
    if (open == std::u16string::npos)
        return std::nullopt;
    EngineerEntry entry;
    entry.name = compact.substr(0, open);
    const std::size_t close = compact.find(u')', open + 1);
    if (close != std::u16string::npos) {
        entry.number = compact.substr(open + 1, close - open - 1);
        entry.hasNumber = true;
    }
    return entry;
}

std::optional<std::u16string> engineerListEntry(std::u16string_view fileStem)
{
    const std::size_t open = fileStem.find(u'(');
    if (open == std::u16string_view::npos)
        return std::nullopt;
    // The closing parenthesis is part of the second piece, which is why the format has none.
    return formatString(u"%s          (%s", fileStem.substr(0, open), fileStem.substr(open + 1));
}

std::u16string engineerFileName(std::u16string_view name, std::u16string_view number)
{
    return formatString(u"%s(%s).bmp", name, number);
}

std::optional<ReportMessage> fileNameRefusal(std::u16string_view text, std::u16string_view subject)
{
    const std::u16string who(subject);
    if (text.find_first_of(u"/\\") != std::u16string_view::npos)
        return refusal(who + u"にフォルダーの区切り文字（\\ や /）は使えません。");
    if (text.find(u"..") != std::u16string_view::npos)
        return refusal(who + u"に「..」は使えません。");
    // Slashes are not in this set because they were already refused above with their own message.
    if (std::any_of(text.begin(), text.end(), isForbiddenNameChar))
        return refusal(who
            + u"にファイル名に使えない文字が含まれています。\r\n次の文字と制御文字は使えません。　: * ? \" < "
              u"> |");
    // The emptiness test guards back(); an empty text meets no ground for refusal and passes.
    if (!text.empty() && (text.back() == u' ' || text.back() == u'.'))
        return refusal(who + u"の最後に空白やピリオドは使えません。");
    return std::nullopt;
}

} // namespace varnholt
