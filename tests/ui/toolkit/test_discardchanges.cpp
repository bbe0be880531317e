// The "may I discard?" question: when it is asked, when the save runs and what lets the caller go on.
#include "ui/toolkit/discardchanges.h"
#include "ui/toolkit/testing/scriptedseam.h"

#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// Runs mayDiscardChanges with a lambda as the save step and compares the return value, whether
// that lambda ran, and the message shown. An unmodified document passes without a question. A
// modified one gets exactly one question, and the row table pairs each answer and save result with
// the expected outcome.
const Message kQuestion { u"保存しますか。", u"WARNING", MessageIcon::Question, MessageButtons::YesNoCancel };

struct DiscardRow {
    MessageAnswer answer;
    bool saveResult;
    // Kept apart from goesOn because a save that fails has still run: Yes with a save returning
    // false gives saveRuns true and goesOn false.
    bool saveRuns;
    bool goesOn;
};

} // namespace

TEST(DiscardChanges, UnmodifiedDocumentGoesOnWithoutAsking)
{
    ScriptedSeam seam;
    bool saved = false;
    EXPECT_TRUE(mayDiscardChanges(nullptr, false, kQuestion, [&] { return saved = true; }));
    EXPECT_TRUE(seam.messages.isEmpty());
    EXPECT_FALSE(saved);
}

TEST(DiscardChanges, AnswersAndSaveOutcomes)
{
    const DiscardRow rows[] = {
        { MessageAnswer::Yes, true, true, true },
        { MessageAnswer::Yes, false, true, false },
        { MessageAnswer::No, true, false, true },
        { MessageAnswer::Cancel, true, false, false },
    };
    for (const DiscardRow& row : rows) {
        // A new seam per row keeps the expected message count at one.
        ScriptedSeam seam;
        seam.answer(row.answer);
        bool ran = false;
        const bool goesOn = mayDiscardChanges(nullptr, true, kQuestion, [&] {
            ran = true;
            return row.saveResult;
        });
        SCOPED_TRACE(static_cast<int>(row.answer));
        EXPECT_EQ(goesOn, row.goesOn);
        EXPECT_EQ(ran, row.saveRuns);
        ASSERT_EQ(seam.messages.size(), 1);
        EXPECT_EQ(seam.messages[0].text, QStringLiteral("保存しますか。"));
        EXPECT_EQ(seam.messages[0].caption, QStringLiteral("WARNING"));
        EXPECT_EQ(seam.messages[0].icon, MessageIcon::Question);
        EXPECT_EQ(seam.messages[0].buttons, MessageButtons::YesNoCancel);
    }
}
