// Achievement steps, rows 1 .. n: twelve lines of three steps.
#pragma once

#include "data/IData.h"

#include <optional>
#include <string>
#include <vector>

class AchievementData : public IData {
public:
    static constexpr std::string_view kResource = "Data/AchievementData";

    static AchievementData& Instance();

    const std::string& GetTitleName(int id) const;
    const std::string& GetIconName(int id) const;
    const std::string& GetDesc(int id) const;
    // An AchievementType value.
    int GetCheckType(int id) const;
    bool GetIsCumulative(int id) const;
    // The step's rank within its check type, 1, 2, 3.
    int GetLevel(int id) const;
    int GetTargetNum(int id) const;
    // RewardData ids.
    std::optional<std::vector<int>> GetRewardIdArr(int id) const;
    // The count of each reward, same order.
    std::optional<std::vector<int>> GetRewardCountArr(int id) const;

private:
    AchievementData();
};
