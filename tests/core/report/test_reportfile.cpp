// The report file's sections of the cover, No.1, No.5, No.6 and No.11: what a report writes, how
// the reader dispatches and what it refuses, and a full round trip.
#include "core/records/textrecord.h"
#include "core/report/reportfile.h"
#include "core/text/textops.h"
#include "reporttestdata.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace varnholt;
using namespace varnholt::testing;

namespace {

// Exercises the report file as a sequence of text record pairs, a header of the form "Page page
// kind index" followed by its value. written and readInto go through string streams, so writer and
// reader are tested without a file on disk. One group of tests fixes the exact pairs a report
// produces, another feeds hand-made pairs to the reader to see what it accepts, cuts, replaces or
// skips, and the round trips join both halves. splitPairs and pairsOfPage take written bytes apart
// again so that single pairs can be addressed by position.
std::string written(const InspectionReport& report)
{
    std::ostringstream out;
    writeReport(out, report);
    return out.str();
}

// Header and value are encoded as two separate records, the way the reader expects them, so tests
// can build files that the writer would not produce.
std::string pair(std::u16string_view header, std::u16string_view value)
{
    return encodeTextRecord(header) + encodeTextRecord(value);
}

void readInto(InspectionReport& report, const std::string& bytes)
{
    // Only the results are emptied before reading. The other fields keep what they held, and the
    // tests on skipped pairs and incomplete groups depend on that.
    clearResults(report.results);
    std::istringstream in(bytes);
    readReport(in, report);
}

} // namespace

TEST(ReportFile, NewReportWritesTheExactSections)
{
    InspectionReport report;
    const auto pairs = splitPairs(written(report));

    // Section order, with the count of pairs of each section.
    std::vector<std::pair<std::u16string, int>> runs;
    // Neighbouring pairs of one page are merged into a run. A page that turned up again later
    // would start a second run, so the comparison checks the order of the sections as well as
    // their sizes.
    for (const auto& p : pairs) {
        std::u16string page;
        // Fields count from 0, so field 1 is the page number after the word "Page".
        nthField(p.header, u" ", 1, page);
        if (runs.empty() || runs.back().first != page)
            runs.push_back({ page, 0 });
        ++runs.back().second;
    }
    const std::vector<std::pair<std::u16string, int>> expected = {
        { u"0", 1 + 1 + 6 },
        { u"1", 3 + 1 + 34 + 4 + 11 },
        { u"5", 1 },
        { u"6", 1 },
        { u"7", 1 },
        { u"8", 1 + 2 * 40 * 6 },
        { u"11", 8 + 8 },
    };
    EXPECT_EQ(runs, expected);

    const auto keyPlan = pairsOfPage(pairs, 5);
    // An empty key plan writes its figures alone; neither the grid cells nor the picture slots
    // appear.
    ASSERT_EQ(keyPlan.size(), 1u);
    EXPECT_EQ(keyPlan[0].header, u"Page 5 20 0");
    // The order is layout, X and Y count, X and Y pitch, origin x and y, shift x and y, north
    // angle.
    EXPECT_EQ(keyPlan[0].value, u"0 0 0 50 30 467 702 0 0 90");

    const auto cover = pairsOfPage(pairs, 0);
    EXPECT_EQ(cover[1].header, u"Page 0 1 0");
    EXPECT_EQ(cover[1].value, u"0 0 0"); // a date never set
    const auto specificationPage = pairsOfPage(pairs, 1);
    // Kinds 0 to 2 of page 1 take 3 + 1 + 34 = 38 pairs, so the dates start at index 38 and, four
    // pairs later, the numbers at 42.
    EXPECT_EQ(specificationPage[38].header, u"Page 1 3 0");
    EXPECT_EQ(specificationPage[38].value, u"0 0 0");
    EXPECT_EQ(specificationPage[42].header, u"Page 1 4 0");
    EXPECT_EQ(specificationPage[42].value, u"0.000000");
    EXPECT_EQ(pairsOfPage(pairs, 6)[0].value, u"0");
    EXPECT_EQ(pairsOfPage(pairs, 11)[15].header, u"Page 11 1 7");
    EXPECT_EQ(pairsOfPage(pairs, 11)[15].value, u"0 0 0 0");
}

TEST(ReportFile, GridCellsAndPicturesAreWrittenWhole)
{
    InspectionReport report;
    report.keyPlan.xCount = 3;
    report.keyPlan.yCount = 2;
    report.keyPlan.columnShape[1][2] = ShapeI;
    report.keyPlan.picturePaths[0].set(u"a.bmp");
    report.keyPlan.pictureBoxes[0] = { 1, 2, 3, 4 };
    const auto plan = pairsOfPage(splitPairs(written(report)), 5);

    // All 20 * 20 cells are written although the plan has 3 by 2 axes, followed by one pair of
    // figures, four paths and four boxes.
    ASSERT_EQ(plan.size(), 400u + 1 + 4 + 4);
    EXPECT_EQ(plan[0].header, u"Page 5 0 0");
    // Cell [1][2] is found at 1 * 20 + 2 = 22.
    EXPECT_EQ(plan[22].header, u"Page 5 1 2"); // y outer, x inner
    EXPECT_EQ(plan[22].value, u"4");
    EXPECT_EQ(plan[399].header, u"Page 5 19 19");
    EXPECT_EQ(plan[400].value, u"0 3 2 50 30 467 702 0 0 90");
    EXPECT_EQ(plan[401].header, u"Page 5 21 0");
    EXPECT_EQ(plan[402].value, u""); // empty paths are written too
    EXPECT_EQ(plan[405].header, u"Page 5 22 0");
    EXPECT_EQ(plan[405].value, u"1 2 3 4");
}

