// Real dialogs behind the seam.
#include "ui/toolkit/qtseam.h"

#include "ui/toolkit/datepicker.h"
#include "ui/toolkit/pdfsettingsdialog.h"
#include "ui/toolkit/printwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <algorithm>

namespace varnholt {

namespace {

// Built on first use and kept until the program ends, so the reference stays valid for every later
// call.
QtSeam& qtSeam()
{
    static QtSeam seam;
    return seam;
}

// Null stands for the Qt seam. The pointer does not own its target, so an installed seam has to be
// taken out again before it is destroyed.
UiSeam* g_seam = nullptr;

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QFileDialog::Options dialogOptions()
{
    // Qt's own dialog is a normal widget window, whereas the platform's dialog would lie outside
    // Qt's widgets.
    return QFileDialog::DontUseNativeDialog;
}

} // namespace

UiSeam& uiSeam()
{
    // Looked up on each call, so a seam installed later takes effect at once. Callers should not
    // keep the reference across setUiSeam.
    return g_seam ? *g_seam : qtSeam();
}

UiSeam* setUiSeam(UiSeam* seam)
{
    // Handing back the raw pointer, null included, lets a caller restore exactly the former state.
    // Nested installations must therefore be undone in reverse order.
    UiSeam* before = g_seam;
    g_seam = seam;
    return before;
}

MessageAnswer ask(
    QWidget* owner, const QString& text, const QString& caption, MessageIcon icon, MessageButtons buttons)
{
    return uiSeam().ask(owner, text, caption, icon, buttons);
}

MessageAnswer ask(QWidget* owner, const Message& message)
{
    return uiSeam().ask(owner, QString::fromStdU16String(message.text),
        QString::fromStdU16String(message.caption), message.icon, message.buttons);
}

QString chooseOpenFile(QWidget* owner, const FileDialogRequest& request)
{
    return uiSeam().chooseOpenFile(owner, request);
}

QString chooseSaveFile(QWidget* owner, const FileDialogRequest& request)
{
    return uiSeam().chooseSaveFile(owner, request);
}

QString displayText(const QString& text)
{
    QString shown = text;
    // The pairs must go first: "a\r\nb" becomes "a\nb". With the single "\r" replaced first, the
    // same text would get two line breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

/// Room a title bar needs beside its caption: the icon and the close button on either side.
constexpr int kTitleBarExtra = 120;

int messageBoxMinimumWidth(const QString& caption, const QFont& titleFont)
{
    // A caption 80 pixels wide in this font asks for 80 + 120 = 200 pixels.
    return QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarExtra;
}

// A short message makes a box narrower than its title bar needs, and the window manager cuts the
// caption to "...": the box's own layout is held open to the caption's width. (QMessageBox sizes
// itself when shown and ignores a minimum width set from outside.)
void keepCaptionVisible(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // Which font the title bar is really drawn with is up to the window manager, so the caption is
    // measured in two fonts and the wider result counts.
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    const int width = std::max(messageBoxMinimumWidth(box.windowTitle(), titleFont),
        messageBoxMinimumWidth(box.windowTitle(), box.font()));
    // An empty row below the existing ones, spanning all columns: its minimum width holds the grid
    // open while its height hint is 0. The layout takes ownership of the spacer.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
        0, 1, grid->columnCount());
}

MessageAnswer QtSeam::ask(
    QWidget* owner, const QString& text, const QString& caption, MessageIcon icon, MessageButtons buttons)
{
    // Starts without buttons because they are added below with their own labels.
    QMessageBox box(boxIcon(icon), caption, displayText(text), QMessageBox::NoButton, owner);
    // Without this Qt guesses the format, and a text that looks like markup would be rendered
    // instead of shown literally.
    box.setTextFormat(Qt::PlainText);
    struct Choice {
        QMessageBox::StandardButton button;
        MessageAnswer answer;
        const char* label;
    };
    // The order matters: the first choice becomes the default button and is also the last resort
    // when the box is closed without an answer.
    QList<Choice> choices;
    switch (buttons) {
    case MessageButtons::Ok:
        choices = { { QMessageBox::Ok, MessageAnswer::Ok, "OK" } };
        break;
    case MessageButtons::OkCancel:
        choices = { { QMessageBox::Ok, MessageAnswer::Ok, "OK" },
            { QMessageBox::Cancel, MessageAnswer::Cancel, "キャンセル" } };
        break;
    case MessageButtons::YesNo:
        choices = { { QMessageBox::Yes, MessageAnswer::Yes, "はい(&Y)" },
            { QMessageBox::No, MessageAnswer::No, "いいえ(&N)" } };
        break;
    case MessageButtons::YesNoCancel:
        choices = { { QMessageBox::Yes, MessageAnswer::Yes, "はい(&Y)" },
            { QMessageBox::No, MessageAnswer::No, "いいえ(&N)" },
            { QMessageBox::Cancel, MessageAnswer::Cancel, "キャンセル" } };
        break;
    case MessageButtons::RetryCancel:
        choices = { { QMessageBox::Retry, MessageAnswer::Retry, "再試行(&R)" },
            { QMessageBox::Cancel, MessageAnswer::Cancel, "キャンセル" } };
        break;
    case MessageButtons::AbortRetryIgnore:
        choices = { { QMessageBox::Abort, MessageAnswer::Abort, "中止(&A)" },
            { QMessageBox::Retry, MessageAnswer::Retry, "再試行(&R)" },
            { QMessageBox::Ignore, MessageAnswer::Ignore, "無視(&I)" } };
        break;
    }
    // Adding by standard button keeps its identity and role, so exec() can still report it; just
    // the label is replaced. An "&" marks the shortcut key, as in "はい(&Y)" for Y.
    for (const Choice& choice : choices)
        box.addButton(choice.button)->setText(QString::fromUtf8(choice.label));
    // Enter picks the first choice. front() needs a non-empty list, so a new MessageButtons value
    // must get its own case above.
    box.setDefaultButton(choices.front().button);
    keepCaptionVisible(box);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    // exec() returns the value of the standard button pressed, which is mapped back to the seam's
    // own answer here.
    for (const Choice& choice : choices) {
        if (choice.button == pressed)
            return choice.answer;
    }
    // Closed with Escape or the close box.
    for (const Choice& choice : choices) {
        // The declining answer is looked for in list order: a Yes/No box yields No, a Retry/Cancel
        // box yields Cancel.
        if (choice.answer == MessageAnswer::Cancel || choice.answer == MessageAnswer::No)
            return choice.answer;
    }
    // Boxes with neither Cancel nor No end here: an OK box answers Ok, an Abort/Retry/Ignore box
    // answers Abort.
    return choices.front().answer;
}

namespace {

QString runFileDialog(QWidget* owner, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    // A start folder that does not exist would be taken as the proposed file name.
    const QString folder = QFileInfo(request.folder).isDir() ? request.folder : QDir::homePath();
    QFileDialog dialog(owner, request.title, folder, request.filter);
    dialog.setOptions(dialogOptions());
    dialog.setAcceptMode(mode);
    // Opening insists on a file that exists; saving must also accept a name not yet on disk.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Cancelling gives an empty text, which callers test for. Both file modes select a single
    // file, so the first entry is the whole selection.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtSeam::chooseOpenFile(QWidget* owner, const FileDialogRequest& request)
{
    return runFileDialog(owner, request, QFileDialog::AcceptOpen);
}

QString QtSeam::chooseSaveFile(QWidget* owner, const FileDialogRequest& request)
{
    return runFileDialog(owner, request, QFileDialog::AcceptSave);
}

int QtSeam::choosePrinter(QWidget* owner, PrintTarget& target)
{
    PrintWindow window(owner, target);
    // The window keeps a reference to `target`, which must therefore live until exec() returns.
    // Closing the window in a way other than accepting it gives 0.
    return window.exec() == QDialog::Accepted ? 1 : 0;
}

bool QtSeam::editPrinterSettings(QWidget* owner, QPrinter& printer, bool pdfPrinter)
{
    if (pdfPrinter)
        return editPdfPrinterSettings(owner, printer);
    // The dialog works on the caller's printer itself, so accepted changes are already in
    // `printer` on return.
    QPageSetupDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

int QtSeam::pickDate(QWidget* owner, DatePickRecord& record)
{
    DatePicker picker(owner, record);
    return picker.exec() == QDialog::Accepted ? 1 : 0;
}

bool QtSeam::openUrl(const QString& address)
{
    // QUrl lowers the case of the scheme, so "HTTPS" passes the test below. A text without a
    // scheme has an empty one and is refused.
    const QUrl url(address);
    // Only web addresses are handed to the browser.
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace varnholt
