// The game's art registered for one test and taken away after it, so the other whole-game tests
// of this program race with the plain stand-in models as the headless game does.
#pragma once

#include "art/GameArt.h"
#include "engine/Templates.h"

#include <string>

class GameArtScope {
public:
    GameArtScope() { GameArt::RegisterTemplates(); }
    ~GameArtScope() {
        for (const std::string& name : GameArt::TemplateNames()) {
            engine::Templates::Unregister(name);
        }
        for (const std::string& name : GameArt::LookNames()) {
            engine::Templates::Unregister(std::string(GameArt::kVisualPrefix) + name);
        }
        for (const char* part : {"FireBallBehaviour/Fire", "GlovesBehaviour/LeftGlove", "GlovesBehaviour/RightGlove"}) {
            engine::Templates::Unregister(std::string(GameArt::kVisualPrefix) + part);
        }
    }
    GameArtScope(const GameArtScope&) = delete;
    GameArtScope& operator=(const GameArtScope&) = delete;
};
