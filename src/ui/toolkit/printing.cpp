// Print target, measuring and the print-job loop.
#include "ui/toolkit/paintercanvas.h"
#include "ui/toolkit/pdffile.h"
#include "ui/toolkit/printtarget.h"
#include "ui/toolkit/seams.h"

#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinterInfo>
#include <cmath>
#include <optional>

namespace varnholt {

PrintTarget::PrintTarget() = default;
PrintTarget::~PrintTarget() = default;

// The PDF name is removed before it is appended, so it appears once and last even if an installed
// printer has the same name.
QStringList printerNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.removeAll(kPdfPrinterName);
    names.append(kPdfPrinterName);
    return names;
}

int choosePrinter(QWidget* owner, PrintTarget& target)
{
    return uiSeam().choosePrinter(owner, target);
}

std::unique_ptr<QPrinter> makePrinterSettings(const QString& printerName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (printerName == kPdfPrinterName) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(kPdfPrinterDpi);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Portrait);
        // A margin like a laser printer's: 100 dots at 600 dpi is 12 points.
        const double margin = kPdfPrinterMarginDots * 72.0 / kPdfPrinterDpi;
        printer->setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
    } else {
        printer->setPrinterName(printerName);
    }
    // Painting then starts at the corner of the printable area instead of the sheet's corner;
    // measureSettings reports the distance between the two as offsetX and offsetY.
    printer->setFullPage(false);
    return printer;
}

// Derives the margins from the gap between the paper and page rectangles. For the PDF printer's A4
// portrait sheet, 100 dots at 600 dpi are about 4.23 mm, which leaves about 201.5 x 288.5 mm
// printable.
void measureSettings(PrintTarget& target)
{
    if (!target.settings)
        return;
    QPrinter& printer = *target.settings;
    target.dpi = printer.resolution();
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    const int offsetDotsX = page.left() - paper.left();
    const int offsetDotsY = page.top() - paper.top();
    target.offsetX = target.dpi > 0 ? offsetDotsX * 25.4 / target.dpi : 0.0;
    target.offsetY = target.dpi > 0 ? offsetDotsY * 25.4 / target.dpi : 0.0;
    const QPageSize pageSize = printer.pageLayout().pageSize();
    const QSizeF mm = pageSize.size(QPageSize::Millimeter);
    target.paperName = pageSize.name();
    target.paperWidthTenths = static_cast<int>(std::lround(mm.width() * 10));
    target.paperLengthTenths = static_cast<int>(std::lround(mm.height() * 10));
    target.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    // The page size is given in portrait form whatever the orientation, so width and length are
    // swapped here for landscape.
    const int widthTenths = target.landscape ? target.paperLengthTenths : target.paperWidthTenths;
    const int heightTenths = target.landscape ? target.paperWidthTenths : target.paperLengthTenths;
    // The integer division drops the tenths before the margins come off: a 215.9 mm wide sheet
    // counts as 215 mm. The margin opposite the measured one is taken to be equally wide.
    target.printableWidth = widthTenths / 10 - 2 * target.offsetX;
    target.printableHeight = heightTenths / 10 - 2 * target.offsetY;
}

int measurePrinter(QWidget* window, PrintTarget& target)
{
    const bool pdf = target.printerName == kPdfPrinterName;
    // The PDF printer is not looked up, because it exists only in this program and not among the
    // installed printers.
    if (!pdf && QPrinterInfo::printerInfo(target.printerName).isNull()) {
        ask(window, QStringLiteral("%1 とアクセスできません。").arg(target.printerName),
            QStringLiteral("ERROR"), MessageIcon::Error, MessageButtons::Ok);
        return 0;
    }
    // Settings are reused while the printer stays the same, so earlier choices reappear when the
    // window is opened again. The requested orientation and colour therefore count only when the
    // settings are created.
    if (!target.settings || target.settingsFor != target.printerName) {
        // Settings made for this printer; the printer's own defaults elsewhere stay as they are.
        target.settings = makePrinterSettings(target.printerName);
        target.settingsFor = target.printerName;
        if (target.orientation == 1)
            target.settings->setPageOrientation(QPageLayout::Portrait);
        else if (target.orientation == 2)
            target.settings->setPageOrientation(QPageLayout::Landscape);
        if (target.colour == 1)
            target.settings->setColorMode(QPrinter::GrayScale);
        else if (target.colour == 2)
            target.settings->setColorMode(QPrinter::Color);
    }
    if (!uiSeam().editPrinterSettings(window, *target.settings, pdf)) {
        // With the settings gone, runPrintJob refuses to start, and the next measurePrinter call
        // builds fresh ones.
        target.settings.reset();
        target.settingsFor.clear();
        return 0;
    }
    measureSettings(target);
    return 1;
}

