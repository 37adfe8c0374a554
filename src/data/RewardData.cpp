/*
 * Resolves a reward id to its name, icon and item type, using a table loaded when Instance is
 * first called.
 */
#include "data/RewardData.h"

RewardData& RewardData::Instance() {
    static RewardData instance;
    return instance;
}

RewardData::RewardData() { InitData(std::string(kResource)); }

const std::string& RewardData::GetName(int id) const { return ReadText("Name", id); }

ItemType RewardData::GetItemType(int id) const { return ReadEnum<ItemType>("ItemType", id); }

const std::string& RewardData::GetIconName(int id) const { return ReadText("IconName", id); }
