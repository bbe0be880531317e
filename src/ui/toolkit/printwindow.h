// The print window "印刷": choose one of the printers; its settings window opens and the paper and
// orientation it measured are shown; OK confirms. A printer is chosen when the window opens, so OK
// works at once (opening that printer's settings first). Opened by choosePrinter (through the seam).
#pragma once

#include <QDialog>

namespace varnholt {

struct PrintTarget;

class PrintWindow : public QDialog {
    Q_OBJECT
public:
    enum Id {
        GroupId = 3000,
        PrinterListId = 3001,
        OrientationId = 3002,
        PaperId = 3003,
        OkId = 3004,
        NoteId = 3005
    };

    PrintWindow(QWidget* owner, PrintTarget& target);
    ~PrintWindow() override;

    /// The entry chosen when the window opens: the printer confirmed last in this run, else the
    /// system's default printer, else the PDF printer (each only when `printers` lists it).
    static QString preselectedPrinter(const QStringList& printers);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onCommand(int id, int code);
    void printerChosen();
    void confirm();

    PrintTarget& m_target;
    bool m_measured = false; ///< the chosen printer's settings were confirmed and measured
};

} // namespace varnholt
