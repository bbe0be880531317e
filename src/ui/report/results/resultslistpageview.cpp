// Page No.8.
#include "ui/report/results/resultslistpageview.h"

#include "core/report/inspectionreport.h"
#include "core/report/results/resultshittest.h"
#include "ui/report/reportpagehost.h"
#include "ui/report/reportpainters.h"
#include "ui/report/results/resultsinputwindow.h"
#include "ui/report/results/resultspagecopydialog.h"
#include "ui/report/results/resultspagesupport.h"
#include "ui/toolkit/seams.h"

namespace varnholt {

// Ties the sheet of page No.8, its cell selection and its input window to the report's results
// data. Clicks, arrows and page input end in select(), which stores the selection and opens or
// refreshes the window. Cell and row commands run a core edit through runEdit and, once it was
// made, finish in changed(). The shown page and the selection live in the results data, so
// painting, editing and stepping read the same state. Commands on whole pages finish in
// showShownPage(), which brings the page index back into range.
ResultsListPageView::ResultsListPageView(InspectionReport& report, ReportPageHost& host)
    : ReportPageWidget(report, host)
{
}

ResultsListPageView::~ResultsListPageView()
{
    closeInput();
}

void ResultsListPageView::paintPage(PageCanvas& canvas)
{
    const ResultsData& data = report().results;
    paintResultsListSheet(report(), canvas, data.resultsShownPage);
    const ResultsSelection& s = data.resultsSelection;
    // A negative side or column means no cell is selected, so the sheet stays without a red frame.
    if (s.side < 0 || s.column < 0)
        return;
    using namespace resultsgeometry;
    // Side 0 adds nothing; side 1 moves the same column edges over to the right frame.
    const int shift = s.side * kRightFrameShift;
    const int top = kRowsTop + s.row * kRowHeight;
    drawSelectionFrame(canvas,
        QRect(QPoint(kColumnEdges[s.column] + shift, top),
            QPoint(kColumnEdges[s.column + 1] + shift, top + kRowHeight)));
}

void ResultsListPageView::showShownPage()
{
    ResultsData& data = report().results;
    const int count = static_cast<int>(data.resultsPages.size());
    // The index may point past the end once pages are gone: index 2 with two pages left becomes 1.
    // At least one page must exist, as std::clamp needs a lower bound no greater than the upper
    // one.
    data.resultsShownPage = std::clamp(data.resultsShownPage, 0, count - 1);
    host().setSubPageText(subPageLabel(count));
    if (m_input)
        m_input->refresh();
    update();
}

void ResultsListPageView::pageActivated()
{
    showShownPage();
}

void ResultsListPageView::closeInput()
{
    closeInputWindow(m_input);
}

void ResultsListPageView::pageDeactivated()
{
    closeInput();
    resetLastRowsWarning(report().results);
    report().results.resultsSelection = {};
}

void ResultsListPageView::stepPage(int step)
{
    ResultsData& data = report().results;
    // At either end the index stays as it was, so there is nothing to redraw.
    if (stepSubPage(data.resultsShownPage, static_cast<int>(data.resultsPages.size()), step, host()))
        showShownPage();
}

void ResultsListPageView::pageInput()
{
    select({ 0, 0, 0 });
}

void ResultsListPageView::pageClicked(QPoint point)
{
    select(hitResultsCell(point.x(), point.y()));
}

void ResultsListPageView::select(const ResultsSelection& selection)
{
    report().results.resultsSelection = selection;
    // Without a cell, as after a click outside the frames, an open window stays open and is not
    // refreshed.
    if (selection.side >= 0) {
        // The lambda runs only when there is no window yet, so a window that was hidden comes back
        // without being placed again. The refresh follows in both cases, because the selection has
        // changed.
        showInputWindow(m_input, [this] {
            auto* input = new ResultsInputWindow(*this, report().results);
            placeInputWindow(input, this);
            return input;
        }).refresh();
    }
    update();
}

void ResultsListPageView::changed(bool moveOn, bool skipDataNumber)
{
    ResultsData& data = report().results;
    host().documentChanged();
    if (moveOn && data.resultsSelection.side >= 0) {
        // In direction 0 a row marked "無し" takes this step and the one below it; otherwise the
        // selection moves once.
        data.resultsSelection = nextResultsCell(data.resultsSelection, data.resultsDirection);
        // After "無し" the data-number cell is passed over to the next row.
        if (skipDataNumber && data.resultsDirection == 0)
            data.resultsSelection = nextResultsCell(data.resultsSelection, 0);
        // Asked after the move, so the row tested is the one just reached, not the one just
        // edited.
        if (auto warning = lastRowsWarning(data, data.resultsSelection.row))
            ask(this, *warning);
    }
    if (m_input)
        m_input->refresh();
    update();
}

void ResultsListPageView::storeCellText(const QString& text)
{
    ResultsData& data = report().results;
    // A copy, so that each repeat of the edit after a question still aims at the cell it began
    // with.
    const ResultsSelection s = data.resultsSelection;
    if (s.side < 0)
        return;
    const std::u16string value = text.toStdU16String();
    // The first call passes false as its last argument. If the core asks and the user agrees,
    // answers is 1 and the same call is repeated with true.
    if (runEdit(this, [&](int answers) {
            return storeResultsCell(data, data.resultsShownPage, s.side, s.row, s.column, value, answers > 0);
        }))
        changed(true);
}

void ResultsListPageView::markNoFlaw()
{
    ResultsData& data = report().results;
    const ResultsSelection s = data.resultsSelection;
    // The qualified name is needed: inside the class, plain markNoFlaw would find this method and
    // not the core function.
    if (s.side >= 0 && runEdit(this, [&](int) {
            return varnholt::markNoFlaw(data, data.resultsShownPage, s.side, s.row);
        }))
        changed(true, true);
}

void ResultsListPageView::markFlaw()
{
    ResultsData& data = report().results;
    const ResultsSelection s = data.resultsSelection;
    if (s.side >= 0
        && runEdit(this, [&](int) { return varnholt::markFlaw(data, data.resultsShownPage, s.side, s.row); }))
        changed(true);
}

void ResultsListPageView::deleteRow()
{
    ResultsData& data = report().results;
    const ResultsSelection s = data.resultsSelection;
    // The selection stays where it is, since the row's place now holds other contents;
    // changed(false) only reports the change and refreshes.
    if (s.side >= 0 && runEdit(this, [&](int answers) {
            return deleteResultsRow(data, data.resultsShownPage, s.side, s.row, answers > 0);
        }))
        changed(false);
}

void ResultsListPageView::insertRow()
{
    ResultsData& data = report().results;
    const ResultsSelection s = data.resultsSelection;
    // Two questions are kept apart here: one Yes sets the first flag, a second Yes sets both.
    if (s.side >= 0 && runEdit(this, [&](int answers) {
            return insertResultsRow(data, data.resultsShownPage, s.side, s.row, answers > 0, answers > 1);
        }))
        changed(false);
}

void ResultsListPageView::moveSelection(Arrow arrow)
{
    ResultsData& data = report().results;
    if (data.resultsSelection.side < 0)
        return;
    select(resultsArrow(data.resultsSelection, arrow));
}

void ResultsListPageView::checkDuplicates()
{
    ask(this, varnholt::checkDuplicates(report().results).message);
}

void ResultsListPageView::copyPage()
{
    ResultsPageCopyDialog dialog(this, report().results);
    // The dialog has already made the copy when it is accepted, so only the notice and the redraw
    // are left. After a cancel the document is not reported as changed.
    if (dialog.exec() == QDialog::Accepted) {
        host().documentChanged();
        showShownPage();
    }
}

void ResultsListPageView::addPage()
{
    addResultsPage(report().results);
    host().documentChanged();
    // Needed even if the shown page stays the same, because the label carries the page count.
    showShownPage();
}

void ResultsListPageView::deletePage()
{
    ResultsData& data = report().results;
    // Read once before the questions, so every repeat names the same page.
    const int page = data.resultsShownPage;
    if (runEdit(this, [&](int answers) { return deleteResultsPage(data, page, answers > 0, answers > 1); })) {
        host().documentChanged();
        showShownPage();
    }
}

} // namespace varnholt

namespace varnholt {

// Null until a cell is first selected and again after closeInput().
ResultsInputWindow* ResultsListPageView::inputWindow() const
{
    return m_input;
}

} // namespace varnholt
