// Candidate lists and the checks before a run.
#include "core/allocation/candidates.h"
#include "core/allocation/runcheck.h"
#include "jobbuilder.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

using testing::memberRows;

// Box numbers are positions in the kind's list of lengths, not metres: for kind 0, boxes 0, 2 and
// 7 stand for 6, 8 and 13 m.
StockChoice ticked(int kind, std::initializer_list<int> boxes)
{
    StockChoice choice;
    choice.selectKind(kind);
    for (int box : boxes)
        choice.setTick(box, true);
    return choice;
}

// The text holds metres separated by commas, as a user types them; it is moved into the choice
// unparsed, so bad input reaches the code under test as it stands.
StockChoice freeText(std::u16string text)
{
    StockChoice choice;
    choice.selectKind(kFreeSettingKind);
    choice.freeText = std::move(text);
    return choice;
}

// Copies only the leading slots that candidateCount counts. The job's candidate array has a fixed
// size and its unused slots hold 0, so comparing the whole array would drag those zeros into each
// expected list.
std::vector<double> candidatesOf(const AllocationJob& job)
{
    return { job.candidates.begin(), job.candidates.begin() + candidateCount(job) };
}

// The other tests address kinds and boxes by number, so a kind moved or a length inserted here
// shifts what their ticks mean.
TEST(ShapeKinds, SixteenKindsWithTheirLengths)
{
    const auto& kinds = shapeKinds();
    EXPECT_EQ(kinds[0].name, u"H形鋼");
    EXPECT_EQ(kinds[0].lengths.size(), 8u);
    EXPECT_EQ(kinds[kDefaultShapeKind].name, u"等辺アングル");
    EXPECT_EQ(kinds[6].lengths.back(), u"12");
    // The gap means a box position can't be turned into a length by counting up from the first
    // one; the list has to be looked up.
    EXPECT_EQ(kinds[6].lengths[5], u"11") << "等辺アングル offers no 10 m";
    EXPECT_EQ(kinds[14].lengths.size(), 13u);
    // The leading blank belongs to the label, and this comparison is exact. Reading the label as a
    // number skips it: the next test gets 3660 mm from this box.
    EXPECT_EQ(kinds[14].lengths.front(), u" 3.66");
    EXPECT_TRUE(kinds[kFreeSettingKind].lengths.empty());
    // Lookup is by the full name; a name that is no kind gives -1, which must not be used as an
    // index.
    EXPECT_EQ(shapeKindIndex(u"自由設定"), kFreeSettingKind);
    EXPECT_EQ(shapeKindIndex(u"鋼板"), -1);
}

TEST(Candidates, TickedBoxesGiveMillimetresLongestFirst)
{
    AllocationJob job;
    // Stale values in every slot, so that the check on slot 3 shows the collection clearing what
    // it doesn't fill.
    job.candidates.fill(99);
    CandidateCollection collected = collectCandidates(job, ticked(0, { 0, 2, 7 }));
    EXPECT_EQ(collected.count, 3);
    EXPECT_EQ(candidatesOf(job), (std::vector<double> { 13000, 8000, 6000 }));
    EXPECT_EQ(job.candidates[3], 0) << "the other slots are cleared";

    // The same job again, now with two candidates after three: the 6000 of the first collection
    // must not survive in the third slot.
    collected = collectCandidates(job, ticked(14, { 0, 4 }));
    EXPECT_EQ(candidatesOf(job), (std::vector<double> { 5500, 3660 }));
    EXPECT_EQ(collectCandidates(job, ticked(0, {})).count, 0);
    // The overload taking the kind by name accepts a tick list shorter than the kind's eight
    // lengths; the one tick given counts.
    EXPECT_EQ(collectCandidates(job, u"H形鋼", { true }, u"").count, 1);
}

