// The print job of the report.
#include "ui/report/reportprintjob.h"

#include "core/report/inspectionreport.h"
#include "ui/report/reportprinttable.h"
#include "ui/toolkit/printtarget.h"

namespace varnholt {

// Turns a page selection into a run of sheets and feeds it to one print job. The sequence stands
// on its first sheet as soon as it is built; paintNext draws the current sheet and advances, and
// the job's callback passes that answer on as 1 or 0. The report and the table are held by
// reference and must outlive the sequence, while the selection is copied.
ReportSheetSequence::ReportSheetSequence(
    const InspectionReport& report, const ReportPrintSelection& selection, const ReportPrintTable& table)
    : m_report(report)
    , m_selection(selection)
    , m_table(table)
{
    startPage(0);
}

void ReportSheetSequence::startPage(int page)
{
    m_page = page;
    // The bound is tested first because it guards the index into pages. Running out leaves m_page
    // at kReportPageCount, which is what atEnd tests.
    while (m_page < kReportPageCount
        && !(m_selection.pages[static_cast<std::size_t>(m_page)] && reportPagePainted(m_page, m_table)))
        ++m_page;
    if (m_page < kReportPageCount)
        m_sheet = m_selection.onlyOpen ? shownReportSheet(m_report, m_page) : 0;
}

bool ReportSheetSequence::paintNext(PageCanvas& canvas)
{
    if (atEnd())
        return false;
    const bool more = reportPagePrinter(m_page, m_table).paint(m_report, canvas, m_sheet);
    // With onlyOpen the painter's answer is passed over, so a page gives one sheet.
    if (more && !m_selection.onlyOpen)
        ++m_sheet;
    else
        startPage(m_page + 1);
    return !atEnd();
}

int reportColourRequest(
    const InspectionReport& report, const ReportPrintSelection& selection, bool colourChosen)
{
    if (!colourChosen)
        return 1;
    const auto& pages = selection.pages;
    if (pages[PageDefectPosition] || pages[PageFlawRecords] || pages[PageDefectDiagrams]
        || pages[PageEngineers])
        return 2;
    if (pages[PageKeyPlan] && !report.keyPlan.picturePaths[0].empty())
        return 2;
    return 1;
}

int printReport(InspectionReport& report, PrintTarget& target, const ReportPrintSelection& selection,
    const ReportPrintTable& table)
{
    ReportSheetSequence sheets(report, selection, table);
    // An empty selection returns before the target or the printing flag is touched.
    if (sheets.atEnd())
        return 0;
    report.printing = 1;
    const int printed = runPrintJob(target, kReportDocumentName,
        [&sheets](PrintTarget& job, int) { return sheets.paintNext(*job.dc) ? 1 : 0; });
    report.printing = 0;
    return printed;
}

} // namespace varnholt
