/*
 * Answers questions about achievement steps by passing a column name and row id to the readers
 * inherited from IData. The one instance is built on the first Instance call, and its constructor
 * hands kResource to InitData.
 */
#include "data/AchievementData.h"

AchievementData& AchievementData::Instance() {
    static AchievementData instance;
    return instance;
}

AchievementData::AchievementData() { InitData(std::string(kResource)); }

const std::string& AchievementData::GetTitleName(int id) const { return ReadText("TitleName", id); }

const std::string& AchievementData::GetIconName(int id) const { return ReadText("IconName", id); }

const std::string& AchievementData::GetDesc(int id) const { return ReadText("Desc", id); }

int AchievementData::GetCheckType(int id) const { return ReadInt("CheckType", id); }

bool AchievementData::GetIsCumulative(int id) const { return ReadBool("IsCumulative", id); }

int AchievementData::GetLevel(int id) const { return ReadInt("Level", id); }

int AchievementData::GetTargetNum(int id) const { return ReadInt("TargetNum", id); }

// Split at "|", so "3|7" gives 3 and 7; entry i belongs with entry i of GetRewardCountArr.
std::optional<std::vector<int>> AchievementData::GetRewardIdArr(int id) const {
    return ReadList<int>("RewardId", id, '|');
}

std::optional<std::vector<int>> AchievementData::GetRewardCountArr(int id) const {
    return ReadList<int>("RewardCount", id, '|');
}
