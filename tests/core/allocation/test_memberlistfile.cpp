// The member-list file (.len) and the file state of the set-up window.
#include "core/allocation/memberlistfile.h"
#include "core/records/atomicfile.h"
#include "core/records/listrecords.h"
#include "core/records/textrecord.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace varnholt {
namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder, a list of two members and a job. The test name in the
// folder name keeps tests of one run from sharing files.
class MemberListFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path()
            / ("varnholt-len-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
        m_list = makeMemberList();
        // The padded numbers and the empty mark in the next row are deliberate inputs: the
        // expected bytes below hold the same texts, so saving must neither trim spaces nor skip an
        // empty field.
        m_list.appendRow({ u"A1", u" 6000.0", u"  3" });
        m_list.appendRow({ u"", u"1.5", u"10" });
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Builds the expected file content by joining the encoded texts with nothing between them.
    // Three texts make one row, so an empty field has to be passed as an empty text.
    static std::string records(std::initializer_list<std::u16string_view> texts)
    {
        std::string bytes;
        for (auto text : texts)
            bytes += encodeTextRecord(text);
        return bytes;
    }

    fs::path m_folder;
    TextTable m_list;
    AllocationJob m_job;
};

// Each ticked box becomes one row behind the members: the marker 定尺サイズ, the name of the kind and
// the box index. Boxes 0 and 2 therefore give two rows ending in 0 and 2.
TEST_F(MemberListFileTest, StoresMembersThenOneStockRowPerTickedBox)
{
    StockChoice choice;
    choice.selectKind(0);
    choice.setTick(0, true);
    choice.setTick(2, true);
    // Set beforehand so that the reset to 0 by a successful save can be seen; the same is done
    // again before opening.
    m_job.modified = 1;
    const fs::path path = m_folder / "two.len";
    MemberListSave saved = saveMemberList(m_job, m_list, choice, path);
    EXPECT_TRUE(saved.saved);
    EXPECT_FALSE(saved.message);
    EXPECT_EQ(m_job.modified, 0);
    EXPECT_EQ(m_list.rowCount(), 2) << "the stock-length rows are gone from the list again";
    EXPECT_EQ(*readWholeFile(path),
        records({ u"A1", u" 6000.0", u"  3", u"", u"1.5", u"10", u"定尺サイズ", u"H形鋼", u"0", u"定尺サイズ",
            u"H形鋼", u"2" }));

    // An empty table and a default choice are used here, so the equalities below can come from the
    // file alone.
    TextTable opened = makeMemberList();
    StockChoice restored;
    m_job.modified = 1;
    ASSERT_TRUE(openMemberList(m_job, opened, restored, path));
    EXPECT_EQ(opened, m_list);
    EXPECT_EQ(restored, choice);
    EXPECT_EQ(m_job.modified, 0);
}

// The kind is stored only as part of a stock row. With no box ticked there is no such row, so kind
// 3 is lost and opening the file has nothing to apply to the current choice.
TEST_F(MemberListFileTest, NoTickedBoxStoresMembersOnlyAndOpeningKeepsTheChoice)
{
    StockChoice none;
    none.selectKind(3);
    const fs::path path = m_folder / "members.len";
    ASSERT_TRUE(saveMemberList(m_job, m_list, none, path).saved);
    EXPECT_EQ(*readWholeFile(path), records({ u"A1", u" 6000.0", u"  3", u"", u"1.5", u"10" }));

    StockChoice current;
    // A choice unlike both the default and the saved one, so that either of them taking its place
    // would show.
    current.selectKind(9);
    current.setTick(1, true);
    const StockChoice before = current;
    TextTable opened = makeMemberList();
    opened.appendRow({ u"old", u"1", u"1" });
    ASSERT_TRUE(openMemberList(m_job, opened, current, path));
    EXPECT_EQ(opened, m_list) << "the list is replaced, not appended to";
    EXPECT_EQ(current, before);
}

