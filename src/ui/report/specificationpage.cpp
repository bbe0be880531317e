// Page No.1.
#include "ui/report/specificationpage.h"

#include "core/report/inspectionreport.h"
#include "core/report/pagefields.h"
#include "ui/report/reportfieldtext.h"
#include "ui/report/reportpagehost.h"
#include "ui/report/reportpagetemplates.h"
#include "ui/report/reportpainters.h"
#include "ui/report/specificationcontrols.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/datepicker.h"
#include "ui/toolkit/filelisting.h"
#include "ui/toolkit/seams.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <utility>

namespace varnholt {

using namespace no1sheet;

namespace {

// Lets the user edit the specification data of the report through controls created from the
// control table. Fields are matched to data by id offset, in refreshFields towards the screen and
// in readBack towards the report. An edit reads the whole page back, so m_refreshing must be set
// while several fields are filled by code. Dates and engineers can also be chosen from a picker or
// a list, opened by clicking a text on the page; both end in the same readBack.
QString numberText(double value)
{
    return QString::fromStdU16String(formatString(u"%.1lf", value));
}

} // namespace

SpecificationPage::SpecificationPage(InspectionReport& report, ReportPageHost& host)
    : ReportPageWidget(report, host)
{
    // Comes first, because the steps below find their controls by id.
    createControls(this, specificationControls(), 0);
    if (auto* project = control<QPlainTextEdit>(this, kIdFirstHead)) {
        QTextOption option = project->document()->defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        project->document()->setDefaultTextOption(option);
    }
    for (int r = 0; r < 3; ++r) {
        auto* list = control<QComboBox>(this, kIdFirstList + r);
        if (!list)
            continue;
        list->raise();
        // A list closed without a choice goes away too, and gives back the field below it.
        list->view()->installEventFilter(this);
        // Tells eventFilter which row a closing list belongs to; a view without this property is
        // ignored there.
        list->view()->setProperty("engineerRow", r);
    }
    attachToolTips(this, specificationToolTips());
    connect(controlEvents(this), &ControlEvents::command, this,
        [this](int id, int code, QWidget*) { onCommand(id, code); });
    refreshEngineerLists();
    // Runs with the command connection already in place, so only m_refreshing keeps this first
    // fill from being read back as an edit.
    refreshFields();
}

bool SpecificationPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->property("engineerRow").isValid()) {
        const int row = watched->property("engineerRow").toInt();
        // Waits for the next turn of the event loop, so the list is not hidden while its view is
        // still handling the hide event. With the page as context, the call is dropped if the page
        // is destroyed first.
        QTimer::singleShot(0, this, [this, row] { closeEngineerList(row); });
    }
    return ReportPageWidget::eventFilter(watched, event);
}

void SpecificationPage::refreshEngineerLists()
{
    // The entries come from the names of the image files in this folder; engineerChosen later
    // splits the chosen text into name and number.
    const QString pattern = QDir(host().sysFolder()).filePath(QStringLiteral("*.bmp"));
    for (int r = 0; r < 3; ++r) {
        if (auto* list = control<QComboBox>(this, kIdFirstList + r))
            listFiles(pattern, list);
    }
}

void SpecificationPage::refreshFields()
{
    const SpecificationData& data = report().specificationPage;
    m_refreshing = true;
    for (int i = 0; i < SpecificationData::kHeadTextCount; ++i)
        setFieldText(this, kIdFirstHead + i, QString::fromStdU16String(data.headTexts[i].str()));
    setFieldText(this, kIdRemarks, QString::fromStdU16String(data.remarks.str()));
    for (int i = 0; i < SpecificationData::kFieldCount; ++i)
        setFieldText(this, kIdFirstField + i, QString::fromStdU16String(data.fields[i].str()));
    for (int d = 0; d < SpecificationData::kDateCount; ++d) {
        const ReiwaDate& date = data.dates[d];
        // Three ids per date: for d = 2 they are 3106, 3107 and 3108.
        setDateField(this, kIdFirstDate + 3 * d, date.reiwaYear);
        setDateField(this, kIdFirstDate + 3 * d + 1, date.month);
        setDateField(this, kIdFirstDate + 3 * d + 2, date.day);
    }
    for (int i = 0; i < SpecificationData::kNumberCount; ++i) {
        // A field that already reads as the number keeps what the user typed ("1" stays "1").
        const QString shown = fieldText(this, kIdFirstNumber + i);
        // An empty field is filled in any case. A field that reads as another number is rewritten
        // with one decimal, so 45 appears as "45.0".
        if (shown.isEmpty() || readNumberField(shown.toStdU16String()) != data.numbers[i])
            setFieldText(this, kIdFirstNumber + i, numberText(data.numbers[i]));
    }
    m_refreshing = false;
}

