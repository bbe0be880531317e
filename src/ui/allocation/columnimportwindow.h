// The column import window "エクセルからのデータ取り込み。": choose the member-list column, then take
// the spreadsheet column from the clipboard with "Ok"; the window stays open for the next column.
#pragma once

#include <QDialog>
#include <functional>

namespace varnholt {

class ColumnImportWindow : public QDialog {
    Q_OBJECT
public:
    /// `import` takes the clipboard into column 0 (mark), 1 (length) or 2 (quantity).
    ColumnImportWindow(QWidget* owner, std::function<void(int column)> import);

    /// The column the radio buttons choose.
    int chosenColumn() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(int)> m_import;
};

} // namespace varnholt
