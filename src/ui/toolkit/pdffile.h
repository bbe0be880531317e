// The one PDF-file job of the program: pages painted into a PDF file through the save routine, so
// a PDF is written whole or not at all. The PDF goes to a temporary file beside the target; only
// when every page is painted and every byte written, flushed and checked does it replace the old
// file. A write error (a full disk, a folder that cannot be written, a target that is not a
// regular file) leaves the old file as it was and is returned as the reason.
//
//     const PdfFileResult result = writePdfFile(path, pdfFileSettings(layout, 600, name),
//         [&](QPainter& painter, int page) { ...; return page < 3; });
//     if (!result.ok())
//         showError(result.reason);
#pragma once

#include <QPageLayout>
#include <QString>
#include <filesystem>
#include <functional>

class QPainter;

namespace varnholt {

struct PdfFileSettings {
    QPageLayout layout; ///< paper, orientation, margins; the painter's origin is the page's corner
                        ///< in full-page mode, otherwise the corner of the margins
    int dpi = 600;
    QString documentName; ///< the title in the PDF
    QString creator = QStringLiteral("Varnholt");
};

struct PdfFileResult {
    int pages = 0; ///< pages written; 0 on failure
    QString reason; ///< why the file was not written; empty on success

    bool ok() const { return reason.isEmpty(); }
};

/// Paints page 1, 2, ... with `paintPage` (true when another page follows) into the PDF file at
/// `path`, replacing it atomically.
using PdfPagePainter = std::function<bool(QPainter& painter, int pageNumber)>;
PdfFileResult writePdfFile(
    const std::filesystem::path& path, const PdfFileSettings& settings, const PdfPagePainter& paintPage);

/// The file-system path of a name Qt holds, byte for byte as the system spells it.
std::filesystem::path localPath(const QString& name);
/// A file-system path as Qt holds names, from its bytes (the inverse of localPath, also for
/// bytes that are no UTF-8).
QString qtPath(const std::filesystem::path& path);

} // namespace varnholt
