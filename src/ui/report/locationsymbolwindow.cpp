// The location-symbol reference window.
#include "ui/report/locationsymbolwindow.h"

#include "core/report/locationsymbols.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"

#include <QPainter>

namespace varnholt {

namespace {

using namespace ctl;

// Builds a modeless reference sheet from a table of symbol rows. The constructor turns the rows
// into static controls, and the paint handler draws the white sheet they stand on. The window
// deletes itself on close, so the pointer the opener returns is valid only until then.
constexpr int kIdFirstRow = 3003;

QString qs(std::u16string_view text)
{
    return QString::fromStdU16String(std::u16string(text));
}

std::vector<ControlSpec> windowControls()
{
    std::vector<ControlSpec> rows {
        { 0, cls::Static, QStringLiteral("検査部位記号"), Centre | NoWrap, 180, 48, 300, 18, 3000, 9 },
        { 0, cls::Static, QStringLiteral("補助記号"), Centre | NoWrap, 180, 530, 300, 18, 3001, 9 },
        { 0, cls::Static,
            QStringLiteral("日本建築学会「鋼構造建築溶接部の超音波探傷検査基準・同解説」2008年"),
            Right | NoWrap, 70, 645, 560, 16, 3002, 7 },
    };
    // Ids run on in threes (symbol, meaning, example): row 0 takes 3003 to 3005, row 1 takes 3006
    // to 3008. Inserting a row shifts the ids of those after it.
    int id = kIdFirstRow;
    for (int k = 0; k < kLocationSymbolRowCount; ++k) {
        const LocationSymbolRow& row = kLocationSymbolRows[k];
        const int y = LocationSymbolWindow::rowTop(k);
        rows.push_back({ 0, cls::Static, qs(row.symbol), Centre | NoWrap, 38, y, 60, 15, id++, 13 });
        rows.push_back({ 0, cls::Static, qs(row.meaning), NoWrap, 106, y, 300, 15, id++, 13 });
        rows.push_back({ 0, cls::Static, qs(row.example), NoWrap, 416, y, 200, 15, id++, 13 });
    }
    return rows;
}

} // namespace

int LocationSymbolWindow::rowTop(int row)
{
    // With the break at row 26, row 25 starts at 493 and row 26 at 550; the gap holds the second
    // heading, at 530 and 18 high.
    return 68 + 17 * row + (row >= kAuxiliarySymbolHeadRow ? 40 : 0);
}

LocationSymbolWindow::LocationSymbolWindow(QWidget* owner)
    : QDialog(owner)
{
    setWindowTitle(QStringLiteral(
        "検査箇所記号   日本建築学会「鋼構造建築溶接部の超音波探傷検査規準・同解説」2008年　推奨"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(660, 730);
    const std::vector<ControlSpec> rows = windowControls();
    createControls(this, rows, 0);
    placeWindow(this, 16);
}

LocationSymbolWindow::~LocationSymbolWindow()
{
    releaseControlFonts(this);
}

void LocationSymbolWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    paintTopRule(this);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // The one-pixel outline reaches one pixel past the rectangle's width and height, so -21 leaves
    // the same 20-pixel margin as at the left and top.
    painter.drawRect(rect().adjusted(20, 20, -21, -21));
}

LocationSymbolWindow* openLocationSymbolWindow(QWidget* owner)
{
    auto* window = new LocationSymbolWindow(owner);
    window->show();
    return window;
}

} // namespace varnholt
