// A whole race without a window: level 30 of the shipped tables (three laps of the rolling hills,
// five cars, traffic), the player's car on the autopilot, from the scene's first frame to the end
// screen. The figures are simulated time per wall-clock second (how many times faster than real
// time the race runs on one core) and physics steps per second.
#include "app/HeadlessRace.h"
#include "data/PlayerData.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

#include "BenchPlayer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

constexpr int kLevel = 30;
constexpr int kCharacter = 101;
constexpr long long kFrameCap = 30LL * 60 * 30;

void PrepareRace() {
    PrepareBenchPlayer("race", kLevel, kCharacter);
    ConfigureRaceScene(true);
}

// The same number of frames of an engine with nothing in it: the loop's own cost.
void RaceBaseline(benchmark::State& state) {
    PrepareRace();
    for (auto _ : state) {
        engine::Engine engine;
        engine.RunFrames(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(engine.clock().fixedStepCount);
    }
}

void FullRace(benchmark::State& state) {
    PrepareRace();
    double simulatedSeconds = 0.0;
    double physicsSteps = 0.0;
    for (auto _ : state) {
        engine::Random::Seed(1);
        engine::Engine engine;
        if (!RunRaceToEndScreen(engine, kFrameCap)) {
            state.SkipWithError("the race did not reach its end screen");
            return;
        }
        simulatedSeconds += engine.clock().time;
        physicsSteps += static_cast<double>(engine.clock().fixedStepCount);
    }
    state.counters["x_realtime"] = benchmark::Counter(simulatedSeconds, benchmark::Counter::kIsRate);
    state.counters["steps_per_s"] = benchmark::Counter(physicsSteps, benchmark::Counter::kIsRate);
    state.counters["sim_s"] = benchmark::Counter(simulatedSeconds, benchmark::Counter::kAvgIterations);
}

}  // namespace

// About the frames a race of level 30 takes at 30 frames a second.
BENCHMARK(RaceBaseline)->Name("Race/Baseline")->Arg(4300)->Unit(benchmark::kMillisecond);
BENCHMARK(FullRace)->Name("Race/Level30ThreeLaps")->Unit(benchmark::kMillisecond);
