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

std::vector<std::string> splitLine(std::string_view line)
{
    std::vector<std::string> cells(1);
    std::size_t cell = 0;
    auto add = [&](char c) {
        if (cell < kCells && cells.back().size() < kCellBytes)
            cells.back().push_back(c);
    };
    auto nextCell = [&] {
        if (++cell < kCells)
            cells.emplace_back();
    };
    if (line.find('\t') != std::string_view::npos) {
        for (char c : line) {
            if (c == '\t')
                nextCell();
            else
                add(c);
        }
        return cells;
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

// The run check refuses the first row whose length or quantity is no number it can plan with, and
// looks no further; the rows after it need not be kept.
bool plannable(const MemberRow& row)
{
    return readPieceLength(row.length) && readPieceQuantity(row.quantity);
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

// Calls `take` with each member row of CSV or TSV text until it answers false.
template <class Take> void forEachCsvRow(std::string_view text, Take&& take)
{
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
        std::vector<std::string> cells = splitLine(line);
        if (first && isHeader(cells)) {
            first = false;
            continue;
        }
        first = false;
        cells.resize(std::max<std::size_t>(cells.size(), kCells));
        if (!take(MemberRow { fitToCapacity(fromUtf8(cells[0])), fitToCapacity(fromUtf8(cells[1])),
                fitToCapacity(fromUtf8(cells[2])) }))
            return;
    }
}

} // namespace

std::vector<MemberRow> parseMemberCsv(std::string_view text, bool stopAtUnplannable)
{
    // Counted first, so the rows are allocated once at their size.
    std::size_t count = 0;
    forEachCsvRow(text, [&](const MemberRow& row) {
        ++count;
        return !stopAtUnplannable || plannable(row);
    });
    std::vector<MemberRow> rows;
    rows.reserve(count);
    forEachCsvRow(text, [&](MemberRow&& row) {
        rows.push_back(std::move(row));
        return rows.size() < count;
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

std::optional<std::vector<MemberRow>> readMemberRecords(
    std::string_view bytes, StockChoice& choice, std::string& error)
{
    // Counted first, so the rows are allocated once at their size.
    std::size_t count = 0;
    std::size_t damagedAt = 0;
    const bool whole = forEachRecordRow(bytes, damagedAt, [&](const std::array<std::u16string, 3>& cells) {
        if (cells[0] == kStockRowMarker)
            return true;
        ++count;
        return plannable(MemberRow { cells[0], cells[1], cells[2] });
    });
    if (!whole) {
        error = "damaged file: the record at byte " + std::to_string(damagedAt)
            + " runs past the end of the file";
        return std::nullopt;
    }
    std::vector<MemberRow> rows;
    rows.reserve(count);
    TextTable stock = makeMemberList();
    forEachRecordRow(bytes, damagedAt, [&](std::array<std::u16string, 3>& cells) {
        if (cells[0] == kStockRowMarker) {
            stock.appendRow({ cells[0], cells[1], cells[2] });
            return true;
        }
        rows.push_back(MemberRow { std::move(cells[0]), std::move(cells[1]), std::move(cells[2]) });
        return plannable(rows.back()); // the stock-length rows follow the members
    });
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
        std::optional<std::vector<MemberRow>> rows = readMemberRecords(*file.bytes, input.choice, error);
        if (!rows)
            return std::nullopt;
        input.rows = std::move(*rows);
    } else {
        input.rows = parseMemberCsv(*file.bytes, true);
    }
    return input;
}

} // namespace varnholt::cli
