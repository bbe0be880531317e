// The stock file (.stk): "SteelStart", 16 records per stock row, "SteelEndNextPart", 7 records per
// usage row, to the end of the file. Records are the TextRecords of every file the program writes.
//
// A file read is remembered by its FileStamp (size, modification time, content hash), so that a
// save can tell whether somebody else changed the file in a shared folder since it was read.
#pragma once

#include "core/common/message.h"
#include "core/records/texttable.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

/// What identifies the content of a file on disk.
struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modified = 0; ///< modification time in the file system's ticks
    std::uint64_t hash = 0; ///< FNV-1a of the bytes

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// The stamp of bytes just read from or written to `path` (its time taken from the disk).
FileStamp stampOf(const std::filesystem::path& path, std::string_view bytes);
/// The stamp of the file as it is on disk now, or nothing when it cannot be read.
std::optional<FileStamp> currentStamp(const std::filesystem::path& path);

/// The bytes of a stock file of the two lists.
std::string stockFileContent(const TextTable& stock, const TextTable& usage);

enum class StockReadStatus { Read, Unreadable, NotStockFile };

/// Reads stock-file bytes into the two lists (emptied first): records up to "SteelStart" are
/// skipped, then rows of 16; "SteelEndNextPart" ends the stock rows only where a row would start
/// (inside a row it is a cell's text); the rest of the file gives rows of 7. Each stock row's check
/// mark is set from the used-up flag of its source record. Bytes without "SteelStart" give
/// NotStockFile and leave the lists empty.
StockReadStatus parseStockFile(std::string_view bytes, TextTable& stock, TextTable& usage);

struct StockFileRead {
    StockReadStatus status = StockReadStatus::Unreadable;
    FileStamp stamp; ///< of the bytes read
    std::string reason; ///< why an unreadable file was not read
};

/// Reads `path` into the lists (see parseStockFile); an unreadable file leaves them unchanged.
StockFileRead readStockFile(const std::filesystem::path& path, TextTable& stock, TextTable& usage);

struct StockFileWrite {
    bool saved = false;
    FileStamp stamp; ///< of the file written
    std::string reason; ///< why it was not saved
};

/// Writes the lists to `path` atomically; a failed save leaves the old file whole.
StockFileWrite writeStockFile(
    const std::filesystem::path& path, const TextTable& stock, const TextTable& usage);

/// "鋼材在庫ファイルではありません。\r\n%s" (ERROR) with the path.
Message notStockFileMessage(const std::filesystem::path& path);
/// "保存できませんでした。\r\n%s" (ERROR) with the path.
Message saveFailedMessage(const std::filesystem::path& path);
/// "ファイルが他で変更されています。\r\n名前を付けて保存してください。" (ERROR).
Message changedElsewhereMessage();

} // namespace varnholt
