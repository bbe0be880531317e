// The choice of how the key plan is made.
#include "ui/report/keyplanmethodwindow.h"

#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"

#include <QRadioButton>

namespace varnholt {

namespace {

using namespace ctl;

// Asks whether the key plan is made from an axis grid or from picture files, and keeps the answer
// for the caller. The constructor builds the controls and preselects the grid; onCommand then
// either shows the notes on picture files or stores the choice and closes the window. The caller
// reads the result after exec() has returned Accepted.
enum Id {
    Method = 3000,
    FromGrid = 3001,
    FromPictures = 3002,
    AboutPictures = 3003,
    Note = 3004,
    Ok = 3005,
};

const ControlSpec kControls[] = {
    { 0, cls::Static, QStringLiteral("修正する場合もここから実行。"), NoWrap, 20, 12, 400, 18, Note, 9 },
    { 0, cls::Button, QStringLiteral("キープラン作成方法"), GroupBox, 20, 36, 430, 90, Method, 2 },
    { 0, cls::Button, QStringLiteral("柱のX軸、Y軸を設定して作成。"), AutoRadio | Group, 40, 60, 400, 22,
        FromGrid, 2 },
    { 0, cls::Button, QStringLiteral("外部で作成したキープランの画像ファイルを貼り付け。"), AutoRadio, 40, 90,
        400, 22, FromPictures, 2 },
    { 0, cls::Button, QStringLiteral("画像ファイルについて"), PushButton, 460, 90, 125, 28, AboutPictures,
        2 },
    { 0, cls::Button, QStringLiteral("OK"), DefaultButton, 460, 138, 125, 30, Ok, 2 },
};

} // namespace

KeyPlanMethodWindow::KeyPlanMethodWindow(QWidget* owner)
    : QDialog(owner)
{
    setWindowTitle(QStringLiteral("キープラン設定"));
    setFixedSize(600, 180);
    createControls(this, kControls, Ok);
    control<QRadioButton>(this, FromGrid)->setChecked(true);
    connect(controlEvents(this), &ControlEvents::command, this,
        [this](int id, int code, QWidget*) { onCommand(id, code); });
    placeWindow(this, 0);
}

KeyPlanMethodWindow::~KeyPlanMethodWindow()
{
    // Has to run while the child controls exist, which QWidget deletes after this body.
    releaseControlFonts(this);
}

void KeyPlanMethodWindow::onCommand(int id, int code)
{
    // Selecting a radio needs no handling of its own, since its state is read at OK.
    if (code != Notify::Clicked)
        return;
    if (id == AboutPictures) {
        ask(this,
            QStringLiteral(
                "画像ファイルはウインドウズ標準のビットマップ様式でなければなりません。\r\nサイズは 650 x "
                "450 以内。\r\n最大 4枚貼り付けできます。\r\n注 "
                "!!\r\n画像ファイルはファイルのパス名のみ取り込まれ"
                "ます。\r\n画像ファイルそのものは取り込みしません。\r\n画像ファイルの管理に注意。"),
            QStringLiteral("Information"), MessageIcon::Information, MessageButtons::Ok);
    } else if (id == Ok) {
        // Set before accept(), so the mode is ready when exec() returns. If the window is closed
        // otherwise it stays 0, which looks like the grid choice, so callers must test the dialog
        // result first.
        m_pictureMode = control<QRadioButton>(this, FromGrid)->isChecked() ? 0 : 1;
        accept();
    }
}

void KeyPlanMethodWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    paintTopRule(this);
}

} // namespace varnholt
