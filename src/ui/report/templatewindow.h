// The template window ("表紙テンプレート", "仕様テンプレート") of the cover and page No.1: recall a
// template of the page from the Sys folder, delete one, or save the page's entries as a template.
#pragma once

#include "core/records/texttable.h"
#include "core/report/reportpage.h"
#include "core/report/reporttemplates.h"

#include <QDialog>
#include <memory>

class QTabBar;

namespace varnholt {

struct InspectionReport;
class ReportPageHost;
class TextTableModel;

class TemplateWindow : public QDialog {
    Q_OBJECT
public:
    /// Ids of the recall tab (the save tab's carry kSave...).
    enum Id {
        Tabs = 3000,
        Note = 3001,
        RecallGroup = 3000,
        RecallList = 3001,
        RecallApply = 3002,
        SaveLabel = 3000,
        SaveName = 3001,
        SaveBrowse = 3002,
        SaveNote = 3003,
        SaveButton = 3004,
    };

    /// For the templates of `page`: PageCover, otherwise No.1.
    TemplateWindow(QWidget* owner, InspectionReport& report, ReportPageHost& host, ReportPage page);
    ~TemplateWindow() override;

    QWidget* recallTab() const { return m_recall; }
    QWidget* saveTab() const { return m_save; }
    const TextTable& templates() const { return m_table; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createTabs();
    void fillTemplates();
    void recall();
    void deleteChosen();
    void browse();
    void save();
    std::filesystem::path sysFolder() const;

    InspectionReport& m_report;
    ReportPageHost& m_host;
    TemplateKind m_kind;
    QTabBar* m_tabs = nullptr;
    QWidget* m_recall = nullptr;
    QWidget* m_save = nullptr;
    int m_currentTab = 0;
    TextTable m_table { 2 };
    std::unique_ptr<TextTableModel> m_model;
};

/// Opens the template window of `page` and waits until it closes.
void runTemplateWindow(QWidget* owner, InspectionReport& report, ReportPageHost& host, ReportPage page);

} // namespace varnholt
