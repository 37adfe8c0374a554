/*
 * Loads the mission table when Instance is first called, then serves texts, icons and the mission
 * type, each from its own column of the given row.
 */
#include "data/MissionData.h"

MissionData& MissionData::Instance() {
    static MissionData instance;
    return instance;
}

MissionData::MissionData() { InitData(std::string(kResource)); }

const std::string& MissionData::GetDesc(int id) const { return ReadText("Desc", id); }

const std::string& MissionData::GetIcon(int id) const { return ReadText("Icon", id); }

MissionType MissionData::GetMissionType(int id) const { return ReadEnum<MissionType>("MissionType", id); }

const std::string& MissionData::GetGameDes(int id) const { return ReadText("GameDes", id); }
