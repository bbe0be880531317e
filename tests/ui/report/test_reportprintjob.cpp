// The print job over a table of test painters: pages in order, sheets looped until the painter
// answers that none follows, only-open printing the sheet on view, pages without a painter passed
// over, and the colour request.
#include "core/report/inspectionreport.h"
#include "ui/report/reportprintjob.h"
#include "ui/report/reportprinttable.h"
#include "ui/toolkit/printtarget.h"
#include "ui/toolkit/recordingcanvas.h"

#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using namespace varnholt;

namespace {

// Each test painter writes "page/sheet" and prints three sheets for page 8, one for the others.
bool paintProbe(int page, PageCanvas& canvas, int n, int sheets)
{
    canvas.drawTextMm(
        QStringLiteral("ＭＳ 明朝"), 300, 0, QStringLiteral("%1/%2").arg(page).arg(n), 3.8, 10, 10);
    // True means another sheet follows. With three sheets, n = 0 and 1 answer true and n = 2
    // answers false, which ends the page.
    return n + 1 < sheets;
}

// Turns page and sheet count into template arguments, so each pair becomes a plain function with
// the signature the table expects.
template <int Page, int Sheets> bool probe(const InspectionReport&, PageCanvas& canvas, int n)
{
    return paintProbe(Page, canvas, n, Sheets);
}

ReportPrintTable probeTable()
{
    // An entry pairs a painter with a sheet counter. A null counter stands for one sheet, as the
    // count test below confirms for the cover.
    ReportPrintTable table;
    table[PageCover] = { probe<0, 1>, nullptr };
    table[PageSpecification] = { probe<1, 1>, nullptr };
    table[PageResultsList] = { probe<8, 3>, [](const InspectionReport&) { return 3; } };
    // page 5 has no painter
    return table;
}

// Runs the sequence to its end without a printer. Each sheet gets a fresh canvas, so its string
// holds the texts of that sheet alone.
std::vector<QString> printed(
    const InspectionReport& report, const ReportPrintSelection& selection, const ReportPrintTable& table)
{
    std::vector<QString> texts;
    ReportSheetSequence sheets(report, selection, table);
    while (!sheets.atEnd()) {
        RecordingCanvas canvas(600);
        sheets.paintNext(canvas);
        texts.push_back(canvas.texts().join(u'|'));
    }
    return texts;
}

// A printer whose spooler accepts `accepted` sheets and refuses the next one; it counts what is
// drawn on it and how often a sheet is asked for.
class SheetCountingEngine : public QPaintEngine {
public:
    // The open flag is what the print engine below reports as the printer's state, so begin and
    // end must keep it right.
    bool begin(QPaintDevice*) override { return open = true; }
    bool end() override
    {
        open = false;
        return true;
    }
    void updateState(const QPaintEngineState&) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    // Polygons, lines and text items add to the count, pixmaps do not; the job test needs no more
    // than a total above zero.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++drawn; }
    void drawLines(const QLineF*, int count) override { drawn += count; }
    void drawTextItem(const QPointF&, const QTextItem&) override { ++drawn; }
    Type type() const override { return User; }
    int drawn = 0;
    bool open = false;
};

class RefusingPrintEngine : public QPrintEngine {
public:
    RefusingPrintEngine(int accepted, const SheetCountingEngine& paint)
        : m_accepted(accepted)
        , m_paint(paint)
    {
    }
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override
    {
        if (key == PPK_DocumentName)
            documentName = value.toString();
    }
    QVariant property(PrintEnginePropertyKey key) const override
    {
        if (key == PPK_Resolution)
            return 600;
        return {};
    }
    bool newPage() override
    {
        ++asked;
        // The request is counted before it is compared: with accepted = 1 the first call succeeds
        // and the second fails. The first sheet of a job needs no call, so accepted + 1 sheets get
        // painted.
        return asked <= m_accepted;
    }
    bool abort() override { return true; }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case QPaintDevice::PdmWidth:
            // The metrics agree with one another: 4760 dots at 600 dpi are 201.5 mm, given as 202,
            // and 6814 dots are 288.5 mm, given as 289.
            return 4760;
        case QPaintDevice::PdmHeight:
            return 6814;
        case QPaintDevice::PdmWidthMM:
            return 202;
        case QPaintDevice::PdmHeightMM:
            return 289;
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY:
            return 600;
        case QPaintDevice::PdmDepth:
            return 24;
        case QPaintDevice::PdmNumColors:
            return 1 << 24;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
    QPrinter::PrinterState printerState() const override
    {
        return m_paint.open ? QPrinter::Active : QPrinter::Idle;
    }
    int asked = 0;
    QString documentName;

private:
    int m_accepted;
    const SheetCountingEngine& m_paint;
};

// A subclass is needed because QPrinter::setEngines is protected. The engines are members, so they
// live exactly as long as the printer.
class RefusingPrinter : public QPrinter {
public:
    explicit RefusingPrinter(int accepted)
        : print(accepted, paint)
    {
        setEngines(&print, &paint);
    }
    // Declared before the print engine, which keeps a reference to it: it is built first and
    // destroyed last.
    SheetCountingEngine paint;
    RefusingPrintEngine print;
};

} // namespace

