// The free-standing reference of the location symbols that the results-list editor opens beside
// itself: the 31 symbol rows on a white sheet.
#pragma once

#include <QDialog>

namespace varnholt {

class LocationSymbolWindow : public QDialog {
    Q_OBJECT
public:
    explicit LocationSymbolWindow(QWidget* owner);
    ~LocationSymbolWindow() override;

    /// The top of symbol row k (0..30) in the window: 68 + 17 k, from row 26 on 40 lower.
    static int rowTop(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// Opens the reference window without waiting (it deletes itself when closed): its horizontal
/// centre on the left edge of `owner`, vertically centred on it, kept 10 pixels inside the screen.
LocationSymbolWindow* openLocationSymbolWindow(QWidget* owner);

} // namespace varnholt
