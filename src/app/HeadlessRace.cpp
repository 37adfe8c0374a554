/*
 * Runs a race in fixed frame steps until its end screen shows, then reads the outcome from the
 * live scene as JSON. RunHeadlessRace checks the level and character against the data tables,
 * writes the choice into PlayerData and sets the scene options before the scene is loaded, so the
 * race is built with them in place. The result comes from CarManager and GameData, so it is read
 * while the engine still exists. The two set-up functions also serve the windowed game in GameApp;
 * the headless run connects no sounds.
 */
#include "app/HeadlessRace.h"

#include "app/GameApp.h"
#include "audio/AudioManger.h"
#include "data/DataAdapters.h"
#include "data/EnumTable.h"
#include "data/GameLevelData.h"
#include "data/ModelData.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "items/ItemAudio.h"
#include "items/ItemRaceScene.h"
#include "items/PropControl.h"
#include "race/CarManager.h"
#include "race/CarMove.h"
#include "race/EndScreenStandIn.h"
#include "race/GameData.h"
#include "race/RaceAudio.h"
#include "race/RaceScene.h"
#include "race/RaceScreensStandIn.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

// Thirty minutes of race time is far beyond any race of the shipped levels.
constexpr int kMaximumRaceMinutes = 30;

// Widens to double first, so the JSON shows a short decimal instead of float noise. With 100
// units, 83.456 becomes 8346 and then 83.46; with 10 it becomes 83.5.
double Rounded(float value, double unitsPerOne) {
    return std::round(static_cast<double>(value) * unitsPerOne) / unitsPerOne;
}

bool EndScreenReached() {
    // The cast gives null both when no screens exist and when another implementation is installed;
    // either counts as not reached.
    const auto* screens = dynamic_cast<const RaceScreensStandIn*>(RaceScreens::Instance);
    return screens != nullptr && screens->endScreen != nullptr && screens->endScreen->isShown;
}

// Row ids are text, so the number is compared in its plain decimal form: 101 matches a row "101"
// but not "0101".
bool IsCharacter(int id) {
    const std::vector<std::string>& rows = ModelData::Instance().GetRowIds();
    const std::string text = std::to_string(id);
    return std::find(rows.begin(), rows.end(), text) != rows.end();
}

}  // namespace

// Call this before the race scene is loaded. The lambdas capture nothing, so they stay usable in
// the options after this returns.
void ConfigureRaceScene(bool autopilot) {
    RaceScene::Options& options = RaceScene::options();
    options.autopilot = autopilot;
    options.addItemHandler = [](engine::GameObject& car) -> PropControlBase* {
        return car.AddComponent<PropControl>();
    };
    options.addItemSpawner = [](engine::GameObject& spawner) { ItemRaceScene::Build(spawner); };
}

// A quit request also returns false, as does a frameCap of 0 or less, which runs no frame.
bool RunRaceToEndScreen(engine::Engine& engine, long long frameCap) {
    GameApp::RegisterScenes();
    engine::SceneManager::LoadScene(RaceScene::kName);
    for (long long frame = 0; frame < frameCap && !engine.quitRequested(); ++frame) {
        // The fixed step ties race time to the frame count, not to the speed of the machine.
        // Checking after each tick stops the run on the first frame that shows the end screen.
        engine.Tick(engine.fixedFrameSeconds());
        if (EndScreenReached()) {
            return true;
        }
    }
    return false;
}

// The race names its sounds by the sound manager's numbers.
static_assert(static_cast<int>(RaceAudio::Sound::VorlaxDeath) == static_cast<int>(AudioManger::SoundName::VorlaxDeath));
// ConnectRaceSounds casts between these enums by number, so a renumbered sound stops the build
// here instead of playing as another one.
static_assert(static_cast<int>(RaceAudio::Sound::SpeedUp) == static_cast<int>(AudioManger::SoundName::SpeedUp));
static_assert(static_cast<int>(RaceAudio::Sound::CarCrash) == static_cast<int>(AudioManger::SoundName::CarCrash));
static_assert(static_cast<int>(RaceAudio::Sound::CarCrashFly) == static_cast<int>(AudioManger::SoundName::CarCrashFly));
static_assert(static_cast<int>(RaceAudio::Sound::Drifting) == static_cast<int>(AudioManger::SoundName::Drifting));
static_assert(static_cast<int>(RaceAudio::Sound::Stun) == static_cast<int>(AudioManger::SoundName::Stun));
static_assert(static_cast<int>(RaceAudio::Sound::LastLap) == static_cast<int>(AudioManger::SoundName::LastLap));
// So do the items.
#define RACER_SAME_SOUND(name) \
    static_assert(static_cast<int>(ItemAudio::Sound::name) == static_cast<int>(AudioManger::SoundName::name))
