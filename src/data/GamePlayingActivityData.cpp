/*
 * Loads the prize table once, when Instance() is first called, then parses the requested integer
 * cell anew on each getter call; missing cells read as 0.
 */
#include "data/GamePlayingActivityData.h"

GamePlayingActivityData& GamePlayingActivityData::Instance() {
    static GamePlayingActivityData instance;
    return instance;
}

GamePlayingActivityData::GamePlayingActivityData() { InitData(std::string(kResource)); }

int GamePlayingActivityData::GetAwardType(int id) const { return ReadInt("AwardType", id); }

int GamePlayingActivityData::GetAwardCount(int id) const { return ReadInt("AwardCount", id); }

int GamePlayingActivityData::GetScore(int id) const { return ReadInt("Score", id); }
