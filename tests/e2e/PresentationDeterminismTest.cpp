// The race never reads what is drawn: the same seeded race, headless, with the game's art and its
// effects, animators and camera at work or with plain stand-in models, ends up the same to the
// last bit: every car at the same place, every item picked up and used alike.
#include "GameArtScope.h"

#include "app/GameApp.h"
#include "app/HeadlessRace.h"
#include "data/PlayerData.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "items/PropControl.h"
#include "race/CarManager.h"
#include "race/CarMove.h"
#include "race/CarParticleControl.h"
#include "race/GameData.h"
#include "race/RaceScene.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

struct CarState {
    float moveLen;
    float xOffset;
    float speed;
    int itemsUsed;
    int hitsTaken;
    bool operator==(const CarState&) const = default;
};

// Also says how many skid-mark effects the player's car got: four with the art's wheels, none
// on a stand-in model.
std::vector<CarState> RaceFor(int frames, bool withArt, size_t& skidMarks) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("racer-e2e-determinism-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Resources::SetRoot(RACER_ASSETS_DIR);
    engine::DataFolder::Set(folder);
    PlayerData::ResetInstance();
    PlayerData& player = PlayerData::Instance();
    player.SetSelectedLevel(12);
    player.SetSelectedModel(201);
    player.SetGameMode("Level");
    std::unique_ptr<GameArtScope> art = withArt ? std::make_unique<GameArtScope>() : nullptr;
    GameApp::RegisterScenes();
    ConfigureRaceScene(true);
    engine::Random::Seed(9);
    std::vector<CarState> cars;
    {
        engine::Engine engine;
        engine::SceneManager::LoadScene(RaceScene::kName);
        engine.RunFrames(frames);
        skidMarks = CarManager::Instance->playerCarMove->gameObject().GetComponent<CarParticleControl>()->traceList.size();
        for (size_t i = 0; i < CarManager::Instance->carMoveList.size(); ++i) {
            const CarMove& car = *CarManager::Instance->carMoveList[i];
            const auto* items = dynamic_cast<const PropControl*>(CarManager::Instance->propConList[i]);
            cars.push_back({car.moveLen, car.xOffset, car.speed, items != nullptr ? items->usedCount : -1,
                            items != nullptr ? items->hitTakenCount : -1});
        }
        cars.push_back({static_cast<float>(GameData::Instance->curCoin()), 0.0f, 0.0f, GameData::Instance->itemUseCount(),
                        GameData::Instance->beHitCount()});
    }
    RaceScene::options() = {};
    PlayerData::ResetInstance();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return cars;
}

TEST(PresentationDeterminism, TheSameSeededRaceEndsTheSameWithTheArtOrWithout) {
    // Forty seconds of racing after the intro and the countdown.
    const int frames = 30 * 47;
    size_t plainSkidMarks = 0;
    size_t drawnSkidMarks = 0;
    const std::vector<CarState> plain = RaceFor(frames, false, plainSkidMarks);
    const std::vector<CarState> drawn = RaceFor(frames, true, drawnSkidMarks);
    EXPECT_EQ(plainSkidMarks, 0u);
    EXPECT_EQ(drawnSkidMarks, 4u) << "the drawn race had the art's effects";
    ASSERT_EQ(plain.size(), 6u) << "five cars and the race's counters";
    EXPECT_GT(plain.front().moveLen, 500.0f) << "the cars really raced";
    EXPECT_GT(plain.front().itemsUsed + plain[1].itemsUsed + plain[2].itemsUsed, 0) << "items were in play";
    EXPECT_EQ(plain, drawn);
}

}  // namespace
