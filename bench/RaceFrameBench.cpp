// The race on screen, on this machine's GL (Mesa llvmpipe here). Frame times at 1280 x 720 and
// 800 x 480 of an empty frame (clear and present; "RaceFrame/Baseline" is the empty 1280 x 720
// frame) and of a real race frame: level 33 (the city, the heaviest scenery) with its road, its
// scenery, the five cars with their drivers, the items the spawner put on the road and one of
// every weapon in view of the chase camera, animators and particles running. The counters say
// what the frame drew (draw calls, triangles, particle quads).
//
// Also measured: heap allocations per frame of a running windowed race once the player's first
// lap is over (counted by the allocator hook below), the heap the window and the race hold, and
// the peak memory of the game binary racing 1200 frames windowed (sound included) and headless,
// beside that of an empty window, the floor the GL driver sets on its own. Peak memory is the
// largest resident set; its private part leaves out the code and data mapped from libraries
// (llvmpipe's LLVM alone maps tens of MiB that a phone's GPU driver does not have).
#include "app/GameApp.h"
#include "app/HeadlessRace.h"
#include "art/GameArt.h"
#include "data/PlayerData.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ForwardRenderer.h"
#include "race/CarManager.h"
#include "race/CarMove.h"
#include "race/GameData.h"
#include "race/PlayerCarControl.h"
#include "race/RaceScene.h"
#include "race/RoadPathManager.h"

#include "BenchPlayer.h"
#include "BenchStage.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Counts every heap allocation of the process while counting is on.
std::atomic<bool> g_countAllocations{false};
std::atomic<long long> g_allocations{0};

void* CountedAllocate(std::size_t size) {
    if (g_countAllocations.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    return std::malloc(size == 0 ? 1 : size);
}

void* CountedAllocateAligned(std::size_t size, std::size_t alignment) {
    if (g_countAllocations.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, rounded);
}

// Out of line, so the compiler does not pair the frees with the replaced operators.
[[gnu::noinline]] void CountedFree(void* memory) noexcept { std::free(memory); }

}  // namespace

