// What the command line asked the game to do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct LaunchOptions {
    bool headless = false;
    // Frames to run before exiting; 0 runs until the game quits.
    int frames = 0;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string assetsDir;
    bool log = false;
    int fps = 30;
    bool checkData = false;
    // Where to write a PNG of the last frame (after --frames N); empty for none. Needs the window.
    std::string screenshot;
    bool fullscreen = false;
    // The window's size in pixels (the picture adapts to any size).
    int width = 800;
    int height = 480;
    // One race, then exit: --race with --level N (or --endless), optional --character ID. A windowed
    // run starts straight into that race too.
    bool race = false;
    int level = 1;
    int character = 0;
    bool endless = false;
    // Development aid: the player's car steers itself (tests and balancing only).
    bool autopilot = false;
};

// Parses argv. Returns the options, or the exit code to leave with at once (0 after --help,
// 2 after a usage error, with the message already printed).
struct ParsedCommandLine {
    LaunchOptions options;
    std::optional<int> exitCode;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);