namespace {

// The canvas is built in the caller's optional because target.dc points into it and it must
// outlive this call. Each caller clears target.dc before its canvas is destroyed.
void startPainting(QPainter& painter, PrintTarget& target, std::optional<PainterCanvas>& canvas, int dpi)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    canvas.emplace(painter, dpi);
    target.dc = &*canvas;
}

// The PDF printer's job: through the PDF-file job, so the file is replaced whole or not at all.
int runPdfJob(PrintTarget& target, const QString& documentName, const PaintPage& paintPage)
{
    QPrinter& printer = *target.settings;
    PdfFileSettings settings;
    settings.layout = printer.pageLayout();
    settings.dpi = printer.resolution();
    settings.documentName = documentName;
    std::optional<PainterCanvas> canvas;
    const PdfFileResult result
        = writePdfFile(localPath(printer.outputFileName()), settings, [&](QPainter& painter, int page) {
              // The painter first becomes available inside this callback, so the canvas is made on
              // the first page and kept for the following ones.
              if (!canvas)
                  startPainting(painter, target, canvas, settings.dpi);
              return paintPage(target, page) != 0;
          });
    target.dc = nullptr;
    if (!result.ok())
        target.failure
            = QStringLiteral("%1 に書き込めません。\r\n%2").arg(printer.outputFileName(), result.reason);
    return result.pages;
}

} // namespace

// Takes one of two routes: PDF output drawn by Qt's PDF engine goes to runPdfJob, everything else
// through the page loop below. Both set target.dc for paintPage and leave it null afterwards.
int runPrintJob(PrintTarget& target, const QString& documentName, const PaintPage& paintPage)
{
    // Cleared before any early return, so that reportPrintFailure cannot show the message of an
    // earlier job.
    target.failure.clear();
    if (!target.settings || !paintPage)
        return 0;
    QPrinter& printer = *target.settings;
    // A printer drawing with engines of its own (set by a platform or a test) prints through them.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.paintEngine()
        && printer.paintEngine()->type() == QPaintEngine::Pdf) {
        // No output file means nothing to print; target.failure stays empty, so no message
        // follows.
        if (printer.outputFileName().isEmpty())
            return 0;
        return runPdfJob(target, documentName, paintPage);
    }
    printer.setDocName(documentName);
    printer.setCreator(QStringLiteral("Varnholt"));
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    std::optional<PainterCanvas> canvas;
    startPainting(painter, target, canvas, printer.resolution());
    int pages = 0;
    // A new page is started only after paintPage has asked for one, which avoids a blank sheet at
    // the end. Answers of 1, 1, 0 give three pages and two newPage calls. If newPage fails, the
    // loop stops and the pages painted so far are counted.
    for (int page = 1;; ++page) {
        const int more = paintPage(target, page);
        ++pages;
        if (!more || !printer.newPage())
            break;
    }
    target.dc = nullptr;
    painter.end();
    return pages;
}

// Only the PDF route fills target.failure, so a printer that could not be opened gives false here.
// The text is not cleared by showing it; the next runPrintJob does that.
bool reportPrintFailure(QWidget* owner, const PrintTarget& target)
{
    if (target.failure.isEmpty())
        return false;
    ask(owner, target.failure, QStringLiteral("ERROR"), MessageIcon::Error, MessageButtons::Ok);
    return true;
}

} // namespace varnholt
