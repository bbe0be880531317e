// The spreadsheet conversion "エクセルデータ変換。": a column of lengths (or, for the plates, of
// plate sizes) comes from the clipboard, and the single weights or paint areas of the catalogue's
// section go back to the clipboard as one column.
#pragma once

#include "core/sections/sectionconversion.h"

#include <QDialog>
#include <memory>

class QTableView;

namespace varnholt {

class TextTable;
class TextTableModel;

class ConversionWindow : public QDialog {
    Q_OBJECT
public:
    /// The length variant, or the size variant for the plate kinds (kind code 7 or 8), working on
    /// `item` (read and written); centred on `catalogue` and kept on the screen. Run it with exec().
    ConversionWindow(QWidget* catalogue, SectionItem& item);
    ~ConversionWindow() override;

    bool isSizeVariant() const { return m_sizeVariant; }

    /// Reads the clipboard into `list` (emptied first); with `other`, cells "A x B" also give B to
    /// `other` (appended). Returns -1 on failure, else 1 when the cells were side by side (a TAB
    /// was met) and 0 when they were one column.
    int importClipboardColumn(TextTableModel& list, TextTableModel* other);
    /// Puts the texts of `list` on the clipboard, each followed by TAB (side by side) or CR LF.
    void putListOnClipboard(const TextTableModel& list, bool sideBySide);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onCommand(int id, int code, QWidget* control);
    void importLengths();
    void importSizes(bool vertical);
    void setOutputHeader(std::u16string_view header);
    bool metres() const;
    void announce();
    QTableView* setUpList(
        int id, TextTable& table, std::unique_ptr<TextTableModel>& model, const char* header);

    SectionItem& m_item;
    bool m_sizeVariant;
    std::unique_ptr<TextTable> m_inputTable; ///< lengths, or 縦
    std::unique_ptr<TextTable> m_otherTable; ///< 横 (size variant)
    std::unique_ptr<TextTable> m_outputTable;
    std::unique_ptr<TextTableModel> m_input;
    std::unique_ptr<TextTableModel> m_other;
    std::unique_ptr<TextTableModel> m_output;
};

/// Opens the length variant or, for kind code 7 or 8, the size variant modally over `catalogue`
/// and returns when the user has closed it.
void runConversion(QWidget* catalogue, SectionItem& item);

} // namespace varnholt
