// The input window of page No.7.
#include "ui/report/results/summaryinputwindow.h"

#include "core/report/inspectionreport.h"
#include "ui/report/results/summarypageview.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/datepicker.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tooltips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <vector>

namespace varnholt {

namespace {

using Id = SummaryInputWindow::Id;

// Runs the input window of page No.7, in which one input at a time is enabled: that of the
// selected summary column. Data comes in through refresh(), which reads the selection and the
// shown page from the report, enables the matching control, fills it with the cell's text and
// gives it the focus. It goes out through onCommand(), which hands the control's text to the page
// to store. Both rely on controlOfColumn() to link columns and controls, so a new editable column
// must be added there and to the list in refresh().
std::vector<ControlSpec> controlTable()
{
    std::vector<ControlSpec> t;
    const auto add
        = [&](const char* cls, const QString& text, std::uint32_t style, int x, int y, int w, int h, int id) {
              t.push_back({ 0, cls, text, style, x, y, w, h, id, 9 });
          };
    add(cls::Static, QStringLiteral("種別"), ctl::NoWrap, 10, 10, 150, 20, Id::KindLabelId);
    // A DropDown box, so a kind missing from the list can be typed in. The two "良"/"否" boxes are
    // DropDownList and offer fixed entries, which is why refresh() fills the two sorts
    // differently.
    add(cls::ComboBox, {}, ctl::DropDown, 10, 32, 170, 240, Id::KindId);
    add(cls::Static, QStringLiteral("検査完了日"), ctl::NoWrap, 195, 10, 100, 20, Id::DoneLabelId);
    add(cls::EditCr, {}, 0, 195, 32, 100, 26, Id::DoneId);
    add(cls::Static, QStringLiteral("補修箇所数"), ctl::NoWrap, 310, 10, 100, 20, Id::RepairsLabelId);
    add(cls::EditCr, {}, 0, 310, 32, 90, 26, Id::RepairsId);
    add(cls::Static, QStringLiteral("再検査日"), ctl::NoWrap, 415, 10, 100, 20, Id::RecheckLabelId);
    add(cls::EditCr, {}, 0, 415, 32, 100, 26, Id::RecheckId);
    add(cls::Static, QStringLiteral("仕口ずれ食違い"), ctl::NoWrap, 530, 10, 130, 20, Id::JointLabelId);
    add(cls::ComboBox, {}, ctl::DropDownList, 530, 32, 110, 120, Id::JointId);
    add(cls::Static, QStringLiteral("外観検査"), ctl::NoWrap, 655, 10, 100, 20, Id::AppearanceLabelId);
    add(cls::ComboBox, {}, ctl::DropDownList, 655, 32, 110, 120, Id::AppearanceId);
    add(cls::Button, QStringLiteral("セット"), ctl::DefaultButton, 790, 20, 100, 32, Id::SetId);
    add(cls::Button, QStringLiteral("リセット"), 0, 790, 60, 100, 32, Id::ResetId);
    add(cls::Button, QStringLiteral("次に進むセル"), ctl::GroupBox, 10, 74, 170, 56, Id::DirectionGroupId);
    add(cls::Button, QStringLiteral("右"), ctl::AutoRadio | ctl::Group, 25, 98, 60, 24, Id::RightId);
    add(cls::Button, QStringLiteral("下"), ctl::AutoRadio, 95, 98, 60, 24, Id::DownId);
    add(cls::Static,
        QStringLiteral("注！ "
                       "部材番号、対象箇所数、検査箇所数、合格きず、不合格欠陥、データNo."
                       "は次頁の結果一覧の結果で編集不可。"),
        0, 195, 80, 580, 44, Id::NoteId);
    return t;
}

const ToolTipEntry kTips[] = {
    { Id::KindId, "リストに無い場合は入力編集してください。" },
    { Id::DoneLabelId, "検査完了日をクリックするとカレンダーで設定できます。" },
    { Id::RecheckLabelId, "再検査日をクリックするとカレンダーで設定できます。" },
    { Id::SetId, "アクティブな項目が結果一覧に反映します。" },
    { Id::ResetId, "空欄に戻します。" },
    { 0, nullptr },
};

/// The control of each inspector's column.
int controlOfColumn(int column)
{
    // Columns 1 to 6 have no control, since their values come from the results list and cannot be
    // edited here. Their 0 is the same value that selectedControl() gives when nothing is
    // selected.
    switch (column) {
    case 0:
        return Id::KindId;
    case 7:
        return Id::DoneId;
    case 8:
        return Id::RepairsId;
    case 9:
        return Id::RecheckId;
    case 10:
        return Id::JointId;
    case 11:
        return Id::AppearanceId;
    default:
        return 0;
    }
}

} // namespace

QString SummaryInputWindow::titleFor(const InspectionReport& report)
{
    const auto& pages = report.results.resultsPages;
    // The hint stays in the title until the first row of the first page's left frame has a
    // location. The test for an empty list has to come first, as pages[0] is read right after it.
    if (pages.empty() || pages[0].frames[0][0][kLocationColumn].empty())
        return QStringLiteral("検査日、外観結果入力                              "
                              "このページは結果一覧表と探傷記録を入力後に設定します。");
    return QStringLiteral("検査日、外観結果入力");
}

SummaryInputWindow::SummaryInputWindow(SummaryPageView& page, InspectionReport& report)
    : QDialog(&page)
    , m_page(page)
    , m_report(report)
{
    setWindowTitle(titleFor(report));
    // Modeless, so cells can still be picked on the page while the window is open.
    setModal(false);
    setFixedSize(910, 200);
    const std::vector<ControlSpec> table = controlTable();
    createControls(this, table, 0);
    attachToolTips(this, kTips);
    fillComboBox(this, Id::KindId,
        { "柱", "梁", "クレーンガーター", "トラス梁", "小梁", "間柱", "水平筋かい", "垂直筋かい" }, -1);
    fillComboBox(this, Id::JointId, { "良", "否" }, -1);
    fillComboBox(this, Id::AppearanceId, { "良", "否" }, -1);
    for (int label : { Id::DoneLabelId, Id::RecheckLabelId }) {
        if (QWidget* w = findControl(this, label)) {
            // The two date captions work like buttons: eventFilter() catches the clicks on them,
            // and the hand cursor hints at it.
            w->installEventFilter(this);
            w->setCursor(Qt::PointingHandCursor);
        }
    }
    // Shows the direction stored in the report, so a newly made window keeps the earlier choice.
    control<QRadioButton>(this, report.results.summaryDirection == 0 ? Id::RightId : Id::DownId)
        ->setChecked(true);
    connect(controlEvents(this), &ControlEvents::command, this,
        [this](int id, int code, QWidget*) { onCommand(id, code); });
}

SummaryInputWindow::~SummaryInputWindow()
{
    releaseControlFonts(this);
}

void SummaryInputWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

bool SummaryInputWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auto* label = qobject_cast<QWidget*>(watched);
        const int id = label ? controlId(label) : 0;
        // The calendar opens only while the date's own field is enabled, that is, while its column
        // is selected.
        if (id == Id::DoneLabelId && findControl(this, Id::DoneId)->isEnabled())
            pickDateInto(Id::DoneLabelId, Id::DoneId);
        else if (id == Id::RecheckLabelId && findControl(this, Id::RecheckId)->isEnabled())
            pickDateInto(Id::RecheckLabelId, Id::RecheckId);
    }
    // The event is passed on in every case, so the caption still gets its normal handling.
    return QDialog::eventFilter(watched, event);
}

