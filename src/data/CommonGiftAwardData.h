// Rewards of the common gift offer. "RewardId" lists entries separated by "|" whose first
// "*"-separated part is a RewardData id; "RewardCount" lists the count of each.
#pragma once

#include "data/IData.h"
#include "data/ItemType.h"

#include <optional>
#include <string>
#include <vector>

class CommonGiftAwardData : public IData {
public:
    static constexpr std::string_view kResource = "Data/CommonGiftAwardData";

    static CommonGiftAwardData& Instance();

    // The RewardData item type of each entry.
    std::vector<ItemType> GetAwardType(int id) const;
    // The RewardData icon of each entry.
    std::vector<std::string> GetAwardIconName(int id) const;
    std::optional<std::vector<int>> GetAwardCount(int id) const;

    // The RewardData id of each entry.
    std::vector<int> GetRewardIds(int id) const;

private:
    CommonGiftAwardData();
};
