// The inventory window "鋼材在庫管理": the register of steel pieces in stock. A piece is described
// in the catalogue window (opened modeless as this window's input form), completed with order data
// and filed as stock rows; rows are overwritten, deleted, marked used up, saved to and opened from
// stock files, searched, and opened in the usage registration. Every change is one undo step.
#pragma once

#include "core/inventory/inventorystate.h"
#include "ui/sections/sectioncatalogueowner.h"

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <filesystem>
#include <memory>

class QAction;
class QMenuBar;
class QTableView;

namespace varnholt {

class StockFileCommands;
class StockListModel;
class TextTableModel;
class UsageWindow;

class InventoryWindow : public QDialog, public SectionCatalogueOwner {
    Q_OBJECT
public:
    /// `programFolder` holds the "Sys" folder of the settings (the program's folder when empty).
    explicit InventoryWindow(QWidget* parent = nullptr, std::filesystem::path programFolder = {});
    ~InventoryWindow() override;

    InventoryState& state() { return *m_state; }
    QTableView* stockView() const { return m_stockView; }
    QAction* menuAction(int command) const;
    QAction* undoAction() const { return m_undo; }
    QAction* redoAction() const { return m_redo; }
    SectionWindow* catalogue() const;
    UsageWindow* usageWindow() const;
    const std::filesystem::path& programFolder() const { return m_programFolder; }

    // ---- SectionCatalogueOwner ----
    QWidget* ownerWindow() override { return this; }
    QStringList currentStockRow() const override;
    void catalogueOpened(SectionWindow* catalogue) override;
    void sectionData(const SectionItem& item, SectionWindow* catalogue) override;
    void childDone(SectionWindow* catalogue) override;

    /// The usage window is closing; it is forgotten.
    void usageWindowClosed(UsageWindow* window);

    /// The lists changed (an action of this window or of its children): the views, the menus and
    /// the usage window follow.
    void documentChanged();

    /// Makes `row` current and selected (-1: none), fills the form and tells the children.
    void selectStockRow(int row);

    /// The file commands; false when cancelled or failed.
    bool openFile();
    bool saveFile(bool askForName);
    /// Closes after the unsaved-changes question; false when the user stays.
    bool requestClose();

    /// Turns the usage layout on (the usage list below the stock list) or off.
    void setUsageLayout(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void onCommand(int id, int code, QWidget* control);
    void layoutLists();
    void applyAutomaticRule();
    void applyGradeRule();
    void pickOrderDate();
    void jisButton();
    void openCatalogue();
    void registerClicked();
    void openUsage();
    void deleteSelectedStockRow();
    void deselectAll();
    void markToggled(int row, bool checked);
    void stockSelectionChanged();
    void fillForm(int row);
    void refreshViews(bool rowsMoved);
    void updateMenus();
    void undoStep(bool redo);
    void openSettings();
    void search(int command);
    void readSettings();
    QString today() const;

    std::unique_ptr<InventoryState> m_state;
    std::unique_ptr<StockFileCommands> m_files;
    std::filesystem::path m_programFolder;
    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QTableView* m_stockView = nullptr;
    QTableView* m_usageView = nullptr;
    StockListModel* m_stockModel = nullptr;
    TextTableModel* m_usageModel = nullptr;
    QAction* m_open = nullptr;
    QAction* m_save = nullptr;
    QAction* m_saveAs = nullptr;
    QAction* m_settings = nullptr;
    QAction* m_close = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QPointer<SectionWindow> m_catalogue;
    QPointer<UsageWindow> m_usageWindow;
    QSet<int> m_heldKeys; ///< keys held down now (F1 and F2 for "?")
    int m_quiet = 0;
    bool m_closing = false;
};

/// Menu command 119: runs the inventory window modally.
void runInventoryWindow(QWidget* owner);

} // namespace varnholt
