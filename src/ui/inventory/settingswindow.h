// The settings window "システム設定": the grades and orderers offered by the inventory's fields and
// the used-up length, saved to the shared settings file.
#pragma once

#include "core/records/texttable.h"

#include <QDialog>
#include <filesystem>

class QTableView;

namespace varnholt {

class InventoryState;
class TextTableModel;

class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    SettingsWindow(QWidget* parent, InventoryState& state, std::filesystem::path settingsPath);
    ~SettingsWindow() override;

    const TextTable& grades() const { return m_grades; }
    const TextTable& orderers() const { return m_orderers; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onCommand(int id, int code, QWidget* control);
    void enterText(TextTable& list, TextTableModel* model, QTableView* view, int editId);
    void deleteRow(TextTable& list, TextTableModel* model, QTableView* view);
    void save();
    void sortGrades();

    InventoryState& m_state;
    std::filesystem::path m_path;
    TextTable m_grades;
    TextTable m_orderers;
    TextTableModel* m_gradeModel = nullptr;
    TextTableModel* m_ordererModel = nullptr;
    QTableView* m_gradeView = nullptr;
    QTableView* m_ordererView = nullptr;
};

} // namespace varnholt
