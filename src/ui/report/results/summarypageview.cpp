// Page No.7.
#include "ui/report/results/summarypageview.h"

#include "core/report/inspectionreport.h"
#include "core/report/results/cellnavigation.h"
#include "core/report/results/resultshittest.h"
#include "core/report/results/summaryops.h"
#include "ui/report/reportpagehost.h"
#include "ui/report/reportpainters.h"
#include "ui/report/results/resultspagesupport.h"
#include "ui/report/results/summaryinputwindow.h"
#include "ui/toolkit/seams.h"

#include <QMessageBox>

namespace varnholt {

// Shows the summary sheets and lets the user fill in cells through a separate input window.
// Activation rebuilds the summary and its totals before anything is drawn. The selected cell and
// the shown sheet live in the report's results data, which painting, clicking and storing all
// share. A click or the page input command sets the selection and then opens or refreshes the
// window; the window hands its text back through storeCellText, which writes the cell and moves
// the selection on.
SummaryPageView::SummaryPageView(InspectionReport& report, ReportPageHost& host)
    : ReportPageWidget(report, host)
{
}

SummaryPageView::~SummaryPageView()
{
    closeInput();
}

SummaryInputWindow* SummaryPageView::inputWindow() const
{
    return m_input;
}

void SummaryPageView::paintPage(PageCanvas& canvas)
{
    ResultsData& data = report().results;
    // The totals follow the inspector's entries whenever the page is drawn.
    computeSummaryTotals(data);
    paintSummarySheet(report(), canvas, data.summaryShownPage);
    const ResultsSelection& s = data.summarySelection;
    if (s.column < 0)
        return;
    using namespace summarygeometry;
    // Member rows lie at a fixed pitch below rowsTop, but the totals row has its own place, so a
    // row index at or past memberRows is framed at kTotalsTop.
    const int memberRows = summaryTotalsRow(data.summaryShownPage);
    const int top = s.row >= memberRows ? kTotalsTop : rowsTop(data.summaryShownPage) + s.row * kRowHeight;
    drawSelectionFrame(canvas,
        QRect(QPoint(kColumnEdges[s.column], top), QPoint(kColumnEdges[s.column + 1], top + kRowHeight)));
}

void SummaryPageView::showShownPage()
{
    ResultsData& data = report().results;
    // An empty summary still counts as one sheet; otherwise the clamp below would get an upper
    // bound of -1, under its lower bound.
    const int count = std::max<int>(1, static_cast<int>(data.summaryPages.size()));
    data.summaryShownPage = std::clamp(data.summaryShownPage, 0, count - 1);
    host().setSubPageText(subPageLabel(count));
    update();
}

void SummaryPageView::pageActivated()
{
    ResultsData& data = report().results;
    const std::optional<ResultsMessage> missing = rebuildSummary(data);
    computeSummaryTotals(data);
    // The sheet is brought up to date before the question appears, so the user sees the new state
    // behind it.
    showShownPage();
    if (missing)
        ask(this, *missing); // task-modal in the Qt seam: the report waits for it
}

void SummaryPageView::closeInput()
{
    closeInputWindow(m_input);
}

void SummaryPageView::pageDeactivated()
{
    closeInput();
    report().results.summarySelection = {};
}

void SummaryPageView::stepPage(int step)
{
    ResultsData& data = report().results;
    if (stepSubPage(data.summaryShownPage, std::max<int>(1, static_cast<int>(data.summaryPages.size())), step,
            host())) {
        data.summarySelection = {};
        showShownPage();
    }
}

void SummaryPageView::pageInput()
{
    // 検査完了日 of the first member row, on whatever sheet is shown.
    select(7, 0);
}

void SummaryPageView::pageClicked(QPoint point)
{
    const ResultsSelection hit = hitSummaryCell(report().results.summaryShownPage, point.x(), point.y());
    if (hit.column >= 0)
        select(hit.column, hit.row);
}

void SummaryPageView::select(int column, int row)
{
    ResultsData& data = report().results;
    if (data.summaryPages.empty())
        return;
    // The selection has to be set before refresh, which enables the control of the selected
    // column.
    data.summarySelection = { -1, column, row };
    showInputWindow(m_input, [this] {
        auto* input = new SummaryInputWindow(*this, report());
        placeInputWindow(input, this);
        return input;
    }).refresh();
    update();
}

void SummaryPageView::storeCellText(const QString& text)
{
    ResultsData& data = report().results;
    const ResultsSelection at = data.summarySelection;
    if (at.column < 0)
        return;
    // A refused text changes nothing further: the report is not marked as changed and the
    // selection stays on the cell.
    if (!storeSummaryCell(data, data.summaryShownPage, at.row, at.column, text.toStdU16String()))
        return;
    host().documentChanged();
    data.summarySelection
        = nextSummaryCell(at, data.summaryDirection, summaryTotalsRow(data.summaryShownPage));
    // The window may be gone by now; the QPointer is then null.
    if (m_input)
        m_input->refresh();
    update();
}

} // namespace varnholt
