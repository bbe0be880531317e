// The search windows of the inventory: stock pieces by their data, linear parts and plate parts.
// The hits are listed; the one chosen becomes the inventory's current stock row.
#pragma once

#include "core/records/texttable.h"

#include <QDialog>
#include <vector>

class QTableView;

namespace varnholt {

class InventoryState;
class TextTableModel;

class InventorySearchWindow : public QDialog {
    Q_OBJECT
public:
    /// `command` 154 (stock), 155 (linear parts) or 156 (plate parts).
    InventorySearchWindow(QWidget* parent, InventoryState& state, int command);
    ~InventorySearchWindow() override;

    /// Runs the search with the fields as they are; false when a field was refused or nothing
    /// matched (after the message).
    bool runSearch();
    /// Chooses hit `index` of the list (the window closes).
    void choose(int index);
    /// The stock row chosen, or -1.
    int chosenStockRow() const { return m_chosen; }
    const TextTable& hits() const { return m_hits; }

    /// Field ids, for tests and the window's table.
    enum Field {
        Kind = 3101,
        Size,
        Grade,
        Orderer,
        Job,
        FromDate,
        ToDate,
        LengthFrom,
        LengthTo,
        RemainingFrom,
        RemainingTo,
        UsedState,
        Mark,
        PartKind,
        NcFile,
        SearchButton = 3130,
        ChooseButton,
        HitList,
    };

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool searchStock();
    bool searchParts();
    bool bound(int id, const char16_t* label, std::optional<double>& value);

    InventoryState& m_state;
    int m_command;
    TextTable m_hits;
    std::vector<int> m_hitRows; ///< stock row of each hit
    TextTableModel* m_model = nullptr;
    QTableView* m_view = nullptr;
    int m_chosen = -1;
};

} // namespace varnholt
