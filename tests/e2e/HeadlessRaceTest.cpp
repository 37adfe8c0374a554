// Whole races from the command line: every shipped level and the endless mode run to their end
// screen with the autopilot and print one result line; a seed makes the line repeatable.
#include "RacerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// One data folder for the races of this test program, removed when it ends.
struct RaceDataFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("racer-e2e-race-" + std::to_string(::getpid()));
    RaceDataFolder() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~RaceDataFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

const std::filesystem::path& DataFolder() {
    static const RaceDataFolder folder;
    return folder.path;
}

e2e::ProcessResult Race(const std::string& arguments) {
    return e2e::RunRacer("--headless --race --data-dir " + DataFolder().string() + " " + arguments);
}

// The result line is the last line of the output.
nlohmann::json ResultOf(const e2e::ProcessResult& run) {
    std::string text = run.output;
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    const size_t start = text.rfind('\n');
    return nlohmann::json::parse(start == std::string::npos ? text : text.substr(start + 1), nullptr, false);
}

// The fields every result line has, whatever the race.
void ExpectResultLine(const nlohmann::json& result, const std::string& context) {
    ASSERT_TRUE(result.is_object()) << context;
    EXPECT_GT(result.value("raceTime", 0.0), 10.0) << context;
    ASSERT_TRUE(result["cars"].is_array()) << context;
    EXPECT_GE(result["cars"].size(), 2u) << context;
    EXPECT_LE(result["cars"].size(), 5u) << context;
    for (const auto& car : result["cars"]) {
        EXPECT_GT(car.value("id", 0), 100) << context;
        EXPECT_GT(car.value("distance", 0.0), 0.0) << context;
    }
}

// Items are in play: every car picked items up and used them, and the player's part of the race
// is reported as the race counted it.
void ExpectEveryCarUsedItems(const nlohmann::json& result, const std::string& context) {
    for (const auto& car : result["cars"]) {
        EXPECT_GE(car.value("itemsUsed", 0), 1) << context << ": car " << car.value("id", 0);
        EXPECT_GE(car.value("itemsPickedUp", 0), car.value("itemsUsed", 0)) << context;
        for (const char* field : {"hitsGiven", "hitsTaken", "trafficDestroyed"}) {
            EXPECT_TRUE(car.contains(field)) << context << ": " << field;
        }
    }
    const auto& player = result["player"];
    ASSERT_TRUE(player.is_object()) << context;
    EXPECT_EQ(player.value("itemsUsed", -1), result["cars"][0].value("itemsUsed", -2)) << context;
    EXPECT_GE(player.value("trafficDestroyed", -1), result["cars"][0].value("trafficDestroyed", 0)) << context;
}

struct LevelRange {
    int first;
    int last;
    friend void PrintTo(const LevelRange& r, std::ostream* out) { *out << "levels " << r.first << " to " << r.last; }
};

// Ranges rather than one test, so the races spread over the test runner's jobs.
class ShippedLevels : public ::testing::TestWithParam<LevelRange> {};

TEST_P(ShippedLevels, EveryLevelReachesItsEndScreenWithAResultLine) {
    const std::set<std::string> models{"Rank", "DualMeet", "Weedout", "LimitTime"};
    std::map<std::string, int> wins;
    for (int level = GetParam().first; level <= GetParam().last; ++level) {
        const std::string context = "level " + std::to_string(level);
        const auto run = Race("--level " + std::to_string(level) + " --autopilot --seed 1");
        ASSERT_EQ(run.exitCode, 0) << context << ": " << run.output;
        const nlohmann::json result = ResultOf(run);
        ExpectResultLine(result, context + ": " + run.output);
        EXPECT_EQ(result.value("level", 0), level);
        EXPECT_FALSE(result.value("endless", true));
        const std::string model = result.value("model", "");
        EXPECT_TRUE(models.contains(model)) << context << ": " << model;
        wins[model] += result.value("win", false) ? 1 : 0;
        ExpectEveryCarUsedItems(result, context + ": " + run.output);
    }
    // The first levels hold every rule, and the autopilot with the starting hero wins each of them
    // at least once there.
    if (GetParam().first == 1) {
        for (const std::string& model : models) {
            EXPECT_GT(wins[model], 0) << "the autopilot wins no " << model << " level";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HeadlessRace, ShippedLevels,
                         ::testing::Values(LevelRange{1, 8}, LevelRange{9, 16}, LevelRange{17, 24},
                                           LevelRange{25, 32}, LevelRange{33, 40}));

TEST(HeadlessRace, TheEndlessModeEndsWhenALapsTimeRunsOut) {
    const auto run = Race("--level 1 --endless --autopilot --seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json result = ResultOf(run);
    ExpectResultLine(result, run.output);
    EXPECT_TRUE(result.value("endless", false));
    EXPECT_EQ(result.value("model", ""), "WuJing");
    EXPECT_FALSE(result.value("win", true));
    EXPECT_GE(result.value("laps", 0), 1);
    ExpectEveryCarUsedItems(result, run.output);
}

TEST(HeadlessRace, TheSameSeedPrintsTheSameLine) {
    const auto first = Race("--level 12 --autopilot --seed 7");
    const auto second = Race("--level 12 --autopilot --seed 7");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output, second.output);
    // Without the autopilot, and with a character chosen on the command line.
    const auto endless = Race("--level 3 --endless --character 101 --seed 4");
    ASSERT_EQ(endless.exitCode, 0) << endless.output;
    EXPECT_EQ(endless.output, Race("--level 3 --endless --character 101 --seed 4").output);
    EXPECT_EQ(ResultOf(endless)["cars"][0].value("id", 0), 101);
}

TEST(HeadlessRace, ALevelOrCharacterTheTablesDoNotHaveIsRefused) {
    const auto level = Race("--level 41");
    EXPECT_EQ(level.exitCode, 2);
    EXPECT_NE(level.output.find("--level 41"), std::string::npos) << level.output;
    const auto character = Race("--level 1 --character 999");
    EXPECT_EQ(character.exitCode, 2);
    EXPECT_NE(character.output.find("Data/ModelData"), std::string::npos) << character.output;
}

}  // namespace
