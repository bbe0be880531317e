// Small builders of result-page data for the tests: a No.8 row with a location and a data number,
// and complete flaw records of one data number.
#pragma once

#include "core/report/results/flawgeometry.h"
#include "core/report/results/resultsdata.h"
#include "core/text/textops.h"

#include <string>
#include <vector>

namespace varnholt::testing {

/// One indication: position X, length L, depth d, offset k and echo region.
struct Indication {
    double x = 0;
    double length = 10;
    double depth = 10;
    double offset = 20;
    std::u16string region = u"Ⅲ";
};

inline std::u16string num(double value)
{
    return formatString(u"%g", value);
}

/// Sets a location (member, floor, direction, symbol) and a data-number text on a No.8 row.
inline void setResultsRow(ResultsData& data, int page, int side, int row, std::u16string_view member,
    std::u16string_view dataNo = {}, std::u16string_view verdict = {})
{
    auto& cells = data.resultsPages[page].frames[side][row];
    cells[kMemberColumn].set(member);
    cells[kFloorColumn].set(u"2F");
    cells[kDirectionColumn].set(u"N");
    cells[kLocationColumn].set(u"BU");
    cells[kVerdictColumn].set(verdict);
    cells[kDataNoColumn].set(dataNo);
}

/// Complete flaw records of dataNo (columns 5..16 filled) for the given indications.
inline void addIndications(ResultsData& data, int dataNo, double thickness,
    const std::vector<Indication>& rows, double weldLength = 3000)
{
    for (const Indication& ind : rows) {
        const std::size_t i = insertFlawRecord(data, dataNo);
        auto& t = data.flawRecords[i].texts;
        t[kFlawDataNo].set(formatString(u"%d", dataNo));
        t[kFlawMember].set(u"C1");
        t[kFlawFloor].set(u"2F");
        t[kFlawDirection].set(u"N");
        t[kFlawLocation].set(u"BU");
        t[kFlawGroove].set(u"1");
        t[kFlawFace].set(u"A");
        t[kFlawAngle].set(u"70");
        t[kFlawThickness].set(num(thickness));
        t[kFlawWeldLength].set(num(weldLength));
        t[kFlawX].set(num(ind.x));
        t[kFlawY].set(u"50");
        t[kFlawW].set(u"30");
        t[kFlawDepth].set(num(ind.depth));
        t[kFlawOffset].set(num(ind.offset));
        t[kFlawRegion].set(ind.region);
        t[kFlawLength].set(num(ind.length));
    }
}

/// A report whose No.8 page 1, left frame, row `row` carries dataNo, with its indications on No.9.
inline ResultsData judgedReportFixture(
    int dataNo, double thickness, const std::vector<Indication>& rows, int row = 0)
{
    ResultsData data;
    setResultsRow(data, 0, 0, row, u"C1", formatString(u"%d", dataNo));
    addIndications(data, dataNo, thickness, rows);
    return data;
}

/// The data-number texts of a frame, top to bottom, up to the last non-empty one.
inline std::vector<std::u16string> dataNumberColumn(const ResultsData& data, int page = 0, int side = 0)
{
    std::vector<std::u16string> out;
    for (const auto& row : data.resultsPages[page].frames[side])
        out.push_back(row[kDataNoColumn].str());
    while (!out.empty() && out.back().empty())
        out.pop_back();
    return out;
}

} // namespace varnholt::testing
