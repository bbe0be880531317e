// The cover page.
#include "ui/report/coverpage.h"

#include "core/report/inspectionreport.h"
#include "core/report/pagefields.h"
#include "ui/report/reportfieldtext.h"
#include "ui/report/reportpagehost.h"
#include "ui/report/reportpagetemplates.h"
#include "ui/report/reportpainters.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/datepicker.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tooltips.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <array>

namespace varnholt {

namespace {

using namespace ctl;

// Edits the cover data of the report through fields laid out on the page. refreshFields() copies
// the data into the fields, and a text change sends them back through readBack(), which also tells
// the host that the document changed. m_refreshing separates the two directions. A click on the
// era label opens a date picker whose result goes into the data first and from there into the
// fields.
constexpr int kLabelFont = 14;
constexpr int kFieldFont = 13;

// The company lines use consecutive ids from FirstCompanyLineId on, in the order of
// cover.companyLines; refreshFields() and readBack() reach them by index. The labels between them
// have ids of their own.
const std::array<ControlSpec, 23> kControls = { {
    { 0, cls::Static, QStringLiteral("超音波探傷検査成績書"), NoWrap, 181, 80, 230, 30, CoverPage::TitleId,
        18 },
    { 0, cls::Static, QStringLiteral("工事名 :"), NoWrap, 78, 259, 70, 20, CoverPage::ProjectLabelId,
        kLabelFont },
    { 0, cls::Edit, QString(), MultiLine | Centre, 150, 257, 300, 45, CoverPage::ProjectId, kFieldFont },
    { 0, cls::Static, QStringLiteral("令和"), NoWrap, 194, 400, 38, 20, CoverPage::EraId, kLabelFont },
    { 0, cls::EditCr, QString(), Right, 235, 399, 26, 20, CoverPage::YearId, kFieldFont },
    { 0, cls::Static, QStringLiteral("年"), NoWrap, 263, 400, 12, 20, 3003, kLabelFont },
    { 0, cls::EditCr, QString(), Right, 275, 399, 26, 20, CoverPage::MonthId, kFieldFont },
    { 0, cls::Static, QStringLiteral("月"), NoWrap, 303, 400, 12, 20, 3004, kLabelFont },
    { 0, cls::EditCr, QString(), Right, 315, 399, 26, 20, CoverPage::DayId, kFieldFont },
    { 0, cls::Static, QStringLiteral("日"), NoWrap, 343, 400, 12, 20, 3005, kLabelFont },
    { 0, cls::Static, QStringLiteral("承 認"), NoWrap, 210, 495, 45, 16, 3006, kLabelFont },
    { 0, cls::Static, QStringLiteral("技術者"), NoWrap, 275, 495, 45, 16, 3007, kLabelFont },
    { 0, cls::Static, QStringLiteral("作 成"), NoWrap, 345, 495, 45, 16, 3008, kLabelFont },
    { 0, cls::EditCr, QString(), Centre, 100, 608, 400, 28, CoverPage::FirstCompanyLineId, 17 },
    { 0, cls::EditCr, QString(), Centre, 100, 640, 400, 20, CoverPage::FirstCompanyLineId + 1, kFieldFont },
    { 0, cls::Static, QStringLiteral("TEL:"), NoWrap, 170, 662, 44, 15, 3009, kLabelFont },
    { 0, cls::EditCr, QString(), 0, 215, 662, 250, 16, CoverPage::FirstCompanyLineId + 2, kFieldFont },
    { 0, cls::Static, QStringLiteral("FAX:"), NoWrap, 170, 678, 44, 15, 3010, kLabelFont },
    { 0, cls::EditCr, QString(), 0, 215, 678, 250, 16, CoverPage::FirstCompanyLineId + 3, kFieldFont },
    { 0, cls::Static, QStringLiteral("URL:"), NoWrap, 170, 694, 44, 15, 3011, kLabelFont },
    { 0, cls::EditCr, QString(), 0, 215, 694, 250, 16, CoverPage::FirstCompanyLineId + 4, kFieldFont },
    { 0, cls::Static, QStringLiteral("E-mail:"), NoWrap, 160, 710, 54, 15, 3012, kLabelFont },
    { 0, cls::EditCr, QString(), 0, 215, 710, 250, 16, CoverPage::FirstCompanyLineId + 5, kFieldFont },
} };

const std::array<ToolTipEntry, 12> kTips = { {
    { CoverPage::EraId, "令和をクリックするとカレンダーで設定できます。" },
    { CoverPage::YearId, nullptr },
    { CoverPage::MonthId, nullptr },
    { CoverPage::DayId, nullptr },
    { CoverPage::FirstCompanyLineId, "会社名" },
    { CoverPage::FirstCompanyLineId + 1, "郵便番号-住所" },
    { CoverPage::FirstCompanyLineId + 2, "電話番号" },
    { CoverPage::FirstCompanyLineId + 3, "FAX" },
    { CoverPage::FirstCompanyLineId + 4, "URL ホームページのアドレス" },
    { CoverPage::FirstCompanyLineId + 5, "mail アドレス" },
    { 0, nullptr },
} };

} // namespace

CoverPage::CoverPage(InspectionReport& report, ReportPageHost& host)
    : ReportPageWidget(report, host)
{
    createControls(this, kControls, 0);
    if (auto* project = control<QPlainTextEdit>(this, ProjectId)) {
        // The default option is copied and changed, so settings other than the alignment stay as
        // they were.
        QTextOption option = project->document()->defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        project->document()->setDefaultTextOption(option);
    }
    attachToolTips(this, kTips);
    connect(controlEvents(this), &ControlEvents::command, this,
        [this](int id, int code, QWidget*) { onCommand(id, code); });
    refreshFields();
}

void CoverPage::refreshFields()
{
    const CoverData& cover = report().cover;
    // Filling a field can raise a text change. Without the flag, readBack() would run after the
    // first field and store the old contents of the others over the cover data still to be shown.
    m_refreshing = true;
    setFieldText(this, ProjectId, QString::fromStdU16String(cover.projectName.str()));
    setDateField(this, YearId, cover.reiwaYear);
    setDateField(this, MonthId, cover.month);
    setDateField(this, DayId, cover.day);
    for (int i = 0; i < CoverData::kCompanyLineCount; ++i)
        setFieldText(this, FirstCompanyLineId + i, QString::fromStdU16String(cover.companyLines[i].str()));
    m_refreshing = false;
}

// Loads the fields again, so changes made to the cover while another page was active show up.
void CoverPage::pageActivated()
{
    refreshFields();
    update();
}

// Stores every field whichever one changed, so the fields must already hold the cover's data when
// an edit arrives. The host is told last, when the data is complete.
void CoverPage::readBack()
{
    CoverData& cover = report().cover;
    cover.projectName.set(fieldText(this, ProjectId).toStdU16String());
    cover.reiwaYear = readUnsignedField(fieldText(this, YearId).toStdU16String());
    cover.month = readUnsignedField(fieldText(this, MonthId).toStdU16String());
    cover.day = readUnsignedField(fieldText(this, DayId).toStdU16String());
    for (int i = 0; i < CoverData::kCompanyLineCount; ++i)
        cover.companyLines[i].set(fieldText(this, FirstCompanyLineId + i).toStdU16String());
    host().documentChanged();
}

void CoverPage::onCommand(int id, int code)
{
    // The code is either a notification or a key. Changes made by refreshFields() are not edits
    // and are passed over here.
    if (code == Notify::TextChanged && !m_refreshing) {
        readBack();
        return;
    }
    if (code == Vk::Return) {
        // Return goes to the control whose id is one higher, for example from the company name to
        // the address below it. If there is none, or it is disabled, the focus stays.
        if (QWidget* next = findControl(this, id + 1); next && next->isEnabled())
            next->setFocus();
    }
}

void CoverPage::pageClicked(QPoint point)
{
    const QWidget* era = findControl(this, EraId);
    // The label's geometry is in the page's coordinates, as the clicked point has to be.
    if (era && era->geometry().contains(point))
        pickReportDate();
}

void CoverPage::pickReportDate()
{
    DatePickRecord record;
    // The era label starts at (194, 400) and is 20 high, so the picker opens directly under it.
    // The position is handed over in screen coordinates.
    record.position = mapToGlobal(QPoint(194, 420));
    // Cancelling the picker or returning an invalid date leaves the cover untouched.
    if (!uiSeam().pickDate(this, record) || !record.date.isValid())
        return;
    CoverData& cover = report().cover;
    // The picker works with Gregorian dates while the cover stores the year of the Reiwa era, so
    // 2024 is kept as 6.
    const ReiwaDate date = reiwaDateFromGregorian(record.date.year(), record.date.month(), record.date.day());
    cover.reiwaYear = date.reiwaYear;
    cover.month = date.month;
    cover.day = date.day;
    host().documentChanged();
    // The fields are filled under the m_refreshing guard, so readBack() does not run and the host
    // is not told a second time.
    refreshFields();
    update();
}

void CoverPage::pageAction()
{
    openPageTemplates(*this, PageCover);
}

void CoverPage::paintPage(PageCanvas& canvas)
{
    paintCoverSheet(report(), canvas, 0);
}

} // namespace varnholt
