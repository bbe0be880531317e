// The print window.
#include "ui/toolkit/printwindow.h"

#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/printtarget.h"
#include "ui/toolkit/tooltips.h"

#include <QComboBox>
#include <QPrinterInfo>
#include <QPushButton>

namespace varnholt {

namespace {

const ControlSpec kControls[] = {
    { 0, cls::Button, QStringLiteral("プリンターの選択"), ctl::GroupBox, 20, 12, 480, 110,
        PrintWindow::GroupId, 2 },
    { 0, cls::ComboBox, {}, ctl::DropDownList, 40, 42, 440, 200, PrintWindow::PrinterListId, 2 },
    { 0, cls::Static, {}, ctl::NoWrap, 40, 84, 160, 20, PrintWindow::OrientationId, 2 },
    { 0, cls::Static, {}, ctl::NoWrap, 200, 84, 290, 20, PrintWindow::PaperId, 2 },
    { 0, cls::Button, QStringLiteral("OK"), ctl::DefaultButton | ctl::Disabled, 390, 140, 110, 30,
        PrintWindow::OkId, 2 },
    { 0, cls::Static, QStringLiteral("A4 なら印刷の向きを横に推薦"), ctl::NoWrap, 30, 146, 330, 20,
        PrintWindow::NoteId, 2 },
};

const ToolTipEntry kTips[] = {
    { PrintWindow::PrinterListId, "登録されているプリンターです。いずれかを選択します。" },
    { PrintWindow::OkId, "印刷を開始します。" },
    { 0, nullptr },
};

/// The printer of the last print window confirmed in this run of the program.
QString& lastUsedPrinter()
{
    static QString name;
    return name;
}

} // namespace

QString PrintWindow::preselectedPrinter(const QStringList& printers)
{
    for (const QString& name : { lastUsedPrinter(), QPrinterInfo::defaultPrinterName() }) {
        if (!name.isEmpty() && printers.contains(name))
            return name;
    }
    return kPdfPrinterName;
}

PrintWindow::PrintWindow(QWidget* owner, PrintTarget& target)
    : QDialog(owner)
    , m_target(target)
{
    setWindowTitle(QStringLiteral("印刷"));
    setFixedSize(520, 220);
    // The note is shown only when the printout does not ask for portrait.
    createControls(this, kControls, target.orientation != 1 ? NoteId : OkId);
    attachToolTips(this, kTips);
    // The printer used last in this run, else the system's default, else the PDF printer is chosen
    // at once; its settings window opens with OK, or when another entry is chosen.
    const QStringList printers = printerNames();
    fillComboBox(
        this, PrinterListId, printers, static_cast<int>(printers.indexOf(preselectedPrinter(printers))));
    control<QPushButton>(this, OkId)->setEnabled(true);
    connect(controlEvents(this), &ControlEvents::command, this,
        [this](int id, int code, QWidget*) { onCommand(id, code); });
    placeWindow(this, 0);
}

PrintWindow::~PrintWindow()
{
    releaseControlFonts(this);
}

void PrintWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

void PrintWindow::onCommand(int id, int code)
{
    if (id == PrinterListId && code == Notify::SelectionChanged)
        printerChosen();
    else if (id == OkId && code == Notify::Clicked)
        confirm();
}

void PrintWindow::confirm()
{
    // The preselected printer has not been measured yet: its settings window opens first.
    if (!m_measured) {
        printerChosen();
        if (!m_measured)
            return;
    }
    lastUsedPrinter() = m_target.printerName;
    accept();
}

void PrintWindow::printerChosen()
{
    auto* ok = control<QPushButton>(this, OkId);
    ok->setEnabled(false);
    m_measured = false;
    setControlText(this, OrientationId, {});
    setControlText(this, PaperId, {});
    QString name;
    if (getControlChoice(this, PrinterListId, name) < 0)
        return;
    m_target.printerName = name.left(255);
    if (!measurePrinter(this, m_target))
        return;
    setControlText(this, OrientationId,
        m_target.landscape ? QStringLiteral("印刷の向き  横") : QStringLiteral("印刷の向き  縦"));
    setControlTextF(this, PaperId, u"用紙サイズ  %s (%d x %d)", m_target.paperName.toStdU16String(),
        m_target.paperWidthTenths, m_target.paperLengthTenths);
    m_measured = true;
    ok->setEnabled(true);
    ok->setFocus();
}

} // namespace varnholt
