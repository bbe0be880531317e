// Writing and reading the report file's sections of the cover, No.1, No.5, No.6 and No.11, and the
// whole report in its section order.
#include "core/report/reportfile.h"

#include "core/report/symboltypes.h"

#include <algorithm>
#include <ostream>

namespace varnholt {

namespace {

// Stores the report as pairs addressed by page, kind and index, and applies such pairs back onto a
// report. writeReport calls the section writers in turn; reading sends each pair through
// applyReportPair to the handler of its page and ends with finishReadingResults. The handlers
// check kind and index before touching an array and return whether the pair was taken, which
// applyReportPair ignores, so one unusable pair does not stop the reading. Fields without a pair
// keep their values, so the report has to be emptied with resetReportContent before a file is read
// into it.
bool inRange(int value, int count)
{
    return value >= 0 && value < count;
}

bool applyDate(std::u16string_view value, std::int32_t& year, std::int32_t& month, std::int32_t& day)
{
    // Seeded with the stored date, so a part the parser does not fill keeps its value: 5, 4, 1
    // with only the year read as 7 becomes 7, 4, 1.
    std::array<int, 3> parts { year, month, day };
    const int read = parseUtInts(value, parts);
    year = parts[0];
    month = parts[1];
    day = parts[2];
    return read > 0;
}

bool applyBox(std::u16string_view value, PageRect& box)
{
    std::array<int, 4> parts { box.left, box.top, box.right, box.bottom };
    const int read = parseUtInts(value, parts);
    box = { parts[0], parts[1], parts[2], parts[3] };
    return read > 0;
}

std::u16string boxValue(const PageRect& box)
{
    // The order left, top, right, bottom must stay the one applyBox reads.
    return formatUtInts({ box.left, box.top, box.right, box.bottom });
}

bool isNorthAngle(int angle)
{
    // The list includes -1, so a stored "no arrow" is accepted like the four angles.
    return std::find(kNorthAngles.begin(), kNorthAngles.end(), angle) != kNorthAngles.end();
}

} // namespace

void writeCoverSection(std::ostream& out, const CoverData& cover)
{
    // The kind numbers are the file format: they must agree with the cases of applyCoverPair, and
    // renumbering them would make saved files load into the wrong fields.
    writeUtPair(out, PageCover, 0, 0, cover.projectName);
    writeUtPair(out, PageCover, 1, 0, formatUtInts({ cover.reiwaYear, cover.month, cover.day }));
    for (int i = 0; i < CoverData::kCompanyLineCount; ++i)
        writeUtPair(out, PageCover, 2, i, cover.companyLines[i]);
}

void writeSpecificationSection(std::ostream& out, const SpecificationData& specificationPage)
{
    // Kinds 0 to 4 are head texts, remarks, fields, dates and numbers, matching the switch in
    // applySpecificationPair.
    for (int i = 0; i < SpecificationData::kHeadTextCount; ++i)
        writeUtPair(out, PageSpecification, 0, i, specificationPage.headTexts[i]);
    writeUtPair(out, PageSpecification, 1, 0, specificationPage.remarks);
    for (int i = 0; i < SpecificationData::kFieldCount; ++i)
        writeUtPair(out, PageSpecification, 2, i, specificationPage.fields[i]);
    for (int i = 0; i < SpecificationData::kDateCount; ++i) {
        const ReiwaDate& d = specificationPage.dates[i];
        writeUtPair(out, PageSpecification, 3, i, formatUtInts({ d.reiwaYear, d.month, d.day }));
    }
    for (int i = 0; i < SpecificationData::kNumberCount; ++i)
        writeUtPair(out, PageSpecification, 4, i, formatUtDouble(specificationPage.numbers[i]));
}

void writeKeyPlanSection(std::ostream& out, const KeyPlan& plan)
{
    // With both counts 0 the 400 shape pairs are left out. Otherwise the kind is the row, 0 to 19,
    // which is why the settings below start at kind 20.
    if (plan.xCount != 0 || plan.yCount != 0) {
        for (int y = 0; y < KeyPlan::kMaxAxes; ++y) {
            for (int x = 0; x < KeyPlan::kMaxAxes; ++x)
                writeUtPair(out, PageKeyPlan, y, x, formatUtInt(plan.columnShape[y][x]));
        }
    }
    // These ten values are read back by position, so their order must match the array in
    // applyKeyPlanPair.
    writeUtPair(out, PageKeyPlan, 20, 0,
        formatUtInts({ plan.sheetLayout, plan.xCount, plan.yCount, plan.xPitch, plan.yPitch, plan.originX,
            plan.originY, plan.gridShiftX, plan.gridShiftY, plan.northAngle }));
    // Slots fill from the front, so an empty first path means no pictures. pictureMode is not
    // written itself; the presence of kind 21 pairs stands for it on reading.
    if (!plan.picturePaths[0].empty()) {
        for (int i = 0; i < KeyPlan::kMaxPictures; ++i)
            writeUtPair(out, PageKeyPlan, 21, i, plan.picturePaths[i]);
        for (int i = 0; i < KeyPlan::kMaxPictures; ++i)
            writeUtPair(out, PageKeyPlan, 22, i, boxValue(plan.pictureBoxes[i]));
    }
}

void writeSymbolTypeSection(std::ostream& out, int symbolType)
{
    // The name and picture are not stored, because applySymbolType derives them again from the
    // index.
    writeUtPair(out, PageLocationSymbols, 0, 0, formatUtInt(symbolType));
}

void writeEngineersSection(std::ostream& out, const EngineerCertificates& certificates)
{
    for (int i = 0; i < EngineerCertificates::kMaxCertificates; ++i)
        writeUtPair(out, PageEngineers, 0, i, certificates.paths[i]);
    for (int i = 0; i < EngineerCertificates::kMaxCertificates; ++i)
        writeUtPair(out, PageEngineers, 1, i, boxValue(certificates.boxes[i]));
}

void writeReport(std::ostream& out, const InspectionReport& report)
{
    // The current page, weld-length mode, printing state and modified flag go to no section writer
    // and so are not stored. Writing does not clear the modified flag either; that is done by
    // noteReportSaved.
    writeCoverSection(out, report.cover);
    writeSpecificationSection(out, report.specificationPage);
    writeKeyPlanSection(out, report.keyPlan);
    writeSymbolTypeSection(out, report.symbolType);
    writeResultsSections(out, report.results);
    writeEngineersSection(out, report.certificates);
}

bool applyCoverPair(CoverData& cover, const UtPair& pair)
{
    switch (pair.kind) {
    case 0:
        if (pair.index != 0)
            return false;
        cover.projectName.set(pair.value);
        return true;
    case 1:
        return pair.index == 0 && applyDate(pair.value, cover.reiwaYear, cover.month, cover.day);
    case 2:
        if (!inRange(pair.index, CoverData::kCompanyLineCount))
            return false;
        cover.companyLines[pair.index].set(pair.value);
        return true;
    default:
        return false;
    }
}

bool applySpecificationPair(SpecificationData& specificationPage, const UtPair& pair)
{
    const int i = pair.index;
    switch (pair.kind) {
    case 0:
        if (!inRange(i, SpecificationData::kHeadTextCount))
            return false;
        specificationPage.headTexts[i].set(pair.value);
        return true;
    case 1:
        if (i != 0)
            return false;
        specificationPage.remarks.set(pair.value);
        return true;
    case 2:
        if (!inRange(i, SpecificationData::kFieldCount))
            return false;
        specificationPage.fields[i].set(pair.value);
        return true;
    case 3:
        if (!inRange(i, SpecificationData::kDateCount))
            return false;
        return applyDate(pair.value, specificationPage.dates[i].reiwaYear, specificationPage.dates[i].month,
            specificationPage.dates[i].day);
    case 4:
        // The index test must stay on the left: it keeps the right side from forming a reference
        // outside the array.
        return inRange(i, SpecificationData::kNumberCount)
            && parseUtDouble(pair.value, specificationPage.numbers[i]);
    default:
        return false;
    }
}

bool applyKeyPlanPair(KeyPlan& plan, const UtPair& pair)
{
    const int i = pair.index;
    // Shape rows take up kinds 0 to 19 and are handled ahead of the switch. Kind 3 with index 5 is
    // the crossing of Y axis D and X axis 6.
    if (inRange(pair.kind, KeyPlan::kMaxAxes)) {
        int code = 0;
        if (!inRange(i, KeyPlan::kMaxAxes) || !parseUtInt(pair.value, code) || code < 0
            || code > KeyPlan::kMaxShapeCode)
            return false;
        plan.columnShape[pair.kind][i] = code;
        return true;
    }
    switch (pair.kind) {
    case 20: {
        if (i != 0)
            return false;
        // Starts from the present settings, so a value the parser leaves unfilled is written back
        // unchanged.
        std::array<int, 10> v { plan.sheetLayout, plan.xCount, plan.yCount, plan.xPitch, plan.yPitch,
            plan.originX, plan.originY, plan.gridShiftX, plan.gridShiftY, plan.northAngle };
        if (parseUtInts(pair.value, v) == 0)
            return false;
        // The layout, the counts and the north angle select pictures and bound the grid loops:
        // a value outside its range keeps the field as it was.
        if (v[0] == 0 || v[0] == 1)
            plan.sheetLayout = v[0];
        // A count of 25 leaves xCount as it was, while the other values of the same pair are still
        // taken.
        if (v[1] >= 0 && v[1] <= KeyPlan::kMaxAxes)
            plan.xCount = v[1];
        if (v[2] >= 0 && v[2] <= KeyPlan::kMaxAxes)
            plan.yCount = v[2];
        // Pitches, origin and shifts are taken without a range test; keyPlanGrid and
        // keyPlanNorthArrow cope with extreme values through 64-bit arithmetic and the drawing
        // limit.
        plan.xPitch = v[3];
        plan.yPitch = v[4];
        plan.originX = v[5];
        plan.originY = v[6];
        plan.gridShiftX = v[7];
        plan.gridShiftY = v[8];
        if (isNorthAngle(v[9]))
            plan.northAngle = v[9];
        return true;
    }
    case 21:
        if (!inRange(i, KeyPlan::kMaxPictures))
            return false;
        plan.picturePaths[i].set(pair.value);
        // Set for an empty path too, since a plan with pictures is written with all four path
        // pairs.
        plan.pictureMode = 1;
        return true;
    case 22:
        return inRange(i, KeyPlan::kMaxPictures) && applyBox(pair.value, plan.pictureBoxes[i]);
    default:
        return false;
    }
}

bool applyEngineersPair(EngineerCertificates& certificates, const UtPair& pair)
{
    const int i = pair.index;
    // Both kinds use the same number of slots, so one test ahead of the switch covers the paths
    // and the boxes.
    if (!inRange(i, EngineerCertificates::kMaxCertificates))
        return false;
    switch (pair.kind) {
    case 0:
        certificates.paths[i].set(pair.value);
        return true;
    case 1:
        return applyBox(pair.value, certificates.boxes[i]);
    default:
        return false;
    }
}

void applyReportPair(InspectionReport& report, const UtPair& pair)
{
    switch (pair.page) {
    case PageCover:
        applyCoverPair(report.cover, pair);
        break;
    case PageSpecification:
        applySpecificationPair(report.specificationPage, pair);
        break;
    case PageKeyPlan:
        applyKeyPlanPair(report.keyPlan, pair);
        break;
    case PageLocationSymbols: {
        int type = 0;
        // An index that names no joint type is refused by applySymbolType, so the type set before,
        // index 0 after a reset, remains.
        if (pair.kind == 0 && pair.index == 0 && parseUtInt(pair.value, type))
            applySymbolType(report, type);
        break;
    }
    // The three results pages share one reader, which gets the whole pair and with it the page
    // number.
    case PageSummary:
    case PageResultsList:
    case PageFlawRecords:
        readResultsPair(report.results, pair);
        break;
    case PageEngineers:
        applyEngineersPair(report.certificates, pair);
        break;
    default:
        break; // pages without a section, and unknown pages
    }
}

namespace {

void applyPairs(UtPairReader& reader, InspectionReport& report)
{
    UtPair pair;
    while (reader.next(pair))
        applyReportPair(report, pair);
    // Runs once after the last pair, also when the input held none, so both forms of readReport
    // end alike.
    finishReadingResults(report.results);
}

} // namespace

void readReport(std::istream& in, InspectionReport& report)
{
    UtPairReader reader(in);
    applyPairs(reader, report);
}

void readReport(std::string_view bytes, InspectionReport& report)
{
    // The flaw records are the bulk of a large report: room for them is made once.
    auto& records = report.results.flawRecords;
    // reserve takes a total, hence the present size is added to the count. Only capacity changes,
    // so an inexact count would affect memory and speed but not the records read.
    records.reserve(records.size() + countUtPairs(bytes, u"Page 9 0 "));
    UtPairReader reader(bytes);
    applyPairs(reader, report);
}

} // namespace varnholt
