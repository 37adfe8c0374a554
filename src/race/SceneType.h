// The game's two scenes, loaded by these names.
#pragma once

#include "data/EnumTable.h"

#include <array>
#include <string_view>

enum class SceneType : int {
    UIScene = 0,
    GameScene = 1,
};

// Supplies the text for each scene value; a new scene needs its own entry here and the array size
// raised from 2.
template <>
struct EnumNames<SceneType> {
    static constexpr std::string_view kTypeName = "SceneType";
    static constexpr std::array<EnumEntry<SceneType>, 2> kEntries{{
        {SceneType::UIScene, "UIScene"},
        {SceneType::GameScene, "GameScene"},
    }};
};
