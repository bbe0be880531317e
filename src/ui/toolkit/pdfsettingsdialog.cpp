// The PDF printer's settings window.
#include "ui/toolkit/pdfsettingsdialog.h"

#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QStandardPaths>

namespace varnholt {

namespace {

// Laid out for the fixed 340 × 170 window: the rightmost controls end at 320, leaving the same
// margin of 20 as on the left.
const ControlSpec kControls[] = {
    { 0, cls::Static, QStringLiteral("用紙サイズ"), ctl::NoWrap | ctl::VCentre, 20, 20, 90, 24,
        PdfSettingsDialog::PaperLabelId, 2 },
    { 0, cls::ComboBox, {}, ctl::DropDownList, 110, 20, 210, 200, PdfSettingsDialog::PaperListId, 2 },
    { 0, cls::Button, QStringLiteral("印刷の向き"), ctl::GroupBox, 20, 56, 300, 56,
        PdfSettingsDialog::OrientationGroupId, 2 },
    { 0, cls::Button, QStringLiteral("縦"), ctl::AutoRadio | ctl::Group, 40, 78, 100, 24,
        PdfSettingsDialog::PortraitId, 2 },
    { 0, cls::Button, QStringLiteral("横"), ctl::AutoRadio, 170, 78, 100, 24, PdfSettingsDialog::LandscapeId,
        2 },
    { 0, cls::Button, QStringLiteral("OK"), ctl::DefaultButton, 120, 126, 95, 28, PdfSettingsDialog::OkId,
        2 },
    { 0, cls::Button, QStringLiteral("キャンセル"), 0, 225, 126, 95, 28, PdfSettingsDialog::CancelId, 2 },
};

} // namespace

// The order is binding: the constructor fills the list from it and apply() turns the chosen index
// back into a size through it. A4 must stay at index 1, the constructor's fallback.
QList<QPageSize::PageSizeId> pdfPaperSizes()
{
    return { QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::JisB4, QPageSize::JisB5,
        QPageSize::Letter, QPageSize::Legal };
}

// Only reads the printer to preset the controls; the choices reach a printer through apply().
PdfSettingsDialog::PdfSettingsDialog(QWidget* owner, const QPrinter& printer)
    : QDialog(owner)
{
    setWindowTitle(QStringLiteral("PDF ファイルの設定"));
    setFixedSize(340, 170);
    // The controls have to exist before the list is filled and a radio button is looked up by its
    // id.
    createControls(this, kControls, CancelId);
    QStringList names;
    // Stays at A4 when the printer's paper is none of those listed, such as a custom size.
    int current = 1;
    const auto sizes = pdfPaperSizes();
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QPageSize size(sizes[i]);
        const QSizeF mm = size.size(QPageSize::Millimeter);
        names.append(QStringLiteral("%1 (%2 x %3 mm)").arg(size.name()).arg(mm.width()).arg(mm.height()));
        if (printer.pageLayout().pageSize().id() == sizes[i])
            current = static_cast<int>(i);
    }
    fillComboBox(this, PaperListId, names, current);
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    control<QRadioButton>(this, landscape ? LandscapeId : PortraitId)->setChecked(true);
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int code, QWidget*) {
        // Other notifications, such as a change in the paper list, arrive through the same signal
        // and are ignored.
        if (code != Notify::Clicked)
            return;
        if (id == OkId)
            accept();
        else if (id == CancelId)
            reject();
    });
    placeWindow(this, 0);
}

void PdfSettingsDialog::apply(QPrinter& printer) const
{
    const int index = control<QComboBox>(this, PaperListId)->currentIndex();
    const auto sizes = pdfPaperSizes();
    // With nothing selected the index is -1, and the printer keeps its paper size.
    if (index >= 0 && index < sizes.size())
        printer.setPageSize(QPageSize(sizes[index]));
    printer.setPageOrientation(control<QRadioButton>(this, LandscapeId)->isChecked() ? QPageLayout::Landscape
                                                                                     : QPageLayout::Portrait);
}

void PdfSettingsDialog::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

// Runs the settings window, then the choice of the file. The printer is changed only after both
// are confirmed, so cancelling either returns false and leaves it as it was.
bool editPdfPrinterSettings(QWidget* owner, QPrinter& printer)
{
    PdfSettingsDialog dialog(owner, printer);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    FileDialogRequest request;
    request.title = QStringLiteral("PDF ファイルの保存先");
    // The last output file presets the next choice: /data/out/plan.pdf proposes the folder
    // /data/out and the name plan.pdf. Without one, the documents folder is proposed with no name.
    const QString previous = printer.outputFileName();
    request.folder = previous.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                        : QFileInfo(previous).absolutePath();
    // A folder that does not exist would end up as the proposed file name.
    if (!QFileInfo(request.folder).isDir())
        request.folder = QDir::homePath();
    request.fileName = previous.isEmpty() ? QString() : QFileInfo(previous).fileName();
    request.filter = QStringLiteral("PDF ファイル (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    QString path = chooseSaveFile(owner, request);
    if (path.isEmpty())
        return false;
    // Only a name with no suffix is completed: "plan" becomes "plan.pdf", while "plan.v2" already
    // has the suffix "v2" and stays.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // The dialog is closed by now but still alive, so its controls can be read.
    dialog.apply(printer);
    printer.setOutputFileName(path);
    return true;
}

} // namespace varnholt