// The free setting takes a single stock row whose third field is the typed text, with its spaces
// and commas unchanged.
TEST_F(MemberListFileTest, FreeSettingStoresTheTextAsTyped)
{
    StockChoice free;
    free.selectKind(kFreeSettingKind);
    free.freeText = u"7.5, 10.5,13";
    const fs::path path = m_folder / "free.len";
    ASSERT_TRUE(saveMemberList(m_job, m_list, free, path).saved);
    EXPECT_EQ(*readWholeFile(path),
        records(
            { u"A1", u" 6000.0", u"  3", u"", u"1.5", u"10", u"定尺サイズ", u"自由設定", u"7.5, 10.5,13" }));

    StockChoice restored;
    // This tick has to disappear: a file with a stock row replaces the old ticks, even when the
    // row carries free text and no box.
    restored.setTick(0, true);
    TextTable opened = makeMemberList();
    ASSERT_TRUE(openMemberList(m_job, opened, restored, path));
    EXPECT_EQ(restored.kindIndex, kFreeSettingKind);
    EXPECT_EQ(restored.freeText, u"7.5, 10.5,13");
    EXPECT_EQ(restored.ticks, (std::array<bool, kCandidateSlots> {}));
}

// A message does not mean that the save failed: saved is true and the members are in the file,
// while the stock rows are left out. Callers have to look at both results.
TEST_F(MemberListFileTest, FaultyFreeTextShowsItsMessageAndStoresNoStockRows)
{
    StockChoice free;
    free.selectKind(kFreeSettingKind);
    // Fifteen lengths, one more than the limit of 14 named in the message.
    free.freeText = u"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15";
    const fs::path path = m_folder / "faulty.len";
    MemberListSave saved = saveMemberList(m_job, m_list, free, path);
    EXPECT_TRUE(saved.saved);
    ASSERT_TRUE(saved.message);
    EXPECT_EQ(saved.message->text, u"最大 14 です。");
    EXPECT_EQ(readWholeFile(path)->size(), records({ u"A1", u" 6000.0", u"  3", u"", u"1.5", u"10" }).size());
}

// The marker in the first column alone decides that a row is a stock row. The second of the three
// members carries it, so it leaves the list and its third field is read as a box index.
TEST_F(MemberListFileTest, MemberMarkedLikeAStockRowIsTakenForOne)
{
    const fs::path path = m_folder / "marked.len";
    ASSERT_TRUE(saveFileAtomically(
        path, records({ u"A1", u" 6000.0", u"  3", u"定尺サイズ", u" 5000.0", u"  3", u"B", u"100", u"1" })));
    StockChoice choice;
    choice.selectKind(0);
    // Box 5 is ticked first to show that the old ticks are cleared before the one from the file is
    // set.
    choice.setTick(5, true);
    TextTable opened = makeMemberList();
    ASSERT_TRUE(openMemberList(m_job, opened, choice, path));
    ASSERT_EQ(opened.rowCount(), 2);
    EXPECT_EQ(opened.cell(1, 0), u"B");
    EXPECT_EQ(choice.kindIndex, 0) << "an unknown kind name leaves the kind";
    std::array<bool, kCandidateSlots> ticks {};
    ticks[3] = true;
    EXPECT_EQ(choice.ticks, ticks) << "the area is rebuilt, then box 3 (from \"  3\") is ticked";
}

