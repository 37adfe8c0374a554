// Builds races headless through a real engine: a private copy of the shipped tables (single tables
// can be replaced by a test), a temporary data folder for the player's data, the race scene itself
// and helpers that run it step by step. Sounds the race asks for are recorded.
#pragma once

#include "data/GameLevelData.h"
#include "data/ItemGroupData.h"
#include "data/LevelData.h"
#include "data/MissionData.h"
#include "data/ModelData.h"
#include "data/PlayerData.h"
#include "data/PropConfigData.h"
#include "data/RewardData.h"
#include "data/RoadData.h"
#include "data/WuJingConfigData.h"
#include "data/WuJingScenepathData.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "race/CarManager.h"
#include "race/CarMove.h"
#include "race/GameController.h"
#include "race/GameData.h"
#include "race/GlobalConst.h"
#include "race/PropControlBase.h"
#include "race/RaceAudio.h"
#include "race/RaceScene.h"
#include "race/RaceScreensStandIn.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// An item handler that only records what the race asks of it.
class RecordingPropControl : public PropControlBase {
public:
    std::vector<PropType> used;
    void UsePropByType(PropType propType) override { used.push_back(propType); }
};

class RaceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("racer-race-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "save");
        std::filesystem::copy(std::filesystem::path(RACER_ASSETS_DIR) / "Data", root_ / "Data",
                              std::filesystem::copy_options::recursive);
        engine::Resources::SetRoot(root_);
        engine::DataFolder::Set(root_ / "save");
        ReloadTables();
        PlayerData::ResetInstance();
        engine::Random::Seed(1);
        RaceScene::options() = {};
        RaceScene::options().addItemHandler = [](engine::GameObject& car) -> PropControlBase* {
            return car.AddComponent<RecordingPropControl>();
        };
        RaceAudio::SetOutput({[this](RaceAudio::Sound sound) { sounds.push_back(sound); },
                              [this](RaceAudio::Sound sound) { sounds.push_back(sound); }, {}, {}, {}});
        engine::SceneManager::Register(RaceScene::kName, [] { RaceScene::Build(); });
    }

    void TearDown() override {
        engine_.reset();
        RaceAudio::SetOutput({});
        RaceScene::options() = {};
        GameController::autoGiftOfferDue = {};
        PlayerData::ResetInstance();
        engine::Resources::SetRoot(RACER_ASSETS_DIR);
        ReloadTables();
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

    static void ReloadTables() {
        GameLevelData::Instance().InitData(std::string(GameLevelData::kResource));
        LevelData::Instance().InitData(std::string(LevelData::kResource));
        ModelData::Instance().InitData(std::string(ModelData::kResource));
        MissionData::Instance().InitData(std::string(MissionData::kResource));
        PropConfigData::Instance().InitData(std::string(PropConfigData::kResource));
        RewardData::Instance().InitData(std::string(RewardData::kResource));
        RoadData::Instance().InitData(std::string(RoadData::kResource));
        WuJingScenepathData::Instance().InitData(std::string(WuJingScenepathData::kResource));
        WuJingConfigData::Instance().InitData(std::string(WuJingConfigData::kResource));
        ItemGroupData::Instance().InitData(std::string(ItemGroupData::kResource));
    }

    // Replaces a table of the private copy (name without extension, e.g. "Data/GameLevelData").
    void WriteTable(const std::string& name, const std::vector<std::string>& lines) {
        std::ofstream out(root_ / (name + ".csv"), std::ios::binary);
        for (const std::string& line : lines) {
            out << line << "\r\n";
        }
        out.close();
        ReloadTables();
    }

    // A level row; the columns of Data/GameLevelData after Id and Note.
    static std::string LevelRow(int id, const std::string& groups, int useTime, int laps, const std::string& rivals,
                                const std::string& model, int road = 1) {
        return std::to_string(id) + ",test," + groups + "," + std::to_string(useTime) + "," + std::to_string(laps) +
               "," + rivals + "," + model + ",Meadow,Road_" + std::to_string(road) + "," + std::to_string(road);
    }

    static std::string LevelHeader() {
        return "Id,Note,Content,UseTime,CircleCount,OpponentList,GameLevelModel,SceneType,RoadModelName,RoadPointID";
    }

    void SetPlayer(int level, int model, bool endless = false) {
        PlayerData& player = PlayerData::Instance();
        player.SetSelectedLevel(level);
        player.SetSelectedModel(model);
        player.SetGameMode(endless ? "WuJin" : "Level");
    }

    // Builds the race scene and runs its first frame (roster, rules, screens). A requested scene
    // is built at the start of the frame after the request.
    void BuildRace() {
        engine_.emplace();
        engine::SceneManager::LoadScene(RaceScene::kName);
        Step(2);
    }

    // Runs until the start countdown has let the cars go.
    void StartRace() {
        BuildRace();
        ASSERT_TRUE(RunUntil([] { return !GameData::Instance->IsPause(); }, 20.0f)) << "the race never started";
    }

    // One frame of one physics step.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine_->Tick(engine::Clock::kFixedStepSeconds);
        }
    }

    void RunSeconds(float seconds) { Step(static_cast<int>(seconds / engine::Clock::kFixedStepSeconds + 0.5f)); }

    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        const int steps = static_cast<int>(maxSeconds / engine::Clock::kFixedStepSeconds);
        for (int i = 0; i < steps; ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    // Stops every racing car where it is, so a test can place them by road distance.
    void HoldCars() {
        for (CarMove* car : Roster().carMoveList) {
            car->isRunning = false;
        }
    }

    CarManager& Roster() { return *CarManager::Instance; }
    GameData& Data() { return *GameData::Instance; }
    CarMove& Player() { return *Roster().carMoveList.front(); }
    RaceScreensStandIn& Screens() { return *dynamic_cast<RaceScreensStandIn*>(RaceScreens::Instance); }
    RecordingPropControl& PlayerItems() { return *dynamic_cast<RecordingPropControl*>(Roster().propConList.front()); }

    bool Heard(RaceAudio::Sound sound) const { return std::find(sounds.begin(), sounds.end(), sound) != sounds.end(); }

    std::vector<RaceAudio::Sound> sounds;
    std::optional<engine::Engine> engine_;

private:
    std::filesystem::path root_;
};