// The list is kept by hand: a sound added to ItemAudio is checked once it has a line here.
RACER_SAME_SOUND(Get);
RACER_SAME_SOUND(GetCoin);
RACER_SAME_SOUND(GetScore);
RACER_SAME_SOUND(Bang);
RACER_SAME_SOUND(Shield);
RACER_SAME_SOUND(ShieldBroken);
RACER_SAME_SOUND(Bomb);
RACER_SAME_SOUND(Shooting);
RACER_SAME_SOUND(MissileExplode);
RACER_SAME_SOUND(SpeedUp);
RACER_SAME_SOUND(CuttleFish);
RACER_SAME_SOUND(FireBall);
RACER_SAME_SOUND(Mushroom);
RACER_SAME_SOUND(BananaSlip);
RACER_SAME_SOUND(ShellShoot);
RACER_SAME_SOUND(ShellHit);
RACER_SAME_SOUND(ShapeShift);
RACER_SAME_SOUND(CarCrashFly);
RACER_SAME_SOUND(Lighting);
RACER_SAME_SOUND(Drifting);
#undef RACER_SAME_SOUND

void ConnectRaceSounds() {
    const auto name = [](RaceAudio::Sound sound) { return static_cast<AudioManger::SoundName>(sound); };
    // The outputs are matched by position: play, start drift, stop drift, pause, resume. The first
    // three share a signature, so swapping them would still compile. Each looks the manager up at
    // the time of the call.
    RaceAudio::SetOutput({
        [name](RaceAudio::Sound sound) { AudioManger::Instance().PlaySound(name(sound)); },
        [name](RaceAudio::Sound sound) { AudioManger::Instance().PlayDriftSound(name(sound)); },
        [name](RaceAudio::Sound sound) { AudioManger::Instance().StopDriftSound(name(sound)); },
        [] {
            AudioManger::Instance().PauseMusic();
            AudioManger::Instance().PauseSound();
        },
        [] {
            AudioManger::Instance().UnPauseMusic();
            AudioManger::Instance().UnPauseSound();
        },
    });
    ItemAudio::SetOutput({
        [](ItemAudio::Sound sound) { AudioManger::Instance().PlaySound(static_cast<AudioManger::SoundName>(sound)); },
        [](const std::string& name) { AudioManger::Instance().PlaySoundByName(name); },
    });
}