// The flags take one extra row behind the stock rows, written only when at least one flag is on.
// It carries the same marker, so code that knows just the stock rows removes it from the members
// too, and its -1 ticks no box.
TEST_F(MemberListFileTest, OptimalFlagsRideOnALastStockRowThatOlderReadersDrop)
{
    StockChoice choice;
    choice.selectKind(0);
    choice.setTick(1, true);
    const struct {
        OptimalFlags flags;
        const char16_t* text;
    } cases[] = { { { true, false }, u"-1 最適化=1 混在=0" }, { { true, true }, u"-1 最適化=1 混在=1" },
        { { false, true }, u"-1 最適化=0 混在=1" } };
    for (const auto& c : cases) {
        // The rounds share one path, so from the second round on the save also has to replace an
        // existing file completely.
        const fs::path path = m_folder / "flags.len";
        ASSERT_TRUE(saveMemberList(m_job, m_list, choice, path, c.flags).saved);
        EXPECT_EQ(*readWholeFile(path),
            records({ u"A1", u" 6000.0", u"  3", u"", u"1.5", u"10", u"定尺サイズ", u"H形鋼", u"1",
                u"定尺サイズ", u"最適化", c.text }));

        TextTable opened = makeMemberList();
        StockChoice restored;
        OptimalFlags flags;
        ASSERT_TRUE(openMemberList(m_job, opened, restored, path, &flags));
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(opened, m_list);
        EXPECT_EQ(restored, choice);

        // A reader that knows no flags: the same members and candidates.
        TextTable older = makeMemberList();
        // Reads the raw rows in three columns and applies them without asking for flags, which is
        // the path of a reader that does not know them.
        readListBytes(*readWholeFile(path), older, 3);
        StockChoice olderChoice;
        applyStockLengthRows(older, olderChoice);
        EXPECT_EQ(older, m_list);
        EXPECT_EQ(olderChoice, choice);
    }

    // Both off: the file is the one written before the flags existed, and reads as both off.
    const fs::path plain = m_folder / "plain.len";
    ASSERT_TRUE(saveMemberList(m_job, m_list, choice, plain, {}).saved);
    EXPECT_EQ(*readWholeFile(plain),
        records({ u"A1", u" 6000.0", u"  3", u"", u"1.5", u"10", u"定尺サイズ", u"H形鋼", u"1" }));
    TextTable opened = makeMemberList();
    StockChoice restored;
    // Both start as true, so the expected false values must have been written by the open call and
    // cannot be left over from the initial state.
    OptimalFlags flags { true, true };
    ASSERT_TRUE(openMemberList(m_job, opened, restored, plain, &flags));
    EXPECT_EQ(flags, OptimalFlags {});
    EXPECT_EQ(restored, choice);
}

// The marked rows may stand anywhere in the list. Seven rows are read, and the four marked ones
// are taken out while A, B and C stay in their order.
TEST_F(MemberListFileTest, StockAndFlagsRowsAmongTheMembersApplyInListOrder)
{
    const fs::path path = m_folder / "mixed.len";
    ASSERT_TRUE(saveFileAtomically(path,
        records({ u"A", u"1", u"1", u"定尺サイズ", u"H形鋼", u"2", u"定尺サイズ", u"最適化", u"-1 最適化=1 混在=0",
            u"B", u"2", u"2", u"定尺サイズ", u"自由設定", u"0", u"定尺サイズ", u"最適化", u"-1 最適化=0 混在=0",
            u"C", u"3", u"3" })));
    TextTable opened = makeMemberList();
    StockChoice choice;
    OptimalFlags flags;
    ASSERT_TRUE(openMemberList(m_job, opened, choice, path, &flags));
    ASSERT_EQ(opened.rowCount(), 3);
    EXPECT_EQ(opened.cell(1, 0), u"B");
    // itemData holds the row number from the time of reading: B was row 3 and C row 6, counted
    // from 0. Removing the rows between them must not renumber it.
    EXPECT_EQ(opened.row(1).itemData, 3) << "the members keep their rows whole";
    EXPECT_EQ(opened.row(2).itemData, 6);
    // The later flags row has both flags off and does not clear what the earlier one switched on.
    EXPECT_EQ(flags, (OptimalFlags { true, false })) << "the last row with a flag on counts";
    EXPECT_EQ(choice.kindIndex, 0) << "the first stock-length row names the kind";
    // Both stock rows add their tick, 2 from the first and 0 from the second, although the second
    // names another kind.
    std::array<bool, kCandidateSlots> ticks {};
    ticks[0] = ticks[2] = true;
    EXPECT_EQ(choice.ticks, ticks);
}

