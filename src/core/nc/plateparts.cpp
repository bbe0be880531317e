// The viewer's loading of a plate's parts.
#include "core/nc/plateparts.h"

#include "core/nc/dxfreader.h"
#include "core/nc/gerberreader.h"
#include "core/text/textops.h"

#include <filesystem>

namespace varnholt {

namespace {

constexpr int kMarkColumn = 2;
constexpr int kShapeColumn = 3;
constexpr int kKindColumn = 4;
constexpr int kPathColumn = 6;

// Both separators count on every platform: "C:\nc\a.dxf" gives "a.dxf". A path without a separator
// is returned whole.
std::u16string fileName(std::u16string_view path)
{
    const std::size_t slash = path.find_last_of(u"/\\");
    return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

// The empty result doubles as the test for a placement part in loadPlateParts. The labels of the
// three known kinds are never empty, since they hold at least the word and the blanks.
std::u16string placementLabel(std::u16string_view mark, std::u16string_view shape, std::u16string_view kind)
{
    std::u16string_view word;
    if (kind == u"RECT")
        word = u"矩形";
    else if (kind == u"CIRCLE")
        word = u"円";
    else if (kind == u"ARC")
        word = u"扇形";
    else
        return {};
    std::u16string label;
    formatText(label, u"%s %s %s", mark, word, shape);
    return label;
}

NcPlateLoad loadPlateParts(
    const TextTable& parts, NcCommandList& list, std::vector<NcPlacementEntry>& placeList)
{
    NcPlateLoad load;
    std::u16string previousPath;
    bool anyNcPart = false;
    for (int row = 0; row < parts.rowCount(); ++row) {
        const std::u16string& kind = parts.cell(row, kKindColumn);
        const std::u16string& shape = parts.cell(row, kShapeColumn);
        const std::u16string label = placementLabel(parts.cell(row, kMarkColumn), shape, kind);
        if (!label.empty()) {
            // A placement part that already has an origin is skipped, yet it still must not reach
            // the file reading below.
            if (shape.find(u"ORG_X") == std::u16string::npos) {
                // The row number leads from the chosen entry back to its part, so it holds only
                // while the rows of parts keep their order.
                placeList.push_back({ label, row });
                ++load.offered;
            }
            continue;
        }
        const std::u16string& path = parts.cell(row, kPathColumn);
        // Only neighbouring NC rows are compared, and placement rows between them do not break the
        // run. Paths A, A, B, A lead to three reads: A, B and A again. anyNcPart keeps an empty
        // first path from matching the initial empty previousPath.
        if (anyNcPart && path == previousPath)
            continue;
        // Set before the reading, so a file that cannot be opened still gives its name.
        if (!anyNcPart)
            load.firstFileName = fileName(path);
        anyNcPart = true;
        previousPath = path;
        const std::filesystem::path file(path);
        NcReadResult result;
        if (kind == u"DXF")
            result = readDxf(file, list);
        else if (kind == u"GERBER")
            result = readGerber(file, list);
        else
            continue;
        // The first value found stays, and it is taken before the check for failure, so a file
        // that broke off part-way can still supply it.
        if (!load.insunits && result.insunits)
            load.insunits = result.insunits;
        if (!result.ok())
            load.failures.push_back({ path, result });
    }
    return load;
}

// Gives an empty text for a file that was read to its end.
std::u16string failureReason(const NcReadResult& result)
{
    switch (result.status) {
    case NcReadResult::Status::CannotOpen:
        return u"開けません";
    case NcReadResult::Status::Damaged:
        return formatString(u"%d 行目で中断しました", static_cast<long long>(result.line));
    case NcReadResult::Status::Binary:
        return u"バイナリ DXF は読めません";
    case NcReadResult::Status::Read:
        break;
    }
    return {};
}

std::optional<Message> readFailureMessage(const std::vector<NcFileFailure>& failures)
{
    if (failures.empty())
        return std::nullopt;
    Message message;
    message.text = u"次の NC ファイルを読めませんでした。";
    // All failures share one message, a line for each in reading order, so the user sees a single
    // box however many files failed.
    for (const NcFileFailure& failure : failures)
        message.text += u"\r\n" + failure.path + u"  " + failureReason(failure.result);
    message.caption = u"Error";
    message.icon = MessageIcon::Error;
    return message;
}

} // namespace varnholt