TEST(Candidates, FreeText)
{
    struct Case {
        std::u16string text;
        std::vector<double> lengths;
    };
    // Each text is split at the commas and every part read as metres, with blanks, tabs and line
    // breaks before a number skipped. The values are sorted longest first, so parts that read as 0
    // fall behind the real lengths: " 6 ,\t12," ends in an empty part and still gives just 12000
    // and 6000.
    const Case cases[] = {
        { u"6,7,\r\n8", { 8000, 7000, 6000 } },
        { u"7.5,10.5,13.0", { 13000, 10500, 7500 } },
        { u" 6 ,\t12,", { 12000, 6000 } },
        { u"6,,abc", { 6000 } }, // pieces without a number give 0 and end the list
        { u"", {} }, // one candidate of 0
        { u"1,2,3,4,5,6,7,8,9,10,11,12,13,14",
            { 14000, 13000, 12000, 11000, 10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000 } },
    };
    for (const Case& c : cases) {
        AllocationJob job;
        CandidateCollection collected = collectCandidates(job, freeText(c.text));
        EXPECT_FALSE(collected.message);
        EXPECT_EQ(candidatesOf(job), c.lengths);
    }
    AllocationJob job;
    // The returned count is the number of parts read, zeros included, while candidatesOf stops at
    // the zeros. An empty text therefore counts 1 and "6,,abc" counts 3, although they give no
    // usable length and one.
    EXPECT_EQ(collectCandidates(job, freeText(u"")).count, 1);
    EXPECT_EQ(collectCandidates(job, freeText(u"6,,abc")).count, 3);
}

