// The print table of the report.
//
// Adding a page: implement its functions declared in reportpainters.h in a painter file of its own
// and put them into its row below (each row is kept apart from its neighbours by a comment, so
// that rows filled on different branches merge without conflicts).
#include "ui/report/reportprinttable.h"

#include "core/report/inspectionreport.h"
#include "ui/report/reportpainters.h"

#include <algorithm>
#include <array>

namespace varnholt {

namespace {

const ReportPrintTable kPrinters = { {
    // 0 表紙
    { paintCoverSheet, nullptr },
    // 1 仕様
    { paintSpecificationSheet, nullptr },
    // 2 欠陥の評価
    { paintDefectEvaluationSheet, nullptr },
    // 3 不合格判定表
    { paintRejectionTableSheet, nullptr },
    // 4 欠陥位置
    { paintDefectPositionSheet, nullptr },
    // 5 キープラン
    { paintKeyPlanSheet, nullptr },
    // 6 検査箇所記号
    { paintLocationSymbolsSheet, nullptr },
    // 7 検査結果
    { paintSummarySheet, summarySheetCount },
    // 8 結果一覧表
    { paintResultsListSheet, resultsListSheetCount },
    // 9 探傷記録
    { paintFlawRecordSheet, flawRecordSheetCount },
    // 10 欠陥図
    { paintDefectDiagramSheet, defectDiagramSheetCount },
    // 11 技術者
    { paintEngineersSheet, nullptr },
    // end of the table
} };

const ReportPagePrinter kNoPrinter;

} // namespace

const ReportPrintTable& reportPrintTable()
{
    return kPrinters;
}

const ReportPagePrinter& reportPagePrinter(int page, const ReportPrintTable& table)
{
    if (page < 0 || page >= kReportPageCount)
        return kNoPrinter;
    return table[static_cast<std::size_t>(page)];
}

bool reportPagePainted(int page, const ReportPrintTable& table)
{
    return reportPagePrinter(page, table).paint != nullptr;
}

int reportSheetCount(const InspectionReport& report, int page, const ReportPrintTable& table)
{
    const ReportPagePrinter& printer = reportPagePrinter(page, table);
    if (!printer.sheetCount)
        return 1;
    return std::max(0, printer.sheetCount(report));
}

int shownReportSheet(const InspectionReport& report, int page)
{
    switch (page) {
    case PageSummary:
        return report.results.summaryShownPage;
    case PageResultsList:
        return report.results.resultsShownPage;
    case PageFlawRecords:
        return report.results.flawShownPage;
    case PageDefectDiagrams:
        return report.results.diagramShownPage;
    default:
        return 0;
    }
}

} // namespace varnholt