TEST(ReportFile, NumbersAreWrittenWithSixDecimalsAndReadBack)
{
    InspectionReport report;
    report.specificationPage.numbers[0] = 45;
    report.specificationPage.numbers[10] = -2.5;
    const auto specificationPage = pairsOfPage(splitPairs(written(report)), 1);
    EXPECT_EQ(specificationPage[42].value, u"45.000000");
    EXPECT_EQ(specificationPage[52].value, u"-2.500000");

    InspectionReport back;
    readInto(back, written(report));
    // Both values can be represented exactly in binary and in six decimals, so comparing them
    // without a tolerance is sound.
    EXPECT_EQ(back.specificationPage.numbers[0], 45.0);
    EXPECT_EQ(back.specificationPage.numbers[10], -2.5);
}

TEST(ReportFile, FullReportRoundTripsByteForByte)
{
    InspectionReport report;
    fillReport(report);
    const std::string first = written(report);

    InspectionReport back;
    readInto(back, first);
    EXPECT_EQ(back.cover, report.cover);
    EXPECT_EQ(back.specificationPage, report.specificationPage);
    EXPECT_EQ(back.keyPlan, report.keyPlan);
    EXPECT_EQ(back.certificates, report.certificates);
    // The file carries just the type number; the reader takes name and picture from the table.
    EXPECT_EQ(back.symbolType, 14);
    EXPECT_EQ(back.symbolTypeName.view(), u"BOX柱の角継手及び大組");
    EXPECT_EQ(back.symbolTypePicture, 215);
    // Writing the report again also covers the parts not compared above, such as the results
    // pages.
    EXPECT_EQ(written(back), first);
}

TEST(ReportFile, CompanyLineOf63CharactersSurvives)
{
    InspectionReport report;
    // 63 is the full capacity of a company line, so a reader that cut one character too early
    // would show here.
    const std::u16string line = filledText(63, 3);
    report.cover.companyLines[CompanyMail].set(line);
    InspectionReport back;
    readInto(back, written(report));
    EXPECT_EQ(back.cover.companyLines[CompanyMail].view(), line);
}

TEST(ReportFile, ReaderSkipsWhatItDoesNotKnow)
{
    const std::string bytes = pair(u"Page 3 0 0", u"x") // pages without a section
        + pair(u"Page 10 0 0", u"x") + pair(u"Page 12 0 0", u"x") + pair(u"Page -2 0 0", u"x")
        + pair(u"Page 0 9 0", u"unknown kind") // kinds the section does not know
        + pair(u"Page 1 5 0", u"unknown kind") + pair(u"Page 0 2 6", u"index past the company lines")
        + pair(u"Page 0 2 -1", u"negative index") + pair(u"Page 0 0 1", u"project with index 1")
        + pair(u"Page 1 2 34", u"past the fields") + pair(u"Page 1 3 4", u"1 1 1")
        + pair(u"Page 1 4 11", u"1.0") + pair(u"Page 1 1 1", u"remarks with index 1")
        + pair(u"Page 5 20 0", u"") // value that does not parse
        + pair(u"Page 5 20 1", u"1 1 1 1 1 1 1 1 1 1") + pair(u"Page 5 -1 0", u"1")
        + pair(u"Page 5 0 20", u"1") + pair(u"Page 5 21 4", u"fifth.bmp") + pair(u"Page 5 22 -1", u"1 2 3 4")
        + pair(u"Page 6 0 1", u"3") + pair(u"Page 6 0 0", u"15") + pair(u"Page 11 0 8", u"ninth.bmp")
        + pair(u"Page 11 2 0", u"x") + pair(u"Page 1 4 0", u"abc") + pair(u"Page 0 1 0", u"x y z");

    // Year and number are set beforehand because the last two pairs, "abc" and "x y z", are in
    // places the reader knows. A value that does not parse has to leave the old one standing, and
    // with fields at 0 an overwrite would go unnoticed.
    InspectionReport report;
    report.specificationPage.numbers[0] = 7.5;
    report.cover.reiwaYear = 5;
    // The expected report gets the same two values, so any other difference comes from a pair that
    // should have been skipped.
    InspectionReport untouched;
    untouched.specificationPage.numbers[0] = 7.5;
    untouched.cover.reiwaYear = 5;
    readInto(report, bytes);
    EXPECT_EQ(report.cover, untouched.cover);
    EXPECT_EQ(report.specificationPage, untouched.specificationPage);
    EXPECT_EQ(report.keyPlan, untouched.keyPlan);
    EXPECT_EQ(report.certificates, untouched.certificates);
    EXPECT_EQ(report.symbolType, 0);
}