std::string HeadlessRaceResult(bool endless) {
    const CarManager* roster = CarManager::Instance;
    const GameData* data = GameData::Instance;
    // The ordered variant prints the keys in the order they are added here.
    nlohmann::ordered_json line;
    line["level"] = PlayerData::Instance().GetSelectedLevel();
    line["endless"] = endless;
    line["model"] = roster != nullptr ? std::string(EnumTable::Name(roster->gameLevelModel)) : std::string();
    line["win"] = data != nullptr && data->IsWin;
    line["finalRank"] = roster != nullptr ? roster->finalRank : 0;
    line["raceTime"] = roster != nullptr ? Rounded(roster->playerUseTime, 100.0) : 0.0;
    const CarMove* player = roster != nullptr ? roster->playerCarMove : nullptr;
    // A count of 3 gives 2 laps, and a count of 0 gives 0 rather than -1.
    line["laps"] = player != nullptr ? std::max(player->circleCount - 1, 0) : 0;
    line["coins"] = data != nullptr ? data->curCoin() : 0;
    line["crashes"] = data != nullptr ? data->crashCount() : 0;
    nlohmann::ordered_json cars = nlohmann::ordered_json::array();
    if (roster != nullptr) {
        for (size_t i = 0; i < roster->carMoveList.size(); ++i) {
            const CarMove* car = roster->carMoveList[i];
            nlohmann::ordered_json entry{{"id", car->carId}, {"distance", Rounded(car->moveLen, 10.0)}};
            // What the car did with items: handed to it, used, hits its items landed and took,
            // traffic cars its weapons blew away.
            const PropControlBase* handler = i < roster->propConList.size() ? roster->propConList[i] : nullptr;
            // Handlers pair with cars by index. A car with no handler, or one of another type,
            // keeps just its id and distance.
            const auto* items = dynamic_cast<const PropControl*>(handler);
            if (items != nullptr) {
                entry["itemsPickedUp"] = items->pickedUpCount;
                entry["itemsUsed"] = items->usedCount;
                entry["hitsGiven"] = items->hitGivenCount;
                entry["hitsTaken"] = items->hitTakenCount;
                entry["trafficDestroyed"] = items->trafficDestroyedCount;
            }
            cars.push_back(entry);
        }
    }
    // The player's part of the race as the race's own counters keep it (the missions read these):
    // items used, hits taken, traffic cars knocked out by the car and by its weapons.
    const auto* playerItems = roster != nullptr && !roster->propConList.empty()
                                  ? dynamic_cast<const PropControl*>(roster->propConList.front())
                                  : nullptr;
    // The first handler is taken as the player's. Here itemsUsed and hitsTaken come from GameData,
    // while the cars array uses each handler's own counts. trafficDestroyed adds both sources: 2
    // knocked out by the car and 3 by its weapons give 5.
    if (playerItems != nullptr && data != nullptr) {
        line["player"] = {
            {"itemsPickedUp", playerItems->pickedUpCount},
            {"itemsUsed", data->itemUseCount()},
            {"hitsGiven", playerItems->hitGivenCount},
            {"hitsTaken", data->beHitCount()},
            {"trafficDestroyed", data->crashCarCount() + playerItems->trafficDestroyedCount},
            {"speedUps", data->speeedUpCount()},
            {"eggs", data->curEggCount},
        };
    }
    line["cars"] = cars;
    return line.dump();
}

int RunHeadlessRace(const LaunchOptions& options) {
    // The table sets the upper bound, and a bad level returns before the player's data is touched.
    const int levels = GameLevelData::Instance().GetDataRow();
    if (options.level < 1 || options.level > levels) {
        std::cerr << "racer: --level " << options.level << " is not a level of Data/GameLevelData; give 1 to "
                  << levels << "\n";
        return 2;
    }
    // The tables answer the in-race gift questions from the save document and the gift
    // configuration, as in a game run.
    DataAdapters::Install();
    PlayerData& player = PlayerData::Instance();
    // 0 keeps the character already selected in the player's data.
    if (options.character != 0) {
        if (!IsCharacter(options.character)) {
            std::cerr << "racer: --character " << options.character
                      << " is not a row of Data/ModelData; give a character id such as 101 (type x 100 + level)\n";
            return 2;
        }
        player.SetSelectedModel(options.character);
    }
    player.SetSelectedLevel(options.level);
    player.SetGameMode(options.endless ? "WuJin" : "Level");

    engine::Engine engine;
    engine.SetTargetFrameRate(options.fps);
    ConfigureRaceScene(options.autopilot);
    // At 60 frames per second this is 60 x 60 x 30 = 108000 frames.
    const long long frameCap = static_cast<long long>(engine.targetFrameRate()) * 60 * kMaximumRaceMinutes;
    if (RunRaceToEndScreen(engine, frameCap)) {
        // This function's error messages go to standard error, so a reader of standard output gets
        // the bare result line.
        std::cout << HeadlessRaceResult(options.endless) << std::endl;
        return 0;
    }
    std::cerr << "racer: the race of level " << options.level << " did not reach its end screen within "
              << kMaximumRaceMinutes << " minutes of race time; run it with --log to see where it stopped\n";
    return 3;
}
