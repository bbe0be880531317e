// The print window "印刷": choose one of the printers; its settings window opens and the paper and
// orientation it measured are shown; OK confirms. Opened by choosePrinter (through the seam).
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onCommand(int id, int code);
    void printerChosen();

    PrintTarget& m_target;
};

} // namespace varnholt