TEST(ReportFile, PageMinusOneEndsReading)
{
    const std::string bytes
        = pair(u"Page 0 0 0", u"前") + pair(u"Page -1 0 0", u"") + pair(u"Page 0 2 0", u"後");
    InspectionReport report;
    readInto(report, bytes);
    EXPECT_EQ(report.cover.projectName.view(), u"前");
    EXPECT_TRUE(report.cover.companyLines[0].empty());
}

TEST(ReportFile, ValuesAreTakenInAnyOrderAndCut)
{
    // 300 characters exceed the three capacities checked below: 255, 63 and 29.
    const std::u16string longLine(300, u'長');
    const std::string bytes = pair(u"Page 11 1 7", u"1 2 3 4") + pair(u"Page 0 2 5", longLine)
        + pair(u"Page 1 2 33", longLine) + pair(u"Page 0 0 0", longLine) + pair(u"Page 1 3 3", u"6 7")
        + pair(u"Page 6 0 0", u"6") + pair(u"Page 5 20 0", u"1 4 5");
    InspectionReport report;
    // The file gives only "6 7" for this date, so year and month are replaced and the day set here
    // must survive.
    report.specificationPage.dates[3].day = 9;
    readInto(report, bytes);
    EXPECT_EQ(report.certificates.boxes[7], (PageRect { 1, 2, 3, 4 }));
    EXPECT_EQ(report.cover.companyLines[5].view(), longLine.substr(0, 63));
    EXPECT_EQ(report.specificationPage.fields[33].view(), longLine.substr(0, 29));
    EXPECT_EQ(report.cover.projectName.view(), longLine.substr(0, 255));
    // Numbers of a group that are missing keep their old value.
    EXPECT_EQ(report.specificationPage.dates[3], (ReiwaDate { 6, 7, 9 }));
    EXPECT_EQ(report.symbolType, 6);
    EXPECT_EQ(report.symbolTypeName.view(), u"角形鋼管柱　タイプ2");
    EXPECT_EQ(report.symbolTypePicture, 207);
    // The value "1 4 5" ends after the counts; the pitch and the north angle therefore still have
    // the defaults of a new report.
    EXPECT_EQ(report.keyPlan.sheetLayout, 1);
    EXPECT_EQ(report.keyPlan.xCount, 4);
    EXPECT_EQ(report.keyPlan.yCount, 5);
    EXPECT_EQ(report.keyPlan.xPitch, 50);
    EXPECT_EQ(report.keyPlan.northAngle, 90);
}

TEST(ReportFile, KeyPlanValuesThatSelectPicturesOrBoundLoopsStayInRange)
{
    InspectionReport report;
    readInto(report,
        pair(u"Page 5 20 0", u"2 21 -1 70 80 1 2 3 4 45") + pair(u"Page 5 3 4", u"5")
            + pair(u"Page 5 3 5", u"-1") + pair(u"Page 5 3 6", u"3"));
    const KeyPlan& plan = report.keyPlan;
    EXPECT_EQ(plan.sheetLayout, 0);
    EXPECT_EQ(plan.xCount, 0);
    EXPECT_EQ(plan.yCount, 0);
    EXPECT_EQ(plan.xPitch, 70);
    EXPECT_EQ(plan.gridShiftY, 4);
    EXPECT_EQ(plan.northAngle, 90);
    // Shape codes 5 and -1 become 0, an empty cell, and 3 is accepted.
    EXPECT_EQ(plan.columnShape[3][4], 0);
    EXPECT_EQ(plan.columnShape[3][5], 0);
    EXPECT_EQ(plan.columnShape[3][6], 3);

    // Both ends of the ranges: 20 axes are still allowed, and the angle -1 is kept because it
    // stands for a plan without a north arrow. The reference plan sees the new values, as the same
    // report is read into.
    readInto(report, pair(u"Page 5 20 0", u"1 20 20 10 10 100 702 0 0 -1"));
    EXPECT_EQ(plan.xCount, 20);
    EXPECT_EQ(plan.northAngle, -1);
}

TEST(ReportFile, PicturePairsSwitchToPictureMode)
{
    InspectionReport report;
    readInto(report, pair(u"Page 5 20 0", u"0 0 0 50 30 467 702 0 0 90"));
    EXPECT_EQ(report.keyPlan.pictureMode, 0);

    report.keyPlan.pictureMode = 1;
    readInto(report, pair(u"Page 5 20 0", u"0 0 0 50 30 467 702 0 0 90"));
    EXPECT_EQ(report.keyPlan.pictureMode, 1); // a file without pictures leaves the mode alone

    InspectionReport other;
    // A picture path pair is enough to switch the mode, even with an empty path and without any
    // figures before it.
    readInto(other, pair(u"Page 5 21 2", u""));
    EXPECT_EQ(other.keyPlan.pictureMode, 1);
}
