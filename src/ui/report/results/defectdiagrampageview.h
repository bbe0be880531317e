// Page No.10 "欠陥図": the defect position diagrams of the flaw records, five to a sheet, in the
// weld-length mode the report window's radios choose.
#pragma once

#include "ui/report/reportpagewidget.h"

namespace varnholt {

class DefectDiagramPageView : public ReportPageWidget {
    Q_OBJECT
public:
    DefectDiagramPageView(InspectionReport& report, ReportPageHost& host);

    void pageActivated() override;
    void stepPage(int step) override;

protected:
    void paintPage(PageCanvas& canvas) override;

private:
    void showShownPage();
};

} // namespace varnholt
