/*
 * Runs the game as a separate process with different options and judges it by its exit code and
 * printed text. Code 0 means success, 1 a problem with the data or the assets folder, and 2 a
 * command line that is refused. Tests that need files get a fresh folder from TempFolder, so no
 * run sees another's saves.
 */
#include "RacerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// The name separates the tests of one process and the process id separates test processes running
// at once. Leftovers under the same name are cleared first.
std::filesystem::path TempFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("racer-e2e-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(CommandLine, HeadlessFramesRunAndExitCleanly) {
    const auto data = TempFolder("frames");
    const auto run = e2e::RunRacer("--headless --frames 300 --seed 1 --data-dir " + data.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(CommandLine, AHeadlessRunOpensNoSoundDevice) {
    const auto data = TempFolder("silent");
    const auto run = e2e::RunRacer("--headless --frames 30 --log --data-dir " + data.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("Audio: device open"), std::string::npos) << run.output;
}

TEST(CommandLine, UnknownOptionsPrintUsageAndExitTwo) {
    const auto run = e2e::RunRacer("--no-such-option");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("Usage"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--no-such-option"), std::string::npos) << run.output;
}

TEST(CommandLine, CheckDataPassesOnShippedTablesAndNamesABrokenReference) {
    const auto shipped = e2e::RunRacer("--check-data");
    EXPECT_EQ(shipped.exitCode, 0) << shipped.output;

    const auto copy = TempFolder("broken-assets");
    std::filesystem::copy(RACER_ASSETS_DIR, copy, std::filesystem::copy_options::recursive);
    // Point level 1 at a road that does not exist.
    const auto levels = copy / "Data" / "GameLevelData.csv";
    std::stringstream text;
    text << std::ifstream(levels, std::ios::binary).rdbuf();
    std::string content = text.str();
    // The newline ties the match to the start of a line, so the rows of levels 11 or 21 are not
    // taken for level 1.
    const size_t row = content.find("\n1,");
    ASSERT_NE(row, std::string::npos);
    const size_t end = content.find('\r', row + 1);
    // Searching back from the row's CR finds the comma before its last cell. For a row ending in
    // ",Road_1,1" the replaced span is the single character 1, which becomes 999.
    const size_t lastComma = content.rfind(',', end);
    content.replace(lastComma + 1, end - lastComma - 1, "999");
    // The temporary stream closes at the end of this statement, so the whole table is on disk
    // before the game starts.
    std::ofstream(levels, std::ios::binary) << content;

    const auto broken = e2e::RunRacer("--check-data --assets " + copy.string());
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.output.find("Data/GameLevelData: row 1, column RoadPointID"), std::string::npos)
        << broken.output;
}

TEST(CommandLine, AMissingAssetsFolderIsAClearError) {
    const auto run = e2e::RunRacer("--headless --frames 1 --assets /nonexistent/assets");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("--assets"), std::string::npos) << run.output;
}

}  // namespace
