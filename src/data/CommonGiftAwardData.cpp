/*
 * Reads a gift's reward ids, then asks RewardData for the item type or icon of each. Both results
 * keep the entry order, so index i means the same entry in each.
 */
#include "data/CommonGiftAwardData.h"

#include "data/RewardData.h"

CommonGiftAwardData& CommonGiftAwardData::Instance() {
    static CommonGiftAwardData instance;
    return instance;
}

CommonGiftAwardData::CommonGiftAwardData() { InitData(std::string(kResource)); }

std::vector<int> CommonGiftAwardData::GetRewardIds(int id) const {
    std::vector<int> ids;
    const auto entries = ReadList<std::string>("RewardId", id, '|');
    // Without a list the result is empty, so the callers' loops simply do not run.
    if (!entries) {
        return ids;
    }
    // A Cell holds only views, so row is a named local that outlives where.
    const RowText row(id);
    const ConvertTool::Cell where = Where("RewardId", row);
    for (const std::string& entry : *entries) {
        // "5*2" gives 5; without a "*" the whole entry is read.
        ids.push_back(ConvertTool::ToInt(std::string_view(entry).substr(0, entry.find('*')), where));
    }
    return ids;
}

std::vector<ItemType> CommonGiftAwardData::GetAwardType(int id) const {
    std::vector<ItemType> types;
    for (const int rewardId : GetRewardIds(id)) {
        types.push_back(RewardData::Instance().GetItemType(rewardId));
    }
    return types;
}

std::vector<std::string> CommonGiftAwardData::GetAwardIconName(int id) const {
    std::vector<std::string> icons;
    for (const int rewardId : GetRewardIds(id)) {
        icons.push_back(RewardData::Instance().GetIconName(rewardId));
    }
    return icons;
}

std::optional<std::vector<int>> CommonGiftAwardData::GetAwardCount(int id) const {
    return ReadList<int>("RewardCount", id, '|');
}
