// One race without a window: `racer --headless --race --level N [--endless] [--character ID]
// [--seed S] [--autopilot]` sets the player's data for the race, runs the race scene until its end
// screen is reached and prints the result as one JSON line: the race, the player's part of it and,
// per car, its distance and what it did with items.
#pragma once

#include "app/LaunchOptions.h"

#include <string>

namespace engine {
class Engine;
}

// Gives the race scene the item layer: the item handler on every car, the road item spawner and
// the item services; and the autopilot (which also uses the player's items) when asked.
void ConfigureRaceScene(bool autopilot);

// Sends the race's and the items' sounds and pauses to the game's sound manager (a windowed game; the headless
// race stays silent).
void ConnectRaceSounds();

// Loads the race scene into the engine and runs frames until the end screen is reached (true) or
// frameCap frames ran (false).
bool RunRaceToEndScreen(engine::Engine& engine, long long frameCap);

// Returns the process exit code: 0 with the result line printed, 2 for options that name no level
// or character, 3 when the race did not reach its end screen within the frame cap.
int RunHeadlessRace(const LaunchOptions& options);

// The result line of the race that has just reached its end screen in the running engine.
std::string HeadlessRaceResult(bool endless);
