// The settings window of the PDF printer: paper size and orientation, then the output file (chosen
// through the file seam).
#pragma once

#include <QDialog>
#include <QPageSize>

class QPrinter;

namespace varnholt {

class PdfSettingsDialog : public QDialog {
    Q_OBJECT
public:
    enum Id {
        PaperLabelId = 3000,
        PaperListId = 3001,
        OrientationGroupId = 3002,
        PortraitId = 3003,
        LandscapeId = 3004,
        OkId = 3005,
        CancelId = 3006
    };

    PdfSettingsDialog(QWidget* owner, const QPrinter& printer);

    /// Writes the chosen paper and orientation into `printer`.
    void apply(QPrinter& printer) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The whole settings step of the PDF printer: the dialog, then the output file. False when either
/// was cancelled (the printer is then unchanged).
bool editPdfPrinterSettings(QWidget* owner, QPrinter& printer);

/// The paper sizes the PDF printer offers, in list order.
QList<QPageSize::PageSizeId> pdfPaperSizes();

} // namespace varnholt
