// The kerf settings window.
#include "ui/inventory/kerfwindow.h"

#include "core/inventory/inventorystate.h"
#include "core/inventory/usagerules.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tooltips.h"

namespace varnholt {

namespace {

// Edits three cutting-loss lengths held in the inventory state. The constructor fills the fields
// from that state, and OK sends the three texts together to the rule function, which either
// returns a message or accepts them. Closing the window in another way passes nothing on. The
// state is kept by reference and must outlive the window.
enum KerfId { HeadTrim = 3007, Kerf = 3008, TailTrim = 3009, KerfOk = 3010 };

// The three rows stand 44 apart (30, 74, 118) inside a group box that ends at 168, above the OK
// button at 180. The ids of the edit fields tie each field to its tip, its starting value and its
// argument on OK.
const ControlSpec kKerfControls[] = {
    { 0, cls::Button, QString(), ctl::GroupBox, 10, 8, 260, 160, 3000, 2 },
    { 0, cls::Static, QStringLiteral("先頭切り代"), ctl::NoWrap | ctl::VCentre, 24, 30, 100, 26, 3001, 2 },
    { 0, cls::EditHalf, QString(), ctl::Right, 130, 30, 80, 26, HeadTrim, 10 },
    { 0, cls::Static, QStringLiteral("mm"), ctl::NoWrap | ctl::VCentre, 216, 30, 30, 26, 3004, 2 },
    { 0, cls::Static, QStringLiteral("切り代"), ctl::NoWrap | ctl::VCentre, 24, 74, 100, 26, 3002, 2 },
    { 0, cls::EditHalf, QString(), ctl::Right, 130, 74, 80, 26, Kerf, 10 },
    { 0, cls::Static, QStringLiteral("mm"), ctl::NoWrap | ctl::VCentre, 216, 74, 30, 26, 3005, 2 },
    { 0, cls::Static, QStringLiteral("後尾切り代"), ctl::NoWrap | ctl::VCentre, 24, 118, 100, 26, 3003, 2 },
    { 0, cls::EditHalf, QString(), ctl::Right, 130, 118, 80, 26, TailTrim, 10 },
    { 0, cls::Static, QStringLiteral("mm"), ctl::NoWrap | ctl::VCentre, 216, 118, 30, 26, 3006, 2 },
    { 0, cls::Button, QStringLiteral("OK"), ctl::PushButton, 90, 180, 100, 32, KerfOk, 3 },
};

const ToolTipEntry kKerfTips[] = {
    { HeadTrim, "最初の不整形切り捨てによる損失の長さ。" },
    { Kerf, "帯鋸等による損失の長さ。" },
    { TailTrim, "最後尾不整形切り捨てによる損失の長さ。" },
    { 0, nullptr },
};

} // namespace

KerfWindow::KerfWindow(QWidget* parent, InventoryState& state)
    : QDialog(parent)
    , m_state(state)
{
    setWindowTitle(QStringLiteral("切断にともなう損失設定"));
    setFixedSize(280, 230);
    createControls(this, kKerfControls, KerfOk);
    // The controls must exist by now, since they are looked up by id. Values appear with one
    // decimal: 3 is shown as 3.0.
    setControlTextF(this, HeadTrim, u"%.1lf", state.headTrim);
    setControlTextF(this, Kerf, u"%.1lf", state.kerf);
    setControlTextF(this, TailTrim, u"%.1lf", state.tailTrim);
    attachToolTips(this, kKerfTips);
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int, QWidget*) {
        if (id != KerfOk)
            return;
        // The raw texts go to applyTrims, so parsing and range checks stay in the rules and not in
        // the window. The argument order is head trim, kerf, tail trim.
        const std::optional<Message> refused
            = applyTrims(m_state, controlText(this, HeadTrim).toStdU16String(),
                controlText(this, Kerf).toStdU16String(), controlText(this, TailTrim).toStdU16String());
        // After a refusal the dialog stays open with the typed texts, so the user can correct them
        // and press OK again.
        if (refused)
            ask(this, *refused);
        else
            accept();
    });
    placeWindow(this, 0);
}

KerfWindow::~KerfWindow()
{
    releaseControlFonts(this);
}

void KerfWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

} // namespace varnholt
