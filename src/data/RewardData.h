// The catalogue of things a reward can be; every table that grants something names these ids.
#pragma once

#include "data/IData.h"
#include "data/ItemType.h"

#include <string>

class RewardData : public IData {
public:
    static constexpr std::string_view kResource = "Data/RewardData";

    static RewardData& Instance();

    const std::string& GetName(int id) const;
    // What the reward adds to.
    ItemType GetItemType(int id) const;
    const std::string& GetIconName(int id) const;

private:
    RewardData();
};