void SummaryInputWindow::pickDateInto(int labelId, int editId)
{
    QWidget* label = findControl(this, labelId);
    DatePickRecord record;
    // The lower left corner of the caption in screen coordinates.
    record.position = label->mapToGlobal(QPoint(0, label->height()));
    // Only month and day are written, without leading zeros: 5 March becomes 3/5. The text is
    // merely put in the field; it reaches the cell with Return or the "セット" button. A cancelled
    // pick leaves the field as it was.
    if (uiSeam().pickDate(this, record) == 1 && record.date.isValid())
        setControlText(this, editId, QStringLiteral("%1/%2").arg(record.date.month()).arg(record.date.day()));
}

int SummaryInputWindow::selectedControl() const
{
    const ResultsSelection& s = m_report.results.summarySelection;
    return s.column >= 0 ? controlOfColumn(s.column) : 0;
}

void SummaryInputWindow::refresh()
{
    setWindowTitle(titleFor(m_report));
    const ResultsData& data = m_report.results;
    const ResultsSelection& s = data.summarySelection;
    const int selected = selectedControl();
    for (int column : { 0, 7, 8, 9, 10, 11 }) {
        const int id = controlOfColumn(column);
        // When `selected` is 0 no id matches, and all six inputs are disabled.
        if (QWidget* w = findControl(this, id))
            w->setEnabled(id == selected);
    }
    // The note about columns that cannot be edited is enabled just when one of them, 1 to 6, is
    // selected.
    if (QWidget* note = findControl(this, Id::NoteId))
        note->setEnabled(s.column >= 1 && s.column <= 6);
    // Must stand before the cell is read: it rules out a missing selection and a page index past
    // the end.
    if (selected == 0 || data.summaryShownPage >= static_cast<int>(data.summaryPages.size()))
        return;
    const QString text = QString::fromStdU16String(
        data.summaryPages[static_cast<std::size_t>(data.summaryShownPage)].cells[s.row][s.column].str());
    if (auto* combo = control<QComboBox>(this, selected)) {
        // An editable box takes any text. In a fixed list findText() gives -1 for an empty or
        // unknown text, which leaves the box without a choice.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    } else {
        setControlText(this, selected, text);
    }
    // Has to follow the enabling above, because a disabled widget does not take the focus.
    findControl(this, selected)->setFocus();
}

void SummaryInputWindow::onCommand(int id, int code)
{
    const int selected = selectedControl();
    // Return counts only when it comes from the selected input, whereas the button works from
    // anywhere. A selected column without a control stores nothing.
    if ((code == Vk::Return && id == selected) || (id == Id::SetId && code == Notify::Clicked)) {
        if (selected != 0)
            m_page.storeCellText(controlText(this, selected));
    } else if (id == Id::ResetId && code == Notify::Clicked) {
        // Reset stores an empty text in the cell at once; it does more than clear the field.
        if (selected != 0)
            m_page.storeCellText(QString());
    } else if ((id == Id::RightId || id == Id::DownId) && code == Notify::Clicked) {
        // 0 is right and 1 is down, matching the constructor, which ticks "下" for any value but 0.
        m_report.results.summaryDirection = id == Id::RightId ? 0 : 1;
    }
}

} // namespace varnholt
