// The one print job of the report, shared by the print window and varnholt-cli: the selected pages
// in order, each page's sheets from its painter until it answers that none follows (only the sheet
// on view when only-open printing), on one PrintTarget as the document "超音波探傷検査成績書".
#pragma once

#include "core/report/reportpage.h"
#include "ui/report/reportprinttable.h"

#include <QString>
#include <array>

namespace varnholt {

struct InspectionReport;
struct PrintTarget;
class PageCanvas;

/// The name of the print job.
inline const QString kReportDocumentName = QStringLiteral("超音波探傷検査成績書");

struct ReportPrintSelection {
    std::array<bool, kReportPageCount> pages {};
    /// Print only the sheet on view of each selected page (the print window selects the page on
    /// view with it).
    bool onlyOpen = false;
};

/// The sheets of a selection in printing order. Pages without a painter are passed over.
class ReportSheetSequence {
public:
    ReportSheetSequence(const InspectionReport& report, const ReportPrintSelection& selection,
        const ReportPrintTable& table = reportPrintTable());

    bool atEnd() const { return m_page >= kReportPageCount; }
    int page() const { return m_page; }
    int sheet() const { return m_sheet; }

    /// Draws the current sheet on `canvas` and moves to the next one; true when one follows.
    bool paintNext(PageCanvas& canvas);

private:
    void startPage(int page);

    const InspectionReport& m_report;
    ReportPrintSelection m_selection;
    const ReportPrintTable& m_table;
    int m_page = kReportPageCount;
    int m_sheet = 0;
};

/// The colour request of the job: 2 (colour) when `colourChosen` and No.4, No.9, No.10 or No.11 is
/// selected, or No.5 is selected with at least one pasted picture; otherwise 1 (monochrome).
int reportColourRequest(
    const InspectionReport& report, const ReportPrintSelection& selection, bool colourChosen);

/// Prints the selection on `target` (settings chosen and measured). `printing` is 1 while it runs.
/// A sheet the printer refuses ends the job. Returns the number of sheets printed (0 when the
/// selection holds nothing to print or the printer could not be opened).
int printReport(InspectionReport& report, PrintTarget& target, const ReportPrintSelection& selection,
    const ReportPrintTable& table = reportPrintTable());

} // namespace varnholt
