// The allocation set-up window: the member list, the shape kind with its candidate stock lengths,
// the trims and the kerf, the member-list files and the start of a run. It owns the AllocationJob
// while it is open.
//
// The header names no core message types, so that tests can include it beside the scripted seam.
#pragma once

#include "core/allocation/allocationjob.h"
#include "core/allocation/optimalflags.h"
#include "core/allocation/shapekinds.h"
#include "core/records/texttable.h"

#include <QDialog>
#include <QPointer>
#include <filesystem>
#include <memory>

class QAction;
class QLineEdit;
class QMenuBar;
class QTableView;

namespace varnholt {

class MemberListFile;
class ResultView;
struct RemnantSource;
class TextTableModel;

class AllocationSetupWindow : public QDialog {
    Q_OBJECT
public:
    /// Menu commands of the File menu.
    enum Command { CommandOpen = 112, CommandSave = 113, CommandSaveAs = 124, CommandClose = 114 };

    explicit AllocationSetupWindow(QWidget* parent = nullptr);
    ~AllocationSetupWindow() override;

    AllocationJob& job() { return *m_job; }
    TextTable& memberList() { return m_list; }
    TextTableModel& memberModel() { return *m_model; }
    const StockChoice& stockChoice() const { return m_choice; }
    /// 最適化（鋼材最少） and 定尺の混在を許す as ticked.
    const OptimalFlags& optimalFlags() const { return m_flags; }
    MemberListFile& file() { return *m_file; }
    /// The area below the menu bar that holds the controls.
    QWidget* client() const { return m_client; }
    QTableView* listView() const { return m_listView; }
    QAction* menuAction(Command command) const;

    /// The current file's path as the location line shows it.
    QString currentFilePath() const;
    /// Called after every change of the member list.
    void documentChanged();

    /// Adds a row from the three fields, or overwrites the one selected row (all checks first).
    void addOrOverwriteRow();

    /// Empties the member list and fills it with the member rows of a .len file (its stock-length
    /// rows left out); the member-list printout uses it for further lists. False when the file
    /// cannot be read.
    bool loadMembers(const std::filesystem::path& path);

    /// The File menu commands.
    void openFile();
    /// Save or Save As; false when the dialog was cancelled or the file could not be written.
    bool saveFile(bool askForName);
    /// Closes after the unsaved-changes question; false when the user kept the window open.
    bool requestClose();

    /// Starts a run: checks, expansion and the result view.
    void run();

    /// "在庫の端材を使う...": opens a stock file and lists its offcuts of the job's kind to tick.
    void useRemnants();
    /// The stock file whose offcuts the runs cut first, when one was chosen.
    const RemnantSource* remnantSource() const { return m_remnants.get(); }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onCommand(int id, int code, QWidget* control);
    void buildStockArea();
    void showChoice();
    void showFlags();
    void updateMenus();
    void clearFields();
    void focusField(int id);
    void listClicked(int row);
    void deleteRows();
    void clearList();
    void importColumns();
    void printMembers();
    QString fieldText(int id) const;
    std::filesystem::path chooseFile(bool forSave);

    std::unique_ptr<AllocationJob> m_job;
    TextTable m_list;
    StockChoice m_choice;
    OptimalFlags m_flags;
    std::unique_ptr<MemberListFile> m_file;
    TextTableModel* m_model = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QWidget* m_client = nullptr;
    QTableView* m_listView = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_closeAction = nullptr;
    bool m_closing = false;
    std::unique_ptr<RemnantSource> m_remnants;
    QPointer<ResultView> m_view; ///< the result view while a run is shown
};

} // namespace varnholt
