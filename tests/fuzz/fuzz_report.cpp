// The report file (.ut): reading, judging every data number, and the report saved, opened and saved
// again giving the same bytes.
#include "core/report/inspectionreport.h"
#include "core/report/reportfile.h"
#include "core/report/reportio.h"
#include "core/report/results/judgement.h"
#include "core/report/results/resultsrowindex.h"
#include "fuzzinput.h"

using namespace varnholt;

namespace {

std::string openAndSave(std::string_view bytes, InspectionReport& report)
{
    clearResults(report.results);
    readReport(bytes, report);
    return reportFileBytes(report);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    InspectionReport report;
    const std::string once = openAndSave(fuzz::bytesOf(data, size), report);

    InspectionReport reopened;
    const std::string twice = openAndSave(once, reopened);
    fuzz::require(once == twice, "save(open(save(open(x)))) == save(open(x))");

    std::vector<int> numbers;
    for (const FlawRecord& r : report.results.flawRecords) {
        if (numbers.empty() || numbers.back() != r.dataNo)
            numbers.push_back(r.dataNo);
    }
    ResultsRowIndex index(report.results);
    for (const int dataNo : numbers)
        judgeDataNo(report.results, dataNo, &index);
    // A judged report is a report like any other.
    const std::string judged = reportFileBytes(report);
    InspectionReport judgedAgain;
    fuzz::require(openAndSave(judged, judgedAgain) == judged, "a judged report reads back the same");
    return 0;
}
