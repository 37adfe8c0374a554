// The race a windowed run starts straight into: the level, the hero and the mode given on the
// command line (--level N, default 1; --character ID; --endless), written into the player's data
// as the level card would before loading the race.
#pragma once

#include "app/LaunchOptions.h"

#include <string>

class RaceSelection {
public:
    // Empty when the player's data now names that race; else what is wrong and how to fix it.
    static std::string Apply(const LaunchOptions& options);
};