TEST(ReportPrintJob, RefusedSheetEndsTheJob)
{
    // Page 8 prints three sheets; the spooler refuses the second sheet of the job (after the
    // cover): the job stops there, painting nothing further and asking for no further sheet.
    std::vector<QString> painted;
    ReportPrintTable table;
    // The painters below capture nothing, so they reach the list through this static pointer,
    // which is set to the local vector before the job runs.
    static std::vector<QString>* sheets = nullptr;
    sheets = &painted;
    table[PageCover] = { [](const InspectionReport&, PageCanvas& canvas, int n) {
                            sheets->push_back(QStringLiteral("0/%1").arg(n));
                            return paintProbe(0, canvas, n, 1);
                        },
        nullptr };
    table[PageResultsList] = { [](const InspectionReport&, PageCanvas& canvas, int n) {
                                  sheets->push_back(QStringLiteral("8/%1").arg(n));
                                  return paintProbe(8, canvas, n, 3);
                              },
        [](const InspectionReport&) { return 3; } };

    for (int accepted : { 0, 1, 2, 5 }) {
        painted.clear();
        InspectionReport report;
        PrintTarget target;
        auto printer = std::make_unique<RefusingPrinter>(accepted);
        // Taken before the move: the unique_ptr changes hands but the printer stays at its
        // address, so the counters can still be read after the job.
        RefusingPrinter& device = *printer;
        target.settings = std::move(printer);
        ReportPrintSelection selection;
        selection.pages[PageCover] = true;
        selection.pages[PageResultsList] = true;
        // The job has four sheets, one cover and three of page 8. Accepting 0, 1, 2 or 5 further
        // sheets therefore paints 1, 2, 3 or 4.
        const int expected = std::min(accepted + 1, 4);
        EXPECT_EQ(printReport(report, target, selection, table), expected) << accepted;
        const std::vector<QString> all = { "0/0", "8/0", "8/1", "8/2" };
        EXPECT_EQ(painted, std::vector<QString>(all.begin(), all.begin() + expected)) << accepted;
        // Four sheets need three requests between them, so even a spooler that would accept five
        // is asked three times. A refusal is the last request made.
        EXPECT_EQ(device.print.asked, std::min(accepted + 1, 3)) << accepted;
        EXPECT_GT(device.paint.drawn, 0);
        EXPECT_EQ(device.print.documentName, kReportDocumentName);
        // The printing state and the device pointer must be cleared after a refused job just as
        // after a complete one.
        EXPECT_EQ(report.printing, 0);
        EXPECT_EQ(target.dc, nullptr);
    }
}

TEST(ReportPrintJob, SheetsInPageOrder)
{
    const ReportPrintTable table = probeTable();
    InspectionReport report;
    // Counted from 0, so this is the third sheet. A full print ignores it; with onlyOpen set, page
    // 8 prints as "8/2" alone.
    report.results.resultsShownPage = 2;
    ReportPrintSelection selection;
    // Selected out of order on purpose: the sheets still come out by page number, and the key
    // plan, which has no painter here, adds none.
    selection.pages[PageResultsList] = true;
    selection.pages[PageCover] = true;
    selection.pages[PageKeyPlan] = true;
    EXPECT_EQ(printed(report, selection, table), (std::vector<QString> { "0/0", "8/0", "8/1", "8/2" }));

    selection.onlyOpen = true;
    EXPECT_EQ(printed(report, selection, table), (std::vector<QString> { "0/0", "8/2" }));

    ReportPrintSelection nothing;
    nothing.pages[PageKeyPlan] = true;
    // With nothing to paint the sequence is at its end before the first sheet, so paintNext must
    // not be called without asking atEnd.
    EXPECT_TRUE(ReportSheetSequence(report, nothing, table).atEnd());
}

TEST(ReportPrintJob, SheetCountsComeFromTheTable)
{
    const ReportPrintTable table = probeTable();
    InspectionReport report;
    EXPECT_EQ(reportSheetCount(report, PageCover, table), 1);
    EXPECT_EQ(reportSheetCount(report, PageResultsList, table), 3);
    // The count is 1 even for a page without a painter, so the count alone does not say whether a
    // page prints; reportPagePainted does.
    EXPECT_EQ(reportSheetCount(report, PageKeyPlan, table), 1);
    EXPECT_FALSE(reportPagePainted(PageKeyPlan, table));
    EXPECT_TRUE(reportPagePainted(PageResultsList, table));
}

TEST(ReportPrintJob, ColourRequest)
{
    InspectionReport report;
    struct Case {
        std::vector<int> pages;
        bool colour;
        bool picture;
        int expected;
    };
    // The answer is 2 when colour is wanted and a selected page can show it: pages 4, 9, 10 and 11
    // always count, page 5 when it has a picture. Otherwise it is 1. One such page is enough, as {
    // 0, 4 } shows.
    const std::vector<Case> cases = {
        { { 0, 1 }, true, false, 1 },
        { { 0, 4 }, true, false, 2 },
        { { 9 }, true, false, 2 },
        { { 10 }, true, false, 2 },
        { { 11 }, true, false, 2 },
        { { 11 }, false, false, 1 },
        { { 5 }, true, false, 1 },
        { { 5 }, true, true, 2 },
        { { 5 }, false, true, 1 },
    };
    for (const Case& c : cases) {
        ReportPrintSelection selection;
        for (int page : c.pages)
            selection.pages[static_cast<std::size_t>(page)] = true;
        // The report is shared by all cases, so the path is set or emptied each time; otherwise a
        // picture would carry over into the next case. The test writes no file there, so a filled
        // path is enough.
        report.keyPlan.picturePaths[0] = c.picture ? u"/tmp/plan.bmp" : u"";
        EXPECT_EQ(reportColourRequest(report, selection, c.colour), c.expected) << c.pages.front();
    }
}
