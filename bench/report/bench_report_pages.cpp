// Speed of the report pages: one repaint of each page widget (controls included) into a 567 × 802
// image, and the whole report printed to a PDF through the print job as varnholt-cli report does.
#include "core/report/inspectionreport.h"
#include "core/report/reportio.h"
#include "ui/report/reportpagefactory.h"
#include "ui/report/reportpagewidget.h"
#include "ui/report/reportprintjob.h"
#include "ui/report/reportprinttable.h"
#include "ui/report/testing/testpagehost.h"
#include "ui/toolkit/paintercanvas.h"
#include "ui/toolkit/pdffile.h"
#include "ui/toolkit/printtarget.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace varnholt;

const char* const kFixture = VARNHOLT_TEST_DATA_DIR "/report/results/judge_pass.ut";

void filledReport(InspectionReport& report)
{
    openReport(kFixture, report);
    report.specificationPage.remarks = u"記事一\r\n記事二\r\n記事三";
    report.cover.companyLines[0] = u"検査株式会社";
}

// The page's own paint: the white page, its outline and the painter on the screen canvas.
void BM_PagePaint(benchmark::State& state)
{
    InspectionReport report;
    filledReport(report);
    const int page = static_cast<int>(state.range(0));
    QImage image(ReportPageWidget::kWidth, ReportPageWidget::kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
        ScreenCanvas canvas(painter);
        if (const PaintReportSheet paint = reportPagePrinter(page).paint)
            paint(report, canvas, 0);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_PagePaint)->DenseRange(0, kReportPageCount - 1)->Unit(benchmark::kMillisecond);

// The whole page widget with its controls, as a repaint of the window shows it.
void BM_PageRepaint(benchmark::State& state)
{
    InspectionReport report;
    filledReport(report);
    testing::TestPageHost host;
    std::unique_ptr<ReportPageWidget> page(
        createReportPage(static_cast<ReportPage>(state.range(0)), report, host));
    page->pageActivated();
    QImage image(ReportPageWidget::kWidth, ReportPageWidget::kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        page->render(&painter);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_PageRepaint)->DenseRange(0, kReportPageCount - 1)->Unit(benchmark::kMillisecond);

void BM_ReportPdf(benchmark::State& state)
{
    InspectionReport report;
    filledReport(report);
    ReportPrintSelection selection;
    selection.pages.fill(true);
    const QString pdf = QDir::temp().filePath(QStringLiteral("varnholt-bench-report.pdf"));
    for (auto _ : state) {
        PrintTarget target;
        target.printerName = kPdfPrinterName;
        target.settings = makePrinterSettings(kPdfPrinterName);
        target.settingsFor = kPdfPrinterName;
        target.settings->setOutputFileName(pdf);
        measureSettings(target);
        benchmark::DoNotOptimize(printReport(report, target, selection));
    }
    QFile::remove(pdf);
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
