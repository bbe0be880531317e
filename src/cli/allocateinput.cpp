// Reading the member list of `varnholt-cli allocate`.
#include "cli/allocateinput.h"

#include "core/allocation/memberlistfile.h"
#include "core/records/filereading.h"
#include "core/records/listrecords.h"
#include "core/records/recordreader.h"
#include "core/text/numbers.h"
#include "core/text/textops.h"
#include "core/text/utf.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace varnholt::cli {

namespace {

// The first three cells of a line; a cell keeps no more bytes than the 255 units it is cut to can
// take, so a line of a million commas or one endless cell costs no memory.
constexpr std::size_t kCells = 3;
constexpr std::size_t kCellBytes = 1024;

struct LineCells {
    std::array<std::string, kCells> texts; ///< the cells past `count` are empty
    std::size_t count = 0; ///< the cells the line has, at most kCells
};

// Splits into `cells`, reusing their storage from line to line.
void splitLine(std::string_view line, LineCells& cells)
{
    for (std::string& text : cells.texts)
        text.clear();
    cells.count = 1;
    std::size_t cell = 0;
    auto add = [&](char c) {
        if (cell < kCells && cells.texts[cell].size() < kCellBytes)
            cells.texts[cell].push_back(c);
    };
    auto nextCell = [&] {
        if (++cell < kCells)
            cells.count = cell + 1;
    };
    if (line.find('\t') != std::string_view::npos) {
        for (char c : line) {
            if (c == '\t')
                nextCell();
            else
                add(c);
        }
        return;
    }
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                add('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                add(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            nextCell();
        } else {
            add(c);
        }
    }
}

std::string lowerTrimmed(std::string text)
{
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isHeader(const LineCells& cells)
{
    return cells.count >= 2 && lowerTrimmed(cells.texts[1]).rfind("length", 0) == 0;
}

bool hasLenExtension(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return std::tolower(c); });
    return extension == ".len";
}

} // namespace

namespace {

// Calls `take` with the mark, length and quantity texts of each member row of CSV or TSV text
// until it answers false.
template <class Take> void forEachCsvRow(std::string_view text, Take&& take)
{
    LineCells cells;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    bool first = true;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        splitLine(line, cells);
        if (first && isHeader(cells)) {
            first = false;
            continue;
        }
        first = false;
        if (!take(fitToCapacity(fromUtf8(cells.texts[0])), fitToCapacity(fromUtf8(cells.texts[1])),
                fitToCapacity(fromUtf8(cells.texts[2]))))
            return;
    }
}

} // namespace

MemberRowStore parseMemberCsv(std::string_view text, bool stopAtUnplannable)
{
    MemberRowStore rows;
    forEachCsvRow(
        text, [&](std::u16string_view mark, std::u16string_view length, std::u16string_view quantity) {
            rows.append(mark, length, quantity);
            // The run check refuses the first row whose length or quantity is no number it can plan
            // with, and looks no further; the rows after it need not be kept.
            return !stopAtUnplannable || rows.plannable(rows.size() - 1);
        });
    return rows;
}

namespace {

// Calls `take` with each row of three records (the last may lack cells) until it answers false;
// false when a record runs past the end of the bytes, with its offset in `damagedAt`.
template <class Take> bool forEachRecordRow(std::string_view bytes, std::size_t& damagedAt, Take&& take)
{
    RecordReader reader(bytes);
    std::array<std::u16string, 3> cells;
    std::size_t filled = 0;
    bool going = true;
    while (going && reader.nextInto(cells[filled])) {
        if (++filled == cells.size()) {
            going = take(cells);
            cells = {};
            filled = 0;
        }
    }
    if (going && filled > 0)
        take(cells); // a last row with missing cells, as the set-up window reads it
    damagedAt = reader.offset();
    return !reader.damaged();
}

} // namespace

std::optional<MemberRowStore> readMemberRecords(
    std::string_view bytes, StockChoice& choice, std::string& error)
{
    MemberRowStore rows;
    TextTable stock = makeMemberList();
    std::size_t damagedAt = 0;
    const bool whole = forEachRecordRow(bytes, damagedAt, [&](std::array<std::u16string, 3>& cells) {
        if (cells[0] == kStockRowMarker) {
            stock.appendRow({ cells[0], cells[1], cells[2] });
            return true;
        }
        rows.append(cells[0], cells[1], cells[2]);
        return rows.plannable(rows.size() - 1); // the stock-length rows follow the members
    });
    if (!whole) {
        error = "damaged file: the record at byte " + std::to_string(damagedAt)
            + " runs past the end of the file";
        return std::nullopt;
    }
    takeOptimalFlags(stock); // the window's remembered options are no stock lengths
    applyStockLengthRows(stock, choice);
    return rows;
}

std::optional<AllocateInput> readAllocateInput(const std::filesystem::path& path, std::string& error)
{
    FileReadResult file = readOutsideFile(path);
    if (!file) {
        error = file.reason;
        return std::nullopt;
    }
    AllocateInput input;
    if (hasLenExtension(path)) {
        std::optional<MemberRowStore> rows = readMemberRecords(*file.bytes, input.choice, error);
        if (!rows)
            return std::nullopt;
        input.rows = std::move(*rows);
        input.namesKind = true;
    } else {
        input.rows = parseMemberCsv(*file.bytes, true);
    }
    return input;
}

} // namespace varnholt::cli