void* operator new(std::size_t size) {
    if (void* memory = CountedAllocate(size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* memory = CountedAllocateAligned(size, static_cast<std::size_t>(alignment))) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void operator delete(void* memory) noexcept { CountedFree(memory); }
void operator delete[](void* memory) noexcept { CountedFree(memory); }
void operator delete(void* memory, std::size_t) noexcept { CountedFree(memory); }
void operator delete[](void* memory, std::size_t) noexcept { CountedFree(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { CountedFree(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { CountedFree(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { CountedFree(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { CountedFree(memory); }

namespace {

constexpr int kLevel = 33;
constexpr int kCharacter = 101;

struct Stage : BenchStage {
    Stage(int width, int height) : BenchStage(width, height, "race frame bench") {}
};

// The game's art, the race scene as the game dresses it, and a player's data in a folder of the
// bench's own. The art is taken away again afterwards so the headless benchmarks stay headless.
class RaceSetUp {
public:
    RaceSetUp() {
        PrepareBenchPlayer("frame", kLevel, kCharacter);
        engine::Random::Seed(5);
        GameArt::RegisterTemplates();
        GameApp::RegisterScenes();
        ConfigureRaceScene(true);
    }
    ~RaceSetUp() { GameArt::UnregisterTemplates(); }
};

// Runs the race scene on until the cars have been racing for a moment.
bool RunIntoTheRace(Stage& stage, float secondsOfRacing) {
    engine::SceneManager::LoadScene(RaceScene::kName);
    for (int frame = 0; frame < 30 * 30; ++frame) {
        stage.engine.Tick(stage.engine.fixedFrameSeconds());
        if (GameData::Instance != nullptr && !GameData::Instance->IsPause() && PlayerCarControl::Instance != nullptr) {
            break;
        }
    }
    if (GameData::Instance == nullptr || GameData::Instance->IsPause()) {
        return false;
    }
    const int frames = static_cast<int>(secondsOfRacing / stage.engine.fixedFrameSeconds());
    for (int frame = 0; frame < frames; ++frame) {
        stage.engine.Tick(stage.engine.fixedFrameSeconds());
    }
    return true;
}

// Stops the race where it is, puts every rival on the road just ahead of the player's car and
// one of every weapon between them, so the chase camera sees it all.
void GatherInView() {
    GameData::Instance->SetIsPause(true);
    const RoadPathManager& road = *RoadPathManager::Instance;
    const CarMove& player = *PlayerCarControl::Instance->carMove;
    const std::vector<CarMove*>& cars = CarManager::Instance->carMoveList;
    const float lanes[] = {-9.0f, 9.0f, -3.0f, 3.0f};
    for (size_t i = 1; i < cars.size(); ++i) {
        CarMove& car = *cars[i];
        const float len = player.moveLen + 14.0f + 9.0f * static_cast<float>(i);
        car.moveLen = len;
        car.xOffset = lanes[(i - 1) % 4];
        car.transform().SetPosition(road.GetPointByLen(len, car.xOffset));
        car.transform().LookAt(road.GetPointByLen(len + 2.0f, car.xOffset));
    }
    const char* weapons[] = {"MissileBehaviour",   "GreenTurtleShellBehaviour", "RedTurtleShellBehaviour",
                             "BananaPeelBehaviour", "MineBehaviour",             "FlyBombBehaviour",
                             "MushroomBehaviour",   "LightingBehaviour",         "CuttleFishBehaviour"};
    int index = 0;
    for (const char* name : weapons) {
        const float len = player.moveLen + 20.0f + 4.0f * static_cast<float>(index);
        const float offset = -12.0f + 3.0f * static_cast<float>(index);
        engine::GameObject* look = engine::GameObject::Create(std::string(name) + "InView");
        look->transform().SetPosition(road.GetPointByLen(len, offset) + glm::vec3(0.0f, 1.0f, 0.0f));
        look->transform().LookAt(road.GetPointByLen(len + 2.0f, offset) + glm::vec3(0.0f, 1.0f, 0.0f));
        GameArt::BuildLook(name, *look);
        ++index;
    }
}

int CarsInView() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || CarManager::Instance == nullptr) {
        return 0;
    }
    int seen = 0;
    for (const CarMove* car : CarManager::Instance->carMoveList) {
        const glm::vec3 at = camera->WorldToViewportPoint(car->transform().position());
        seen += at.z > 0.0f && at.x > 0.0f && at.x < 1.0f && at.y > 0.0f && at.y < 1.0f ? 1 : 0;
    }
    return seen;
}

void EmptyFrame(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!stage.ok()) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    stage.Frame();
    for (auto _ : state) {
        stage.Frame();
    }
    state.counters["drawCalls"] = stage.renderer->stats().drawCalls;
}

// Heap in use now (the game's and the GL driver's, which also allocates from the heap), MiB.
double HeapMiB() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void RealRaceFrame(benchmark::State& state) {
    const double heapBefore = HeapMiB();
    const RaceSetUp setUp;
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!stage.ok()) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    const double heapWithWindow = HeapMiB();
    if (!RunIntoTheRace(stage, 3.0f)) {
        state.SkipWithError("the race did not start");
        return;
    }
    GatherInView();
    // The camera settles behind the car, uploads happen and the particles fill out first.
    for (int i = 0; i < 45; ++i) {
        stage.Frame();
    }
    for (auto _ : state) {
        stage.Frame();
    }
    const engine::RenderStats& stats = stage.renderer->stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["quads"] = stats.quads;
    state.counters["carsInView"] = CarsInView();
    // What the window and GL context hold, and what the race (its art, its objects and their GPU
    // copies) holds on top.
    state.counters["windowHeapMiB"] = heapWithWindow - heapBefore;
    state.counters["raceHeapMiB"] = HeapMiB() - heapWithWindow;
}

// A running race, windowed, after the player's first lap: heap allocations per frame.
void AllocationsPerFrame(benchmark::State& state) {
    const RaceSetUp setUp;
    Stage stage(800, 480);
    if (!stage.ok()) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    if (!RunIntoTheRace(stage, 0.0f)) {
        state.SkipWithError("the race did not start");
        return;
    }
    const CarMove& player = *PlayerCarControl::Instance->carMove;
    for (int frame = 0; frame < 30 * 60 * 5 && player.circleCount < 2; ++frame) {
        stage.Frame();
    }
    if (player.circleCount < 2) {
        state.SkipWithError("the player's first lap did not end");
        return;
    }
    long long frames = 0;
    g_allocations = 0;
    for (auto _ : state) {
        g_countAllocations = true;
        stage.Frame();
        g_countAllocations = false;
        ++frames;
    }
    state.counters["allocationsPerFrame"] =
        frames > 0 ? static_cast<double>(g_allocations.load()) / static_cast<double>(frames) : 0.0;
    state.counters["framesCounted"] = static_cast<double>(frames);
}

// The largest resident set of a child process, and the largest part of it that is the child's own
// (anonymous memory: heap, stacks, the driver's buffers), not code and data mapped from libraries.
struct ChildPeak {
    bool ran = false;
    double residentMiB = 0.0;
    double privateMiB = 0.0;
};

// The child's memory now, from /proc/<pid>/status: its resident high-water mark and its anonymous
// resident memory, KiB (0 when it cannot be read).
struct MemorySample {
    long highWaterKiB = 0;
    long anonymousKiB = 0;
};

MemorySample SampleMemory(pid_t pid) {
    MemorySample sample;
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) {
        return sample;
    }
    char line[256];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        long kib = 0;
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) {
            sample.highWaterKiB = kib;
        } else if (std::sscanf(line, "RssAnon: %ld kB", &kib) == 1) {
            sample.anonymousKiB = kib;
        }
    }
    std::fclose(file);
    return sample;
}

// Runs the program with its arguments, output thrown away, sampling its memory every 10 ms. The
// peak is the child's own high-water mark as last seen before it ended: the kernel's ru_maxrss of a
// child also counts the pages of this process, which it started from.
ChildPeak RunAndMeasure(const std::vector<std::string>& arguments) {
    ChildPeak peak;
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> environment = {"SDL_AUDIODRIVER=dummy"};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string_view(*variable).substr(0, 16) != "SDL_AUDIODRIVER=") {
            environment.emplace_back(*variable);
        }
    }
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return peak;
    }
    MemorySample highest;
    int status = 0;
    while (true) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) {
            break;
        }
        if (done < 0) {
            return peak;
        }
        const MemorySample now = SampleMemory(child);
        highest.highWaterKiB = std::max(highest.highWaterKiB, now.highWaterKiB);
        highest.anonymousKiB = std::max(highest.anonymousKiB, now.anonymousKiB);
        ::usleep(10000);
    }
    peak.ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    peak.residentMiB = static_cast<double>(highest.highWaterKiB) / 1024.0;
    peak.privateMiB = static_cast<double>(highest.anonymousKiB) / 1024.0;
    return peak;
}

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// The peak memory of a child process, as counters. Memory benchmarks run their child once.
void MeasureChild(benchmark::State& state, const std::vector<std::string>& arguments, const std::string& what) {
    ChildPeak peak;
    for (auto _ : state) {
        peak = RunAndMeasure(arguments);
    }
    if (!peak.ran) {
        state.SkipWithError((what + " did not run to its end").c_str());
        return;
    }
    state.counters["peakMiB"] = peak.residentMiB;
    state.counters["peakPrivateMiB"] = peak.privateMiB;
}

