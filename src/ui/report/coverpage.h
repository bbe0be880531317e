// The cover page "表紙": title, project name, the report date in the Reiwa era (the date picker
// opens on "令和"), the approval boxes and the company lines. Its fields are refreshed from the
// document when the page is shown or the document replaced, and read back on every user edit.
#pragma once

#include "ui/report/reportpagewidget.h"

namespace varnholt {

class CoverPage : public ReportPageWidget {
    Q_OBJECT
public:
    enum Id {
        TitleId = 3000,
        ProjectLabelId = 3001,
        EraId = 3002,
        ProjectId = 3013,
        YearId = 3014,
        MonthId = 3015,
        DayId = 3016,
        FirstCompanyLineId = 3017, ///< 3017 .. 3022
    };

    CoverPage(InspectionReport& report, ReportPageHost& host);

    void pageActivated() override;
    void pageAction() override;
    void pageClicked(QPoint point) override;

    /// Writes the document into the fields (a date part only where the field does not already
    /// read as the document's value).
    void refreshFields();

protected:
    void paintPage(PageCanvas& canvas) override;

private:
    void onCommand(int id, int code);
    void readBack();
    void pickReportDate();

    bool m_refreshing = false;
};

} // namespace varnholt
