// The result pages of a large report for the benchmarks: 200 full No.8 pages (16,000 rows, every
// verdict set), 670 data numbers with three judged indications each (2,010 flaw records), the
// members either ten rows each or one per row.
#pragma once

#include "core/report/inspectionreport.h"
#include "core/report/results/flawgeometry.h"
#include "core/report/results/judgement.h"
#include "core/report/results/resultsdata.h"
#include "core/text/textops.h"

#include <memory>

namespace varnholt::bench {

inline constexpr int kPages = 200;
inline constexpr int kDataNumberEvery = 23; ///< every 23rd row carries a data number: 696 rows
inline constexpr int kDataNumbers = 670;

enum class Members { TenRowsEach, OnePerRow };

inline std::unique_ptr<InspectionReport> makeResultsReport(Members members)
{
    auto report = std::make_unique<InspectionReport>();
    ResultsData& data = report->results;
    data.resultsPages.resize(kPages);
    int row = 0;
    int dataNo = 0;
    for (int p = 0; p < kPages; ++p) {
        for (int f = 0; f < kResultsSides; ++f) {
            for (int r = 0; r < kResultsRows; ++r, ++row) {
                auto& cells = data.resultsPages[static_cast<std::size_t>(p)].frames[f][r];
                const int member = members == Members::OnePerRow ? row : row / 10;
                cells[kMemberColumn].set(formatString(u"C%d", member));
                cells[kFloorColumn].set(formatString(u"%dF", 1 + r % 9));
                cells[kDirectionColumn].set(r % 2 ? u"N" : u"S");
                cells[kLocationColumn].set(formatString(u"B%d", r));
                if (row % kDataNumberEvery == 0 && dataNo < kDataNumbers)
                    cells[kDataNoColumn].set(formatString(u"%d", ++dataNo));
                else
                    cells[kVerdictColumn].set(u"合格");
            }
        }
    }
    // Three indications per number inside one weld-line range, so that the judgement keeps the
    // rows of No.8 as they are.
    data.flawRecords.reserve(static_cast<std::size_t>(dataNo) * 3);
    for (int n = 1; n <= dataNo; ++n) {
        for (int i = 0; i < 3; ++i) {
            FlawRecord record;
            record.dataNo = n;
            record.subNo = i + 1;
            auto& t = record.texts;
            const char16_t* fixed[]
                = { nullptr, u"C1", u"2F", u"N", u"BU", u"1", u"A", u"70", u"20", u"1200" };
            t[kFlawDataNo].set(formatString(u"%d", n));
            for (int c = 1; c < 10; ++c)
                t[c].set(fixed[c]);
            t[kFlawX].set(formatString(u"%d", 100 + 40 * i));
            t[kFlawY].set(u"50");
            t[kFlawW].set(u"30");
            t[kFlawDepth].set(u"10.3");
            t[kFlawOffset].set(formatString(u"%d", 5 + 20 * i));
            t[kFlawRegion].set(i == 2 ? u"Ⅱ" : u"Ⅲ");
            t[kFlawLength].set(u"12");
            data.flawRecords.push_back(std::move(record));
        }
    }
    repaginateFlawRecords(data);
    for (int n = 1; n <= dataNo; ++n)
        judgeDataNo(data, n);
    return report;
}

} // namespace varnholt::bench
