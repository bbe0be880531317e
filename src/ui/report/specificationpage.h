// Page No.1 "1.仕様": the specification sheet of the inspection. The ruled form is drawn by its
// painter; the fields sit in its cells. The page refreshes its fields from the document when shown
// or when the document is replaced, and reads all of them back on every user edit, date pick or
// engineer choice.
#pragma once

#include "ui/report/reportpagewidget.h"

namespace varnholt {

class SpecificationPage : public ReportPageWidget {
    Q_OBJECT
public:
    SpecificationPage(InspectionReport& report, ReportPageHost& host);

    void pageActivated() override;
    void pageAction() override;
    void pageClicked(QPoint point) override;

    /// Writes the document into the fields.
    void refreshFields();
    /// Fills the three engineer lists from the register files "Sys/*.bmp" (again after the
    /// engineer management window changed them).
    void refreshEngineerLists();

protected:
    void paintPage(PageCanvas& canvas) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void onCommand(int id, int code);
    void readBack();
    void pickDateFor(int eraId);
    void openEngineerList(int row);
    void engineerChosen(int row);
    void closeEngineerList(int row);

    bool m_refreshing = false;
    int m_pendingPopup = -1; ///< the engineer list to drop down when the button is released
};

} // namespace varnholt
