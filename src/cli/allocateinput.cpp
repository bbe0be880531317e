// Reading the member list of `varnholt-cli allocate`.
#include "cli/allocateinput.h"

#include "core/allocation/memberlistfile.h"
#include "core/records/atomicfile.h"
#include "core/records/listrecords.h"
#include "core/text/textops.h"
#include "core/text/utf.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace varnholt::cli {

namespace {

std::vector<std::string> splitLine(std::string_view line)
{
    std::vector<std::string> cells(1);
    if (line.find('\t') != std::string_view::npos) {
        for (char c : line) {
            if (c == '\t')
                cells.emplace_back();
            else
                cells.back().push_back(c);
        }
        return cells;
    }
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back().push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back().push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else {
            cells.back().push_back(c);
        }
    }
    return cells;
}

std::string lowerTrimmed(std::string text)
{
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isHeader(const std::vector<std::string>& cells)
{
    return cells.size() >= 2 && lowerTrimmed(cells[1]).rfind("length", 0) == 0;
}

bool hasLenExtension(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return std::tolower(c); });
    return extension == ".len";
}

} // namespace

std::vector<MemberRow> parseMemberCsv(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<MemberRow> rows;
    bool first = true;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        std::vector<std::string> cells = splitLine(line);
        if (first && isHeader(cells)) {
            first = false;
            continue;
        }
        first = false;
        cells.resize(std::max<std::size_t>(cells.size(), 3));
        rows.push_back(MemberRow { fitToCapacity(fromUtf8(cells[0])), fitToCapacity(fromUtf8(cells[1])),
            fitToCapacity(fromUtf8(cells[2])) });
    }
    return rows;
}

std::optional<AllocateInput> readAllocateInput(const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return std::nullopt;
    std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    AllocateInput input;
    if (hasLenExtension(path)) {
        TextTable list = makeMemberList();
        std::istringstream in(std::move(*bytes), std::ios::binary);
        readListRecords(in, list, 3);
        applyStockLengthRows(list, input.choice);
        input.rows = memberRowsFromTable(list);
    } else {
        input.rows = parseMemberCsv(*bytes);
    }
    return input;
}

} // namespace varnholt::cli
