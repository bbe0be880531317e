// Page No.10.
#include "ui/report/results/defectdiagrampageview.h"

#include "core/report/inspectionreport.h"
#include "core/report/results/diagramgeometry.h"
#include "ui/report/reportpagehost.h"
#include "ui/report/reportpainters.h"
#include "ui/report/results/resultspagesupport.h"

namespace varnholt {

// Shows the defect diagrams one sheet at a time. The sheet number, diagramShownPage, lives in the
// report's results; activation and a successful step both go through showShownPage, which bounds
// it, updates the window's label and repaints.
DefectDiagramPageView::DefectDiagramPageView(InspectionReport& report, ReportPageHost& host)
    : ReportPageWidget(report, host)
{
}

void DefectDiagramPageView::paintPage(PageCanvas& canvas)
{
    paintDefectDiagramSheet(report(), canvas, report().results.diagramShownPage);
}

void DefectDiagramPageView::showShownPage()
{
    ResultsData& data = report().results;
    const int count = diagramSheetCount(data);
    // With three sheets a stored 5 becomes 2. The count must be at least 1, or the bounds of
    // std::clamp would cross.
    data.diagramShownPage = std::clamp(data.diagramShownPage, 0, count - 1);
    host().setSubPageText(subPageLabel(count));
    update();
}

void DefectDiagramPageView::pageActivated()
{
    showShownPage();
}

void DefectDiagramPageView::stepPage(int step)
{
    ResultsData& data = report().results;
    if (stepSubPage(data.diagramShownPage, diagramSheetCount(data), step, host()))
        showShownPage();
}

} // namespace varnholt
