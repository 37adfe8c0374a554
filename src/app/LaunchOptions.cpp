/*
 * Fills a LaunchOptions from the command line with CLI11. Each option is bound to its field by
 * reference, so parsing writes straight into the result, and a field not named on the command line
 * keeps its default. The exit code is set to 0 after printing help and to 2 after an error.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine parsed;
    LaunchOptions& options = parsed.options;
    // Set before --assets is added, because capture_default_str records the current value for the
    // help text at that moment.
    options.assetsDir = RACER_DEFAULT_ASSETS;

    CLI::App app{"Lane racer: a 3D lane-racing game for children.", "racer"};
    // Kept so the window-only options can exclude it: --headless together with --width is a parse
    // error.
    CLI::Option* headless =
        app.add_flag("--headless", options.headless, "Run the game loop with no window and no sound device");
    app.add_option("--frames", options.frames, "Run this many frames, then exit (0: until the game quits)")
        ->check(CLI::NonNegativeNumber);
    // Stays empty unless given, and GameApp then seeds from the clock.
    app.add_option("--seed", options.seed, "Seed of the random source, for a repeatable run");
    app.add_option("--data-dir", options.dataDir, "Writable data folder (save document, settings)");
    app.add_option("--assets", options.assetsDir, "Folder of the shipped resources")->capture_default_str();
    app.add_flag("--log", options.log, "Write the development log to standard error");
    app.add_option("--fps", options.fps, "Target frame rate")->check(CLI::Range(1, 240))->capture_default_str();
    app.add_flag("--check-data", options.checkData, "Check every shipped table and report what is broken");
    app.add_option("--screenshot", options.screenshot,
                   "Write the last frame of --frames N (the first without it) to this PNG file; the frames "
                   "then run at the steady --fps step, so a seed gives the same picture every time")
        ->excludes(headless);
    app.add_flag("--fullscreen", options.fullscreen, "Open the window full screen")->excludes(headless);
    app.add_option("--width", options.width, "Width of the window in pixels")
        ->check(CLI::Range(64, 7680))
        ->capture_default_str()
        ->excludes(headless);
    app.add_option("--height", options.height, "Height of the window in pixels")
        ->check(CLI::Range(64, 4320))
        ->capture_default_str()
        ->excludes(headless);
    app.add_flag("--race", options.race, "Run one race headless and print its result as one JSON line");
    // Checks just the lower end here; RunHeadlessRace compares the upper end with the level table.
    app.add_option("--level", options.level, "Level to race (1 to 40); a windowed game starts straight into it")
        ->check(CLI::PositiveNumber);
    app.add_option("--character", options.character, "Character id of the player's hero (type x 100 + level)")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--endless", options.endless, "Race the endless mode instead of a level");
    app.add_flag("--autopilot", options.autopilot, "Let the player's car steer itself (development aid)");

    // CallForHelp derives from ParseError, so its handler has to come first; the other way round,
    // --help would end with exit code 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        parsed.exitCode = 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << "racer: " << error.what() << "\n\n" << app.help();
        parsed.exitCode = 2;
    }
    return parsed;
}
