// Road variants of the endless mode, rows 1 .. n; one is drawn at random per race.
#pragma once

#include "data/IData.h"

#include <string>

class WuJingScenepathData : public IData {
public:
    static constexpr std::string_view kResource = "Data/WuJingScenepathData";

    static WuJingScenepathData& Instance();

    // Scenery model.
    const std::string& GetSceneName(int id) const;
    // Road model.
    const std::string& GetPathModelName(int id) const;
    // RoadData row of the road.
    int GetPathID(int id) const;
    // Starting time allowance of a lap, in seconds.
    float GetInitTime(int id) const;
    // How much the allowance shrinks each lap.
    float GetReduceTime(int id) const;
    // The allowance never drops below this.
    float GetMinTime(int id) const;

private:
    WuJingScenepathData();
};
