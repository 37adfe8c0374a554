/*
 * Starts the game binary three times over one data folder and looks at the PlayerData file between
 * the runs. The first run has to create the file, the second has to read it back without
 * complaint, and the third meets a file overwritten with junk and must still exit with 0. The runs
 * depend on this order, as each uses what the one before left on disk.
 */
#include "RacerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

TEST(SaveDocumentStart, AFreshFolderGetsTheEncipheredDefaultWhichTheNextStartReadsBack) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    const auto data = std::filesystem::temp_directory_path() / ("racer-e2e-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    const std::string arguments = "--headless --frames 60 --log --data-dir " + data.string();

    const auto first = e2e::RunRacer(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string saved = ReadAll(data / "PlayerData");
    ASSERT_FALSE(saved.empty());
    // find gives the first line feed, so a match with the last index proves there is exactly one
    // and that it ends the file.
    EXPECT_EQ(saved.find('\n'), saved.size() - 1) << "one Base64 line ending in a line feed";
    EXPECT_EQ(saved.find('{'), std::string::npos) << "the document is enciphered, not plain JSON";

    const auto second = e2e::RunRacer(arguments);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("PlayerData:"), std::string::npos) << "a good save loads silently: " << second.output;

    // The unnamed stream closes at the end of this statement, so the junk is on disk before the
    // next run starts.
    std::ofstream(data / "PlayerData", std::ios::binary) << "not a save at all\n";
    const auto damaged = e2e::RunRacer(arguments);
    EXPECT_EQ(damaged.exitCode, 0) << damaged.output;
    EXPECT_NE(damaged.output.find("loaded the backup"), std::string::npos) << damaged.output;
    std::filesystem::remove_all(data);
}

}  // namespace
