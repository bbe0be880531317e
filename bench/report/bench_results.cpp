// Speed of the result pages on a large report: judging, the summary rebuild, storing a No.8 cell,
// the duplicate check, repagination, one sheet on the screen and No.7 to No.10 to PDF.
#include "core/report/results/resultslistops.h"
#include "core/report/results/resultssheets.h"
#include "core/report/results/summaryops.h"
#include "resultsbenchfixture.h"
#include "ui/report/reportpainters.h"
#include "ui/report/reportprintjob.h"
#include "ui/toolkit/paintercanvas.h"
#include "ui/toolkit/printtarget.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace varnholt;
using namespace varnholt::bench;

namespace {

// Both reports are built on the first call, whichever one is asked for. Benchmarks call this
// before their timed loop, so the build isn't measured. The reference is to the one shared report:
// what a benchmark stores or judges stays there for those that run after it.
InspectionReport& fixture(Members members)
{
    static auto ten = makeResultsReport(Members::TenRowsEach);
    static auto single = makeResultsReport(Members::OnePerRow);
    return members == Members::OnePerRow ? *single : *ten;
}

void BM_JudgeOneNumber(benchmark::State& state)
{
    // Judges number 335 of 670, from the middle of the records.
    ResultsData& data = fixture(Members::TenRowsEach).results;
    for (auto _ : state)
        benchmark::DoNotOptimize(judgeDataNo(data, kDataNumbers / 2));
}
BENCHMARK(BM_JudgeOneNumber)->Unit(benchmark::kMillisecond);

void BM_JudgeEveryNumber(benchmark::State& state)
{
    ResultsData& data = fixture(Members::TenRowsEach).results;
    for (auto _ : state) {
        for (int n = 1; n <= kDataNumbers; ++n)
            benchmark::DoNotOptimize(judgeDataNo(data, n));
    }
}
// One iteration is already 670 judgements, so the count is fixed at one instead of letting the
// library repeat it.
BENCHMARK(BM_JudgeEveryNumber)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SummaryRebuild(benchmark::State& state)
{
    // Argument 0 takes ten rows per member, argument 1 one row per member. Over 16,000 rows that
    // is 1,600 members against 16,000, which shows how the rebuild grows with the number of
    // members.
    const Members members = state.range(0) ? Members::OnePerRow : Members::TenRowsEach;
    ResultsData& data = fixture(members).results;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rebuildSummary(data));
        computeSummaryTotals(data);
        benchmark::DoNotOptimize(overallFigures(data));
    }
    state.SetLabel(members == Members::OnePerRow ? "one member per row" : "ten rows per member");
}
BENCHMARK(BM_SummaryRebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StoreResultsCell(benchmark::State& state)
{
    ResultsData& data = fixture(Members::TenRowsEach).results;
    // The member of a row carrying a data number: its flaw records follow.
    int toggle = 0;
    // The text alternates, X1 first and then X2, so that each store brings a member different from
    // the one the previous pass left. Page 100, side 0, row 4 is row 100 * 80 + 4 = 8004 = 23 *
    // 348, which is why it carries a data number.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            storeResultsCell(data, 100, 0, 4, kMemberColumn, (++toggle & 1) ? u"X1" : u"X2"));
}
BENCHMARK(BM_StoreResultsCell)->Unit(benchmark::kMillisecond);

void BM_StoreDataNumber(benchmark::State& state)
{
    ResultsData& data = fixture(Members::TenRowsEach).results;
    // One pass is two stores in the same cell, so the time reported is for the pair. 9000 lies
    // above the 670 numbers of the fixture and can't meet one of them.
    for (auto _ : state) {
        benchmark::DoNotOptimize(storeResultsCell(data, 150, 1, 7, kDataNoColumn, u"9000"));
        benchmark::DoNotOptimize(storeResultsCell(data, 150, 1, 7, kDataNoColumn, u"", true));
    }
}
BENCHMARK(BM_StoreDataNumber)->Unit(benchmark::kMillisecond);

void BM_DuplicateCheck(benchmark::State& state)
{
    const ResultsData& data = fixture(Members::TenRowsEach).results;
    for (auto _ : state)
        benchmark::DoNotOptimize(checkDuplicates(data));
}
BENCHMARK(BM_DuplicateCheck)->Unit(benchmark::kMillisecond);

void BM_Repaginate(benchmark::State& state)
{
    // The fixture has paginated these records once already, so this times a repeat over 2,010
    // records.
    ResultsData& data = fixture(Members::TenRowsEach).results;
    for (auto _ : state)
        repaginateFlawRecords(data);
}
BENCHMARK(BM_Repaginate)->Unit(benchmark::kMillisecond);

void BM_SheetOnScreen(benchmark::State& state)
{
    InspectionReport& report = fixture(Members::TenRowsEach);
    prepareSummary(report.results);
    // Indexed by the first benchmark argument, as `names` is below; the two arrays must keep the
    // same order or the labels name the wrong page.
    PaintReportSheet painters[]
        = { paintSummarySheet, paintResultsListSheet, paintFlawRecordSheet, paintDefectDiagramSheet };
    const char* names[] = { "No.7", "No.8", "No.9", "No.10" };
    const auto paint = painters[state.range(0)];
    QImage image(567, 802, QImage::Format_RGB32);
    // The image is reused, so it is cleared in each pass. The painter is made inside the loop and
    // ends with the pass, before the next fill touches the image.
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        ScreenCanvas canvas(painter);
        benchmark::DoNotOptimize(paint(report, canvas, static_cast<int>(state.range(1))));
    }
    state.SetLabel(
        QStringLiteral("%1 sheet %2").arg(names[state.range(0)]).arg(state.range(1) + 1).toStdString());
}
// Four pages by two sheet indices give eight runs. The sheet index counts from 0 and the label
// from 1, so { 2, 1 } reads "No.9 sheet 2".
BENCHMARK(BM_SheetOnScreen)->ArgsProduct({ { 0, 1, 2, 3 }, { 0, 1 } })->Unit(benchmark::kMillisecond);

void BM_ResultPagesToPdf(benchmark::State& state)
{
    InspectionReport& report = fixture(Members::TenRowsEach);
    const QString path = QDir::temp().filePath(QStringLiteral("varnholt-bench-results.pdf"));
    int sheets = 0;
    // Setting up the printer is part of the time measured, not only the drawing.
    for (auto _ : state) {
        PrintTarget target;
        target.printerName = kPdfPrinterName;
        target.settings = makePrinterSettings(kPdfPrinterName);
        target.settings->setOutputFileName(path);
        measureSettings(target);
        ReportPrintSelection selection;
        for (int page : { PageSummary, PageResultsList, PageFlawRecords, PageDefectDiagrams })
            selection.pages[static_cast<std::size_t>(page)] = true;
        sheets = printReport(report, target, selection);
    }
    // The sheet count of the last pass is reported beside the time, and the PDF is removed once
    // the timing is over.
    state.counters["sheets"] = sheets;
    QFile::remove(path);
}
BENCHMARK(BM_ResultPagesToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin while it is
    // constructed. With "offscreen" the benchmarks run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
