// One row per level (id = level number; the number of levels is DataRow): drops, missions, star
// rewards, the level map icon and the computer cars' speed band. Also answers whether a level's
// gift offers may show, from the save document and the gift configuration.
#pragma once

#include "data/IData.h"
#include "data/PayType.h"

#include <optional>
#include <string>
#include <vector>

class LevelData : public IData {
public:
    static constexpr std::string_view kResource = "Data/LevelData";

    static LevelData& Instance();

    // RewardData ids a finished race of this level can drop, and the count of each.
    std::optional<std::vector<int>> GetDropItemRewardIdList(int id) const;
    std::optional<std::vector<int>> GetDropItemRewardIdListCount(int id) const;
    // MissionData ids of the level's missions, and the target of each.
    std::optional<std::vector<int>> GetMissionIdList(int id) const;
    std::optional<std::vector<int>> GetMissionNumList(int id) const;
    // The "LevelAward<starNum>Star" cell, pairs "<reward id>=<count>" separated by "|", as
    // "<reward name>=<item type name>=<icon>=<count>" parts joined by "|".
    std::string GetLevelAwardStarStr(int starNum, int id) const;
    const std::string& GetLevelIcon(int id) const;
    // Half-width of the band around the player within which computer cars keep their own speed.
    float GetAheadDis(int id) const;
    float GetLastDis(int id) const;

    // The level's free in-race gift may show: not taken yet, FreeInnerGameGift active and shown at
    // this level. False (and a log line) while no save document or gift configuration is installed.
    bool GetFreeYizeGiftState(int level) const;
    // The same with the paid in-race gift, InnerGameGift.
    bool GetYizeGiftState(int level) const;
    // The same with the end-of-race gift, RewardsGift3Stars.
    bool GetPassGameGiftState(int level) const;

private:
    LevelData();
    bool GiftOfferState(int level, PayType type, bool passGameGift, std::string_view accessor) const;
};