// The floor the GL driver sets: this program alone in a child, drawing empty 1280 x 720 frames in
// a window for a second.
void PeakMemoryOfAnEmptyWindow(benchmark::State& state) {
    MeasureChild(state,
                 {(ProgramFolder() / "racer_bench").string(), "--benchmark_filter=^RaceFrame/Baseline/",
                  "--benchmark_min_time=1"},
                 "the empty window");
}

// The game binary beside this one racing level 33 for 1200 steady frames (a screenshot run, so it
// is not held to real time), windowed with sound, or headless.
std::vector<std::string> RaceArguments(const std::string& folder, bool windowed) {
    std::vector<std::string> arguments = {(ProgramFolder() / "racer").string(),
                                          "--frames",
                                          "1200",
                                          "--autopilot",
                                          "--level",
                                          std::to_string(kLevel),
                                          "--seed",
                                          "5",
                                          "--data-dir",
                                          folder};
    if (windowed) {
        for (const char* argument : {"--width", "1280", "--height", "720", "--screenshot"}) {
            arguments.emplace_back(argument);
        }
        arguments.push_back(folder + "/last.png");
    } else {
        arguments.emplace_back("--headless");
    }
    return arguments;
}

void PeakMemoryOfARace(benchmark::State& state) {
    const bool windowed = state.range(0) != 0;
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("racer-memory-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    MeasureChild(state, RaceArguments(folder, windowed), windowed ? "the windowed race" : "the headless race");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

BENCHMARK(EmptyFrame)->Name("RaceFrame/Baseline")->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EmptyFrame)->Name("RaceFrame/Empty800x480")->Args({800, 480})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RealRaceFrame)
    ->Name("RaceFrame/Race1280x720")
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(RealRaceFrame)->Name("RaceFrame/Race800x480")->Args({800, 480})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AllocationsPerFrame)
    ->Name("RaceFrame/AllocationsAfterFirstLap")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(PeakMemoryOfAnEmptyWindow)
    ->Name("RaceFrame/PeakMemoryEmptyWindow")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(PeakMemoryOfARace)
    ->Name("RaceFrame/PeakMemoryHeadlessRace")
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(PeakMemoryOfARace)
    ->Name("RaceFrame/PeakMemoryWindowedRace")
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
