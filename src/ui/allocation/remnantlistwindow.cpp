// The offcuts offered to the next run.
#include "ui/allocation/remnantlistwindow.h"

#include "core/text/textops.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace varnholt {

namespace {

// Lists stock pieces in a table with a check box per row and reports which ones the user unticked.
// The constructor fills the rows through cell, and unticked reads the check boxes back, finding
// each number by row in the window's own copy of the pieces. Rows must therefore stay in the order
// of that copy.
QTableWidgetItem* cell(const std::u16string& text, bool right)
{
    auto* item = new QTableWidgetItem(QString::fromStdU16String(text));
    item->setFlags(Qt::ItemIsEnabled);
    if (right)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// `grades` and `rooms` need an entry for every piece, since both are indexed by row. An empty
// `pieces` gives a table without rows.
RemnantListWindow::RemnantListWindow(QWidget* owner, const std::vector<RemainingPiece>& pieces,
    const std::vector<std::u16string>& grades, const std::vector<double>& rooms,
    const std::vector<std::u16string>& unticked)
    : QDialog(owner)
    , m_pieces(pieces)
{
    setWindowTitle(QStringLiteral("在庫の端材を使う"));
    m_table = new QTableWidget(static_cast<int>(pieces.size()), 5, this);
    m_table->setHorizontalHeaderLabels({ QStringLiteral("管理番号"), QStringLiteral("サイズ"),
        QStringLiteral("鋼種"), QStringLiteral("長さ"), QStringLiteral("残り長") });
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const RemainingPiece& piece = pieces[static_cast<std::size_t>(row)];
        QTableWidgetItem* number = cell(piece.managementNumber, false);
        // Replaces the flags set by cell: the box can be toggled, while the text stays read-only.
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Matched by number, not by row, so an earlier choice survives a changed order; pieces
        // sharing a number are unticked together.
        const bool off
            = std::find(unticked.begin(), unticked.end(), piece.managementNumber) != unticked.end();
        number->setCheckState(off ? Qt::Unchecked : Qt::Checked);
        m_table->setItem(row, 0, number);
        m_table->setItem(row, 1, cell(piece.sizeLabel, false));
        m_table->setItem(row, 2, cell(grades[static_cast<std::size_t>(row)], false));
        // Shown in whole millimetres, so 1234.6 reads 1235; the piece keeps its exact length.
        m_table->setItem(row, 3, cell(formatString(u"%.0lf", piece.lengthMm), true));
        m_table->setItem(row, 4, cell(formatString(u"%.0lf", rooms[static_cast<std::size_t>(row)]), true));
    }
    m_table->resizeColumnsToContents();
    m_table->setMinimumSize(560, 320);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
}

std::vector<std::u16string> RemnantListWindow::unticked() const
{
    std::vector<std::u16string> numbers;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // Reads the boxes as they stand, whether the dialog was accepted or cancelled, so the
        // caller has to check the dialog's result first.
        if (m_table->item(row, 0)->checkState() != Qt::Checked)
            numbers.push_back(m_pieces[static_cast<std::size_t>(row)].managementNumber);
    }
    return numbers;
}

} // namespace varnholt
