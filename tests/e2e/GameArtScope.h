// The game's art registered for one test and taken away after it, so the other whole-game tests
// of this program race with the plain stand-in models as the headless game does.
#pragma once

#include "art/GameArt.h"

#include <string>

class GameArtScope {
public:
    GameArtScope() { GameArt::RegisterTemplates(); }
    ~GameArtScope() { GameArt::UnregisterTemplates(); }
    GameArtScope(const GameArtScope&) = delete;
    GameArtScope& operator=(const GameArtScope&) = delete;
};
