// The seam for tests: installs itself for its lifetime, records every request and returns the
// scripted answers in order. Unscripted requests get: the first button of a message box, a
// cancelled file dialog, a cancelled print window, an accepted printer settings window (unchanged),
// a cancelled date picker.
//
//     ScriptedSeam seam;
//     seam.answer(MessageAnswer::Cancel);
//     ... drive the window ...
//     ASSERT_EQ(seam.messages.size(), 1);
//     EXPECT_EQ(seam.messages[0].text, QStringLiteral("数量　!!"));
//     EXPECT_EQ(seam.messages[0].caption, QStringLiteral("ERROR"));
#pragma once

#include "ui/toolkit/printtarget.h"
#include "ui/toolkit/seams.h"

#include <QDate>
#include <QList>
#include <QPageSize>
#include <QQueue>
#include <QStringList>
#include <optional>

namespace varnholt {

struct MessageRecord {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer answer = MessageAnswer::Ok; ///< what the seam answered
};

struct FileRequestRecord {
    bool save = false;
    FileDialogRequest request;
};

/// What the scripted print window and printer settings do.
struct PrinterScript {
    bool accept = true;
    QString printerName = kPdfPrinterName;
    QString outputFile; ///< PDF printer: the file written
    std::optional<QPageSize::PageSizeId> paper; ///< unset: leave as the settings have it
    std::optional<QPageLayout::Orientation> orientation;
};

class ScriptedSeam : public UiSeam {
public:
    ScriptedSeam();
    ~ScriptedSeam() override;
    ScriptedSeam(const ScriptedSeam&) = delete;
    ScriptedSeam& operator=(const ScriptedSeam&) = delete;

    // Scripted answers, taken in order.
    void answer(MessageAnswer answer) { m_answers.enqueue(answer); }
    void answerFile(const QString& path) { m_files.enqueue(path); }
    /// The next print window: chooses script.printerName and runs its settings step with the script.
    void answerPrinter(const PrinterScript& script) { m_printers.enqueue(script); }
    /// The next printer settings window opened outside a scripted print window.
    void answerPrinterSettings(const PrinterScript& script) { m_settings.enqueue(script); }
    void answerDate(int result, QDate date) { m_dates.enqueue({ result, date }); }

    // What was asked.
    QList<MessageRecord> messages;
    QList<FileRequestRecord> fileRequests;
    QStringList openedUrls;
    int printerWindows = 0;
    int settingsWindows = 0;
    int datePicks = 0;

    /// The texts of the messages so far.
    QStringList messageTexts() const;
    /// Answers that were scripted but not used.
    bool allAnswersUsed() const;

    MessageAnswer ask(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
        MessageButtons buttons) override;
    QString chooseOpenFile(QWidget* owner, const FileDialogRequest& request) override;
    QString chooseSaveFile(QWidget* owner, const FileDialogRequest& request) override;
    int choosePrinter(QWidget* owner, PrintTarget& target) override;
    bool editPrinterSettings(QWidget* owner, QPrinter& printer, bool pdfPrinter) override;
    int pickDate(QWidget* owner, DatePickRecord& record) override;
    bool openUrl(const QString& address) override;

private:
    UiSeam* m_previous;
    QQueue<MessageAnswer> m_answers;
    QQueue<QString> m_files;
    QQueue<PrinterScript> m_printers;
    QQueue<PrinterScript> m_settings;
    QQueue<std::pair<int, QDate>> m_dates;
    std::optional<PrinterScript> m_pendingSettings;
};

} // namespace varnholt
