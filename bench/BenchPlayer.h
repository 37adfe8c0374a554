// The set-up every race benchmark starts from: quiet log, the shipped assets, a data folder of the
// bench's own and a player who has picked a hero and a level.
#pragma once

#include "data/PlayerData.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <unistd.h>

#include <filesystem>
#include <string>

inline void PrepareBenchPlayer(const std::string& benchName, int level, int character) {
    engine::Log::SetEnabled(false);
    engine::Resources::SetRoot(RACER_ASSETS_DIR);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("racer-" + benchName + "-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::DataFolder::Set(folder);
    PlayerData& player = PlayerData::Instance();
    player.SetSelectedModel(character);
    player.SetSelectedLevel(level);
    player.SetGameMode("Level");
}
