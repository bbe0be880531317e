// The seam of the running program: real Qt dialogs.
#pragma once

#include "ui/toolkit/seams.h"

namespace varnholt {

class QtSeam : public UiSeam {
public:
    MessageAnswer ask(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
        MessageButtons buttons) override;
    QString chooseOpenFile(QWidget* owner, const FileDialogRequest& request) override;
    QString chooseSaveFile(QWidget* owner, const FileDialogRequest& request) override;
    int choosePrinter(QWidget* owner, PrintTarget& target) override;
    bool editPrinterSettings(QWidget* owner, QPrinter& printer, bool pdfPrinter) override;
    int pickDate(QWidget* owner, DatePickRecord& record) override;
    bool openUrl(const QString& address) override;
};

/// How a message text is shown: "\r\n" becomes a line break.
QString displayText(const QString& text);

} // namespace varnholt
