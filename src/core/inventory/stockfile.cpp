// Reading and writing the stock file.
#include "core/inventory/stockfile.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/sourcerecord.h"
#include "core/records/atomicfile.h"
#include "core/records/filereading.h"
#include "core/records/listrecords.h"
#include "core/records/textrecord.h"
#include "core/text/textops.h"

#include <sstream>

namespace varnholt {

namespace {

// Converts the stock and usage tables to and from one run of length-prefixed text records, and
// stamps the file so that later changes can be noticed. The content is a start marker, the stock
// cells row by row, an end marker and then the usage cells. Row ends are not stored, so writer and
// reader must agree on the column counts. Reading and writing both take the stamp's size and hash
// from the very bytes they handled, which ties the stamp to the tables in memory.
std::uint64_t fnv1a(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    // The unsigned type keeps bytes from 0x80 up from being sign-extended, which would change the
    // hash.
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::int64_t modifiedTicks(const std::filesystem::path& path)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    // A time that cannot be read counts as 0 instead of throwing; size and hash still tell files
    // apart.
    return error ? 0 : static_cast<std::int64_t>(time.time_since_epoch().count());
}

/// Appends records to rows of `columns` cells, as the list reader does.
class RowFiller {
public:
    RowFiller(TextTable& target, int columns)
        : m_target(target)
        , m_columns(columns)
    {
    }
    // True before the first record and again after each full row.
    bool atRowStart() const { return m_cell == 0; }
    void take(std::u16string&& text)
    {
        // A row is added only when its first cell arrives, so records that end on a full row leave
        // no empty row behind.
        if (m_cell == 0)
            m_row = m_target.appendRow({});
        m_target.row(m_row).cells[static_cast<std::size_t>(m_cell)] = std::move(text);
        // With three columns the position runs 0, 1, 2 and back to 0.
        m_cell = m_cell + 1 == m_columns ? 0 : m_cell + 1;
    }

private:
    TextTable& m_target;
    int m_columns;
    int m_cell = 0;
    int m_row = -1;
};

std::u16string pathText(const std::filesystem::path& path)
{
    return path.u16string();
}

} // namespace

FileStamp stampOf(const std::filesystem::path& path, std::string_view bytes)
{
    return { bytes.size(), modifiedTicks(path), fnv1a(bytes) };
}

std::optional<FileStamp> currentStamp(const std::filesystem::path& path)
{
    // Reads the whole file, because the hash needs its content. A file that cannot be read has no
    // stamp.
    FileReadResult read = readOutsideFile(path);
    if (!read)
        return std::nullopt;
    return stampOf(path, *read.bytes);
}

std::string stockFileContent(const TextTable& stock, const TextTable& usage)
{
    // Built straight into one buffer: the large lists of a shop are written in one piece.
    std::string bytes;
    // Each cell needs four bytes of length, two per UTF-16 unit and two for the terminator. This
    // only sizes the reservation; the buffer can still grow.
    std::size_t size = 64;
    for (const TextTable* table : { &stock, &usage }) {
        for (const TextRow& row : table->rows()) {
            for (const std::u16string& cell : row.cells)
                size += 6 + 2 * cell.size();
        }
    }
    bytes.reserve(size);
    const auto append = [&bytes](std::u16string_view text) {
        // The count is in bytes and includes the terminator: "AB" gives 6, written as 06 00 00 00
        // 41 00 42 00 00 00. Shifting the bytes out one by one puts the low byte first on any
        // machine.
        const std::uint32_t count = static_cast<std::uint32_t>(2 * text.size() + 2);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((count >> shift) & 0xFF));
        for (char16_t unit : text) {
            bytes.push_back(static_cast<char>(unit & 0xFF));
            bytes.push_back(static_cast<char>(unit >> 8));
        }
        bytes.push_back('\0');
        bytes.push_back('\0');
    };
    // Writes a fixed number of cells per row, since the reader finds the rows by counting records.
    const auto appendRows = [&append](const TextTable& table, int columns) {
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 0; column < columns; ++column) {
                const std::u16string& cell = table.cell(row, column);
                // Shorter cells go straight into the buffer; only those that reach the capacity
                // are copied and cut.
                if (cell.size() < kFieldCapacity)
                    append(cell);
                else
                    append(fitToCapacity(cell));
            }
        }
    };
    append(kStockStartMarker);
    appendRows(stock, StockField::Count);
    append(kStockEndMarker);
    appendRows(usage, UsageField::Count);
    return bytes;
}

