// The offcuts of a stock file offered to the next run: one row per linear stock piece not used up
// of the job's kind, with its 管理番号, サイズ, 鋼種, 長さ and remaining length, and a check box
// (all ticked; the user unticks what must not be cut).
#pragma once

#include "core/inventory/stockfileparts.h"

#include <QDialog>
#include <string>
#include <vector>

class QTableWidget;
class QPushButton;

namespace varnholt {

class RemnantListWindow : public QDialog {
    Q_OBJECT
public:
    /// `grades`: the 鋼種 of each piece, `rooms`: the length its parts may take (the job's trims and
    /// kerfs off), both in the order of `pieces`.
    RemnantListWindow(QWidget* owner, const std::vector<RemainingPiece>& pieces,
        const std::vector<std::u16string>& grades, const std::vector<double>& rooms,
        const std::vector<std::u16string>& unticked);

    QTableWidget* table() const { return m_table; }
    QPushButton* okButton() const { return m_ok; }
    /// The 管理番号 of the rows not ticked.
    std::vector<std::u16string> unticked() const;

private:
    std::vector<RemainingPiece> m_pieces;
    QTableWidget* m_table = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace varnholt
