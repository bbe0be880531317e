#include "core/records/atomicfile.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace varnholt {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path()
            / ("varnholt-atomic-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

TEST_F(AtomicFileTest, ReplacesTheOldFileAndLeavesNoTemporary)
{
    const fs::path file = m_dir / "部材.len";
    ASSERT_TRUE(saveFileAtomically(file, "first"));
    ASSERT_TRUE(saveFileAtomically(file, std::string("second\0x", 8)));
    EXPECT_EQ(readWholeFile(file), std::string("second\0x", 8));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, FailedSaveKeepsThePreviousFile)
{
    const fs::path file = m_dir / "keep.ut";
    ASSERT_TRUE(saveFileAtomically(file, "old"));
    EXPECT_FALSE(saveFileAtomically(m_dir / "missing-folder" / "keep.ut", "new"));
    // A folder in the way of the rename makes the save fail; the folder stays as it was.
    fs::create_directories(m_dir / "dir.ut" / "inner");
    EXPECT_FALSE(saveFileAtomically(m_dir / "dir.ut", "new"));
    EXPECT_TRUE(fs::is_directory(m_dir / "dir.ut" / "inner"));
    EXPECT_EQ(readWholeFile(file), "old");
    EXPECT_FALSE(readWholeFile(m_dir / "nothing"));
    EXPECT_FALSE(readWholeFile(m_dir / "dir.ut"));
}

} // namespace
} // namespace varnholt
