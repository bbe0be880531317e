// Printing the allocation printouts.
#include "ui/allocation/allocationprinting.h"

#include "ui/allocation/prompt.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"
#include "ui/toolkit/paintercanvas.h"
#include "ui/toolkit/pdffile.h"
#include "ui/toolkit/printtarget.h"

#include <QDateTime>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <optional>

namespace varnholt {

namespace {

QString toQ(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

// A whole-page job on a PDF file, with the printable area measured as for the PDF printer.
template <class Layout>
PdfFileResult writePdf(
    const std::filesystem::path& path, QPageLayout::Orientation orientation, Layout&& layoutFor)
{
    // Dots become millimetres through the inch: at 600 dpi, 60 dots are 60 * 25.4 / 600 = 2.54 mm.
    // The margin is taken off both sides of the A4 sheet below.
    const double marginMm = kPdfPrinterMarginDots * 25.4 / kPdfPrinterDpi;
    const bool landscape = orientation == QPageLayout::Landscape;
    const double widthMm = (landscape ? 297 : 210) - 2 * marginMm;
    const double heightMm = (landscape ? 210 : 297) - 2 * marginMm;
    // An area too small is refused with zero pages before writePdfFile is called, so the target
    // path is not touched.
    if (!printableAreaUsable(widthMm, heightMm))
        return { 0, QString::fromStdU16String(printableAreaTooSmallText(widthMm, heightMm)) };

    PdfFileSettings settings;
    settings.layout = QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF());
    // Full-page mode with zero margins puts the painter's origin at the paper's corner; the
    // margins come from the translate call below.
    settings.layout.setMode(QPageLayout::FullPageMode);
    settings.dpi = kPdfPrinterDpi;
    settings.documentName = kAllocationDocumentName;
    // Both live outside the callback because the painter first becomes available inside it, yet
    // canvas and page function must last from one page to the next.
    std::optional<PainterCanvas> canvas;
    std::function<PageLayout(int)> paint;
    return writePdfFile(path, settings, [&](QPainter& painter, int page) {
        if (!canvas) {
            // The shift to the margins holds for every page: new pages keep the painter's state.
            painter.translate(kPdfPrinterMarginDots, kPdfPrinterMarginDots);
            canvas.emplace(painter, kPdfPrinterDpi);
            // Called once, on the first page. The page function it returns is reused for the later
            // pages and may hold references to the canvas.
            paint = layoutFor(*canvas, widthMm, heightMm, marginMm);
        }
        const PageLayout laidOut = paint(page);
        drawPageLayout(*canvas, laidOut);
        return laidOut.morePages;
    });
}

} // namespace

// Rectangles and lines go first and texts last, so that texts lie on top where they overlap.
void drawPageLayout(PageCanvas& canvas, const PageLayout& page)
{
    for (const PageBox& rect : page.rects)
        canvas.drawRectMm(rect.leftMm, rect.topMm, rect.rightMm, rect.bottomMm, rect.penDots);
    for (const PageLine& line : page.lines)
        canvas.drawLineMm(line.x1Mm, line.y1Mm, line.x2Mm, line.y2Mm, line.penDots);
    for (const PageText& text : page.texts) {
        if (text.text.empty())
            continue;
        const PrintFontSpec font = printFontSpec(text.font);
        canvas.drawTextMm(kFacePGothic, font.weight, 0, toQ(text.text), font.heightMm, text.xMm, text.yMm,
            text.alignRight ? TextAnchor::TopRight : TextAnchor::TopLeft);
    }
}

MeasureTextMm measureOn(PageCanvas& canvas)
{
    // The canvas measures in whole millimetres; texts placed one after another need better, or each
    // runs up to a millimetre into the blank after the one before. A width grows with the font's
    // size in dots, so the text is measured a hundred times as tall and scaled back by the ratio
    // of the two sizes.
    constexpr double kMagnification = 100.0;
    // The returned function refers to the canvas, so it must not be called after the canvas is
    // gone.
    return [&canvas](PrintFont font, std::u16string_view text) {
        const PrintFontSpec printFont = printFontSpec(font);
        const double tallMm = printFont.heightMm * kMagnification;
        const int tallDots = canvas.mmToDots(tallMm);
        // A font height that comes to no dots has no width to scale and would divide by zero
        // below.
        if (tallDots <= 0)
            return 0.0;
        // The text is placed 5000 mm to the right, far beyond a sheet's width, because just the
        // returned width is wanted.
        const int tallWidth = canvas.drawTextMm(kFacePGothic, printFont.weight, 0,
            QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())), tallMm, 5000, 0);
        // With 7087 tall dots and 71 normal dots, a tall width of 1234 mm gives 1234 * 71 / 7087,
        // about 12.36 mm.
        return tallWidth * static_cast<double>(canvas.mmToDots(printFont.heightMm)) / tallDots;
    };
}

