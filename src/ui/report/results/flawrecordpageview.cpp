// Page No.9.
#include "ui/report/results/flawrecordpageview.h"

#include "core/report/inspectionreport.h"
#include "core/report/results/cellnavigation.h"
#include "core/report/results/flawgeometry.h"
#include "core/report/results/flawrecordops.h"
#include "core/report/results/resultshittest.h"
#include "ui/report/reportpagehost.h"
#include "ui/report/reportpainters.h"
#include "ui/report/results/flawinputwindow.h"
#include "ui/report/results/resultspagesupport.h"
#include "ui/toolkit/seams.h"

namespace varnholt {

// Shows the flaw records one sheet at a time and turns clicks and commands of the input window
// into changes of ResultsData. The shown sheet and the selected cell are kept in ResultsData, and
// selectedRecord derives the record index from them anew for each command. A click goes through
// pageClicked and select, which opens the window and fills it; a typed value comes back through
// storeCellText, which stores it and moves the selection on. Commands that add, delete or clear
// rows end in changed, which puts the shown sheet back in range before the window is refreshed.
FlawRecordPageView::FlawRecordPageView(InspectionReport& report, ReportPageHost& host)
    : ReportPageWidget(report, host)
{
}

FlawRecordPageView::~FlawRecordPageView()
{
    // The window holds a reference to this page, so it is closed while the page's members still
    // exist.
    closeInput();
}

FlawInputWindow* FlawRecordPageView::inputWindow() const
{
    return m_input;
}

long FlawRecordPageView::selectedRecord() const
{
    const ResultsData& data = report().results;
    // A negative column stands for "no cell selected"; the row is not looked at then.
    if (data.flawSelection.column < 0)
        return -1;
    return flawRecordAt(data, data.flawShownPage, data.flawSelection.row);
}

int FlawRecordPageView::rowsOnShownPage() const
{
    const ResultsData& data = report().results;
    int rows = 0;
    // Probes row after row until one has no record, so records are counted from the top of the
    // sheet without gaps: records in rows 0 to 3 give 4.
    while (flawRecordAt(data, data.flawShownPage, rows) >= 0)
        ++rows;
    return rows;
}

void FlawRecordPageView::paintPage(PageCanvas& canvas)
{
    const ResultsData& data = report().results;
    paintFlawRecordSheet(report(), canvas, data.flawShownPage);
    const ResultsSelection& s = data.flawSelection;
    if (s.column < 0)
        return;
    using namespace flawgeometry;
    const int top = rowsTop(data.flawShownPage) + s.row * kRowHeight;
    drawSelectionFrame(canvas,
        QRect(QPoint(kColumnEdges[s.column], top), QPoint(kColumnEdges[s.column + 1], top + kRowHeight)));
}

void FlawRecordPageView::showShownPage()
{
    ResultsData& data = report().results;
    const int count = flawPageCount(data);
    // Deleting rows can leave the index behind the last sheet: with 2 sheets left, index 2 becomes
    // 1. std::clamp needs a count of at least 1 here.
    data.flawShownPage = std::clamp(data.flawShownPage, 0, count - 1);
    host().setSubPageText(subPageLabel(count));
    update();
}

void FlawRecordPageView::pageActivated()
{
    flawPageActivated(report().results);
    showShownPage();
}

void FlawRecordPageView::closeInput()
{
    closeInputWindow(m_input);
}

void FlawRecordPageView::pageDeactivated()
{
    closeInput();
    // The selection is kept in the report's data and would outlive the visit to the page, so it is
    // reset explicitly.
    report().results.flawSelection = {};
}

void FlawRecordPageView::stepPage(int step)
{
    ResultsData& data = report().results;
    if (stepSubPage(data.flawShownPage, flawPageCount(data), step, host())) {
        // The selection holds a row of the shown sheet, so after a step the same row would mean
        // another record.
        data.flawSelection = {};
        showShownPage();
    }
}

void FlawRecordPageView::pageInput()
{
    // The first row of the sheet on view, whatever sheet that is.
    select(1, 0);
}

void FlawRecordPageView::pageClicked(QPoint point)
{
    ResultsData& data = report().results;
    // Until the gate is passed, a click anywhere on the page only brings up the refusal. The
    // dereference relies on selectFlawRow giving one for row 0 whenever the gate is not Passed.
    if (data.duplicateGate != DuplicateGate::Passed) {
        ask(this, *selectFlawRow(data, data.flawShownPage, 0).refusal);
        return;
    }
    const ResultsSelection hit = hitFlawCell(data.flawShownPage, point.x(), point.y());
    if (hit.column >= 0)
        select(hit.column, hit.row);
}

bool FlawRecordPageView::select(int column, int row)
{
    ResultsData& data = report().results;
    const FlawSelection found = selectFlawRow(data, data.flawShownPage, row);
    // Checked before the selection is written, so a refused click leaves the previous cell
    // selected.
    if (found.refusal) {
        ask(this, *found.refusal);
        return false;
    }
    data.flawSelection = { -1, column, row };
    // The window centres itself over the page.
    showInputWindow(m_input, [this, &data] { return new FlawInputWindow(*this, data); });
    // The window has to exist by now: applyFixedValues reads the "固定" boxes from it and does
    // nothing without it.
    refreshInput();
    applyFixedValues();
    update();
    return true;
}

void FlawRecordPageView::refreshInput()
{
    ResultsData& data = report().results;
    const long index = selectedRecord();
    if (index >= 0) {
        // Runs before the window's refresh, which shows the judgement text. A refusal is reported,
        // but the window is refreshed all the same.
        if (auto refusal = showJudgementOf(data, static_cast<std::size_t>(index)))
            ask(this, *refusal);
    }
    if (m_input)
        m_input->refresh();
}

void FlawRecordPageView::applyFixedValues()
{
    const long index = selectedRecord();
    if (index < 0 || !m_input)
        return;
    ResultsData& data = report().results;
    bool stored = false;
    for (int column = kFlawGroove; column <= kFlawAngle; ++column) {
        QString value;
        // A cell that already has text wins over a ticked box, and a ticked box with an empty
        // value stores nothing.
        if (!data.flawRecords[static_cast<std::size_t>(index)].texts[column].empty()
            || !m_input->fixedValue(column, value) || value.isEmpty())
            continue;
        const FlawStoreResult result
            = storeFlawCell(data, static_cast<std::size_t>(index), column, value.toStdU16String());
        // Collected over the three columns, so that the document is marked and the window
        // refreshed once, and not at all if nothing was stored.
        stored = stored || result.status == FlawStoreResult::Stored;
    }
    if (stored) {
        host().documentChanged();
        m_input->refresh();
        update();
    }
}

void FlawRecordPageView::changed()
{
    host().documentChanged();
    // Comes first because refreshInput looks up the selected record on the shown sheet, which this
    // call may change.
    showShownPage();
    refreshInput();
}

void FlawRecordPageView::storeCellText(const QString& text)
{
    ResultsData& data = report().results;
    const long index = selectedRecord();
    if (index < 0)
        return;
    // Copied before storing: the step to the next cell starts from the cell the text was meant
    // for.
    const ResultsSelection at = data.flawSelection;
    // Text is cut to 31 UTF-16 units; of 40 typed, the last 9 are dropped.
    const FlawStoreResult result
        = storeFlawCell(data, static_cast<std::size_t>(index), at.column, text.left(31).toStdU16String());
    switch (result.status) {
    case FlawStoreResult::Ignored:
        return;
    case FlawStoreResult::Refused:
    case FlawStoreResult::Excluded:
        ask(this, result.message);
        // The control shows the cell again, not the refused value.
        if (m_input)
            m_input->refresh();
        return;
    case FlawStoreResult::ExcludedAskDelete:
        if (ask(this, result.message) == MessageAnswer::Yes) {
            deleteExcludedFlawRow(data, static_cast<std::size_t>(index));
            // The record is gone, so the selection is dropped before changed() would look it up
            // again. Any answer but Yes leaves the row and the selection alone.
            data.flawSelection = {};
            changed();
        }
        return;
    case FlawStoreResult::Stored:
        break;
    }
    if (result.labelChanged && m_input)
        m_input->setReflectionLabel(QString::fromStdU16String(result.label));
    host().documentChanged();
    // After the verdict column the selection stays put. Elsewhere it moves on, and since that may
    // lead to another row, the judgement is shown again and that row's empty "固定" cells are
    // filled.
    if (at.column != kFlawVerdict && m_input) {
        data.flawSelection
            = nextFlawCell(at, data.flawDirection, std::max(1, rowsOnShownPage()), m_input->fixedBoxes());
        refreshInput();
        applyFixedValues();
    }
    update();
}

void FlawRecordPageView::addRow()
{
    ResultsData& data = report().results;
    const long index = selectedRecord();
    if (index < 0)
        return;
    const std::size_t added = addFlawRow(data, static_cast<std::size_t>(index));
    int page = 0, row = 0;
    // The new record may fall on another sheet, so sheet and row are both worked out from its
    // index.
    flawPagePosition(data, added, page, row);
    data.flawShownPage = page;
    data.flawSelection = { -1, kFlawX, row };
    changed();
}

void FlawRecordPageView::deleteRow()
{
    ResultsData& data = report().results;
    const long index = selectedRecord();
    if (index < 0)
        return;
    if (auto message = deleteFlawRow(data, static_cast<std::size_t>(index))) {
        ask(this, *message);
        return;
    }
    // After a deletion the same row may hold another record, which then stays selected; the
    // selection is dropped only if the row is now empty. This is tested before changed() clamps
    // the sheet, as the row would otherwise be looked up on a different one.
    if (selectedRecord() < 0)
        data.flawSelection = {};
    changed();
}

void FlawRecordPageView::clearRow()
{
    const long index = selectedRecord();
    if (index < 0)
        return;
    clearFlawRow(report().results, static_cast<std::size_t>(index));
    changed();
}

void FlawRecordPageView::judge()
{
    ResultsData& data = report().results;
    const long index = selectedRecord();
    if (index < 0)
        return;
    if (auto refusal = judgeFlawRow(data, static_cast<std::size_t>(index))) {
        ask(this, *refusal);
        return;
    }
    host().documentChanged();
    if (m_input)
        m_input->refresh();
    update();
}

} // namespace varnholt
