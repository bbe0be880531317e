// Page No.7 "検査結果": the summary rebuilt from No.8 each time it is shown (with its message when a
// verdict is missing), cell selection by click, and its input window "検査日、外観結果入力".
#pragma once

#include "ui/report/reportpagewidget.h"

#include <QPointer>

namespace varnholt {

class SummaryInputWindow;

class SummaryPageView : public ReportPageWidget {
    Q_OBJECT
public:
    SummaryPageView(InspectionReport& report, ReportPageHost& host);
    ~SummaryPageView() override;

    void pageActivated() override;
    void pageDeactivated() override;
    void stepPage(int step) override;
    void pageInput() override;
    void pageClicked(QPoint point) override;

    /// Stores `text` in the selected cell (the inspector's columns only), then moves on.
    void storeCellText(const QString& text);

    SummaryInputWindow* inputWindow() const;

protected:
    void paintPage(PageCanvas& canvas) override;

private:
    void select(int column, int row);
    void showShownPage();
    void closeInput();

    QPointer<SummaryInputWindow> m_input;
};

} // namespace varnholt
