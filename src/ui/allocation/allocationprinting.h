// Printing the allocation printouts: drawing a laid-out page on a page canvas, the printable-area
// check, the print jobs of the member list and the cutting instructions through the print window,
// and the cutting instructions straight into a PDF file for the batch command.
#pragma once

#include "core/allocation/printout/cuttingsheetlayout.h"
#include "core/allocation/printout/memberlistpager.h"
#include "ui/toolkit/pdffile.h"

#include <QString>

class QWidget;

namespace varnholt {

class PageCanvas;
struct PrintTarget;

/// The document name of both printouts in the print queue.
inline const QString kAllocationDocumentName = QStringLiteral("切断指示書");

/// Draws every text, line and rectangle of `page` on `canvas`.
void drawPageLayout(PageCanvas& canvas, const PageLayout& page);

/// Text widths on `canvas` as drawTextMm measures them.
MeasureTextMm measureOn(PageCanvas& canvas);

/// The local time for the headings.
PrintTime currentPrintTime();

/// True when the measured printable area can hold a printout; otherwise shows why (caption "ERROR").
bool confirmPrintableArea(QWidget* owner, const PrintTarget& target);

/// The print window, then the cutting instructions of `plan` in landscape. Returns the pages printed.
int printCuttingSheet(QWidget* owner, const PlanBars& plan, const CuttingSheetHeading& heading);

/// The print window, then the member list in portrait; `loadNext` supplies the further lists.
int printMemberList(QWidget* owner, MemberListSource first, MemberListPager::LoadNextList loadNext,
    const std::u16string& projectName);

/// Writes the cutting instructions to a PDF file on A4 landscape at 600 dpi with the margins of the
/// PDF printer, replacing the file atomically. Returns the pages written or why the file was not.
PdfFileResult writeCuttingSheetPdf(
    const std::filesystem::path& path, const PlanBars& plan, const CuttingSheetHeading& heading);

/// Writes a member list to a PDF file on A4 portrait, as writeCuttingSheetPdf does.
PdfFileResult writeMemberListPdf(const std::filesystem::path& path, MemberListSource list,
    const std::u16string& projectName, PrintTime time);

} // namespace varnholt
