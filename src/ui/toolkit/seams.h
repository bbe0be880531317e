// The one way the program opens anything modal that waits for the user: message boxes, file
// dialogs, the print window and the printer's settings, the date picker, and the web browser.
// The program runs with QtSeam; tests install a ScriptedSeam (testing/scriptedseam.h) that records
// every request (text, caption, icon, buttons, ...) and returns scripted answers, so they never block.
#pragma once

#include "core/common/message.h"

#include <QString>

class QWidget;
class QPrinter;

namespace varnholt {

struct PrintTarget;
struct DatePickRecord;

/// The button that closed a message box (numbered as the Windows answers are).
enum class MessageAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

/// What a file dialog asks for. `filter` in Qt notation: "部材長ファイル (*.len);;全てのファイル (*)".
struct FileDialogRequest {
    QString title;
    QString folder; ///< where the dialog starts
    QString filter;
    QString defaultSuffix; ///< "len": added to a typed name without extension
    QString fileName; ///< proposed name
};

class UiSeam {
public:
    virtual ~UiSeam() = default;

    /// A message box: `text` (may hold "\r\n"), window caption, icon and buttons.
    virtual MessageAnswer ask(
        QWidget* owner, const QString& text, const QString& caption, MessageIcon icon, MessageButtons buttons)
        = 0;
    /// The chosen existing file, or an empty text when cancelled.
    virtual QString chooseOpenFile(QWidget* owner, const FileDialogRequest& request) = 0;
    /// The chosen file name to write, or an empty text when cancelled.
    virtual QString chooseSaveFile(QWidget* owner, const FileDialogRequest& request) = 0;
    /// The print window "印刷": fills target.printerName, settings and the measured figures; 1 on OK.
    virtual int choosePrinter(QWidget* owner, PrintTarget& target) = 0;
    /// The settings window of the chosen printer (paper, orientation, ...; for the PDF printer also
    /// the output file). Edits `printer` in place; false when the user cancelled.
    virtual bool editPrinterSettings(QWidget* owner, QPrinter& printer, bool pdfPrinter) = 0;
    /// The date picker; 1 on OK with the date in the record, 0 when closed otherwise.
    virtual int pickDate(QWidget* owner, DatePickRecord& record) = 0;
    /// Opens a web address in the default browser; false when it could not be opened.
    virtual bool openUrl(const QString& address) = 0;
};

/// The seam in use (QtSeam unless a test installed another).
UiSeam& uiSeam();
/// Installs `seam` (not owned; nullptr goes back to QtSeam). Returns the one installed before.
UiSeam* setUiSeam(UiSeam* seam);

/// Shortcuts to the seam in use.
MessageAnswer ask(QWidget* owner, const QString& text, const QString& caption,
    MessageIcon icon = MessageIcon::None, MessageButtons buttons = MessageButtons::Ok);
/// A message built by the core.
MessageAnswer ask(QWidget* owner, const Message& message);
QString chooseOpenFile(QWidget* owner, const FileDialogRequest& request);
QString chooseSaveFile(QWidget* owner, const FileDialogRequest& request);

} // namespace varnholt
