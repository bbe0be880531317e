// The defect judgement rules as one table of named cases: thickness bands, shortest lengths, depth
// and offset, grouping and gap limits, weld-line ranges, boundaries, split No.8 rows, the report
// text and the refusals.
#include "core/report/results/flawrecordops.h"
#include "core/report/results/judgement.h"
#include "core/report/results/resultsrowindex.h"
#include "resultsfixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace varnholt {
namespace {

using testing::addIndications;
using testing::dataNumberColumn;
using testing::Indication;
using testing::judgedReportFixture;
using testing::setResultsRow;

// Opening text of the report for thicknesses from 6 to 20, where the boundaries are fixed lengths.
// The middle band has its own opening and works its boundaries out from the thickness.
const std::u16string kThinHeader
    = u"板厚 6 以上 20 以下の場合、欠陥評価長さの境界値は S(10), M(15), ML(20), L(30), LL(40)\r\n\r\n";

// Pads the verdict so that it ends at column 70: the six units of a pass get 64 spaces, the seven
// of a fail get 63. The verdict must not be longer than 70 units, as the unsigned subtraction
// would wrap.
std::u16string verdictLine(std::u16string_view verdict)
{
    return std::u16string(70 - verdict.size(), u' ') + std::u16string(verdict) + u"\r\n\r\n";
}

// Turns the result sections into bytes, so a case can show with one comparison that nothing in
// them changed. Cases that also depend on judgementReport compare it separately.
std::string bytesOf(const ResultsData& data)
{
    std::ostringstream out;
    writeResultsSections(out, data);
    return out.str();
}

// Builds a report with one data number and judges it. A refusal is recorded as a failure but does
// not stop the case, so the data returned then is the unjudged fixture.
ResultsData judged(int dataNo, double t, const std::vector<Indication>& rows, int row = 0)
{
    ResultsData data = judgedReportFixture(dataNo, t, rows, row);
    const auto refusal = judgeDataNo(data, dataNo);
    EXPECT_FALSE(refusal) << (refusal ? std::string(refusal->text.begin(), refusal->text.end()) : "");
    return data;
}

// The checked access makes a missing record throw, which fails the case instead of reading past
// the end. The column is not checked.
std::u16string text(const ResultsData& data, std::size_t row, int column)
{
    return data.flawRecords.at(row).texts[column].str();
}

// One rule to check. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores. The check returns nothing because ASSERT macros can only be used
// in functions returning void.
struct RuleCase {
    const char* name;
    std::function<void()> check;
};

// Each entry builds its own data, so the cases can run alone or in any order.
const RuleCase kRuleCases[] = {
    { "ThicknessTwentyIsThin",
        [] {
            EXPECT_EQ(thicknessBand(20), ThicknessBand::Thin);
            EXPECT_EQ(thicknessBand(6), ThicknessBand::Thin);
            EXPECT_EQ(thicknessBand(5.9), ThicknessBand::None);
            // Kinds 1 to 4 are judged by L, ML, ML and M, which gives 30, 20, 20 and 15 in the
            // thin band. The sum is judged one step higher, so kind 1 moves from L to LL, 40.
            const double expected[] = { 30, 20, 20, 15 };
            for (int kind = 1; kind <= 4; ++kind)
                EXPECT_EQ(boundaryFor(BoundaryTest::EvaluationLength, kind, 20).value, expected[kind - 1]);
            EXPECT_EQ(boundaryFor(BoundaryTest::Sum, 1, 20).text, u"LL は 40.0");
            EXPECT_TRUE(checkMinimumIndication(20, 5).excluded);
            // Length 19 is just below the ML boundary of 20 that applies to the fixture's default
            // region, so it passes.
            const ResultsData data = judged(1, 20, { { 0, 19 } });
            EXPECT_EQ(data.judgementReport.substr(0, kThinHeader.size()), kThinHeader);
            EXPECT_EQ(text(data, 0, kFlawVerdict), u"合格");
        } },
    { "ThicknessFortyEightIsMiddleAndMeetsTheThickBand",
        [] {
            // In the middle band the boundaries grow with the thickness t: M is 3t/4, ML is t, L
            // is 3t/2 and LL is 2t. At 48 that makes 36, 48, 72 and 96, and thicker plates keep
            // these values, so there is no jump at the band's edge. Above 48 the text gives the
            // plain number without the formula.
            EXPECT_EQ(thicknessBand(48), ThicknessBand::Middle);
            EXPECT_EQ(thicknessBand(48.1), ThicknessBand::Thick);
            EXPECT_EQ(
                boundaryFor(BoundaryTest::EvaluationLength, 4, 48).text, u"M は 3.0 x 48.0 / 4.0 = 36.0");
            EXPECT_EQ(boundaryFor(BoundaryTest::EvaluationLength, 2, 48).text, u"ML は 48.0");
            EXPECT_EQ(
                boundaryFor(BoundaryTest::EvaluationLength, 1, 48).text, u"L は 3.0 x 48.0 / 2.0 = 72.0");
            EXPECT_EQ(boundaryFor(BoundaryTest::Sum, 1, 48).text, u"LL は 2.0 x 48.0 = 96.0");
            EXPECT_EQ(
                boundaryFor(BoundaryTest::Sum, 1, 48).value, boundaryFor(BoundaryTest::Sum, 1, 60).value);
            EXPECT_EQ(boundaryFor(BoundaryTest::EvaluationLength, 4, 48.5).text, u"M は 36.0");
        } },
    { "MinimumIndicationLengths",
        [] {
            // A length equal to the limit is still excluded: 5 at thickness 20, 10 at 40 and 12 at
            // 50. Thickness 5 lies below the first band and has no limit, so even 0.5 is not
            // excluded.
            const struct {
                double t, length;
                bool excluded;
            } cases[] = { { 20, 5, true }, { 20, 5.1, false }, { 40, 10, true }, { 40, 10.1, false },
                { 50, 12, true }, { 50, 12.1, false }, { 5, 0.5, false } };
            for (const auto& c : cases)
                EXPECT_EQ(checkMinimumIndication(c.t, c.length).excluded, c.excluded)
                    << c.t << " " << c.length;
            EXPECT_EQ(checkMinimumIndication(40, 10).ruleSentence,
                u"板厚 20 以上 48 以下で欠陥指示長さ 10.0 以下なら合否判定の対象とする欠陥には入りません。");
        } },
    { "ExcludedLengthOnTheOnlyRowOnlyInforms",
        [] {
            ResultsData data = judgedReportFixture(1, 20, { { 0, 7 } });
            // The excluded length is not stored and the cell keeps its 7. With a single record
            // there is no row to offer for deletion, so the message sends the user to the data
            // number on the results list instead. A length of 5.1 is just above the limit and goes
            // in.
            const FlawStoreResult r = storeFlawCell(data, 0, kFlawLength, u"5");
            EXPECT_EQ(r.status, FlawStoreResult::Excluded);
            EXPECT_EQ(r.message.text,
                u"板厚 20 欠陥指示長さ 5\r\n\r\n板厚 6 以上 20 以下で欠陥指示長さ 5 "
                u"以下なら合否判定の対象とする欠陥には入りません。\r\n記載不要です。\r\n\r\n［ 8.結果一覧表 "
                u"］に戻って傷のデータNo. 1 を削除してください。");
            EXPECT_EQ(r.message.caption, u"Info");
            EXPECT_EQ(r.message.icon, MessageIcon::Information);
            EXPECT_EQ(text(data, 0, kFlawLength), u"7");
            EXPECT_EQ(storeFlawCell(data, 0, kFlawLength, u"5.1").status, FlawStoreResult::Stored);
            EXPECT_EQ(text(data, 0, kFlawLength), u"5.1");
        } },
    { "ExcludedLengthOnOneOfSeveralRowsAsksToDeleteIt",
        [] {
            ResultsData data = judgedReportFixture(1, 50, { { 0, 20 }, { 100, 20 } });
            // With a second record present, the same exclusion becomes a yes/no question. Storing
            // only asks; the row goes when deleteExcludedFlawRow is called, and the record left
            // over is number 1 of its data number.
            const FlawStoreResult r = storeFlawCell(data, 1, kFlawLength, u"12");
            EXPECT_EQ(r.status, FlawStoreResult::ExcludedAskDelete);
            EXPECT_EQ(r.message.icon, MessageIcon::Question);
            EXPECT_EQ(r.message.buttons, MessageButtons::YesNo);
            EXPECT_TRUE(r.message.text.ends_with(u"\r\n記載不要です。\r\n\r\nこの一行を削除しますか。"));
            deleteExcludedFlawRow(data, 1);
            ASSERT_EQ(data.flawRecords.size(), 1u);
            EXPECT_EQ(data.flawRecords[0].subNo, 1);
        } },
    { "WeldLengthLimitsOfXAndL",
        [] {
            ResultsData data = judgedReportFixture(1, 16, { { 0, 10 } }); // weld length 3000
            // X must stay below the weld length of 3000, so 3000 itself is refused. X plus L may
            // reach it: 2989.7 + 10.3 is exactly 3000 and is stored, while 10.4 would end at
            // 3000.1.
            const FlawStoreResult x = storeFlawCell(data, 0, kFlawX, u"3000");
            EXPECT_EQ(x.status, FlawStoreResult::Refused);
            EXPECT_EQ(x.message.text, u"溶接長より長い欠陥位置はありえません。");
            EXPECT_EQ(x.message.caption, u"ERROR");
            EXPECT_EQ(storeFlawCell(data, 0, kFlawX, u"2989.7").status, FlawStoreResult::Stored);
            EXPECT_EQ(storeFlawCell(data, 0, kFlawLength, u"10.3").status, FlawStoreResult::Stored);
            EXPECT_EQ(storeFlawCell(data, 0, kFlawLength, u"10.4").message.text,
                u"欠陥位置 X + 欠陥の長さ L が溶接長を超えています。");
            EXPECT_EQ(storeFlawCell(data, 0, kFlawRegion, u"Ⅰ").message.text,
                u"領域 Ⅰ は傷からのエコーが小さいため欠陥には入りません。");
            // With W empty, a region further right is refused, because the cells have to be filled
            // from left to right.
            data.flawRecords[0].texts[kFlawW].clear();
            EXPECT_EQ(
                storeFlawCell(data, 0, kFlawRegion, u"Ⅱ").message.text, u"左側から順に入力してください。");
        } },
    { "DepthAndOffsetFromTheProbeGeometry",
        [] {
            // The vertical path is W times the cosine of the angle, folded back at each plate
            // surface. At 45 degrees, W 28 gives depth 19.8, still inside the 20 mm plate. W 30
            // gives 21.2, which folds to 40 - 21.2 = 18.8. Face B measures from the other side, 20
            // - 18.8 = 1.2. The offset is Y minus W times the sine, so it turns negative once the
            // beam passes Y.
            const struct {
                const char16_t* face;
                double angle, t, y, w;
                const char16_t *depth, *offset, *label;
            } cases[] = {
                { u"A", 45, 20, 50, 28, u"19.8", u"30.2", u"W は直射" },
                { u"A", 45, 20, 50, 30, u"18.8", u"28.8", u"W は一回反射" },
                { u"B", 45, 20, 50, 30, u"1.2", u"28.8", u"W は一回反射" },
                { u"C", 70, 12, 60, 80, u"8.6", u"-15.2", u"W は二回反射" },
                { u"A", 70, 12, 60, 200, u"", u"", u"四回反射以上は不正確値" },
            };
            for (const auto& c : cases) {
                FlawRecord r;
                r.texts[kFlawFace].set(c.face);
                r.texts[kFlawAngle].set(testing::num(c.angle));
                r.texts[kFlawThickness].set(testing::num(c.t));
                r.texts[kFlawY].set(testing::num(c.y));
                r.texts[kFlawW].set(testing::num(c.w));
                const DepthResult result = computeDepthAndOffset(r);
                EXPECT_EQ(reflectionLabel(result), c.label);
                // An empty expected depth marks a path with too many reflections; just its label
                // is compared.
                if (*c.depth) {
                    EXPECT_EQ(r.texts[kFlawDepth].str(), c.depth);
                    EXPECT_EQ(r.texts[kFlawOffset].str(), c.offset);
                }
            }
            FlawRecord r;
            r.texts[kFlawAngle].set(u"45");
            r.texts[kFlawThickness].set(u"20");
            // The direct beam reaches the far surface at thickness divided by the cosine: 20 /
            // 0.7071 = 28.3.
            EXPECT_EQ(directBeamHint(r), u"屈折角、板厚から W が 28.3 以下なら直射、以上なら反射");
            r.texts[kFlawDepth].set(u"old");
            EXPECT_EQ(reflectionLabel(computeDepthAndOffset(r)), u""); // face, Y, W missing
            // An incomplete record is left alone, so the earlier depth stays as it was.
            EXPECT_EQ(r.texts[kFlawDepth].str(), u"old");
        } },
    { "ThinDepthDifferenceOfExactlyFiveJoins",
        [] {
            // The second indication starts where the first ends, so only the depths decide. A
            // difference of 5.0 still joins them and the group's length, 10 + 10 = 20, stands on
            // its first record alone; 5.1 separates them.
            const ResultsData joined = judged(1, 16, { { 0, 10, 14.8 }, { 10, 10, 19.8 } });
            EXPECT_EQ(joined.flawRecords[0].groupCount, 2);
            EXPECT_EQ(text(joined, 0, kFlawEvalLength), u"20");
            EXPECT_EQ(text(joined, 1, kFlawEvalLength), u"");
            const ResultsData apart = judged(1, 16, { { 0, 10, 14.8 }, { 10, 10, 19.9 } });
            EXPECT_EQ(apart.flawRecords[1].groupNo, 2);
        } },
    { "MiddleDepthDifferenceMustStayBelowAQuarterOfTheThickness",
        [] {
            // A quarter of 40 is 10. Unlike in the thin band, a difference equal to the limit
            // already separates: 10 splits the pair and 9.9 joins it. The offsets follow the same
            // limit, as the last expectation shows with 20 and 30.
            EXPECT_EQ(judged(1, 40, { { 0, 12, 10 }, { 12, 12, 20 } }).flawRecords[1].groupNo, 2);
            EXPECT_EQ(judged(1, 40, { { 0, 12, 10 }, { 12, 12, 19.9 } }).flawRecords[1].groupNo, 1);
            EXPECT_EQ(
                judged(1, 40, { { 0, 12, 10, 20 }, { 12, 12, 10, 30 } }).flawRecords[1].groupNo, 2); // k
        } },
    { "GapRulesOfNeighbouringIndications",
        [] {
            // Gap equal to the longer length: L1 + gap + L2.
            EXPECT_EQ(text(judged(1, 16, { { 0, 10 }, { 30, 20 } }), 0, kFlawEvalLength), u"50");
            // Overlapping: L1 + L2.
            EXPECT_EQ(text(judged(1, 16, { { 0, 10 }, { 5, 20 } }), 0, kFlawEvalLength), u"30");
            // One millimetre more than both lengths: apart, each with its own length.
            const ResultsData apart = judged(1, 16, { { 0, 10 }, { 31, 20 } });
            // The gap is 31 - 10 = 21, one more than the longer length of 20. In the first
            // expectation it was 20, so the gap was counted in: 10 + 20 + 20 = 50.
            EXPECT_EQ(text(apart, 0, kFlawEvalLength), u"10");
            EXPECT_EQ(text(apart, 1, kFlawEvalLength), u"20");
        } },
    { "ARowAtTheWindowLimitIsOutsideTheRange",
        [] {
            // The first indication ends at 10 and the second starts 300 further on, at 310, which
            // is already outside. At 309.9 both share one range. Range bounds count records from 1
            // and include both ends; a record that does not open a range holds 0. Only several
            // ranges give the data number a suffix.
            const ResultsData outside = judged(1, 16, { { 0, 10 }, { 310, 10 } });
            EXPECT_EQ(outside.flawRecords[0].rangeLast(), 1u);
            EXPECT_EQ(outside.flawRecords[1].rangeFirst(), 2u);
            EXPECT_EQ(dataNumberColumn(outside), (std::vector<std::u16string> { u"1-1", u"1-2" }));
            const ResultsData inside = judged(1, 16, { { 0, 10 }, { 309.9, 10 } });
            EXPECT_EQ(inside.flawRecords[0].rangeLast(), 2u);
            EXPECT_EQ(inside.flawRecords[1].range, 0u);
            EXPECT_EQ(text(inside, 0, kFlawSum), u"20");
            EXPECT_EQ(dataNumberColumn(inside), (std::vector<std::u16string> { u"1" }));
        } },
    { "AnEvaluationLengthEqualToTheBoundaryFails",
        [] {
            const ResultsData data = judged(2, 16, { { 0, 20 } });
            // Reaching the boundary is enough to fail, and the report prints an equal length with
            // the > sign. The verdict is written to the flaw record and to the row of the results
            // list.
            EXPECT_EQ(text(data, 0, kFlawVerdict), u"不合格");
            EXPECT_EQ(data.judgementReport,
                kThinHeader
                    + u"領域 Ⅲ と Ⅳ の場合、評価長さは ML で判定。境界値 ML は 20.0\r\n欠陥評価長さ 20.0 > "
                      u"境界値 ML "
                      u"20.0 で NG\r\n"
                    + verdictLine(u"判定は 不合格"));
            EXPECT_EQ(data.flawRecords[0].groupPassed, 0);
            EXPECT_EQ(data.resultsPages[0].frames[0][0][kVerdictColumn].str(), u"不合格");
        } },
    { "ASingleIndicationIsAOneRowRange",
        [] {
            const ResultsData data = judged(3, 16, { { 40, 12 } });
            // A lone indication forms a range from record 1 to record 1. There is nothing to add
            // up, so the sum stays empty, and the data number keeps its plain form.
            EXPECT_EQ(data.flawRecords[0].rangeFirst(), 1u);
            EXPECT_EQ(data.flawRecords[0].rangeLast(), 1u);
            EXPECT_EQ(text(data, 0, kFlawSum), u"");
            EXPECT_EQ(data.flawRecords[0].groupPassed, 1);
            const auto& row = data.resultsPages[0].frames[0][0];
            EXPECT_EQ(row[kDataNoColumn].str(), u"3");
            EXPECT_EQ(row[kVerdictColumn].str(), u"合格");
        } },
    { "TheExactReportTextForSixteenMillimetresRegionThreeLengthTwelve",
        [] {
            const ResultsData data = judged(1, 16, { { 0, 12 } });
            // The padding is spelled out here instead of taken from verdictLine, so a mistake in
            // that helper cannot hide one in the report.
            const std::u16string expected = kThinHeader
                + u"領域 Ⅲ と Ⅳ の場合、評価長さは ML で判定。境界値 ML は 20.0\r\n欠陥評価長さ 12.0 < "
                  u"境界値 ML 20.0 で "
                  u"OK\r\n"
                + std::u16string(64, u' ') + u"判定は 合格\r\n\r\n";
            EXPECT_EQ(data.judgementReport, expected);
        } },
    { "AWeldLineRangeJudgesItsGroupsAndItsSum",
        [] {
            // The gap of 88 is far longer than either indication, so they form two groups, yet
            // both lie in one range. Each group's 12 is compared with ML 20, then the sum of 24
            // with L 30. Sum and verdict appear on the first record of the range only.
            const ResultsData data = judged(1, 16, { { 0, 12 }, { 100, 12 } });
            const std::u16string group = u"領域 Ⅲ と Ⅳ の場合、評価長さは ML で判定。境界値 ML は "
                                         u"20.0\r\n欠陥評価長さ 12.0 < 境界値 ML 20.0 で "
                                         u"OK\r\n";
            EXPECT_EQ(data.judgementReport,
                kThinHeader + group + group
                    + u"単位溶接線\r\n領域 Ⅲ と Ⅳ の場合、総和は L で判定。境界値 L は "
                      u"30.0\r\n欠陥評価長さの総和 24.0 < "
                      u"境界値 L 30.0 で OK\r\n"
                    + verdictLine(u"判定は 合格"));
            EXPECT_EQ(text(data, 0, kFlawSum), u"24");
            EXPECT_EQ(text(data, 0, kFlawVerdict), u"合格");
            EXPECT_EQ(text(data, 1, kFlawVerdict), u"");
        } },
    { "AFailedGroupMakesTheRangeAndItsClosingLineFail",
        [] {
            // Length 25 fails against ML 20, while the sum of 28 stays below L 30. The sum line
            // therefore says OK, but the closing line must still report the failed group.
            const ResultsData data = judged(1, 16, { { 0, 25 }, { 100, 3 } });
            EXPECT_EQ(text(data, 0, kFlawVerdict), u"不合格");
            EXPECT_TRUE(data.judgementReport.ends_with(u"で OK\r\n" + verdictLine(u"判定は 不合格")));
        } },
    { "MiddleBandTextsCarryTheThickness",
        [] {
            // Region Ⅱ is judged by L, and in the middle band that is 3 x 30 / 2 = 45.
            const ResultsData data = judged(1, 30, { { 0, 12, 10, 20, u"Ⅱ" } });
            EXPECT_NE(data.judgementReport.find(
                          u"境界値 L は 3.0 x 30.0 / 2.0 = 45.0\r\n欠陥評価長さ 12.0 < 境界値 L "
                          u"45.0 で OK"),
                std::u16string::npos);
            EXPECT_TRUE(data.judgementReport.starts_with(u"板厚 20 を超え 48 以下の場合"));
        } },
    { "ThreeRangesGiveConsecutiveSplitRowsAndRejudgingGivesTheSameRows",
        [] {
            // The indications are given out of order and lie too far apart to share a range, so
            // each becomes its own range once sorted by X. The data number sits on the sixth row,
            // with a C2 row directly below that has to move down by the two inserted rows.
            ResultsData data = judgedReportFixture(4, 16, { { 800, 12 }, { 0, 25 }, { 400, 12 } }, 5);
            setResultsRow(data, 0, 0, 6, u"C2", {}, u"合格");
            ASSERT_FALSE(judgeDataNo(data, 4));
            // Five empty texts stand for the rows above the data number, so the comparison also
            // fixes where the split rows begin.
            std::vector<std::u16string> expected(5);
            expected.insert(expected.end(), { u"4-1", u"4-2", u"4-3" });
            EXPECT_EQ(dataNumberColumn(data), expected);
            const auto& frame = data.resultsPages[0].frames[0];
            // The range at X 0 has length 25 and fails against ML 20; its neighbours have 12 and
            // pass.
            EXPECT_EQ(frame[5][kVerdictColumn].str(), u"不合格");
            EXPECT_EQ(frame[6][kVerdictColumn].str(), u"合格");
            EXPECT_EQ(frame[7][kMemberColumn].str(), u"C1"); // a copy of the found row
            EXPECT_EQ(frame[8][kMemberColumn].str(), u"C2"); // moved down
            EXPECT_EQ(text(data, 0, kFlawX), u"0"); // sorted by X
            EXPECT_EQ(text(data, 2, kFlawX), u"800");
            const std::string first = bytesOf(data);
            // Judging again must first undo the earlier split; otherwise every run would add more
            // rows. Evaluating again must leave the same bytes too.
            ASSERT_FALSE(judgeDataNo(data, 4));
            EXPECT_EQ(bytesOf(data), first);
            ASSERT_FALSE(evaluateDataNo(data, 4));
            EXPECT_EQ(bytesOf(data), first);
            // An edit resets: No.8 folds back to 4, the freed rows at the bottom are empty.
            EXPECT_EQ(storeFlawCell(data, 1, kFlawLength, u"13").status, FlawStoreResult::Stored);
            // The frame is a reference into data, so it shows the folded rows without being
            // fetched again.
            EXPECT_EQ(frame[5][kDataNoColumn].str(), u"4");
            EXPECT_EQ(frame[5][kVerdictColumn].str(), u"");
            EXPECT_EQ(frame[6][kMemberColumn].str(), u"C2");
            EXPECT_TRUE(frame[38][kMemberColumn].empty() && frame[39][kMemberColumn].empty());
            // Groups, ranges and verdicts are cleared on all records of the data number, not just
            // on the edited one, because any length can change how the others combine.
            for (const auto& r : data.flawRecords) {
                EXPECT_EQ(r.groupNo, 0);
                EXPECT_EQ(r.range, 0u);
                EXPECT_TRUE(r.texts[kFlawVerdict].empty());
            }
            ASSERT_FALSE(judgeDataNo(data, 4));
            EXPECT_EQ(dataNumberColumn(data), expected);
        } },
    { "RefusalsNameTheirCauseAndChangeNothing",
        [] {
            // Each entry spoils a fresh, valid report in one way and names the message expected
            // for it.
            const struct {
                const char* what;
                std::function<void(ResultsData&)> spoil;
                std::u16string message;
            } cases[] = {
                { "empty column", [](ResultsData& d) { d.flawRecords[1].texts[kFlawY].clear(); },
                    u"開先形状から傷の長さ L まで入力してください。\r\n\r\n欠陥位置の d, k "
                    u"はシステムが自動的に算出します。" },
                { "region I", [](ResultsData& d) { d.flawRecords[0].texts[kFlawRegion].set(u"Ⅰ"); },
                    u"領域 Ⅰ は欠陥から外してください。" },
                { "common columns", [](ResultsData& d) { d.flawRecords[1].texts[kFlawFace].set(u"B"); },
                    u"データNo.が同じ場合開先形状から溶接長までは同じでなければなりません。" },
                { "not a number", [](ResultsData& d) { d.flawRecords[1].texts[kFlawX].set(u"abc"); },
                    u"探傷記録 1 ページ 2 行目の 欠陥位置 X が数値ではありません。" },
                { "unknown region", [](ResultsData& d) { d.flawRecords[0].texts[kFlawRegion].set(u"Ⅵ"); },
                    u"探傷記録 1 ページ 1 行目の 領域 は Ⅱ, Ⅲ, Ⅳ, Ⅴ のいずれかでなければなりません。" },
                { "thin plate",
                    [](ResultsData& d) {
                        // Every record gets the thin thickness, since changing just one would
                        // break the rule that the common columns agree and bring up a different
                        // message.
                        for (auto& r : d.flawRecords)
                            r.texts[kFlawThickness].set(u"5.5");
                    },
                    u"板厚 5.5 は 6 未満のため判定できません。\r\n欠陥評価長さの境界値は板厚 6 "
                    u"以上で定められています。" },
            };
            for (const auto& c : cases) {
                ResultsData data = judgedReportFixture(1, 16, { { 0, 12 }, { 400, 12 } });
                c.spoil(data);
                // A marker text shows that a refusal leaves the earlier report in place. The bytes
                // are taken after the spoiling, so they must match exactly afterwards.
                data.judgementReport = u"previous";
                const std::string before = bytesOf(data);
                const auto refusal = judgeDataNo(data, 1);
                ASSERT_TRUE(refusal) << c.what;
                EXPECT_EQ(refusal->text, c.message) << c.what;
                EXPECT_EQ(refusal->caption, u"ERROR");
                EXPECT_EQ(refusal->icon, MessageIcon::Warning);
                EXPECT_EQ(bytesOf(data), before) << c.what;
                EXPECT_EQ(data.judgementReport, u"previous");
            }
        } },
    { "SplitRowsThatWouldNotFitTheFrameAreRefusedBeforeAnyChange",
        [] {
            // Two ranges with the data number on the 40th row.
            ResultsData last = judgedReportFixture(1, 16, { { 0, 12 }, { 400, 12 } }, 39);
            // Two ranges need one extra row below the data number, and the 40th row has none below
            // it.
            const std::string before = bytesOf(last);
            const auto refusal = judgeDataNo(last, 1);
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->text,
                u"［ 8.結果一覧表 ］ 1ページ左枠に判定結果の 1 行を挿入できません。\r\nこの枠の最後の 1 "
                u"行を空けてから判定してください。");
            EXPECT_EQ(bytesOf(last), before);
            // Three ranges from row 37: rows 39 and 40 would be pushed out.
            ResultsData full = judgedReportFixture(1, 16, { { 0, 12 }, { 400, 12 }, { 800, 12 } }, 36);
            setResultsRow(full, 0, 0, 39, u"C40");
            const auto pushedOut = judgeDataNo(full, 1);
            ASSERT_TRUE(pushedOut);
            EXPECT_TRUE(pushedOut->text.ends_with(u"この枠の最後の 2 行を空けてから判定してください。"));
            // The refusal comes before any row is split, so the plain number is still there.
            EXPECT_EQ(full.resultsPages[0].frames[0][36][kDataNoColumn].str(), u"1");
            // High in the frame, only the rows that would be pushed out need freeing.
            ResultsData high = judgedReportFixture(1, 16, { { 0, 12 }, { 400, 12 }, { 800, 12 } }, 5);
            setResultsRow(high, 0, 0, 39, u"C40");
            // The empty rows between the data number and C40 do not help. Inserting two rows moves
            // everything below down by two, so the last two rows must be free.
            const auto highRefusal = judgeDataNo(high, 1);
            ASSERT_TRUE(highRefusal);
            EXPECT_EQ(highRefusal->text,
                u"［ 8.結果一覧表 ］ 1ページ左枠に判定結果の 2 行を挿入できません。\r\nこの枠の最後の 2 "
                u"行を空けてから判定してください。");
            full.resultsPages[0].frames[0][39] = ResultsRow {};
            setResultsRow(full, 0, 0, 37, u"C38");
            // With the last two rows free the split fits exactly: C38 moves from index 37 to 39,
            // the last row of the frame.
            ASSERT_FALSE(judgeDataNo(full, 1));
            EXPECT_EQ(full.resultsPages[0].frames[0][39][kMemberColumn].str(), u"C38");
        } },
    { "ABatchWithTheRowIndexJudgesAsOneAtATime",
        [] {
            // Splits, a refused split at the bottom of a frame, a data number shown twice and a
            // second page: the index finds what the page scan finds, and undoes what it undoes.
            ResultsData data;
            data.resultsPages.resize(2);
            setResultsRow(data, 0, 0, 0, u"C1", u"1");
            setResultsRow(data, 0, 0, 1, u"C2", u"2");
            setResultsRow(data, 1, 0, 39, u"C3", u"3");
            setResultsRow(data, 0, 1, 0, u"C4", u"2");
            setResultsRow(data, 1, 1, 10, u"C5", u"5");
            addIndications(data, 1, 16, { { 0, 12 }, { 400, 12 } });
            addIndications(data, 2, 16, { { 0, 12 }, { 400, 12 }, { 800, 40 } });
            addIndications(data, 3, 16, { { 0, 12 }, { 400, 12 } });
            addIndications(data, 5, 16, { { 0, 12 }, { 400, 12 }, { 800, 12 } });
            // The copy is taken before either side is judged, so the indexed and the scanning runs
            // start from equal data. The index belongs to data and is passed only with it.
            ResultsData scanned = data;
            ResultsRowIndex index(data);
            int refusals = 0;
            // Judging 1 inserts a row and pushes the row of data number 2 down, so the index has
            // to follow the move. Taking 2 and 1 again at the end makes both runs fold their split
            // rows and split them once more.
            for (const int dataNo : { 1, 2, 3, 5, 2, 1 }) {
                const auto byIndex = judgeDataNo(data, dataNo, &index);
                const auto byScan = judgeDataNo(scanned, dataNo);
                ASSERT_EQ(byIndex.has_value(), byScan.has_value()) << dataNo;
                if (byIndex) {
                    EXPECT_EQ(byIndex->text, byScan->text);
                    ++refusals;
                }
                EXPECT_EQ(bytesOf(data), bytesOf(scanned)) << dataNo;
                EXPECT_EQ(data.judgementReport, scanned.judgementReport) << dataNo;
            }
            EXPECT_EQ(refusals, 1); // data number 3: its split rows would leave the frame
            EXPECT_EQ(dataNumberColumn(data),
                (std::vector<std::u16string> { u"1-1", u"1-2", u"2-1", u"2-2", u"2-3" }));
            // Data number 2 is also shown in the right frame. Only its first place, in the left
            // frame, is split; this one keeps the plain number.
            EXPECT_EQ(dataNumberColumn(data, 0, 1), (std::vector<std::u16string> { u"2" }));
        } },
};

class JudgementRules : public ::testing::TestWithParam<RuleCase> { };

TEST_P(JudgementRules, Hold)
{
    // A failed ASSERT leaves just the check's own function, but the failure is still counted
    // against this test.
    GetParam().check();
}

// Turns each table entry into a test of its own, so a broken rule is reported by name and can be
// run alone with a filter. A new entry in the table needs no further registration.
INSTANTIATE_TEST_SUITE_P(Cases, JudgementRules, ::testing::ValuesIn(kRuleCases),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace varnholt
