// The scripted seam of the tests.
#include "ui/toolkit/testing/scriptedseam.h"

#include "ui/toolkit/datepicker.h"

namespace varnholt {

// Installing happens in the initializer, which also keeps the seam that was active before.
// Scripted seams can be nested when they are destroyed in reverse order.
ScriptedSeam::ScriptedSeam()
    : m_previous(setUiSeam(this))
{
}

ScriptedSeam::~ScriptedSeam()
{
    setUiSeam(m_previous);
}

QStringList ScriptedSeam::messageTexts() const
{
    QStringList texts;
    for (const MessageRecord& m : messages)
        texts.append(m.text);
    return texts;
}

bool ScriptedSeam::allAnswersUsed() const
{
    // Worth checking at the end of a test: an answer left over means that an expected window was
    // not opened.
    return m_answers.isEmpty() && m_files.isEmpty() && m_printers.isEmpty() && m_settings.isEmpty()
        && m_dates.isEmpty();
}

MessageAnswer ScriptedSeam::ask(
    QWidget*, const QString& text, const QString& caption, MessageIcon icon, MessageButtons buttons)
{
    MessageAnswer answer = MessageAnswer::Ok;
    // A scripted answer is returned as it is, without checking that the box offers such a button.
    if (!m_answers.isEmpty()) {
        answer = m_answers.dequeue();
    } else {
        switch (buttons) {
        case MessageButtons::Ok:
        case MessageButtons::OkCancel:
            answer = MessageAnswer::Ok;
            break;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            answer = MessageAnswer::Yes;
            break;
        case MessageButtons::RetryCancel:
            answer = MessageAnswer::Retry;
            break;
        case MessageButtons::AbortRetryIgnore:
            answer = MessageAnswer::Abort;
            break;
        }
    }
    // Recorded after the choice because the record includes the answer.
    messages.append({ text, caption, icon, buttons, answer });
    return answer;
}

QString ScriptedSeam::chooseOpenFile(QWidget*, const FileDialogRequest& request)
{
    fileRequests.append({ false, request });
    // Open and save dialogs draw from the same queue, so their paths must be scripted in the order
    // the dialogs appear. The request is recorded even when it counts as cancelled.
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString ScriptedSeam::chooseSaveFile(QWidget*, const FileDialogRequest& request)
{
    fileRequests.append({ true, request });
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

int ScriptedSeam::choosePrinter(QWidget* owner, PrintTarget& target)
{
    ++printerWindows;
    if (m_printers.isEmpty())
        return 0;
    const PrinterScript script = m_printers.dequeue();
    // A refusing script is used up and leaves `target` untouched.
    if (!script.accept)
        return 0;
    target.printerName = script.printerName;
    // While this is set, editPrinterSettings follows the same script instead of taking one from
    // m_settings.
    m_pendingSettings = script;
    const int measured = measurePrinter(owner, target);
    // Later settings windows go back to the queue.
    m_pendingSettings.reset();
    return measured;
}

bool ScriptedSeam::editPrinterSettings(QWidget*, QPrinter& printer, bool)
{
    ++settingsWindows;
    // Copied, not taken: a pending script serves each settings window opened until choosePrinter
    // resets it.
    std::optional<PrinterScript> script = m_pendingSettings;
    if (!script && !m_settings.isEmpty())
        script = m_settings.dequeue();
    if (!script)
        return true;
    // Tested before the edits, so a cancelled window leaves the printer as it was.
    if (!script->accept)
        return false;
    // An unset value keeps what the printer already has, so a script names just what it changes.
    if (script->paper)
        printer.setPageSize(QPageSize(*script->paper));
    if (script->orientation)
        printer.setPageOrientation(*script->orientation);
    if (!script->outputFile.isEmpty())
        printer.setOutputFileName(script->outputFile);
    return true;
}

int ScriptedSeam::pickDate(QWidget*, DatePickRecord& record)
{
    ++datePicks;
    if (m_dates.isEmpty())
        return 0;
    const auto [result, date] = m_dates.dequeue();
    // The date is stored even when the scripted result is 0.
    record.date = date;
    return result;
}

bool ScriptedSeam::openUrl(const QString& address)
{
    // The address is just recorded; no browser starts.
    openedUrls.append(address);
    return true;
}

} // namespace varnholt
