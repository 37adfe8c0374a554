// One row per level (id = level number): the level's road, laps, time, rule and rivals.
#pragma once

#include "data/IData.h"

#include <optional>
#include <string>
#include <vector>

class GameLevelData : public IData {
public:
    static constexpr std::string_view kResource = "Data/GameLevelData";

    static GameLevelData& Instance();
    void RefreshData();

    // Ids of the item groups laid one after another along the road.
    std::optional<std::vector<std::string>> GetGroupIDList(int id) const;
    // Time allowance in seconds.
    int GetUseTime(int id) const;
    // Number of laps.
    int GetCircleCount(int id) const;
    // Character ids of the computer cars.
    std::optional<std::vector<int>> GetOpponentList(int id) const;
    // A GameLevelModel name; the caller parses it.
    const std::string& GetGameLevelModel(int id) const;
    // Scenery model, loaded from "Environment/" + name.
    const std::string& GetSceneType(int id) const;
    // Road model, loaded from "Road/" + name.
    const std::string& GetRoadModelName(int id) const;
    // The RoadData row holding the road's centre line, as decimal text.
    const std::string& GetRoadPointID(int id) const;

private:
    GameLevelData();
};
