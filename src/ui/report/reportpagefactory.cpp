// Creating the report pages.
//
// Adding a page: include its header in its group below and return it from its case (one line
// each; the groups are kept apart so that branches adding different pages merge cleanly).
#include "ui/report/reportpagefactory.h"

#include "ui/report/reportpagewidget.h"

// Cover and No.1 to No.4
#include "ui/report/coverpage.h"
#include "ui/report/explanationpage.h"
#include "ui/report/specificationpage.h"

// No.5, No.6 and No.11
#include "ui/report/engineerspage.h"
#include "ui/report/keyplanpage.h"
#include "ui/report/symbolspage.h"

// No.7 to No.10
#include "ui/report/results/defectdiagrampageview.h"
#include "ui/report/results/flawrecordpageview.h"
#include "ui/report/results/resultslistpageview.h"
#include "ui/report/results/summarypageview.h"

namespace varnholt {

ReportPageWidget* createReportPage(ReportPage page, InspectionReport& report, ReportPageHost& host)
{
    switch (page) {
        // Cover and No.1 to No.4
    case PageCover:
        return new CoverPage(report, host);
    case PageSpecification:
        return new SpecificationPage(report, host);
    case PageDefectEvaluation:
    case PageRejectionTable:
    case PageDefectPosition:
        return new ExplanationPage(report, host, page);

        // No.5, No.6 and No.11
    case PageKeyPlan:
        return new KeyPlanPage(report, host);
    case PageLocationSymbols:
        return new LocationSymbolsPage(report, host);
    case PageEngineers:
        return new EngineersPage(report, host);

        // No.7 to No.10
    case PageSummary:
        return new SummaryPageView(report, host);
    case PageResultsList:
        return new ResultsListPageView(report, host);
    case PageFlawRecords:
        return new FlawRecordPageView(report, host);
    case PageDefectDiagrams:
        return new DefectDiagramPageView(report, host);

    default:
        break;
    }
    return new ReportPageWidget(report, host);
}

} // namespace varnholt