PrintTime currentPrintTime()
{
    // The clock is read once, so date and time cannot fall on different sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return { now.date().year(), now.date().month(), now.date().day(), now.time().hour(), now.time().minute(),
        now.time().second() };
}

bool confirmPrintableArea(QWidget* owner, const PrintTarget& target)
{
    if (printableAreaUsable(target.printableWidth, target.printableHeight))
        return true;
    prompt::error(owner, toQ(printableAreaTooSmallText(target.printableWidth, target.printableHeight)));
    return false;
}

// Returns 0 without starting a job when the print window is cancelled or the area is too small;
// the area is checked after the choice because it depends on the printer.
int printCuttingSheet(QWidget* owner, const PlanBars& plan, const CuttingSheetHeading& heading)
{
    PrintTarget target;
    target.orientation = 2;
    if (!choosePrinter(owner, target) || !confirmPrintableArea(owner, target))
        return 0;
    // The layout waits for the first page because it measures text on the job's own canvas; later
    // pages reuse it.
    std::optional<CuttingSheetLayout> layout;
    const int pages = runPrintJob(target, kAllocationDocumentName, [&](PrintTarget& t, int page) {
        if (!layout)
            layout.emplace(plan, heading, PrintableArea { t.printableWidth, t.printableHeight, t.offsetX },
                measureOn(*t.dc));
        const PageLayout laidOut = layout->page(page);
        drawPageLayout(*t.dc, laidOut);
        return laidOut.morePages ? 1 : 0;
    });
    reportPrintFailure(owner, target);
    return pages;
}

int printMemberList(QWidget* owner, MemberListSource first, MemberListPager::LoadNextList loadNext,
    const std::u16string& projectName)
{
    PrintTarget target;
    target.orientation = 1;
    if (!choosePrinter(owner, target) || !confirmPrintableArea(owner, target))
        return 0;
    // The pager needs no canvas, so it is built before the job. The time is taken here once and
    // serves the whole printout.
    MemberListPager pager(std::move(first), std::move(loadNext), projectName, currentPrintTime(),
        target.printableWidth, target.printableHeight);
    const int pages = runPrintJob(target, kAllocationDocumentName, [&](PrintTarget& t, int page) {
        const PageLayout laidOut = pager.page(page);
        drawPageLayout(*t.dc, laidOut);
        return laidOut.morePages ? 1 : 0;
    });
    reportPrintFailure(owner, target);
    return pages;
}

PdfFileResult writeCuttingSheetPdf(
    const std::filesystem::path& path, const PlanBars& plan, const CuttingSheetHeading& heading)
{
    return writePdf(
        path, QPageLayout::Landscape, [&](PageCanvas& canvas, double width, double height, double margin) {
            // The page function outlives this call inside a std::function, which must be copyable,
            // so the layout is shared instead of held by value.
            auto layout = std::make_shared<CuttingSheetLayout>(
                plan, heading, PrintableArea { width, height, margin }, measureOn(canvas));
            return [layout](int page) { return layout->page(page); };
        });
}

PdfFileResult writeMemberListPdf(const std::filesystem::path& path, MemberListSource list,
    const std::u16string& projectName, PrintTime time)
{
    return writePdf(path, QPageLayout::Portrait, [&](PageCanvas&, double width, double height, double) {
        // Moving the list out is possible because writePdf asks for the page function once. The
        // null loader means that no further lists follow this one.
        auto pager
            = std::make_shared<MemberListPager>(std::move(list), nullptr, projectName, time, width, height);
        return [pager](int page) { return pager->page(page); };
    });
}

} // namespace varnholt
