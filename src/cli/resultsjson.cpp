// Result pages in the JSON of the report command.
#include "cli/resultsjson.h"

#include "cli/jsonwriter.h"
#include "core/report/inspectionreport.h"
#include "core/report/results/diagramgeometry.h"
#include "core/report/results/resultssheets.h"
#include "core/report/results/summaryops.h"
#include "core/text/utf.h"

namespace varnholt::cli {

namespace {

// Writes the result part of the report's JSON: the summary pages with their totals and overall
// figures, then the geometry of the defect diagrams. writeResultsJson first has the summary
// rebuilt inside the report, and writeSummary and writeDiagrams then only read from it. Page, row
// and sheet numbers are counted from 1 in the output although the loops count from 0.
// reportIncompleteSummary stands apart from this path and needs no JSON writer.
template <class Cells> void writeCells(JsonWriter& json, const Cells& cells)
{
    json.beginArray();
    for (const auto& cell : cells)
        json.value(cell.view());
    json.endArray();
}

void writeSummary(JsonWriter& json, const ResultsData& data)
{
    json.beginObject();
    json.key("complete");
    json.value(data.summaryComplete);
    json.key("unjudged");
    // Holds the position of a results row that still lacks its judgement, or null when none is
    // found.
    if (auto position = findUnjudgedResultsRow(data))
        json.value(*position);
    else
        json.null();
    json.key("members");
    json.beginArray();
    for (std::size_t p = 0; p < data.summaryPages.size(); ++p) {
        const SummaryPage& page = data.summaryPages[p];
        // The rows above the totals row are the member rows; where the totals row lies depends on
        // the page.
        for (int r = 0; r < summaryTotalsRow(static_cast<int>(p)); ++r) {
            // A row with both of these cells empty is left out, whatever its first cell holds. The
            // remaining rows keep their own number, so "row" can jump, for example from 3 to 5.
            if (page.cells[r][1].empty() && page.cells[r][2].empty())
                continue;
            json.beginObject();
            json.key("page");
            json.value(static_cast<int>(p) + 1);
            json.key("row");
            json.value(r + 1);
            json.key("cells");
            writeCells(json, page.cells[r]);
            json.key("dataNoList");
            json.value(page.dataNoList[r].view());
            json.endObject();
        }
    }
    json.endArray();
    json.key("totals");
    json.beginArray();
    // Each page gets a totals entry here, even one whose member rows were all skipped above.
    for (std::size_t p = 0; p < data.summaryPages.size(); ++p) {
        json.beginObject();
        json.key("page");
        json.value(static_cast<int>(p) + 1);
        json.key("cells");
        writeCells(json, data.summaryPages[p].cells[summaryTotalsRow(static_cast<int>(p))]);
        json.endObject();
    }
    json.endArray();
    json.key("overall");
    const OverallFigures f = overallFigures(data);
    // Without figures to show, "overall" is null instead of an object full of zeros.
    if (!f.shown) {
        json.null();
    } else {
        json.beginObject();
        for (const auto& [name, value] :
            { std::pair("A", f.targets), std::pair("B", f.inspected), std::pair("F", f.failed),
                std::pair("G", f.allowed), std::pair("V", f.appearanceFailures) }) {
            json.key(name);
            json.value(value);
        }
        json.key("texts");
        json.beginArray();
        // The array has no keys, so readers know the texts only by their place: a new one belongs
        // at the end. The list holds pointers into f, which avoids copying the strings.
        for (const std::u16string* text :
            { &f.targetsText, &f.inspectedText, &f.inspectionRateText, &f.failedText, &f.passRateText,
                &f.allowedCountText, &f.allowedRateText, &f.failedCountText, &f.failedRateText,
                &f.totalCountText, &f.totalRateText, &f.appearanceText, &f.buttJointText })
            json.value(*text);
        json.endArray();
        json.endObject();
    }
    json.endObject();
}

// Writes one flat array over all diagram sheets. Whether weld lengths are absolute or percent
// comes from the report, so that setting must be made before this runs.
void writeDiagrams(JsonWriter& json, const InspectionReport& report)
{
    const ResultsData& data = report.results;
    json.beginArray();
    for (int sheet = 0; sheet < diagramSheetCount(data); ++sheet) {
        for (const DiagramGeometry& g : diagramSheet(data, sheet, report.weldLengthAbsolute != 0)) {
            json.beginObject();
            json.key("record");
            // Continues the slot numbers over the sheets: on the second sheet, where the loop's
            // sheet is 1, a slot s becomes kDiagramsPerSheet + s.
            json.value(sheet * kDiagramsPerSheet + g.slot);
            json.key("sheet");
            json.value(sheet + 1);
            json.key("slot");
            json.value(g.slot);
            json.key("texts");
            json.beginArray();
            const DiagramTexts& t = g.paperTexts;
            for (const std::u16string* text :
                { &t.dataNo, &t.member, &t.x, &t.depth, &t.offset, &t.region, &t.verdict })
                json.value(*text);
            // The groove text is optional and comes last, so the seven texts before it keep their
            // places and the array has seven or eight entries.
            if (!t.groove.empty())
                json.value(t.groove);
            json.endArray();
            json.key("drawn");
            json.value(g.drawn);
            json.key("scale");
            json.value(static_cast<std::int64_t>(g.scale));
            json.key("ticks");
            json.beginArray();
            for (const DiagramTick& tick : g.ticks)
                json.value(static_cast<std::int64_t>(tick.value));
            json.endArray();
            json.key("bar");
            // A diagram that is not drawn still has its texts, scale and ticks written; only bar
            // and circle become null.
            if (g.drawn) {
                json.beginArray();
                for (int v : { g.barX, g.barY, g.barLength })
                    json.value(v);
                json.endArray();
            } else {
                json.null();
            }
            json.key("circle");
            if (g.drawn) {
                json.beginArray();
                json.value(g.circleX);
                json.value(g.circleY);
                json.endArray();
            } else {
                json.null();
            }
            json.endObject();
        }
    }
    json.endArray();
}

} // namespace

void writeResultsJson(JsonWriter& json, InspectionReport& report)
{
    // Must come before writeSummary, which reads the summary pages as they stand. It changes the
    // report, which is why the parameter is not const.
    prepareSummary(report.results);
    json.key("summary");
    writeSummary(json, report.results);
    json.key("diagrams");
    writeDiagrams(json, report);
}

// Writes nothing when no unjudged row is found. The Japanese text says that all judgements must be
// finished for this page and names the row in the results list that is still open.
void reportIncompleteSummary(const InspectionReport& report, std::ostream& err)
{
    if (auto position = findUnjudgedResultsRow(report.results))
        err << "varnholt-cli report: "
            << toUtf8(
                   formatString(u"このページは全ての合否判定が済んでいなければなりません。\n[ 8.結果一覧表 ] "
                                u"の%sの判定が済んでいません。",
                       *position))
            << '\n';
}

} // namespace varnholt::cli
