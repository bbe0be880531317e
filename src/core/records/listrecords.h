// Moving whole lists between tables and record files, and the list operations that the file code
// and the windows share.
#pragma once

#include "core/records/texttable.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// Writes `columns` records per row (cells cut to 255 units), row after row; returns the rows written.
int writeListRecords(std::ostream& out, const TextTable& list, int columns);

/// Reads records to the end of the data into `target`, `columns` cells to a row (a one-column
/// table, such as a combo box, gets a row per record). The target is not cleared first.
/// Returns the number of records read.
int readListRecords(std::istream& in, TextTable& target, int columns);

struct ListBytesRead {
    int records = 0; ///< records read
    bool damaged = false; ///< a record ran past the end of the bytes (its text that was there is read)
    std::size_t damagedAt = 0; ///< the byte offset of that record
};

/// readListRecords over the bytes of a whole file, telling whether the file ended inside a record.
ListBytesRead readListBytes(std::string_view bytes, TextTable& target, int columns);

/// Like readListRecords, but takes only the records between the first record equal to
/// `startMarker` and the next record equal to `endMarker` (both consumed, neither taken).
/// Returns the number of records taken; the stream is left after the end marker.
int readListSection(std::istream& in, TextTable& target, int columns, std::u16string_view startMarker,
    std::u16string_view endMarker);

enum class DeleteMode { One = 1, All = 0 };

/// Deletes the first selected row (mode One: then selects, without focus, the row that moved up
/// into its place) or every selected row (mode All). Returns the rows deleted, or -1 when no row
/// was selected.
int deleteSelectedRows(TextTable& list, DeleteMode mode);

/// Finds the first row after `after` (-1: from the top) whose cell `column` equals `text` exactly,
/// selects it and returns its index, or -1.
int findRowByText(TextTable& list, std::u16string_view text, int column, int after);

/// Sets the columns of `list` from `specs` and deletes all its rows.
void insertListColumns(TextTable& list, const std::vector<ListColumnSpec>& specs);

/// A list view's notification as copyClickedRow sees it.
struct ListNotification {
    bool isClick = false;
    int row = -1; ///< the clicked row, below 0 when the click hit no row
};

/// Copies cells 0..count-1 of the clicked row into `cells` (resized to `count`; may be null).
/// Returns 1 for a click on a row, 0 when the notification is not a click, -2 when it hit no row.
int copyClickedRow(const TextTable& list, const ListNotification& notification,
    std::vector<std::u16string>* cells, int count);

} // namespace varnholt
