// Printing: the drawing target of one print job, the print window, measuring the printable area in
// millimetres and the page loop. Printers are the installed ones (QPrinterInfo, CUPS on Linux) plus
// the PDF printer "PDF ファイル", which writes the job to a PDF file chosen in its settings window.
//
//     PrintTarget target;
//     target.orientation = 2;                       // landscape
//     if (choosePrinter(this, target))              // the print window "印刷" (through the seam)
//         runPrintJob(target, u"切断指示書", [&](PrintTarget& t, int page) {
//             t.dc->drawTextMm(kFacePGothic, 400, 0, QStringLiteral("Page - %1").arg(page), 3, 0, 0);
//             return 0;                             // 1 when another page follows
//         });
#pragma once

#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace varnholt {

class PageCanvas;

/// The name of the PDF printer in the printer list.
inline const QString kPdfPrinterName = QStringLiteral("PDF ファイル");

/// The PDF printer's resolution and its unprintable margin on every side (100 dots = 1/6 inch).
inline constexpr int kPdfPrinterDpi = 600;
inline constexpr int kPdfPrinterMarginDots = 100;

struct PrintTarget {
    PrintTarget();
    ~PrintTarget();
    PrintTarget(const PrintTarget&) = delete;
    PrintTarget& operator=(const PrintTarget&) = delete;

    PageCanvas* dc = nullptr; ///< the page being drawn, while runPrintJob runs
    QString printerName; ///< the chosen printer (at most 255 units)
    /// The chosen printer's settings, created for `settingsFor` on first use and kept for the job.
    std::unique_ptr<QPrinter> settings;
    QString settingsFor;
    int dpi = 0; ///< horizontal dots per inch
    double offsetX = 0; ///< mm: unprintable margin, left
    double offsetY = 0; ///< mm: unprintable margin, top
    double printableWidth = 0; ///< mm: whole-mm sheet width for the orientation, less 2 × offsetX
    double printableHeight = 0; ///< mm: whole-mm sheet height for the orientation, less 2 × offsetY
    int orientation = 0; ///< request: 0 the printer's, 1 portrait, 2 landscape
    int colour = 0; ///< request: 0 the printer's, 1 monochrome, 2 colour

    // What measurePrinter read, for the print window.
    QString paperName; ///< the paper's form name ("A4")
    int paperWidthTenths = 0; ///< paper width in tenths of a mm (portrait)
    int paperLengthTenths = 0; ///< paper length in tenths of a mm (portrait)
    bool landscape = false; ///< the orientation chosen in the settings

    /// Why the last job wrote nothing ("<file> に書き込めません。\r\n<reason>"), empty when it did.
    QString failure;
};

/// The page painter: draws page `pageNumber` (from 1) on target.dc; 1 when another page follows.
using PaintPage = std::function<int(PrintTarget& target, int pageNumber)>;

/// The printers offered by the print window: the installed printers, then the PDF printer.
QStringList printerNames();

/// The print window (through the seam); 1 when the user confirmed with OK.
int choosePrinter(QWidget* owner, PrintTarget& target);

/// Opens target.printerName, creates its settings when the target has none for this printer yet
/// (with the requested orientation and colour), opens its settings window (through the seam) and
/// measures. 1 when measured; 0 when the printer cannot be reached ("%s とアクセスできません。",
/// caption "ERROR") or the settings window was cancelled (the settings are then released).
int measurePrinter(QWidget* window, PrintTarget& target);

/// Fills dpi, offsets, printable size and paper figures from target.settings (no dialog).
void measureSettings(PrintTarget& target);

/// Runs the job: pages from 1 while paintPage answers 1. Nothing happens when the printer cannot
/// be opened. Returns the number of pages printed. The PDF printer's file is replaced whole or not
/// at all; when it cannot be written the job returns 0 and target.failure says why.
int runPrintJob(PrintTarget& target, const QString& documentName, const PaintPage& paintPage);

/// Shows target.failure (caption "ERROR") when the last job failed; true when it did.
bool reportPrintFailure(QWidget* owner, const PrintTarget& target);

/// New settings for a printer name (the PDF printer: A4, 600 dpi, output file unset).
std::unique_ptr<QPrinter> makePrinterSettings(const QString& printerName);

} // namespace varnholt
