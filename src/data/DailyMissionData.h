// Daily missions, rows 1 .. n, in chains of one kind with rising targets.
#pragma once

#include "data/IData.h"

#include <string>

class DailyMissionData : public IData {
public:
    static constexpr std::string_view kResource = "Data/DailyMissionData";

    static DailyMissionData& Instance();
    void RefreshData();

    const std::string& GetMissionName(int id) const;
    const std::string& GetMissionDes(int id) const;
    // The mission's kind by name.
    const std::string& GetMissionType(int id) const;
    int GetMissionTarget(int id) const;
    // Reward type and count joined by "*".
    const std::string& GetMissionReward(int id) const;
    const std::string& GetMissionIcon(int id) const;

private:
    DailyMissionData();
};
