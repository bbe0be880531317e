// The NC-file page.
#include "ui/inventory/ncfilepage.h"

#include "core/text/textops.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tooltips.h"

#include <QRadioButton>

namespace varnholt {

namespace {

// Collects a file path and one of two formats for a part. The path is typed or chosen in a file
// dialog, and a chosen file also sets the format, while a typed path leaves the radio buttons as
// they are. The caller reads the result through fields() and puts a registered part back with
// showPart(), which browse() uses too.
enum Id { Path = 3001, Browse = 3003, Dxf = 3005, Gerber = 3006 };

// Dxf opens the radio group and Gerber follows it directly, so the two exclude each other. A
// control that starts another group must not come between them.
const ControlSpec kControls[] = {
    { 0, cls::Static, QStringLiteral("フルパスファイル名"), ctl::NoWrap, 10, 6, 200, 20, 3000, 2 },
    { 0, cls::Edit, QString(), 0, 10, 28, 360, 26, Path, 10 },
    { 0, cls::Static, QStringLiteral("参照"), ctl::NoWrap, 376, 6, 40, 20, 3002, 2 },
    { 0, cls::Button, QStringLiteral("..."), ctl::PushButton, 376, 28, 40, 26, Browse, 2 },
    { 0, cls::Button, QStringLiteral("NCファイルのフォーマット"), ctl::GroupBox, 10, 60, 406, 44, 3004, 2 },
    { 0, cls::Button, QStringLiteral("DXF"), ctl::AutoRadio | ctl::Group, 30, 76, 100, 24, Dxf, 2 },
    { 0, cls::Button, QStringLiteral("GERBER"), ctl::AutoRadio, 160, 76, 120, 24, Gerber, 2 },
};

const ToolTipEntry kTips[] = {
    { Path, "フルパスのファイル名。" },
    { Browse, "ファイルオープンのウインドウを開きます。" },
    { Dxf, "図形データをやり取りする一般的なフォーマット。拡張子が DXF" },
    { Gerber,
        "いわゆるGコードと呼ばれる RS-274X "
        "規格。一般的な呼称はガーバーフォーマット、NCデータとも呼ばれています。" },
    { 0, nullptr },
};

} // namespace

NcFilePage::NcFilePage(QWidget* parent)
    : QWidget(parent)
{
    createControls(this, kControls, Gerber);
    // One format is chosen from the start, so fields() has a definite answer before the user
    // touches the buttons.
    control<QRadioButton>(this, Dxf)->setChecked(true);
    attachToolTips(this, kTips);
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int, QWidget*) {
        if (id == Browse)
            browse();
    });
}

NcFilePage::~NcFilePage()
{
    releaseControlFonts(this);
}

NcFileFields NcFilePage::fields() const
{
    // The format travels as one flag, true for DXF and false for GERBER, taken from the button and
    // not from the path.
    return { controlText(this, Path).toStdU16String(), control<QRadioButton>(this, Dxf)->isChecked() };
}

void NcFilePage::showPart(const std::u16string& path, bool dxf)
{
    setControlText(this, Path, QString::fromStdU16String(path));
    control<QRadioButton>(this, dxf ? Dxf : Gerber)->setChecked(true);
}

void NcFilePage::browse()
{
    FileDialogRequest request;
    request.title = QStringLiteral("NCファイル。");
    request.filter
        = QStringLiteral("DXFファイル(*.DXF);;NCファイル(*.GBR);;NCファイル(*.NC);;すべてのファイル(*.*)");
    request.defaultSuffix = QStringLiteral("DXF");
    request.fileName = controlText(this, Path);
    const QString chosen = chooseOpenFile(window(), request);
    // An empty result means that the dialog was cancelled; path and format stay as they were.
    if (chosen.isEmpty())
        return;
    // The cell keeps 255 characters: a longer path would be stored cut, naming another file.
    if (chosen.size() >= static_cast<qsizetype>(kFieldCapacity)) {
        // The limit itself is refused too, since 255 characters are the most a cell keeps: 255
        // pass, 256 do not. The page still shows its earlier path.
        ask(window(), QStringLiteral("NC ファイル名が長すぎます。　!!"), QStringLiteral("ERROR"),
            MessageIcon::None);
        return;
    }
    // The format follows the file name's own extension, whatever full stops the folders hold.
    showPart(chosen.toStdU16String(), isDxfPath(chosen.toStdU16String()));
}

} // namespace varnholt
