// Page No.8 "結果一覧表": the results list on screen, cell selection by click, its input window
// "検査結果入力", the page commands (add, delete, copy, duplicate check) and the sheet on view.
#pragma once

#include "core/report/results/cellnavigation.h"
#include "ui/report/reportpagewidget.h"

#include <QPointer>

namespace varnholt {

class ResultsInputWindow;

class ResultsListPageView : public ReportPageWidget {
    Q_OBJECT
public:
    ResultsListPageView(InspectionReport& report, ReportPageHost& host);
    ~ResultsListPageView() override;

    void pageActivated() override;
    void pageDeactivated() override;
    void stepPage(int step) override;
    void pageInput() override;
    void checkDuplicates() override;
    void copyPage() override;
    void addPage() override;
    void deletePage() override;
    void pageClicked(QPoint point) override;

    // What the input window asks of the page.
    /// Stores `text` in the selected cell with the rules of its column, then moves on.
    void storeCellText(const QString& text);
    /// "無し" / "有り".
    void markNoFlaw();
    void markFlaw();
    /// "一行削除" / "一行挿入".
    void deleteRow();
    void insertRow();
    /// The arrow buttons.
    void moveSelection(Arrow arrow);

    ResultsInputWindow* inputWindow() const;

protected:
    void paintPage(PageCanvas& canvas) override;

private:
    void select(const ResultsSelection& selection);
    /// After a stored change: the document changed, the selection moves on, the warning of the
    /// last rows, the input window and the page follow.
    void changed(bool moveOn, bool skipDataNumber = false);
    void showShownPage();
    void closeInput();

    QPointer<ResultsInputWindow> m_input;
};

} // namespace varnholt
