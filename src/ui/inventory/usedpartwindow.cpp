// The used-part window.
#include "ui/inventory/usedpartwindow.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorynumbers.h"
#include "core/inventory/inventorystate.h"
#include "core/inventory/usagerules.h"
#include "ui/inventory/kerfwindow.h"
#include "ui/inventory/linearpage.h"
#include "ui/inventory/partregistration.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tooltips.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QTableView>

namespace varnholt {

namespace {

// Job, Mark, Length and Remarks double as column numbers: registerPart() casts them to an index
// into the state's linearPart, so renumbering one moves its text to another column.
enum Id {
    Group = 3000,
    Job = 1,
    Mark = 2,
    Length = 3,
    Remarks = 5,
    Skip = 3008,
    Loss = 3009,
    Kerfs = 3010,
    Register = 3007,
};

const ControlSpec kControls[] = {
    { 0, cls::Button, QString(), ctl::GroupBox, 10, 8, 680, 222, Group, 2 },
    { 0, cls::Static, QStringLiteral("製番"), ctl::NoWrap, 30, 40, 140, 20, 3001, 2 },
    { 0, cls::EditCr, QString(), 0, 30, 62, 140, 26, Job, 10 },
    { 0, cls::Static, QStringLiteral("部材マーク"), ctl::NoWrap, 180, 40, 140, 20, 3002, 2 },
    { 0, cls::EditCr, QString(), 0, 180, 62, 140, 26, Mark, 10 },
    { 0, cls::Static, QStringLiteral("長さ mm"), ctl::NoWrap, 330, 40, 110, 20, 3003, 2 },
    { 0, cls::EditHalfCr, QString(), ctl::Right, 330, 62, 110, 26, Length, 10 },
    { 0, cls::Static, QStringLiteral("備考"), ctl::NoWrap, 450, 40, 220, 20, 3004, 2 },
    { 0, cls::EditCr, QString(), 0, 450, 62, 220, 26, Remarks, 10 },
    { 0, cls::Button, QStringLiteral("スキップする"), ctl::AutoCheckBox, 450, 94, 160, 24, Skip, 2 },
    { 0, cls::Static, QString(), ctl::NoWrap | ctl::Right, 30, 140, 560, 22, Loss, 2 },
    { 0, cls::Button, QStringLiteral("..."), ctl::PushButton, 600, 136, 40, 28, Kerfs, 2 },
    { 0, cls::Button, QStringLiteral("使用した部材の登録"), ctl::PushButton, 480, 180, 190, 34, Register, 3 },
};

const ToolTipEntry kTips[] = {
    { Job, "工事名等にあたる名称。" },
    { Mark, "部材名（合番）です。必須項目です。" },
    { Length, "必須項目です。" },
    { Skip, "備考を使用しない場合は長さを入力した時点で登録します。" },
    { Kerfs, "切り代を詳細に設定できます。" },
    { Register, "使用鋼材のリストに登録します。" },
    { 0, nullptr },
};

} // namespace

// The controls must exist before startPartFields(), showFigures() and focusField(), which address
// them by id.
UsedPartWindow::UsedPartWindow(LinearPage* page, InventoryState& state)
    : QDialog(page)
    , m_page(page)
    , m_state(state)
{
    setWindowTitle(QString::fromStdU16String(state.currentCell(StockField::KindName)));
    setFixedSize(700, 240);
    createControls(this, kControls, Register);
    connect(controlEvents(this), &ControlEvents::command, this, &UsedPartWindow::onCommand);

    // The row chosen in the list, by mouse or by keyboard, is the one edited.
    m_selection = page->selectedRow();
    // The state gets the same selection as the window, and a negative value stands for a new part
    // in registerPart().
    m_state.linearSelection = m_selection;
    startPartFields(this, m_state, m_state.linearList, m_selection, m_state.linearPart,
        { Job, Mark, Length, Remarks }, Skip);
    showFigures();
    attachToolTips(this, kTips);
    placeWindow(this, 0);
    focusField(Mark);
}

UsedPartWindow::~UsedPartWindow()
{
    releaseControlFonts(this);
}

void UsedPartWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

void UsedPartWindow::keyPressEvent(QKeyEvent* event)
{
    // QDialog answers Enter by pressing its default button, so an Enter that keepEnterInFields()
    // claims must not reach the base class.
    if (!keepEnterInFields(event))
        QDialog::keyPressEvent(event);
}

// The texts are a snapshot of the state, so this runs again after each change to the trims or the
// remaining length.
void UsedPartWindow::showFigures()
{
    setControlTextF(this, Group, u"残り %.0lfmm", m_state.remainingLength);
    setControlTextF(this, Loss, u"切断ロス。先頭切り代 %.1lfmm 切り代 %.1lfmm 後尾切り代 %.1lfmm",
        m_state.headTrim, m_state.kerf, m_state.tailTrim);
}

void UsedPartWindow::focusField(int id)
{
    if (QWidget* field = findControl(this, id))
        field->setFocus(Qt::TabFocusReason);
}

// Return walks the fields in the order job, mark, length, remarks; in the remarks it falls to the
// default case and does nothing here.
void UsedPartWindow::onCommand(int id, int code, QWidget*)
{
    const bool enter = code == Vk::Return;
    switch (id) {
    case Job:
        if (enter)
            focusField(Mark);
        break;
    case Mark:
        if (enter)
            focusField(Length);
        break;
    case Length:
        if (enter) {
            focusField(Remarks);
            // Registration comes after the focus move, so that on success the focus ends on the
            // mark, ready for the next part.
            if (control<QCheckBox>(this, Skip)->isChecked())
                registerPart();
        }
        break;
    case Skip:
        findControl(this, Remarks)->setEnabled(!control<QCheckBox>(this, Skip)->isChecked());
        break;
    case Kerfs:
        // The page reacts to the new trims before the figures are read again; a cancelled kerf
        // window changes neither.
        if (KerfWindow(this, m_state).exec() == QDialog::Accepted) {
            m_page->trimsChanged();
            showFigures();
        }
        break;
    case Register:
        registerPart();
        break;
    default:
        break;
    }
}

// Three checks run before anything is registered: the fields themselves, the mark of a new part,
// and the fit in the remaining material. Each one that fails returns false with the window still
// open and the typed texts in place.
bool UsedPartWindow::registerPart()
{
    const LinearPartFields fields { controlText(this, Job).toStdU16String(),
        controlText(this, Mark).toStdU16String(), controlText(this, Length).toStdU16String(),
        controlText(this, Remarks).toStdU16String() };
    // The texts go into the state before the checks, so a refused entry is kept there as well.
    for (auto [column, text] : { std::pair { Job, &fields.job }, { Mark, &fields.mark },
             { Length, &fields.length }, { Remarks, &fields.remarks } })
        m_state.linearPart[static_cast<std::size_t>(column)] = *text;
    if (const std::optional<Message> refused = checkLinearPartFields(fields)) {
        ask(this, *refused);
        return false;
    }
    int selection = m_selection;
    // Only a new part has its mark put to confirmNewMark(); writing over an existing row skips
    // that question.
    if (selection < 0 && !confirmNewMark(this, m_page->partList(), m_state.linearList, fields.mark))
        return false;
    const double length = storedNumber(fields.length);
    if (const std::optional<Message> refused = checkPartFits(m_state, length, selection)) {
        ask(parentWidget() ? parentWidget()->window() : this, *refused);
        return false;
    }
    registerLinearPart(m_state, fields, selection);
    // partsChanged() may touch the remaining length, so the value left by registerLinearPart() is
    // saved around the call and put back before the figures are shown.
    const double remaining = m_state.remainingLength;
    m_page->partsChanged();
    m_state.remainingLength = remaining;
    showFigures();
    focusField(Mark);
    // Editing a row ends the dialog, while after a new part it stays open with m_selection still
    // negative, so the next entry is new too.
    if (selection >= 0)
        accept();
    return true;
}

} // namespace varnholt
