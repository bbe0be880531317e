// TextTable: the data of a list view or combo box (a combo box is a one-column table). Rows of
// UTF-16 text cells, each cut to the 255 units a cell holds, with the flags a list view keeps per row.
#pragma once

#include "core/text/textops.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// A list-view column: alignment (0 left, 1 right, 2 centre, as the list view takes it), width in
/// pixels and title (at most 39 units).
struct ListColumnSpec {
    int format = 0;
    int width = 0;
    std::u16string title;
};

struct TextRow {
    std::vector<std::u16string> cells;
    bool checked = false;
    bool selected = false;
    bool focused = false;
    std::int64_t itemData = 0; ///< the row's index when it was inserted
};

class TextTable {
public:
    explicit TextTable(int columnCount = 1);

    int columnCount() const { return m_columnCount; }
    /// Changes the number of cells of every row (new cells are empty).
    void setColumnCount(int columnCount);

    const std::vector<ListColumnSpec>& columnSpecs() const { return m_columnSpecs; }
    void setColumnSpecs(std::vector<ListColumnSpec> specs);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    bool empty() const { return m_rows.empty(); }

    const TextRow& row(int index) const { return m_rows.at(static_cast<std::size_t>(index)); }
    TextRow& row(int index) { return m_rows.at(static_cast<std::size_t>(index)); }
    const std::vector<TextRow>& rows() const { return m_rows; }

    /// The text of a cell; an empty text for a cell outside the table.
    const std::u16string& cell(int row, int column) const;
    /// Sets a cell, cut to 255 units; a cell outside the table is ignored.
    void setCell(int row, int column, std::u16string_view text);

    /// Appends a row (cells cut to 255 units, missing cells empty) and returns its index; its item
    /// data is that index.
    int appendRow(const std::vector<std::u16string>& cells = {});
    /// Inserts a row before `index` (clamped to 0..rowCount) and returns where it went.
    int insertRow(int index, const std::vector<std::u16string>& cells = {});
    void removeRow(int index);
    void clear() { m_rows.clear(); }

    /// Index of the first selected row, or -1.
    int firstSelected() const;
    void clearSelection();
    /// Selects only `index` (no row when -1).
    void selectOnly(int index);

    /// Same column count, cells and check flags; selection and item data are not compared.
    bool operator==(const TextTable& other) const;

private:
    TextRow makeRow(const std::vector<std::u16string>& cells, std::int64_t itemData) const;

    int m_columnCount;
    std::vector<ListColumnSpec> m_columnSpecs;
    std::vector<TextRow> m_rows;
};

} // namespace varnholt
