// The print window of the report.
#include "ui/report/reportprintwindow.h"

#include "core/report/inspectionreport.h"
#include "ui/report/reportprinttable.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/printtarget.h"

#include <QAbstractButton>
#include <array>
#include <vector>

namespace varnholt {

namespace {

// Builds the dialog from a control table, keeps the page boxes, counts and total in step, and
// turns the boxes into the selection that is printed. Clicks arrive in onCommand, which plays the
// page boxes and the only-open box against each other and recounts. The page index ties it
// together: it picks the caption here, the box at FirstPageBoxId + page and the count label at
// FirstCountId + page, so the order of these captions must match ReportPage.
const std::array<const char16_t*, kReportPageCount> kBoxCaptions = {
    u"表紙",
    u"仕様",
    u"欠陥の評価",
    u"不合格判定表",
    u"欠陥位置",
    u"キープラン",
    u"検査箇所記号",
    u"検査結果",
    u"結果一覧表",
    u"探傷記録",
    u"欠陥図",
    u"技術者",
};

constexpr int kRowTop = 30;
constexpr int kRowStep = 25;

std::vector<ControlSpec> printControls()
{
    using namespace ctl;
    std::vector<ControlSpec> table;
    table.push_back({ 0, cls::Button, QStringLiteral("超音波探傷検査成績書"), GroupBox, 12, 8, 296, 350,
        ReportPrintWindow::GroupId, 0 });
    for (int page = 0; page < kReportPageCount; ++page) {
        // Page 0 lies at y = 30 and page 11 at 30 + 25 * 11 = 305; that last row ends at 325, just
        // above the total at 330.
        const int y = kRowTop + kRowStep * page;
        table.push_back({ 0, cls::Button, QString::fromUtf16(kBoxCaptions[static_cast<std::size_t>(page)]),
            AutoCheckBox, 30, y, 160, 20, ReportPrintWindow::FirstPageBoxId + page, 0 });
        table.push_back({ 0, cls::Static, QString(), Right | VCentre | NoWrap, 200, y, 60, 20,
            ReportPrintWindow::FirstCountId + page, 0 });
    }
    table.push_back({ 0, cls::Static, QString(), Right | VCentre | NoWrap, 160, 330, 100, 20,
        ReportPrintWindow::TotalId, 0 });
    table.push_back(
        { 0, cls::Button, QStringLiteral("ALL ON,OFF"), 0, 30, 368, 110, 26, ReportPrintWindow::AllId, 0 });
    table.push_back({ 0, cls::Button, QStringLiteral("開いているページのみ"), AutoCheckBox, 30, 402, 220, 22,
        ReportPrintWindow::OnlyOpenId, 0 });
    table.push_back({ 0, cls::Button, QStringLiteral("カラー"), AutoRadio | Group, 30, 432, 90, 22,
        ReportPrintWindow::ColourId, 0 });
    table.push_back({ 0, cls::Button, QStringLiteral("モノクロ"), AutoRadio, 130, 432, 90, 22,
        ReportPrintWindow::MonochromeId, 0 });
    table.push_back({ 0, cls::Button, QStringLiteral("印刷"), DefaultButton, 110, 466, 100, 30,
        ReportPrintWindow::PrintId, 0 });
    return table;
}

} // namespace

ReportPrintWindow::ReportPrintWindow(QWidget* owner, InspectionReport& report)
    : QDialog(owner)
    , m_report(report)
{
    setWindowTitle(QStringLiteral("超音波探傷検査成績書　印刷"));
    setFixedSize(320, 520);
    const std::vector<ControlSpec> table = printControls();
    createControls(this, table, 0);
    // Colour is the preset. The job asks ticked(ColourId) alone, so モノクロ takes effect by unticking
    // this button.
    if (auto* colour = control<QAbstractButton>(this, ColourId))
        colour->setChecked(true);
    connect(controlEvents(this), &ControlEvents::command, this,
        [this](int id, int code, QWidget*) { onCommand(id, code); });
    // The count and total labels are created with empty texts; this fills them and needs the
    // controls to exist.
    recount();
    placeWindow(this, 0);
}

ReportPrintWindow::~ReportPrintWindow() = default;

bool ReportPrintWindow::ticked(int id) const
{
    // A control that is not found counts as not ticked.
    const auto* button = control<QAbstractButton>(this, id);
    return button && button->isChecked();
}

void ReportPrintWindow::setAllPages(bool state)
{
    for (int page = 0; page < kReportPageCount; ++page) {
        if (auto* box = control<QAbstractButton>(this, FirstPageBoxId + page))
            box->setChecked(state);
    }
}

void ReportPrintWindow::recount()
{
    int total = 0;
    for (int page = 0; page < kReportPageCount; ++page) {
        const int count = reportSheetCount(m_report, page);
        // The count is shown for ticked and unticked pages alike, while the total adds the ticked
        // ones: a ticked cover (1) and ticked flaw records of 3 sheets give 4.
        setControlTextF(this, FirstCountId + page, u"%2d", count);
        if (ticked(FirstPageBoxId + page))
            total += count;
    }
    setControlTextF(this, TotalId, u"計     %2d", total);
}

void ReportPrintWindow::onCommand(int id, int code)
{
    if (code != Notify::Clicked)
        return;
    if (id == AllId) {
        // m_allState is the state the next press will give, not the present one. It starts as
        // true, so the first press ticks all the pages and the second clears them.
        setAllPages(m_allState);
        recount();
        m_allState = !m_allState;
        if (auto* onlyOpen = control<QAbstractButton>(this, OnlyOpenId))
            onlyOpen->setChecked(false);
    } else if (id == OnlyOpenId) {
        // Ticking only-open clears the page boxes and makes the next ALL press tick them again.
        // Unticking it leaves the boxes as they are.
        if (ticked(OnlyOpenId)) {
            m_allState = false;
            setAllPages(false);
            recount();
            m_allState = true;
        }
    } else if (id >= FirstPageBoxId && id < FirstPageBoxId + kReportPageCount) {
        recount();
        // Ticking a page releases only-open, since the two are alternative ways to choose;
        // unticking a page leaves it alone.
        if (ticked(id)) {
            if (auto* onlyOpen = control<QAbstractButton>(this, OnlyOpenId))
                onlyOpen->setChecked(false);
        }
    } else if (id == PrintId) {
        printAndClose();
    }
}

ReportPrintSelection ReportPrintWindow::selection() const
{
    ReportPrintSelection selection;
    for (int page = 0; page < kReportPageCount; ++page)
        selection.pages[static_cast<std::size_t>(page)] = ticked(FirstPageBoxId + page);
    // A currentPage outside the table leaves the selection to the boxes, without only-open.
    if (ticked(OnlyOpenId) && m_report.currentPage >= 0 && m_report.currentPage < kReportPageCount) {
        selection.pages[static_cast<std::size_t>(m_report.currentPage)] = true;
        selection.onlyOpen = true;
    }
    return selection;
}

int ReportPrintWindow::colourRequest() const
{
    return reportColourRequest(m_report, selection(), ticked(ColourId));
}

void ReportPrintWindow::printAndClose()
{
    // The boxes are read once, so the colour request and the job work from the same selection.
    const ReportPrintSelection chosen = selection();
    PrintTarget target;
    target.orientation = 1;
    target.colour = reportColourRequest(m_report, chosen, ticked(ColourId));
    // The flag is already up while the printer is being chosen, before printReport sets it itself.
    m_report.printing = 1;
    if (choosePrinter(this, target)) {
        printReport(m_report, target, chosen);
        reportPrintFailure(this, target);
    }
    // Needed where printReport does not clear the flag: when choosePrinter returns false, or when
    // the selection holds nothing to print.
    m_report.printing = 0;
    accept();
}

void ReportPrintWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

} // namespace varnholt
