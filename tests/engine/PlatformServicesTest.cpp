// The small services every layer leans on: the random source, settings, resources, atomic files.
#include "engine/DataFolder.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

// Gives an empty folder: the name separates the tests, the process id separates processes, and
// whatever an earlier run left at that path is removed first.
std::filesystem::path FreshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("racer-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(RandomSource, SameSeedSameSequenceAndRangesHoldTheirBounds) {
    RandomSource a(42);
    RandomSource b(42);
    RandomSource c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t x = a.NextUint();
        EXPECT_EQ(x, b.NextUint());
        // Once true, differs stays true. A single unequal draw in 100 is enough, so a chance match
        // between the two seeds does not fail the test.
        differs |= x != c.NextUint();
    }
    EXPECT_TRUE(differs);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = a.Range(1, 4);
        ASSERT_GE(value, 1);
        ASSERT_LT(value, 4) << "the upper bound of an integer range is excluded";
        seen.insert(value);
        // The float arguments pick the other form of Range, whose upper bound may be returned,
        // hence ASSERT_LE below.
        const float f = a.Range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
    }
    // Each of 1, 2 and 3 has to turn up in the 2000 draws, which shows that both ends of the range
    // are really reached.
    EXPECT_EQ(seen.size(), 3u);
    // A range with equal bounds holds no value under the excluded-end rule; it gives the lower
    // bound instead of failing.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(-3, -2), -3);
}

TEST(RandomSource, KnownSequenceIsStableAcrossPlatforms) {
    // Pinned values: a change here changes every seeded race.
    RandomSource source(1);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) {
        draws.push_back(source.Range(0, 1000));
    }
    EXPECT_EQ(draws, (std::vector<int>{151, 258, 839, 705, 28}));
}

TEST(Settings, KeepsTypedValuesAcrossReloadsInTheDataFolder) {
    const auto folder = FreshFolder("settings");
    // The data folder is set for the whole process, so a test chooses its own before Reload reads
    // from it.
    DataFolder::Set(folder);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("Missing", 7), 7);
    Settings::SetInt("Volume", 3);
    Settings::SetFloat("Gamma", 0.5f);
    Settings::SetString("KeyString", "abc");
    // No explicit save comes before this reload: values that were set have to survive it by
    // themselves.
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("Volume"), 3);
    EXPECT_FLOAT_EQ(Settings::GetFloat("Gamma"), 0.5f);
    EXPECT_EQ(Settings::GetString("KeyString"), "abc");
    EXPECT_EQ(Settings::GetInt("KeyString", -1), -1) << "a key read as the wrong type gives the fallback";
    Settings::DeleteKey("Volume");
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("Volume"));
    // Writing goes through a temporary file, which must not stay behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.json.tmp"));
}

TEST(Settings, ADamagedFileStartsFreshWithALogLine) {
    const auto folder = FreshFolder("settings-bad");
    DataFolder::Set(folder);
    // JSON that breaks off after its first brace. Reading it must not throw: lookups give their
    // fallback and the damage is logged.
    std::ofstream(folder / Settings::kFileName) << "{not json";
    LogCapture capture;
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("Volume", 9), 9);
    EXPECT_TRUE(capture.Contains("damaged"));
}

TEST(Resources, FindsTextByNameWithoutExtension) {
    const auto folder = FreshFolder("resources");
    std::filesystem::create_directories(folder / "Data");
    std::ofstream(folder / "Data" / "LevelData.csv") << "Id,Name\r\n";
    std::ofstream(folder / "Data" / "PlayerData.json") << "{}";
    Resources::SetRoot(folder);
    // The name carries no extension, so the lookup has to find .csv here and .json in the next
    // line. The text comes back untouched, "\r\n" included.
    EXPECT_EQ(Resources::LoadText("Data/LevelData"), "Id,Name\r\n");
    EXPECT_EQ(Resources::LoadText("Data/PlayerData"), "{}");
    // A missing resource is an empty optional, which a caller can tell from a file with no text.
    EXPECT_FALSE(Resources::LoadText("Data/Nothing").has_value());
    EXPECT_FALSE(Resources::LoadText("../etc/passwd").has_value()) << "names never leave the assets folder";
}

TEST(FileSystem, AtomicWriteReplacesTheWholeFile) {
    const auto folder = FreshFolder("atomic");
    const auto file = folder / "save" / "PlayerData";
    // The "save" folder does not exist yet, so the write has to create it too.
    ASSERT_TRUE(FileSystem::WriteTextAtomic(file, "first version, rather long"));
    // The second text is shorter than the first, so bytes left over from the first would show up
    // in the read below.
    ASSERT_TRUE(FileSystem::WriteTextAtomic(file, "second"));
    EXPECT_EQ(FileSystem::ReadText(file), "second");
    LogCapture capture;
    std::ofstream(folder / "blocker") << "file in the way";
    // "blocker" is a file, so nothing can be created beneath it; the write has to report this by
    // returning false and logging.
    EXPECT_FALSE(FileSystem::WriteTextAtomic(folder / "blocker" / "x", "y"));
    EXPECT_TRUE(capture.Contains("Could not write"));
}

}  // namespace
}  // namespace engine
