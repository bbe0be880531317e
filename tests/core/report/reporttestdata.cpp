/*
 * Supplies the report tests with a densely filled report and with the means to take a written file
 * apart again. The report is filled from one running seed, so neighbouring texts differ and a
 * swapped field can be noticed. Written bytes are split into header and value pairs, which can
 * then be narrowed to one page.
 */
#include "reporttestdata.h"

#include "core/records/textrecord.h"
#include "core/text/textops.h"

#include <sstream>

namespace varnholt::testing {

std::vector<WrittenPair> splitPairs(const std::string& bytes)
{
    std::istringstream in(bytes);
    std::vector<WrittenPair> pairs;
    while (true) {
        // The raised limit keeps long values whole, where the default would cut them at 255 units.
        auto header = readTextRecord(in, 100000);
        if (!header)
            break;
        auto value = readTextRecord(in, 100000);
        // A header without a value still yields a pair, so a file that ends early shows up in the
        // comparison instead of losing its last header.
        pairs.push_back({ header->text, value ? value->text : u"<missing>" });
    }
    return pairs;
}

std::vector<WrittenPair> pairsOfPage(const std::vector<WrittenPair>& pairs, int page)
{
    // The space after the number keeps page 1 from also matching "Page 12 ".
    const std::u16string prefix = formatString(u"Page %d ", page);
    std::vector<WrittenPair> result;
    for (const auto& p : pairs) {
        if (p.header.starts_with(prefix))
            result.push_back(p);
    }
    return result;
}

std::u16string filledText(std::size_t length, char16_t seed, bool lines)
{
    static const std::u16string alphabet = u"検査成績書ABCxyz012　超音波探傷";
    std::u16string text;
    for (std::size_t i = 0; text.size() < length; ++i) {
        // A line break adds two units, so it goes in only where both fit; otherwise one character
        // is added and the text ends at exactly the asked length. The step i, not the text size,
        // decides where breaks fall.
        if (lines && i % 9 == 8 && text.size() + 2 <= length)
            text += u"\r\n";
        else
            text += alphabet[(seed + i) % alphabet.size()];
    }
    return text;
}

void fillReport(InspectionReport& report)
{
    char16_t seed = 0;
    CoverData& cover = report.cover;
    cover.projectName.set(filledText(255, seed++, true));
    cover.reiwaYear = 7;
    cover.month = 12;
    cover.day = 31;
    for (auto& line : cover.companyLines)
        line.set(filledText(63, seed++));

    SpecificationData& specificationPage = report.specificationPage;
    for (auto& head : specificationPage.headTexts)
        head.set(filledText(63, seed++, true));
    specificationPage.remarks.set(filledText(1023, seed++, true));
    for (auto& field : specificationPage.fields)
        field.set(filledText(29, seed++));
    for (int i = 0; i < SpecificationData::kDateCount; ++i)
        specificationPage.dates[i] = { 6 + i, 1 + i, 10 + i };
    // Multiples of 0.125 are exact in binary, and the signs alternate: the first two values are
    // 45.125 and -70.25.
    for (int i = 0; i < SpecificationData::kNumberCount; ++i)
        specificationPage.numbers[i] = 0.125 * (i + 1) + (i % 2 ? -70.5 : 45);

    KeyPlan& plan = report.keyPlan;
    plan.pictureMode = 1;
    plan.sheetLayout = 1;
    plan.xCount = 20;
    plan.yCount = 3;
    plan.xPitch = 250;
    plan.yPitch = 10;
    plan.originX = 100;
    plan.originY = 702;
    plan.gridShiftX = 500;
    plan.gridShiftY = 12;
    plan.northAngle = 270;
    for (int y = 0; y < KeyPlan::kMaxAxes; ++y) {
        for (int x = 0; x < KeyPlan::kMaxAxes; ++x)
            plan.columnShape[y][x] = (x + y) % 5;
    }
    for (int i = 0; i < KeyPlan::kMaxPictures; ++i) {
        plan.picturePaths[i].set(u"/home/検査/キープラン" + filledText(240, seed++) + u".bmp");
        plan.pictureBoxes[i] = { 40 + i, 50 + 2 * i, 300 + i, -400 - i };
    }

    applySymbolType(report, 14);

    ResultsData& results = report.results;
    results.resultsPages.resize(2);
    // The last row of the right frame on the second page, so a wrong page, side or row bound loses
    // these texts.
    auto& row = results.resultsPages[1].frames[1][39];
    row[0].set(u"C-12");
    row[1].set(u"M2F");
    row[2].set(u"NW");
    row[3].set(u"GPU");
    row[4].set(u"不合格");
    row[5].set(u"123456789012345");
    const std::size_t first = insertFlawRecord(results, 4);
    results.flawRecords[first].texts[0].set(u"4");
    results.flawRecords[first].texts[19].set(u"合格");
    results.flawRecords[first].evalLength = 12.5;
    results.flawRecords[first].setRange(1, 2);
    // A second record of the same data number, so that the range from 1 to 2 set above has both
    // its rows.
    insertFlawRecord(results, 4);
    results.summaryPages.resize(1);
    results.summaryPages[0].cells[26][11].set(u"良");

    for (int i = 0; i < EngineerCertificates::kMaxCertificates; ++i) {
        report.certificates.paths[i].set(u"C:\\Varnholt\\Sys\\" + filledText(200, seed++) + u"(12345).bmp");
        report.certificates.boxes[i] = { i, 2 * i, 3 * i, 4 * i };
    }
}

} // namespace varnholt::testing
