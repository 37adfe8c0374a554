/*
 * Serves level settings by row id from a text table, held by a single instance that loads it on
 * the first Instance() call. Getters go through the IData readers on each call, and RefreshData
 * replaces the whole table, so text references handed out earlier end there.
 */
#include "data/GameLevelData.h"

GameLevelData& GameLevelData::Instance() {
    static GameLevelData instance;
    return instance;
}

GameLevelData::GameLevelData() { InitData(std::string(kResource)); }

void GameLevelData::RefreshData() { InitData(std::string(kResource)); }

std::optional<std::vector<std::string>> GameLevelData::GetGroupIDList(int id) const {
    // The column is named Content; a cell "a|b" is split at the bar into two ids.
    return ReadList<std::string>("Content", id, '|');
}

int GameLevelData::GetUseTime(int id) const { return ReadInt("UseTime", id); }

int GameLevelData::GetCircleCount(int id) const { return ReadInt("CircleCount", id); }

std::optional<std::vector<int>> GameLevelData::GetOpponentList(int id) const {
    return ReadList<int>("OpponentList", id, '|');
}

const std::string& GameLevelData::GetGameLevelModel(int id) const { return ReadText("GameLevelModel", id); }

const std::string& GameLevelData::GetSceneType(int id) const { return ReadText("SceneType", id); }

const std::string& GameLevelData::GetRoadModelName(int id) const { return ReadText("RoadModelName", id); }

const std::string& GameLevelData::GetRoadPointID(int id) const { return ReadText("RoadPointID", id); }
