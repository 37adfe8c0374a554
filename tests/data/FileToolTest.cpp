// Whole-file writes in the data folder never leave a torn file.
#include "SaveTestFolder.h"

#include <gtest/gtest.h>

namespace {

using FileToolTest = SaveTestFolder;

TEST_F(FileToolTest, WriteLeavesExactlyTheTextAndOneLineFeed) {
    WriteFile("Doc", "a much longer old content\nwith two lines\n");
    ASSERT_TRUE(FileTool::createORwriteFile("Doc", "new"));
    EXPECT_EQ(ReadFile("Doc"), "new\n");
    EXPECT_EQ(FileTool::ReadFile("Doc", true), "new");
    EXPECT_EQ(FileTool::ReadFile("Doc", false), "new\n");
    EXPECT_TRUE(FileTool::IsFileExists("Doc"));
    EXPECT_FALSE(FileTool::IsFileExists("Missing"));
    EXPECT_FALSE(FileTool::ReadFile("Missing", true).has_value());
    EXPECT_EQ(FileTool::RootPath().back(), '/');
}

TEST_F(FileToolTest, ACrashBeforeTheRenameKeepsTheOldFile) {
    ASSERT_TRUE(FileTool::createORwriteFile("Doc", "old"));
    FileTool::SimulateCrashBeforeRename(true);
    EXPECT_FALSE(FileTool::createORwriteFile("Doc", "new"));
    FileTool::SimulateCrashBeforeRename(false);
    EXPECT_EQ(ReadFile("Doc"), "old\n");
    // The next write goes through, whatever the crash left behind.
    ASSERT_TRUE(FileTool::createORwriteFile("Doc", "newer"));
    EXPECT_EQ(ReadFile("Doc"), "newer\n");
}

TEST_F(FileToolTest, AnUnwritableFolderReportsFailure) {
    if (::geteuid() == 0) {
        // Root writes anywhere; use a path through a file instead of a read-only folder.
        WriteFile("NotAFolder", "x");
        EXPECT_FALSE(FileTool::createORwriteFile("NotAFolder/Doc", "text"));
        return;
    }
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(FileTool::createORwriteFile("Doc", "text"));
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
}

}  // namespace
