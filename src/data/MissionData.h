// One row per kind of level mission.
#pragma once

#include "data/IData.h"
#include "data/MissionType.h"

#include <string>

class MissionData : public IData {
public:
    static constexpr std::string_view kResource = "Data/MissionData";

    static MissionData& Instance();

    // Shown on the level card.
    const std::string& GetDesc(int id) const;
    const std::string& GetIcon(int id) const;
    MissionType GetMissionType(int id) const;
    // Shown during the race.
    const std::string& GetGameDes(int id) const;

private:
    MissionData();
};
