// The page painters of the report, one function per printed page, each in a file of its own beside
// the page windows but apart from them (painter files include PageCanvas and core, never a window
// header, so varnholt-cli links them without any dialog). A painter draws sheet `n` (0-based; 0 for
// the single-sheet pages) of its page in page units and answers whether a further sheet follows. It
// chooses screen or paper by canvas.isScreen(), never by the document's `printing` flag.
//
// The print table (reportprinttable.h) lists them; a page whose row has no painter yet is not
// printed by the window and refused by varnholt-cli.
#pragma once

namespace varnholt {

struct InspectionReport;
class PageCanvas;

// Cover and No.1 to No.4.
bool paintCoverSheet(const InspectionReport& report, PageCanvas& canvas, int n); // coverpainter.cpp
bool paintSpecificationSheet(
    const InspectionReport& report, PageCanvas& canvas, int n); // specificationpainter.cpp
bool paintDefectEvaluationSheet(
    const InspectionReport& report, PageCanvas& canvas, int n); // explanationpainters.cpp
bool paintRejectionTableSheet(
    const InspectionReport& report, PageCanvas& canvas, int n); // explanationpainters.cpp
bool paintDefectPositionSheet(
    const InspectionReport& report, PageCanvas& canvas, int n); // explanationpainters.cpp

// No.5, No.6 and No.11.
bool paintKeyPlanSheet(const InspectionReport& report, PageCanvas& canvas, int n);
bool paintLocationSymbolsSheet(const InspectionReport& report, PageCanvas& canvas, int n);
bool paintEngineersSheet(const InspectionReport& report, PageCanvas& canvas, int n);

// No.7 to No.10 (src/ui/report/results/): sheet n and the number of sheets each prints.
bool paintSummarySheet(const InspectionReport& report, PageCanvas& canvas, int n);
int summarySheetCount(const InspectionReport& report);
bool paintResultsListSheet(const InspectionReport& report, PageCanvas& canvas, int n);
int resultsListSheetCount(const InspectionReport& report);
bool paintFlawRecordSheet(const InspectionReport& report, PageCanvas& canvas, int n);
int flawRecordSheetCount(const InspectionReport& report);
bool paintDefectDiagramSheet(const InspectionReport& report, PageCanvas& canvas, int n);
int defectDiagramSheetCount(const InspectionReport& report);

} // namespace varnholt