void SpecificationPage::pageActivated()
{
    refreshFields();
    update();
}

// Copies every field, not only the edited one. Run on a half-filled page, it would overwrite data
// not yet shown with the old text of the remaining fields, which is why refreshFields blocks it.
void SpecificationPage::readBack()
{
    SpecificationData& data = report().specificationPage;
    auto text = [this](int id) { return fieldText(this, id).toStdU16String(); };
    for (int i = 0; i < SpecificationData::kHeadTextCount; ++i)
        data.headTexts[i].set(text(kIdFirstHead + i));
    data.remarks.set(text(kIdRemarks));
    for (int i = 0; i < SpecificationData::kFieldCount; ++i)
        data.fields[i].set(text(kIdFirstField + i));
    for (int d = 0; d < SpecificationData::kDateCount; ++d) {
        data.dates[d].reiwaYear = readUnsignedField(text(kIdFirstDate + 3 * d));
        data.dates[d].month = readUnsignedField(text(kIdFirstDate + 3 * d + 1));
        data.dates[d].day = readUnsignedField(text(kIdFirstDate + 3 * d + 2));
    }
    for (int i = 0; i < SpecificationData::kNumberCount; ++i)
        data.numbers[i] = readNumberField(text(kIdFirstNumber + i));
    host().documentChanged();
}

void SpecificationPage::onCommand(int id, int code)
{
    if (id >= kIdFirstList && id < kIdFirstList + 3) {
        // Other notifications of the lists end here too, so a list never counts as an edited field
        // or takes part in the Enter order.
        if (code == Notify::SelectionChanged)
            engineerChosen(id - kIdFirstList);
        return;
    }
    if (code == Notify::TextChanged) {
        if (!m_refreshing)
            readBack();
        return;
    }
    if (code == Vk::Return) {
        // The focus stays where it is when the next control is missing or hidden, as the name
        // field below an open engineer list is.
        if (QWidget* next = findControl(this, nextFieldAfterEnter(id)); next && next->isVisible())
            next->setFocus();
    }
}

void SpecificationPage::pageClicked(QPoint point)
{
    for (const EraTarget& era : eraTargets()) {
        const QWidget* text = findControl(this, era.eraId);
        // The click is given in page coordinates, as is the geometry of the page's child controls,
        // so the two compare directly.
        if (text && text->geometry().contains(point)) {
            pickDateFor(era.eraId);
            return;
        }
    }
    for (int r = 0; r < 3; ++r) {
        const QWidget* mark = findControl(this, kIdFirstMark + r);
        // A mark covered by an open list is hidden, and a click at its place must not open a
        // second list.
        if (mark && mark->isVisible() && mark->geometry().contains(point)) {
            openEngineerList(r);
            return;
        }
    }
}

void SpecificationPage::pickDateFor(int eraId)
{
    for (const EraTarget& era : eraTargets()) {
        if (era.eraId != eraId)
            continue;
        DatePickRecord record;
        record.position = mapToGlobal(QPoint(era.pickerX, era.pickerY));
        // A cancelled picker or an invalid date leaves the old date untouched.
        if (!uiSeam().pickDate(this, record) || !record.date.isValid())
            return;
        const ReiwaDate date
            = reiwaDateFromGregorian(record.date.year(), record.date.month(), record.date.day());
        // Written as typed: each write is read back like an edit.
        setFieldText(this, era.firstFieldId, QString::number(date.reiwaYear));
        setFieldText(this, era.firstFieldId + 1, QString::number(date.month));
        setFieldText(this, era.firstFieldId + 2, QString::number(date.day));
        readBack();
        return;
    }
}