// Covers a path that does not exist and one that is a folder. A failed open must leave the list
// and the modified mark alone, since the user's unsaved work is still in them.
TEST_F(MemberListFileTest, UnreadableFileChangesNothing)
{
    StockChoice choice;
    const TextTable before = m_list;
    m_job.modified = 1;
    EXPECT_FALSE(openMemberList(m_job, m_list, choice, m_folder / "missing.len"));
    EXPECT_FALSE(openMemberList(m_job, m_list, choice, m_folder));
    EXPECT_EQ(m_list, before);
    EXPECT_EQ(m_job.modified, 1);
}

// Walks one object through its states, so the order of the steps matters. The Save and Save As
// entries go from grayed/grayed to enabled/enabled after a change, grayed/disabled after a save
// and disabled/enabled after an open. Grayed and Disabled are separate values and cannot be
// swapped.
TEST_F(MemberListFileTest, FileStateFollowsChangesSavesAndOpens)
{
    MemberListFile file(m_job);
    StockChoice choice;
    EXPECT_FALSE(file.modified());
    EXPECT_EQ(file.saveMenu(), MenuState::Grayed);
    EXPECT_EQ(file.saveAsMenu(), MenuState::Grayed);
    EXPECT_TRUE(file.saveNeedsDialog());
    EXPECT_FALSE(file.refuseFurtherFile());

    file.documentChanged();
    EXPECT_TRUE(file.modified());
    EXPECT_EQ(file.saveMenu(), MenuState::Enabled);
    EXPECT_EQ(file.saveAsMenu(), MenuState::Enabled);
    ASSERT_TRUE(file.refuseFurtherFile());
    EXPECT_EQ(file.refuseFurtherFile()->text, u"保存を実行してからでなければなりません。");
    EXPECT_EQ(file.refuseFurtherFile()->caption, u"WARNING");

    // A file that cannot be created: nothing changes.
    EXPECT_FALSE(file.save(m_list, choice, m_folder / "no-such-folder" / "x.len").saved);
    EXPECT_TRUE(file.modified());
    EXPECT_TRUE(file.currentPath().empty());

    const fs::path path = m_folder / "list.len";
    EXPECT_TRUE(file.save(m_list, choice, path).saved);
    EXPECT_FALSE(file.modified());
    EXPECT_EQ(file.currentPath(), path);
    EXPECT_EQ(file.saveMenu(), MenuState::Grayed);
    EXPECT_EQ(file.saveAsMenu(), MenuState::Disabled);
    EXPECT_FALSE(file.saveNeedsDialog());

    // The current file deleted meanwhile: Save must ask for a name.
    fs::remove(path);
    // Having a current path is not enough: the file must also still exist for Save to go without a
    // dialog.
    EXPECT_TRUE(file.saveNeedsDialog());

    // Writes the deleted file again and then marks a change, so that the open below has a file to
    // read and a modified state to clear.
    ASSERT_TRUE(file.save(m_list, choice, path).saved);
    file.documentChanged();
    ASSERT_TRUE(file.open(m_list, choice, path));
    EXPECT_FALSE(file.modified());
    EXPECT_EQ(file.saveMenu(), MenuState::Disabled);
    EXPECT_EQ(file.saveAsMenu(), MenuState::Enabled);

    EXPECT_EQ(MemberListFile::openQuestion().text, u"保存しますか。");
    EXPECT_EQ(MemberListFile::closeQuestion().text, u"保存して終了しますか。");
    EXPECT_EQ(MemberListFile::closeQuestion().buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(MemberListFile::closeQuestion().icon, MessageIcon::Question);
}

} // namespace
} // namespace varnholt
