#include "app/GameApp.h"

#include "app/FrameInFlightLimit.h"
#include "app/HeadlessRace.h"
#include "app/RacePresentation.h"
#include "app/RaceSelection.h"
#include "art/GameArt.h"
#include "audio/AudioManger.h"

#include "data/DataAdapters.h"
#include "data/DataCheck.h"
#include "data/PlayerData.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/ForwardRenderer.h"
#include "race/RaceScene.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>

void GameApp::RegisterScenes() {
    engine::SceneManager::Register(RaceScene::kName, [] {
        RaceScene::Build();
        RacePresentation::Dress();
    });
}

bool GameApp::SetUpServices(const LaunchOptions& options) {
    engine::Log::SetEnabled(options.log);
    // Without --seed every run differs; the seed is the only place the clock enters the game.
    const uint64_t seed = options.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::Seed(seed);
    engine::Log::Info("Random seed {}", seed);

    std::error_code error;
    if (!std::filesystem::is_directory(options.assetsDir, error)) {
        std::cerr << "racer: the resource folder '" << options.assetsDir
                  << "' does not exist; give the shipped assets folder with --assets DIR\n";
        return false;
    }
    engine::Resources::SetRoot(options.assetsDir);
    if (!options.dataDir.empty()) {
        engine::DataFolder::Set(options.dataDir);
    }
    engine::Log::Info("Resources from {}, data folder {}", options.assetsDir, engine::DataFolder::Path().string());
    return true;
}

int GameApp::CheckData(const LaunchOptions& options) {
    const std::vector<DataProblem> problems = DataCheck::Run(options.assetsDir);
    DataCheck::PrintProblems(problems, std::cout);
    if (problems.empty()) {
        std::cout << "All tables in " << options.assetsDir << " are coherent.\n";
        return 0;
    }
    std::cout << problems.size() << " problem(s) found.\n";
    return 1;
}

int GameApp::RunWindowed(engine::Engine& engine, const LaunchOptions& options) {
    engine::Window window;
    engine::WindowOptions windowOptions;
    windowOptions.fullscreen = options.fullscreen;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    if (!window.Open(windowOptions)) {
        std::cerr << "racer: " << window.error() << "\n";
        return 1;
    }
    engine::ForwardRenderer renderer(window);
    if (!renderer.Initialise()) {
        std::cerr << "racer: " << renderer.error() << "\n";
        return 1;
    }
    FrameInFlightLimit frameLimit(renderer);
    engine.AddSystem(window);
    engine.AddSystem(frameLimit);
    engine.AddSystem(renderer);
    engine::FramePacer pacer(engine);
    int exitCode = 0;
    if (options.screenshot.empty()) {
        pacer.Run(options.frames);
    } else {
        // Steady frames, as fast as they draw: the same seed gives the same picture.
        const int frames = std::max(options.frames, 1);
        for (int frame = 1; frame < frames && !engine.quitRequested(); ++frame) {
            engine.Tick(engine.fixedFrameSeconds());
        }
        renderer.RequestScreenshot(options.screenshot);
        if (!engine.quitRequested()) {
            engine.Tick(engine.fixedFrameSeconds());
        }
        if (!renderer.lastScreenshot()) {
            std::cerr << "racer: the game quit before frame " << frames << ", so no screenshot was written\n";
            exitCode = 1;
        } else if (!renderer.lastScreenshot()->written()) {
            std::cerr << "racer: " << renderer.lastScreenshot()->error << "\n";
            exitCode = 1;
        }
    }
    engine.RemoveSystem(renderer);
    engine.RemoveSystem(frameLimit);
    engine.RemoveSystem(window);
    return exitCode;
}

int GameApp::Run(const LaunchOptions& options) {
    if (!SetUpServices(options)) {
        return 1;
    }
    if (options.checkData) {
        return CheckData(options);
    }
    if (options.race) {
        return RunHeadlessRace(options);
    }
    // The tables answer gift questions from the save document, which loads (or is created from
    // its default) here, before anything reads it.
    DataAdapters::Install();
    PlayerData::Instance();
    if (!options.headless) {
        // A window shows the race of the command line's level, drawn with the game's art, and
        // the player drives it unless the autopilot does.
        if (const std::string problem = RaceSelection::Apply(options); !problem.empty()) {
            std::cerr << "racer: " << problem << "\n";
            return 2;
        }
        GameArt::RegisterTemplates();
        RacePresentation::options().keyboard = !options.autopilot;
    }

    // Declared before the engine so it outlives its registration; headless opens no sound device.
    engine::AudioSystem audio(options.headless ? engine::AudioMode::Headless : engine::AudioMode::Device);
    engine::Engine engine;
    engine.AddSystem(audio);
    engine.SetTargetFrameRate(options.fps);
    RegisterScenes();
    ConfigureRaceScene(options.autopilot);
    ConnectRaceSounds();
    // The sound bank is made now rather than at the first sound of the race.
    AudioManger::Instance();
    engine::SceneManager::LoadScene(RaceScene::kName);
    AudioManger::Instance().PlayMusic(AudioManger::MusicName::GameBackground);

    int exitCode = 0;
    if (!options.headless) {
        exitCode = RunWindowed(engine, options);
    } else if (options.frames > 0) {
        engine.RunFrames(options.frames);
    } else {
        while (!engine.quitRequested()) {
            engine.RunFrames(1);
        }
    }
    engine::Log::Info("Ran {} frames, {} physics steps", engine.clock().frameCount, engine.clock().fixedStepCount);
    // The game saves before every scene switch and on going to the background; leaving saves too.
    PlayerData::Instance().SaveData();
    engine.RemoveSystem(audio);
    return exitCode;
}