void SpecificationPage::openEngineerList(int row)
{
    auto* first = control<QComboBox>(this, kIdFirstList);
    // The three lists are filled from the same files, so the first one answers for all of them.
    if (!first || first->count() == 0) {
        ask(this,
            QStringLiteral("技術者のページに氏名が登録されていません。\r\n登録するか直接入力してください。"),
            QStringLiteral("Warning"), MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    // The open list lies over the next row's name field and mark.
    if (row < 2) {
        // Opening row 0 hides name field 3071 and mark 3060 of the next row. Row 2 has no engineer
        // row below it, so nothing is hidden.
        if (QWidget* name = findControl(this, kIdFirstField + 3 + 3 * (row + 1)))
            name->hide();
        if (QWidget* mark = findControl(this, kIdFirstMark + row + 1))
            mark->hide();
    }
    if (auto* list = control<QComboBox>(this, kIdFirstList + row)) {
        // Places the list one row pitch below its own name field: row 1 gives 239 + 17 + 17 = 273.
        list->move(60, 239 + 17 * row + 17);
        list->show();
        list->raise();
        list->setFocus();
        // The list drops down when the button is released: a popup opened under the pressed
        // button would take the release as a click outside it and close at once.
        m_pendingPopup = row;
    }
}

void SpecificationPage::mouseReleaseEvent(QMouseEvent* event)
{
    ReportPageWidget::mouseReleaseEvent(event);
    // Takes the waiting row and clears it in one step, so one press opens the list at most once
    // and later releases do nothing.
    const int row = std::exchange(m_pendingPopup, -1);
    if (row < 0)
        return;
    if (auto* list = control<QComboBox>(this, kIdFirstList + row); list && list->isVisible())
        list->showPopup();
}

// Undoes what openEngineerList hid. It can run twice for one choice, from engineerChosen and from
// the timer in eventFilter; hiding and showing again changes nothing.
void SpecificationPage::closeEngineerList(int row)
{
    if (QWidget* list = findControl(this, kIdFirstList + row))
        list->hide();
    if (row < 2) {
        if (QWidget* name = findControl(this, kIdFirstField + 3 + 3 * (row + 1)))
            name->show();
        if (QWidget* mark = findControl(this, kIdFirstMark + row + 1))
            mark->show();
    }
}

void SpecificationPage::engineerChosen(int row)
{
    auto* list = control<QComboBox>(this, kIdFirstList + row);
    if (!list)
        return;
    // Copied before the list is closed; a text that cannot be split gives no entry, and the fields
    // keep their contents.
    const std::optional<EngineerEntry> entry = splitEngineerEntry(list->currentText().toStdU16String());
    closeEngineerList(row);
    if (!entry)
        return;
    // Holds back the read after each write, so that name and number reach the report together in
    // the one readBack below.
    m_refreshing = true;
    setFieldText(this, kIdFirstField + 3 + 3 * row, QString::fromStdU16String(entry->name));
    // An entry without a number leaves the certificate number as it was. The method and level
    // field between the two is not touched either.
    if (entry->hasNumber)
        setFieldText(this, kIdFirstField + 5 + 3 * row, QString::fromStdU16String(entry->number));
    m_refreshing = false;
    readBack();
}

void SpecificationPage::pageAction()
{
    openPageTemplates(*this, PageSpecification);
}

void SpecificationPage::paintPage(PageCanvas& canvas)
{
    // Draws from the report, not from the controls, so an edit appears here only after readBack
    // has stored it.
    paintSpecificationSheet(report(), canvas, 0);
}

} // namespace varnholt
