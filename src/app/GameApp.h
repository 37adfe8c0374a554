// Start-up and shut-down of the game: sets up the platform services from the launch options,
// registers the scenes, and runs the loop.
#pragma once

#include "app/LaunchOptions.h"

namespace engine {
class Engine;
}

class GameApp {
public:
    // Returns the process exit code.
    static int Run(const LaunchOptions& options);

    // Registers every scene of the game by name.
    static void RegisterScenes();

private:
    static bool SetUpServices(const LaunchOptions& options);
    static int CheckData(const LaunchOptions& options);
    // Opens the window and runs the loop in real time; writes the screenshot when asked.
    static int RunWindowed(engine::Engine& engine, const LaunchOptions& options);
};
