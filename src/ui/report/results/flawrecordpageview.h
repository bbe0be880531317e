// Page No.9 "探傷記録": the flaw records on screen, cell selection behind the duplicate-check gate,
// its input window "探傷記録" with the "固定" values, storing with the checks of the judgement
// rules, the row commands and the judgement.
#pragma once

#include "ui/report/reportpagewidget.h"

#include <QPointer>

namespace varnholt {

class FlawInputWindow;

class FlawRecordPageView : public ReportPageWidget {
    Q_OBJECT
public:
    FlawRecordPageView(InspectionReport& report, ReportPageHost& host);
    ~FlawRecordPageView() override;

    void pageActivated() override;
    void pageDeactivated() override;
    void stepPage(int step) override;
    void pageInput() override;
    void pageClicked(QPoint point) override;

    // What the input window asks of the page.
    /// Stores `text` in the selected cell (checks, reset of the judgement, d and k), then moves on.
    void storeCellText(const QString& text);
    void addRow();
    void deleteRow();
    void clearRow();
    void judge();

    FlawInputWindow* inputWindow() const;
    /// The record of the selected cell, or -1.
    long selectedRecord() const;

protected:
    void paintPage(PageCanvas& canvas) override;

private:
    /// Selects (column, row) of the shown sheet; false with the message shown when it is refused.
    bool select(int column, int row);
    /// The "固定" values go into the empty cells 5, 6 and 7 of the selected row.
    void applyFixedValues();
    void refreshInput();
    void changed();
    void showShownPage();
    void closeInput();
    int rowsOnShownPage() const;

    QPointer<FlawInputWindow> m_input;
};

} // namespace varnholt
