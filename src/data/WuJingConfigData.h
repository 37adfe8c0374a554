// Settings of the endless mode; only row 1 is read: the item groups of the endless road and the
// jewels paid out by distance reached.
#pragma once

#include "data/IData.h"

#include <optional>
#include <string>
#include <vector>

class WuJingConfigData : public IData {
public:
    static constexpr std::string_view kResource = "Data/WuJingConfigData";
    static constexpr int kConfigRow = 1;

    static WuJingConfigData& Instance();

    // "IDList": the item group ids of the endless road, separated by "|".
    std::optional<std::vector<std::string>> GetIDList() const;
    // Jewels for a run that reached distance: "RewardDis" holds ascending thresholds and
    // "RewardJewelCount" the jewels for each. Walking from the last threshold down, the first one
    // below distance picks its count; when none is, the first count. A distance at or below the
    // second threshold therefore earns the first count. 0 (logged) when the lists are unusable.
    int GetJewelCountByDistance(float distance) const;

private:
    WuJingConfigData();
};
