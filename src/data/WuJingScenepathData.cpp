/*
 * Loads the endless-mode road table on first use and serves its cells by column name and row id;
 * ids go to the readers unchanged, so the first row is 1, with no zero-based shift as in
 * TurnplateData.
 */
#include "data/WuJingScenepathData.h"

WuJingScenepathData& WuJingScenepathData::Instance() {
    static WuJingScenepathData instance;
    return instance;
}

WuJingScenepathData::WuJingScenepathData() { InitData(std::string(kResource)); }

const std::string& WuJingScenepathData::GetSceneName(int id) const { return ReadText("SceneName", id); }

const std::string& WuJingScenepathData::GetPathModelName(int id) const {
    return ReadText("PathModelName", id);
}

int WuJingScenepathData::GetPathID(int id) const { return ReadInt("PathId", id); }

float WuJingScenepathData::GetInitTime(int id) const { return ReadFloat("InitTime", id); }

float WuJingScenepathData::GetReduceTime(int id) const { return ReadFloat("ReduceTime", id); }

float WuJingScenepathData::GetMinTime(int id) const { return ReadFloat("MinTime", id); }
