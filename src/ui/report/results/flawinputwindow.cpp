// The input window of page No.9.
#include "ui/report/results/flawinputwindow.h"

#include "core/report/results/flawgeometry.h"
#include "core/report/results/resultsdata.h"
#include "ui/report/results/flawrecordpageview.h"
#include "ui/report/results/judgementtextsheet.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/printtarget.h"
#include "ui/toolkit/tooltips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <vector>

namespace varnholt {

namespace {

using Id = FlawInputWindow::Id;

// Builds and runs the modeless input window for the flaw records. The constructor creates the
// controls from one table; refresh() copies the selected record into them and enables the input of
// the selected column, while onCommand() goes the other way and hands texts and row commands to
// the page. The records, the selection and the direction stay in ResultsData, held by reference
// like the page, so both must outlive the window's use of them. The window does not call refresh()
// itself: whoever changes the selection or a record has to do so.
std::vector<ControlSpec> controlTable()
{
    std::vector<ControlSpec> t;
    const auto add
        = [&](const char* cls, const QString& text, std::uint32_t style, int x, int y, int w, int h, int id) {
              t.push_back({ 0, cls, text, style, x, y, w, h, id, 9 });
          };
    add(cls::Static, QStringLiteral("開先形状"), ctl::NoWrap, 10, 8, 70, 20, Id::GrooveLabelId);
    add(cls::ComboBoxCr, {}, ctl::DropDownList, 10, 30, 64, 200, Id::GrooveId);
    add(cls::Button, QStringLiteral("固定"), ctl::AutoCheckBox, 10, 62, 64, 22, Id::GrooveFixedId);
    add(cls::Static, QStringLiteral("探傷面"), ctl::NoWrap, 84, 8, 70, 20, Id::FaceLabelId);
    add(cls::ComboBoxCr, {}, ctl::DropDownList, 84, 30, 64, 200, Id::FaceId);
    add(cls::Button, QStringLiteral("固定"), ctl::AutoCheckBox, 84, 62, 64, 22, Id::FaceFixedId);
    add(cls::Static, QStringLiteral("STB屈折角"), ctl::NoWrap, 158, 8, 80, 20, Id::AngleLabelId);
    add(cls::EditCr, {}, 0, 158, 30, 74, 26, Id::AngleId);
    add(cls::Button, QStringLiteral("固定"), ctl::AutoCheckBox, 158, 62, 64, 22, Id::AngleFixedId);
    add(cls::Static, QStringLiteral("板厚(mm)"), ctl::NoWrap, 242, 8, 80, 20, Id::ThicknessLabelId);
    add(cls::EditCr, {}, 0, 242, 30, 74, 26, Id::ThicknessId);
    add(cls::Static, QStringLiteral("溶接長(mm)"), ctl::NoWrap, 326, 8, 84, 20, Id::WeldLabelId);
    add(cls::EditCr, {}, 0, 326, 30, 80, 26, Id::WeldId);
    // Controls inside a group box are placed in window coordinates, not relative to the box: the X
    // input at 426 lies 10 pixels into a box that starts at 416.
    add(cls::Button, QStringLiteral("欠陥位置"), ctl::GroupBox, 416, 2, 262, 86, Id::PositionGroupId);
    add(cls::Static, QStringLiteral("X"), ctl::NoWrap, 426, 24, 20, 20, Id::XLabelId);
    add(cls::EditCr, {}, 0, 426, 46, 74, 26, Id::XId);
    add(cls::Static, QStringLiteral("Y"), ctl::NoWrap, 510, 24, 20, 20, Id::YLabelId);
    add(cls::EditCr, {}, 0, 510, 46, 74, 26, Id::YId);
    add(cls::Static, QStringLiteral("W"), ctl::NoWrap, 594, 24, 20, 20, Id::WLabelId);
    add(cls::EditCr, {}, 0, 594, 46, 74, 26, Id::WId);
    add(cls::Static, QStringLiteral("領域"), ctl::NoWrap, 688, 8, 60, 20, Id::RegionLabelId);
    add(cls::ComboBoxCr, {}, ctl::DropDownList, 688, 30, 64, 200, Id::RegionId);
    add(cls::Button, QStringLiteral("欠陥の長さ"), ctl::GroupBox, 762, 2, 104, 86, Id::LengthGroupId);
    add(cls::EditCr, {}, 0, 772, 46, 84, 26, Id::LengthId);
    add(cls::Static, QStringLiteral("判定結果"), ctl::NoWrap, 10, 122, 100, 20, Id::ReportLabelId);
    add(cls::Edit, {}, ctl::MultiLine | ctl::ReadOnly | ctl::VScroll, 10, 144, 790, 110, Id::ReportId);
    add(cls::Button, QStringLiteral("判定"), 0, 880, 30, 128, 40, Id::JudgeId);
    add(cls::Static, {}, ctl::NoWrap, 10, 96, 520, 20, Id::HintId);
    add(cls::Static, {}, ctl::NoWrap, 540, 96, 300, 20, Id::ReflectionId);
    add(cls::Button, QStringLiteral("180"), ctl::IconButton, 810, 144, 50, 44, Id::PrintId);
    add(cls::Button, QStringLiteral("選択している同じ溶接部の傷として下に一行追加挿入"), 0, 10, 262, 440, 30,
        Id::AddRowId);
    add(cls::Button, QStringLiteral("一行削除"), 0, 870, 186, 140, 30, Id::DeleteRowId);
    add(cls::Button, QStringLiteral("一行クリアー"), 0, 870, 222, 140, 30, Id::ClearRowId);
    add(cls::Button, QStringLiteral("次に進むセル"), ctl::GroupBox, 870, 258, 140, 66, Id::DirectionGroupId);
    add(cls::Button, QStringLiteral("右"), ctl::AutoRadio | ctl::Group, 882, 286, 56, 24, Id::RightId);
    add(cls::Button, QStringLiteral("下"), ctl::AutoRadio, 944, 286, 56, 24, Id::DownId);
    return t;
}

const ToolTipEntry kTips[] = {
    { Id::AngleId, "探傷器取説にある仕様値。（通常70°）" },
    { Id::ThicknessId, "溶接する薄い方の板厚\t。" },
    { Id::WeldId, "連続した溶接ビードの長さ。" },
    { Id::XId, "左端から傷の開始位置までの距離。" },
    { Id::YId, "起点から探触子までの距離。" },
    { Id::WId, "探傷器から読み取ったビーム路程値。" },
    { Id::LengthId, "探触子で探り当てた長さ。" },
    { Id::JudgeId, "左側全ての項目を入力しなければなりません。" },
    { Id::PrintId, "左の判定結果の解説を印刷します。" },
    { Id::DeleteRowId, "複数ある同一のデータNo.の一行を削除します。" },
    { Id::ClearRowId, "入力した項目をクリアーにします。" },
    { 0, nullptr },
};

/// The input control of each column, with the group box it sits in (0 for none).
struct ColumnControl {
    int column, id, group;
};
// Read in both directions: onCommand() goes from control to column, refresh() from column to
// control and group. An input without a row here would not be enabled or disabled with the
// selection, and Return in it would store nothing.
const ColumnControl kColumnControls[] = { { kFlawGroove, Id::GrooveId, 0 }, { kFlawFace, Id::FaceId, 0 },
    { kFlawAngle, Id::AngleId, 0 }, { kFlawThickness, Id::ThicknessId, 0 },
    { kFlawWeldLength, Id::WeldId, 0 }, { kFlawX, Id::XId, Id::PositionGroupId },
    { kFlawY, Id::YId, Id::PositionGroupId }, { kFlawW, Id::WId, Id::PositionGroupId },
    { kFlawRegion, Id::RegionId, 0 }, { kFlawLength, Id::LengthId, Id::LengthGroupId } };

// Gives -1 for a control that is not a cell input, which lets onCommand() go on to the buttons.
int columnOfControl(int id)
{
    for (const ColumnControl& c : kColumnControls) {
        if (c.id == id)
            return c.column;
    }
    return -1;
}

// A missing check box counts as not ticked, so callers need no null check.
bool isChecked(const QWidget* window, int id)
{
    const auto* box = control<QCheckBox>(window, id);
    return box && box->isChecked();
}

} // namespace

FlawInputWindow::FlawInputWindow(FlawRecordPageView& page, ResultsData& data)
    : QDialog(&page)
    , m_page(page)
    , m_data(data)
{
    setWindowTitle(QStringLiteral("探傷記録"));
    // Leaves the page usable while the window is open, so another cell can be selected there.
    setModal(false);
    // Equal minimum and maximum widths fix the width at 1020; the height alone can change, between
    // 340 and 1000, and resizeEvent() relies on that.
    setMinimumSize(1020, 340);
    setMaximumSize(1020, 1000);
    resize(1020, 340);
    const std::vector<ControlSpec> table = controlTable();
    // Has to come before the tool tips, the combo entries and the radio button, which look the
    // controls up by id. The radio button is used without a null check, so the table must hold
    // both.
    createControls(this, table, 0);
    attachToolTips(this, kTips);
    fillComboBox(this, Id::GrooveId, { "1", "2", "3", "4", "5", "6", "7", "8", "9" }, -1);
    fillComboBox(this, Id::FaceId, { "A", "B", "C", "D" }, -1);
    fillComboBox(this, Id::RegionId, { "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ" }, -1);
    control<QRadioButton>(this, m_data.flawDirection == 0 ? Id::RightId : Id::DownId)->setChecked(true);
    // Centred over the page, kept 10 pixels inside the screen.
    QPoint at = page.mapToGlobal(QPoint((page.width() - width()) / 2, (page.height() - height()) / 2));
    if (const QScreen* screen = page.screen()) {
        const QRect area = screen->availableGeometry().adjusted(10, 10, -10, -10);
        // The inner std::max keeps the upper bound from falling below the lower one, which
        // std::clamp does not allow. On a screen 1024 wide that starts at 0, the area runs from 10
        // to 1013; 1013 - 1020 = -7 is raised to 10, and the window starts at 10.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(at);
    // Connected last, so commands signalled during the set-up above do not reach onCommand().
    connect(controlEvents(this), &ControlEvents::command, this,
        [this](int id, int code, QWidget*) { onCommand(id, code); });
}

FlawInputWindow::~FlawInputWindow()
{
    // Done in the destructor's body, while the child controls still exist; Qt deletes them later,
    // in the base class.
    releaseControlFonts(this);
}

void FlawInputWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

void FlawInputWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The judgement text grows with the window; the add-row button stays under it, left of the
    // column of row commands.
    QWidget* add = findControl(this, Id::AddRowId);
    if (QWidget* report = findControl(this, Id::ReportId); report && add) {
        // The 18 is the gap of 8 above the button plus a margin of 10 below it. At height 340 the
        // text gets 340 - 144 - 30 - 18 = 148, the button moves to 144 + 148 + 8 = 300 and ends at
        // 330.
        report->resize(report->width(), std::max(60, height() - report->y() - add->height() - 18));
        add->move(add->x(), report->y() + report->height() + 8);
    }
}

void FlawInputWindow::setReflectionLabel(const QString& text)
{
    setControlText(this, Id::ReflectionId, text);
}

// Gives the text of the groove, face or angle input when its "固定" box is ticked. On false, value
// is left untouched; on true it may still be empty, if the input is.
bool FlawInputWindow::fixedValue(int column, QString& value) const
{
    const int boxes[] = { Id::GrooveFixedId, Id::FaceFixedId, Id::AngleFixedId };
    const int inputs[] = { Id::GrooveId, Id::FaceId, Id::AngleId };
    // The range test must stay in front, as it guards the index into both arrays. The index also
    // needs the groove, face and angle columns to be consecutive and in that order.
    if (column < kFlawGroove || column > kFlawAngle || !isChecked(this, boxes[column - kFlawGroove]))
        return false;
    value = controlText(this, inputs[column - kFlawGroove]);
    if (column == kFlawAngle)
        value = value.left(9);
    return true;
}

std::array<bool, 3> FlawInputWindow::fixedBoxes() const
{
    return { isChecked(this, Id::GrooveFixedId), isChecked(this, Id::FaceFixedId),
        isChecked(this, Id::AngleFixedId) };
}

void FlawInputWindow::refresh()
{
    const long index = m_page.selectedRecord();
    // Without a selected record the column is -1, which matches no row of the table, so the loops
    // below disable the inputs and both group boxes.
    const int column = index >= 0 ? m_data.flawSelection.column : -1;
    for (const ColumnControl& c : kColumnControls) {
        if (QWidget* w = findControl(this, c.id))
            w->setEnabled(c.column == column);
    }
    // A group box is enabled when one of its inputs belongs to the selected column: with kFlawY
    // the position box is on and the length box off.
    for (int group : { Id::PositionGroupId, Id::LengthGroupId }) {
        bool on = false;
        for (const ColumnControl& c : kColumnControls)
            on = on || (c.group == group && c.column == column);
        if (QWidget* w = findControl(this, group))
            w->setEnabled(on);
    }
    // The controls keep the texts of the last record, now disabled.
    if (index < 0)
        return;
    const FlawRecord& record = m_data.flawRecords[static_cast<std::size_t>(index)];
    const auto cellText = [&](int c) { return QString::fromStdU16String(record.texts[c].str()); };
    // Combos and the angle keep what they show over an empty cell while "固定" is ticked.
    const struct {
        int column, id, fixed;
    } kept[] = { { kFlawGroove, Id::GrooveId, Id::GrooveFixedId }, { kFlawFace, Id::FaceId, Id::FaceFixedId },
        { kFlawAngle, Id::AngleId, Id::AngleFixedId } };
    for (const auto& k : kept) {
        // With 70 in the angle input and its box ticked, an empty cell leaves the 70 standing,
        // ready for fixedValue(). A cell that has a text replaces it even when the box is ticked.
        if (record.texts[k.column].empty() && isChecked(this, k.fixed))
            continue;
        // An empty or unknown text is not found, and the resulting index of -1 clears the
        // selection.
        if (auto* combo = control<QComboBox>(this, k.id))
            combo->setCurrentIndex(combo->findText(cellText(k.column)));
        else
            setControlText(this, k.id, cellText(k.column));
    }
    if (auto* region = control<QComboBox>(this, Id::RegionId))
        region->setCurrentIndex(region->findText(cellText(kFlawRegion)));
    for (const auto& [c, id] : { std::pair(kFlawThickness, Id::ThicknessId),
             std::pair(kFlawWeldLength, Id::WeldId), std::pair(kFlawX, Id::XId), std::pair(kFlawY, Id::YId),
             std::pair(kFlawW, Id::WId), std::pair(kFlawLength, Id::LengthId) })
        setControlText(this, id, cellText(c));
    setControlText(this, Id::HintId, QString::fromStdU16String(directBeamHint(record)));
    // The stored report uses CR LF line ends, the text box plain LF; printReport() turns them
    // back.
    if (auto* report = control<QPlainTextEdit>(this, Id::ReportId))
        report->setPlainText(QString::fromStdU16String(m_data.judgementReport)
                                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Comes after the enabling above, since a disabled control cannot take the focus.
    for (const ColumnControl& c : kColumnControls) {
        if (c.column == column)
            if (QWidget* w = findControl(this, c.id))
                w->setFocus();
    }
}

void FlawInputWindow::onCommand(int id, int code)
{
    const int column = columnOfControl(id);
    const bool combo = id == Id::GrooveId || id == Id::FaceId || id == Id::RegionId;
    // Typed text is stored on Return, while a combo also stores as soon as its selection changes.
    // The page receives the text without a column, so it is refresh(), by enabling just the input
    // of the selected column, that keeps control and cell matched.
    if (column >= 0 && (code == Vk::Return || (combo && code == Notify::SelectionChanged))) {
        m_page.storeCellText(controlText(this, id));
        return;
    }
    // Ticking a "固定" box falls through to the default below: its state is read from the box when
    // it is needed.
    if (code != Notify::Clicked)
        return;
    switch (id) {
    case Id::JudgeId:
        m_page.judge();
        break;
    case Id::PrintId:
        printReport();
        break;
    case Id::AddRowId:
        m_page.addRow();
        break;
    case Id::DeleteRowId:
        m_page.deleteRow();
        break;
    case Id::ClearRowId:
        m_page.clearRow();
        break;
    case Id::RightId:
    case Id::DownId:
        // Kept in the results data, not in the window, so the next window opens with the same
        // direction.
        m_data.flawDirection = id == Id::RightId ? 0 : 1;
        break;
    default:
        break;
    }
}

void FlawInputWindow::printReport()
{
    const auto* box = control<QPlainTextEdit>(this, Id::ReportId);
    // Takes the text as the box shows it, not from the results data; a missing box gives an empty
    // text.
    const QString text
        = box ? box->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")) : QString();
    PrintTarget target;
    target.orientation = 1;
    target.colour = 1;
    if (!choosePrinter(this, target))
        return;
    // The text is captured by reference and the target lives on this stack, so the job must be
    // finished when runPrintJob returns. Its sheet numbers are lowered by one for the painter, so
    // sheet 1 becomes 0, and the painter's true or false goes back as 1 or 0.
    runPrintJob(target, QStringLiteral("超音波探傷検査"), [&text](PrintTarget& job, int sheet) {
        return paintJudgementTextSheet(text, *job.dc, sheet - 1) ? 1 : 0;
    });
    // Needs the same target the job ran with, so it comes after the job and is skipped when no
    // printer was chosen.
    reportPrintFailure(this, target);
}

} // namespace varnholt
