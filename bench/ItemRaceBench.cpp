// Item races without a window: level 30 of the shipped tables (three laps of the rolling hills,
// five cars, traffic), the player's car on the autopilot, from the scene's first frame to the end
// screen, once with the road items and weapons in play and once with the items taken out (cars
// without item handlers, traffic alone on the road). The figures are simulated time per
// wall-clock second (x_realtime), and the objects the pools handed out: how many spawns were
// served from a pool (reused) and how many built a new object (built), in the whole race and
// after the player's first lap.
#include "app/GameApp.h"
#include "app/HeadlessRace.h"
#include "data/PlayerData.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "race/CarManager.h"
#include "race/CarMove.h"
#include "race/EndScreenStandIn.h"
#include "race/RaceScene.h"
#include "race/RaceScreensStandIn.h"

#include "BenchPlayer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr int kLevel = 30;
constexpr int kCharacter = 101;
constexpr long long kFrameCap = 30LL * 60 * 30;
constexpr std::array<const char*, 4> kPools{"ItemPool", "SceneParticlePool", "DropItemPool", "CharactersPool"};

void PrepareRace(bool items) {
    PrepareBenchPlayer("item", kLevel, kCharacter);
    GameApp::RegisterScenes();
    ConfigureRaceScene(true);
    if (!items) {
        RaceScene::options().addItemHandler = {};
        RaceScene::options().addItemSpawner = {};
    }
}

bool EndScreenReached() {
    const auto* screens = dynamic_cast<const RaceScreensStandIn*>(RaceScreens::Instance);
    return screens != nullptr && screens->endScreen != nullptr && screens->endScreen->isShown;
}

struct PoolTally {
    int built = 0;
    int reused = 0;
};

PoolTally Tally() {
    PoolTally tally;
    for (const char* name : kPools) {
        if (engine::GameObject::Find(name) == nullptr) {
            continue;
        }
        if (const engine::Pool* pool = engine::Pool::Get(name)) {
            tally.built += pool->createdCount();
            tally.reused += pool->reusedCount();
        }
    }
    return tally;
}

// The same number of frames of an engine with nothing in it: the loop's own cost.
void ItemRaceBaseline(benchmark::State& state) {
    PrepareRace(true);
    for (auto _ : state) {
        engine::Engine engine;
        engine.RunFrames(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(engine.clock().fixedStepCount);
    }
}

void LevelRace(benchmark::State& state, bool items) {
    PrepareRace(items);
    double simulatedSeconds = 0.0;
    PoolTally whole;
    PoolTally afterFirstLap;
    for (auto _ : state) {
        engine::Random::Seed(1);
        engine::Engine engine;
        engine::SceneManager::LoadScene(RaceScene::kName);
        PoolTally atLapEnd;
        bool lapSeen = false;
        bool finished = false;
        for (long long frame = 0; frame < kFrameCap && !finished; ++frame) {
            engine.Tick(engine.fixedFrameSeconds());
            const CarManager* roster = CarManager::Instance;
            if (!lapSeen && roster != nullptr && roster->playerCarMove != nullptr &&
                roster->playerCarMove->circleCount >= 2) {
                lapSeen = true;
                atLapEnd = Tally();
            }
            finished = EndScreenReached();
        }
        if (!finished) {
            state.SkipWithError("the race did not reach its end screen");
            return;
        }
        const PoolTally end = Tally();
        whole.built += end.built;
        whole.reused += end.reused;
        afterFirstLap.built += end.built - atLapEnd.built;
        afterFirstLap.reused += end.reused - atLapEnd.reused;
        simulatedSeconds += engine.clock().time;
    }
    state.counters["x_realtime"] = benchmark::Counter(simulatedSeconds, benchmark::Counter::kIsRate);
    state.counters["sim_s"] = benchmark::Counter(simulatedSeconds, benchmark::Counter::kAvgIterations);
    state.counters["built"] = benchmark::Counter(whole.built, benchmark::Counter::kAvgIterations);
    state.counters["reused"] = benchmark::Counter(whole.reused, benchmark::Counter::kAvgIterations);
    state.counters["built_after_lap1"] = benchmark::Counter(afterFirstLap.built, benchmark::Counter::kAvgIterations);
    state.counters["reused_after_lap1"] =
        benchmark::Counter(afterFirstLap.reused, benchmark::Counter::kAvgIterations);
}

void RaceWithItems(benchmark::State& state) { LevelRace(state, true); }
void RaceWithoutItems(benchmark::State& state) { LevelRace(state, false); }

}  // namespace

// About the frames a race of level 30 takes at 30 frames a second.
BENCHMARK(ItemRaceBaseline)->Name("ItemRace/Baseline")->Arg(4300)->Unit(benchmark::kMillisecond);
BENCHMARK(RaceWithItems)->Name("ItemRace/Level30WithItems")->Unit(benchmark::kMillisecond);
BENCHMARK(RaceWithoutItems)->Name("ItemRace/Level30WithoutItems")->Unit(benchmark::kMillisecond);
