// The about box.
#include "ui/shell/aboutbox.h"

#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"

#ifndef VARNHOLT_WEB_ADDRESS
// Builds a fixed-size dialog from a small control table and answers its two buttons: one opens the
// web address and leaves the box open, the other accepts and closes it. The address and contact
// lines are macros with fallbacks, so a build can set each one separately.
#define VARNHOLT_WEB_ADDRESS "https://www.tamsel.example/"
#endif
#ifndef VARNHOLT_CONTACT_LINE1
#define VARNHOLT_CONTACT_LINE1 "Tamsel 株式会社"
#endif
#ifndef VARNHOLT_CONTACT_LINE2
#define VARNHOLT_CONTACT_LINE2 "ソフトウェア開発部　サポート窓口"
#endif
#ifndef VARNHOLT_CONTACT_LINE3
#define VARNHOLT_CONTACT_LINE3 "TEL 03-0000-0000　FAX 03-0000-0001"
#endif

namespace varnholt {

QString AboutBox::webAddress()
{
    return QString::fromUtf8(VARNHOLT_WEB_ADDRESS);
}

QString AboutBox::contactLines()
{
    // The pieces join at compile time, so each macro must expand to a string literal; the line
    // breaks between them give three lines in one label.
    return QString::fromUtf8(VARNHOLT_CONTACT_LINE1 "\n" VARNHOLT_CONTACT_LINE2 "\n" VARNHOLT_CONTACT_LINE3);
}

AboutBox::AboutBox(QWidget* owner)
    : QDialog(owner)
{
    setWindowTitle(QStringLiteral("バージョン情報 Varnholt"));
    setFixedSize(450, 220);
    // The contact row alone among the labels lacks NoWrap and is 56 high, to hold its three lines.
    const ControlSpec controls[] = {
        { 0, cls::Static, QStringLiteral("Varnholt Version 1.0"), ctl::NoWrap, 30, 16, 390, 30, VersionId,
            5 },
        { 0, cls::Static, QStringLiteral("このアプリケーションに関するお問い合わせは"), ctl::NoWrap, 30, 56,
            390, 18, AskId, 2 },
        { 0, cls::Static, contactLines(), 0, 54, 78, 370, 56, ContactId, 2 },
        { 0, cls::Static, QStringLiteral("ソフトウェアの開発も承っております。"), ctl::NoWrap, 30, 140, 390,
            18, DevelopmentId, 2 },
        { 0, cls::Button, QStringLiteral("Tamsel HP"), 0, 30, 174, 110, 30, WebSiteId, 2 },
        { 0, cls::Button, QStringLiteral("OK"), ctl::DefaultButton, 310, 174, 110, 30, OkId, 2 },
    };
    createControls(this, controls, OkId);
    // Other notifications arrive through the same signal, so only clicks may pass.
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int code, QWidget*) {
        if (code != Notify::Clicked)
            return;
        if (id == WebSiteId)
            uiSeam().openUrl(webAddress());
        else if (id == OkId)
            accept();
    });
    placeWindow(this, 0);
}

AboutBox::~AboutBox()
{
    // Runs while the child controls still exist; the base class destructor deletes them
    // afterwards.
    releaseControlFonts(this);
}

void AboutBox::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

} // namespace varnholt