StockReadStatus parseStockFile(std::string_view bytes, TextTable& stock, TextTable& usage)
{
    // Cleared before the marker is looked for, so content that is no stock file leaves both tables
    // empty.
    stock.clear();
    usage.clear();
    std::istringstream in(std::string(bytes), std::ios::binary);
    bool started = false;
    // Records before the start marker are skipped; running out of records first means this is no
    // stock file.
    while (!started) {
        std::optional<TextRecord> record = readTextRecord(in);
        if (!record)
            return StockReadStatus::NotStockFile;
        started = record->text == kStockStartMarker;
    }
    RowFiller stockRows(stock, StockField::Count);
    while (std::optional<TextRecord> record = readTextRecord(in)) {
        // The marker ends the stock rows only in the place of a row's first record: a cell that
        // happens to hold the same text stays a cell.
        if (stockRows.atRowStart() && record->text == kStockEndMarker)
            break;
        stockRows.take(std::move(record->text));
    }
    RowFiller usageRows(usage, UsageField::Count);
    while (std::optional<TextRecord> record = readTextRecord(in))
        usageRows.take(std::move(record->text));
    // The check mark is not stored by itself but follows from the used-up flag in the Source
    // column, and only the value 1 sets it.
    for (int row = 0; row < stock.rowCount(); ++row)
        stock.row(row).checked = parseSourceRecord(stock.cell(row, StockField::Source)).usedFlag == 1;
    return StockReadStatus::Read;
}

StockFileRead readStockFile(const std::filesystem::path& path, TextTable& stock, TextTable& usage)
{
    StockFileRead result;
    FileReadResult read = readOutsideFile(path);
    // Returns before parsing, so a failed read leaves the caller's tables untouched.
    if (!read) {
        result.reason = read.reason;
        return result;
    }
    result.status = parseStockFile(*read.bytes, stock, usage);
    // Set even when the content was not recognised, so callers have to look at the status.
    result.stamp = stampOf(path, *read.bytes);
    return result;
}

StockFileWrite writeStockFile(
    const std::filesystem::path& path, const TextTable& stock, const TextTable& usage)
{
    StockFileWrite result;
    const std::string bytes = stockFileContent(stock, usage);
    const SaveResult saved = saveFileReporting(path, bytes);
    result.saved = saved.saved;
    result.reason = saved.reason;
    // After a failed save the stamp keeps its default, as these bytes do not describe the file.
    if (result.saved)
        result.stamp = stampOf(path, bytes);
    return result;
}

Message notStockFileMessage(const std::filesystem::path& path)
{
    return { formatString(u"鋼材在庫ファイルではありません。\r\n%s", pathText(path)), u"ERROR",
        MessageIcon::Error, MessageButtons::Ok };
}

Message saveFailedMessage(const std::filesystem::path& path)
{
    return { formatString(u"保存できませんでした。\r\n%s", pathText(path)), u"ERROR", MessageIcon::Error,
        MessageButtons::Ok };
}

// Names no path and asks for another file name, which keeps the other change from being
// overwritten.
Message changedElsewhereMessage()
{
    return { u"ファイルが他で変更されています。\r\n名前を付けて保存してください。", u"ERROR",
        MessageIcon::Error, MessageButtons::Ok };
}

} // namespace varnholt
