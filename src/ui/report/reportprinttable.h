// The print table of the report: for each of the twelve pages its painter and its sheet count.
// The print window shows the counts, the print job and varnholt-cli walk the painters.
#pragma once

#include "core/report/reportpage.h"

#include <array>

namespace varnholt {

struct InspectionReport;
class PageCanvas;

/// Draws sheet n (0-based) of a page; true when a further sheet follows.
using PaintReportSheet = bool (*)(const InspectionReport& report, PageCanvas& canvas, int n);
/// The number of sheets a page prints.
using CountReportSheets = int (*)(const InspectionReport& report);

struct ReportPagePrinter {
    PaintReportSheet paint = nullptr; ///< null while the page has no painter
    CountReportSheets sheetCount = nullptr; ///< null for a page of one sheet
};

/// One row per ReportPage.
using ReportPrintTable = std::array<ReportPagePrinter, kReportPageCount>;

/// The program's table.
const ReportPrintTable& reportPrintTable();

/// The row of `page` (0 .. 11); an index outside them gives an empty row.
const ReportPagePrinter& reportPagePrinter(int page, const ReportPrintTable& table = reportPrintTable());

/// True when the page has a painter.
bool reportPagePainted(int page, const ReportPrintTable& table = reportPrintTable());

/// The number of sheets `page` prints (1 for single-sheet pages, at least 0).
int reportSheetCount(
    const InspectionReport& report, int page, const ReportPrintTable& table = reportPrintTable());

/// The sub-page on view of a multi-sheet page (No.7 to No.10), else 0.
int shownReportSheet(const InspectionReport& report, int page);

} // namespace varnholt
