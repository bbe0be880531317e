// The report window "超音波探傷検査": owns one InspectionReport while it is open, shows its twelve
// pages in tabs, routes the menu and the bottom controls to the page on view, and opens, saves and
// prints the report. Pages reach it through ReportPageHost.
#pragma once

#include "core/report/reportpage.h"
#include "ui/report/reportpagehost.h"

#include <QDialog>
#include <array>
#include <filesystem>
#include <memory>

class QAction;
class QMenuBar;
class QScrollArea;
class QTabBar;

namespace varnholt {

struct InspectionReport;

class ReportWindow : public QDialog, public ReportPageHost {
    Q_OBJECT
public:
    explicit ReportWindow(QWidget* owner = nullptr);
    ~ReportWindow() override;

    InspectionReport& report() { return *m_report; }
    /// The menu command 112, 113, 124, 179 or 114.
    QAction* menuAction(int command) const;
    QTabBar* tabBar() const { return m_tabs; }
    /// The client area below the menu.
    QWidget* client() const { return m_client; }
    /// The window's own control `id` (3000 .. 3022; pages have controls with the same ids).
    QWidget* windowControl(int id) const;
    /// The page on view.
    ReportPageWidget* currentPageWidget() const;

    /// Open (112): asks before a modified report is replaced. True when a file was opened.
    bool openFile();
    /// Save (113) or Save as (124). True when the report was written.
    bool saveFile(bool askForName);
    /// Print (179): the print window with the report.
    void print();

    // ReportPageHost
    void documentChanged() override;
    void setSubPageText(const QString& text) override;
    void flashWindow() override;
    QComboBox* engineerList() override;
    ReportPageWidget* page(ReportPage which) override;
    QString sysFolder() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildMenu();
    void buildClient();
    void createPages();
    void onCommand(int id, int code);
    void tabChanged();
    void showBottomControls(int page);
    void updateMenus();
    void manageEngineers();
    std::filesystem::path chooseReportFile(bool forSave, const QString& proposed);
    QString shownPath() const;

    std::unique_ptr<InspectionReport> m_report;
    QMenuBar* m_menuBar = nullptr;
    QAction* m_open = nullptr;
    QAction* m_save = nullptr;
    QAction* m_saveAs = nullptr;
    QAction* m_print = nullptr;
    QAction* m_close = nullptr;
    QWidget* m_client = nullptr;
    /// The header (3000, 3001) and the bottom row (3003 .. 3022): their ids also occur on pages,
    /// so controls are looked up here, never in the whole client.
    QWidget* m_header = nullptr;
    QWidget* m_bottom = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_tabFrame = nullptr;
    QTabBar* m_tabs = nullptr;
    std::array<ReportPageWidget*, kReportPageCount> m_pages {};
    int m_shownPage = -1;
    bool m_closing = false;
};

/// Runs the report window modally (command 159).
void runReportWindow(QWidget* owner);

} // namespace varnholt