// Fourteen values are the most a free text may hold. One more refuses the whole text and leaves
// the lengths empty; it isn't cut down to the first fourteen.
TEST(Candidates, FifteenValuesAreRefused)
{
    FreeStockLengths parsed = parseFreeStockLengths(u"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
    EXPECT_TRUE(parsed.lengths.empty());
    ASSERT_TRUE(parsed.refusal);
    EXPECT_EQ(parsed.refusal->text, u"最大 14 です。");
    EXPECT_EQ(parsed.refusal->caption, u"ERROR");
    EXPECT_EQ(parsed.refusal->icon, MessageIcon::Information);
    // Values that are not finite become 0 and keep their place: parsing alone doesn't sort, unlike
    // collectCandidates.
    EXPECT_EQ(parseFreeStockLengths(u"nan,inf,6").lengths, (std::vector<double> { 0, 0, 6000 }));
}

// Stands in for the user: records each question in the order asked and gives the same answer to
// all of them.
struct Asked {
    std::vector<AllocationMessage> questions;
    bool answer = true;
    AskFunction function()
    {
        // The lambda holds a pointer to this object, so the Asked must outlive the check it is
        // passed to. The answer is read when a question comes, not when the function is made.
        return [this](const AllocationMessage& question) {
            questions.push_back(question);
            return answer;
        };
    }
};

// Expected when the head or the tail trim is above 0. The comparison is exact, line breaks
// included.
const std::u16string kTrimQuestion = u"前後の不整形切り捨てを設定した場合\r\n例えば 6m の鋼材に 6m "
                                     u"の部材は配置できません。\r\n\r\n実行しますか。";
// Expected when the kerf reads as 0, be it typed as 0 or a text without a number.
const std::u16string kKerfQuestion
    = u"エラーではありませんが\r\n切断による損失を 0.0 "
      u"にした場合は数学的なシミュレーションになります。\r\n\r\n実行しますか。";

// One run that must be refused: the texts of the input fields as typed, and the messages they lead
// to.
struct RefusalCase {
    const char* name;
    std::vector<MemberRow> rows;
    std::u16string kerf, head, tail;
    StockChoice choice;
    std::vector<std::u16string> texts; ///< messages in order; the last stops the run
    MessageIcon icon; ///< of the last message
};

TEST(RunCheck, RefusalsNameTheirReason)
{
    const auto rows = memberRows({ { u"A1", 6000, 3 } });
    // Each case spoils one input and leaves the others valid, so its message can come from that
    // input alone. Some sit on a limit: 4294967298 is 2^32 + 2 and would wrap to a quantity of 2
    // in 32 bits; 999999 + 2 pieces pass the 1000000 allowed though each row is valid by itself;
    // 50 + 5 + 5990 = 6045 mm passes a 6000 mm bar that the bare member would fit.
    const RefusalCase cases[] = {
        { "NoRows", {}, u"2.0", u"0.0", u"0.0", ticked(0, { 0 }),
            { u"部材マーク、長さ、数量を入力してください。" }, MessageIcon::Error },
        { "LengthNoNumber", { rows[0], { u"B", u"abc", u"  1" } }, u"2.0", u"0.0", u"0.0", ticked(0, { 0 }),
            { u"2 行目の長さが数値ではありません。" }, MessageIcon::Error },
        { "QuantityEmpty", { { u"B", u"1000", u"" } }, u"2.0", u"0.0", u"0.0", ticked(0, { 0 }),
            { u"1 行目の数量が数値ではありません。" }, MessageIcon::Error },
        // Numbers no piece can have are refused as no number, never wrapped or planned.
        { "QuantityBeyondInt", { rows[0], { u"B", u"1000", u"4294967298" } }, u"2.0", u"0.0", u"0.0",
            ticked(0, { 0 }), { u"2 行目の数量が数値ではありません。" }, MessageIcon::Error },
        { "NegativeQuantity", { { u"B", u"1000", u"-2" } }, u"2.0", u"0.0", u"0.0", ticked(0, { 0 }),
            { u"1 行目の数量が数値ではありません。" }, MessageIcon::Error },
        { "LengthOverflows", { { u"B", u"1e400", u"1" } }, u"2.0", u"0.0", u"0.0", ticked(0, { 0 }),
            { u"1 行目の長さが数値ではありません。" }, MessageIcon::Error },
        { "NegativeLength", { rows[0], rows[0], { u"B", u"-1000", u"8" } }, u"2.0", u"0.0", u"0.0",
            ticked(0, { 0 }), { u"3 行目の長さが数値ではありません。" }, MessageIcon::Error },
        { "NanLength", { { u"B", u"nan", u"1" } }, u"2.0", u"0.0", u"0.0", ticked(0, { 0 }),
            { u"1 行目の長さが数値ではありません。" }, MessageIcon::Error },
        { "BlankKerf", rows, u"   ", u"0.0", u"0.0", ticked(0, { 0 }),
            { u"切り代、切捨てを入力してください。" }, MessageIcon::Error },
        { "BlankTail", rows, u"2.0", u"0.0", u"", ticked(0, { 0 }), { u"切り代、切捨てを入力してください。" },
            MessageIcon::Error },
        { "NegativeKerf", rows, u"-1", u"0.0", u"0.0", ticked(0, { 0 }),
            { u"切り代、切捨てには 0 以上の数値を入力してください。" }, MessageIcon::Error },
        { "NegativeTail", rows, u"2.0", u"0.0", u"-0.5", ticked(0, { 0 }),
            { u"切り代、切捨てには 0 以上の数値を入力してください。" }, MessageIcon::Error },
        { "NoCandidate", rows, u"2.0", u"0.0", u"0.0", ticked(0, {}), { u"定尺サイズを設定してください。" },
            MessageIcon::Information },
        { "FifteenFreeValues", rows, u"2.0", u"0.0", u"0.0", freeText(u"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15"),
            { u"最大 14 です。", u"定尺サイズを設定してください。" }, MessageIcon::Information },
        // Free stock lengths with no length above 0 are refused as such, not as a member too long.
        { "EmptyFreeText", rows, u"2.0", u"0.0", u"0.0", freeText(u""), { u"定尺サイズ　!!" },
            MessageIcon::Error },
        { "FreeTextNoNumber", rows, u"2.0", u"0.0", u"0.0", freeText(u"abc"), { u"定尺サイズ　!!" },
            MessageIcon::Error },
        { "FreeTextNegative", rows, u"2.0", u"0.0", u"0.0", freeText(u"-6,0"), { u"定尺サイズ　!!" },
            MessageIcon::Error },
        { "TooManyPieces", memberRows({ { u"A", 1000, 999999 }, { u"B", 1000, 2 } }), u"2.0", u"0.0", u"0.0",
            ticked(0, { 0 }), { u"部材の数が多すぎます。（最大 1000000 本）" }, MessageIcon::Error },
        { "TrimmedMemberTooLong", memberRows({ { u"A", 5990, 1 } }), u"5", u"50", u"0.0", ticked(0, { 0 }),
            { u"定尺サイズ 6.0m より長い部材があります。" }, MessageIcon::Information },
        { "ExactMemberWithTailTrim", rows, u"2", u"0", u"10", ticked(0, { 0 }),
            { u"定尺サイズ 6.0m より長い部材があります。" }, MessageIcon::Information },
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        AllocationJob job;
        // Answers yes by default, so the trim question in the last two cases doesn't end the run
        // before the refusal they are about.
        Asked asked;
        RunCheck check = validateRun(job, c.rows, c.kerf, c.head, c.tail, c.choice, asked.function());
        EXPECT_FALSE(check.go);
        // Fatal on a mismatch, because the loop below indexes both lists and back() needs at least
        // one message.
        ASSERT_EQ(check.messages.size(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(check.messages[i].text, c.texts[i]);
            EXPECT_EQ(check.messages[i].caption, u"ERROR");
        }
        EXPECT_EQ(check.messages.back().icon, c.icon);
    }
}

// The member fits with its losses: 50 + 5 + 5940 = 5995 mm on the 6 m bar. The row with quantity 0
// is no error, and the blank before the kerf's 5 is skipped.
TEST(RunCheck, GoesOnWithTheFieldsReadAndTheCandidatesCollected)
{
    AllocationJob job;
    Asked asked;
    RunCheck check = validateRun(job, memberRows({ { u"A1", 5940, 2 }, { u"B", 1000, 0 } }), u" 5", u"50",
        u"0.0", ticked(0, { 0, 1 }), asked.function());
    EXPECT_TRUE(check.go);
    EXPECT_TRUE(check.messages.empty());
    EXPECT_EQ(job.shapeKind, u"H形鋼");
    EXPECT_EQ(job.kerf, 5);
    EXPECT_EQ(job.headTrim, 50);
    EXPECT_EQ(job.tailTrim, 0);
    EXPECT_EQ(candidatesOf(job), (std::vector<double> { 7000, 6000 }));
    // Only the trim question: the kerf of 5 gives no reason for the other one.
    ASSERT_EQ(asked.questions.size(), 1u);
    EXPECT_EQ(asked.questions[0].text, kTrimQuestion);
    EXPECT_EQ(asked.questions[0].caption, u"WARNING");
    EXPECT_EQ(asked.questions[0].icon, MessageIcon::Information);
    EXPECT_EQ(asked.questions[0].buttons, MessageButtons::OkCancel);
}

// Trims are asked about before the kerf, and a cancel ends the run at once, so how many questions
// were recorded shows how far the check went.
TEST(RunCheck, QuestionsAndTheirCancel)
{
    const auto rows = memberRows({ { u"A1", 2000, 1 } });
    {
        // A kerf text without a number leaves the kerf at 0, which asks the kerf question.
        AllocationJob job;
        Asked asked;
        RunCheck check = validateRun(job, rows, u"x", u"0.0", u"0.0", ticked(0, { 0 }), asked.function());
        EXPECT_TRUE(check.go);
        ASSERT_EQ(asked.questions.size(), 1u);
        EXPECT_EQ(asked.questions[0].text, kKerfQuestion);
    }
    {
        AllocationJob job;
        Asked asked;
        // The tail trim of 20 and the kerf of 0 would both be asked about; cancelling the first
        // means the second is never put.
        asked.answer = false;
        RunCheck check = validateRun(job, rows, u"0", u"0", u"20", ticked(0, { 0 }), asked.function());
        EXPECT_FALSE(check.go);
        EXPECT_TRUE(check.messages.empty()) << "a cancelled question shows nothing more";
        EXPECT_EQ(asked.questions.size(), 1u);
        EXPECT_EQ(candidateCount(job), 0) << "stopped before the candidates";
    }
    {
        AllocationJob job;
        Asked asked;
        RunCheck check = validateRun(job, rows, u"0", u"0", u"20", ticked(0, { 0 }), asked.function());
        EXPECT_TRUE(check.go);
        // The same inputs as above, now answered yes, bring both questions.
        ASSERT_EQ(asked.questions.size(), 2u);
        EXPECT_EQ(asked.questions[1].text, kKerfQuestion);
    }
}

// Free text is in metres, so 6000, a length in millimetres typed by mistake, reads as 6 km. The
// question lets the user stop; answering no ends the run without a message.
TEST(RunCheck, StockOfOneHundredMetresIsAskedAboutAndTheTooLongRowNamed)
{
    const auto rows = memberRows({ { u"A", 2000, 1 }, { u"B", 7000, 1 }, { u"C", 8000, 1 } });
    for (const bool yes : { false, true }) {
        AllocationJob job;
        Asked asked;
        asked.answer = yes;
        const RunCheck check
            = validateRun(job, rows, u"2.0", u"0.0", u"0.0", freeText(u"6000"), asked.function());
        ASSERT_EQ(asked.questions.size(), 1u);
        EXPECT_EQ(asked.questions[0], longLengthQuestion());
        EXPECT_EQ(asked.questions[0].text, u"そんな長い物運べるの ？");
        EXPECT_EQ(asked.questions[0].caption, u"WARNING");
        EXPECT_EQ(asked.questions[0].icon, MessageIcon::Warning);
        EXPECT_EQ(asked.questions[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(check.go, yes);
        EXPECT_TRUE(check.messages.empty());
    }
    // 99.9 m is not asked about.
    AllocationJob job;
    Asked asked;
    EXPECT_TRUE(validateRun(job, rows, u"2.0", u"0.0", u"0.0", freeText(u"99.9"), asked.function()).go);
    EXPECT_TRUE(asked.questions.empty());

    // The first member longer than every candidate is named with the refusal.
    const RunCheck refused = validateRun(job, rows, u"2.0", u"0.0", u"0.0", freeText(u"6"), asked.function());
    EXPECT_FALSE(refused.go);
    // Counted from 0, unlike the row numbers in the messages. Row 1 (7000) is the first above 6 m;
    // the longer 8000 in row 2 doesn't replace it.
    EXPECT_EQ(refused.refusedRow, 1);
}

// A length must be above 0 and at most 1000000, a quantity from 0 to 999999; anything else is
// stored as no value. Text after a leading number is ignored, so "0.5x" reads as 0.5.
TEST(MemberRowStore, ReadsEachRowsNumbersAndMarkAsTheRunDoes)
{
    struct Case {
        MemberRow row;
        std::optional<double> length;
        std::optional<int> quantity;
        std::u16string mark;
    };
    // One character made of two UTF-16 units. After nine digits the cut at 10 units would split
    // it, so it is dropped whole; after eight it just fits.
    const std::u16string smile = u"\U0001F600";
    const Case cases[] = {
        { { u"A1", u" 5940.0", u"  2" }, 5940, 2, u"A1" },
        { { u"", u"0.5x", u"0" }, 0.5, 0, u"" },
        { { u"B", u"1e6", u"999999" }, 1e6, 999999, u"B" },
        { { u"B", u"1000001", u"1000000" }, std::nullopt, std::nullopt, u"B" },
        { { u"B", u"-1000", u"-2" }, std::nullopt, std::nullopt, u"B" },
        { { u"B", u"0", u"" }, std::nullopt, std::nullopt, u"B" },
        { { u"B", u"nan", u"4294967298" }, std::nullopt, std::nullopt, u"B" },
        { { u"B", u"1e400", u"x" }, std::nullopt, std::nullopt, u"B" },
        // The mark keeps the 10 units a piece keeps, and never half a surrogate pair.
        { { u"部材マーク一二三四五六", u"1", u"1" }, 1, 1, u"部材マーク一二三四五" },
        { { u"123456789" + smile, u"1", u"1" }, 1, 1, u"123456789" },
        { { u"12345678" + smile + u"x", u"1", u"1" }, 1, 1, u"12345678" + smile },
    };
    MemberRowStore store;
    for (const Case& c : cases)
        store.append(c.row.mark, c.row.length, c.row.quantity);
    // Fatal, since the loop uses the store's size to index the cases.
    ASSERT_EQ(store.size(), std::size(cases));
    for (std::size_t i = 0; i < store.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store.length(i), cases[i].length);
        EXPECT_EQ(store.quantity(i), cases[i].quantity);
        EXPECT_EQ(std::u16string(store.mark(i)), cases[i].mark);
        // Plannable asks whether both values are there, not whether they are above 0: the row with
        // quantity 0 counts as plannable.
        EXPECT_EQ(store.plannable(i), cases[i].length && cases[i].quantity);
    }
}

TEST(MemberRowStore, LongListsKeepEveryRowAcrossTheirBlocks)
{
    // Marks of every size (none, short, cut) so that rows and marks cross block boundaries.
    std::vector<MemberRow> texts;
    // Mark sizes run from 0 to 12 units, so those of 11 and 12 are cut. Lengths rise with the row
    // from 1.5 to 10000.5, quantities cycle through 0 to 3, and every thousandth row, first at
    // index 999, has a quantity that is no number.
    for (int i = 0; i < 10000; ++i)
        texts.push_back(
            { std::u16string(static_cast<std::size_t>(i % 13), static_cast<char16_t>(u'a' + i % 26)),
                formatString(u"%d.5", i + 1), i % 1000 == 999 ? u"x" : formatString(u"%d", i % 4) });
    const MemberRowStore store(texts);
    ASSERT_EQ(store.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Fatal checks here stop at the first wrong row instead of reporting thousands.
        ASSERT_EQ(std::u16string(store.mark(i)), fitToCapacity(texts[i].mark, kPieceMarkLength + 1)) << i;
        ASSERT_EQ(store.length(i), static_cast<double>(i + 1) + 0.5) << i;
        ASSERT_EQ(
            store.quantity(i), i % 1000 == 999 ? std::nullopt : std::optional<int>(static_cast<int>(i % 4)))
            << i;
    }

    // The run check names the row by its place in the whole list.
    AllocationJob job;
    Asked asked;
    const RunCheck check = validateRun(job, store, u"2", u"0", u"0", freeText(u"13"), asked.function());
    // Ten rows have a bad quantity, but the check stops at the first: index 999, named as row
    // 1000.
    ASSERT_EQ(check.messages.size(), 1u);
    EXPECT_EQ(check.messages[0].text, u"1000 行目の数量が数値ではありません。");

    // Drops every row with a bad quantity, so the run gets as far as the length check, and puts
    // the long row at index 999.
    texts.resize(999);
    texts.push_back({ u"LONG", u"13000.5", u"1" }); // longer than the 13 m bar
    EXPECT_EQ(validateRun(job, MemberRowStore(texts), u"2", u"0", u"0", freeText(u"13"), asked.function())
                  .refusedRow,
        999);
    expandPieces(job, texts);
    // Starts at 1 for the LONG row. The other 999 rows add 249 full cycles of 0 + 1 + 2 + 3 and
    // then 0 + 1 + 2, so 1498 pieces in all.
    std::int64_t pieces = 1;
    for (std::size_t i = 0; i < 999; ++i)
        pieces += static_cast<std::int64_t>(i % 4);
    ASSERT_EQ(job.pieceCount, pieces);
    // Pieces are expanded longest first, so the row appended last comes out in front.
    EXPECT_EQ(job.pieces.front().mark, u"LONG");
    // Row 0 is shorter but has quantity 0 and yields no piece.
    EXPECT_EQ(job.pieces.back().mark, u"b") << "the shortest row giving pieces is row 1";
}

} // namespace
} // namespace varnholt
