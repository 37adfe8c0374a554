/*
 * Checks the level and the character against the data tables, then writes the choice into the
 * player's data. Both checks come before the first write, so a returned message means the player's
 * data was left as it was.
 */
#include "app/RaceSelection.h"

#include "data/GameLevelData.h"
#include "data/ModelData.h"
#include "data/PlayerData.h"

#include <algorithm>

std::string RaceSelection::Apply(const LaunchOptions& options) {
    const int levels = GameLevelData::Instance().GetDataRow();
    if (options.level < 1 || options.level > levels) {
        return "--level " + std::to_string(options.level) + " is not a level of Data/GameLevelData; give 1 to " +
               std::to_string(levels);
    }
    PlayerData& player = PlayerData::Instance();
    // A character of 0 keeps the hero already selected. Row ids are text, so 101 is looked up as
    // "101".
    if (options.character != 0) {
        const std::vector<std::string>& rows = ModelData::Instance().GetRowIds();
        if (std::find(rows.begin(), rows.end(), std::to_string(options.character)) == rows.end()) {
            return "--character " + std::to_string(options.character) +
                   " is not a row of Data/ModelData; give a character id such as 101 (type x 100 + level)";
        }
        player.SetSelectedModel(options.character);
    }
    player.SetSelectedLevel(options.level);
    player.SetGameMode(options.endless ? "WuJin" : "Level");
    return {};
}
