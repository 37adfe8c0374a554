/*
 * Reads level rows by column name and decides whether a level's gift offer may show. The plain
 * getters hand a column and row to the inherited Read helpers, while GetLevelAwardStarStr also
 * joins its cell with RewardData. The three gift getters share GiftOfferState, which asks the
 * installed save state and gift configuration anew on each call, so an answer follows their
 * current content.
 */
#include "data/LevelData.h"

#include "data/DataReport.h"
#include "data/IGiftConfig.h"
#include "data/IGiftStateSource.h"
#include "data/ItemType.h"
#include "data/RewardData.h"
#include "engine/Log.h"

#include <fmt/format.h>

#include <algorithm>

// The instance is built on the first call, and that is when the table is loaded.
LevelData& LevelData::Instance() {
    static LevelData instance;
    return instance;
}

LevelData::LevelData() { InitData(std::string(kResource)); }

std::optional<std::vector<int>> LevelData::GetDropItemRewardIdList(int id) const {
    return ReadList<int>("DropItemRewardIdList", id, '|');
}

std::optional<std::vector<int>> LevelData::GetDropItemRewardIdListCount(int id) const {
    return ReadList<int>("DropItemRewardIdListCount", id, '|');
}

std::optional<std::vector<int>> LevelData::GetMissionIdList(int id) const {
    return ReadList<int>("MissionIdList", id, '|');
}

std::optional<std::vector<int>> LevelData::GetMissionNumList(int id) const {
    return ReadList<int>("MissionNumList", id, '|');
}

// With starNum 3 the column is "LevelAward3Star", and a cell "1=500|2=1" gives two parts, the
// first ending in "=500". A cell that yields no list gives an empty string.
std::string LevelData::GetLevelAwardStarStr(int starNum, int id) const {
    const std::string column = fmt::format("LevelAward{}Star", starNum);
    const auto pairs = ReadList<std::string>(column, id, '|');
    if (!pairs) {
        return {};
    }
    const RowText row(id);
    const ConvertTool::Cell where = Where(column, row);
    const RewardData& rewards = RewardData::Instance();
    std::string result;
    for (const std::string& pair : *pairs) {
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) {
            DataReport::Problem(where, fmt::format("\"{}\" is not a reward pair; write <reward id>=<count>. "
                                                   "The pair is left out.",
                                                   pair));
            continue;
        }
        const int rewardId = ConvertTool::ToInt(std::string_view(pair).substr(0, equals), where);
        const int count = ConvertTool::ToInt(std::string_view(pair).substr(equals + 1), where);
        // Testing the result rather than a loop index keeps a skipped pair from leaving a stray
        // separator at the front.
        if (!result.empty()) {
            result += '|';
        }
        result +=
            fmt::format("{}={}={}={}", rewards.GetName(rewardId),
                        EnumTable::Name(rewards.GetItemType(rewardId)), rewards.GetIconName(rewardId), count);
    }
    return result;
}

const std::string& LevelData::GetLevelIcon(int id) const { return ReadText("LevelIcon", id); }

float LevelData::GetAheadDis(int id) const { return ReadFloat("AheadDis", id); }

float LevelData::GetLastDis(int id) const { return ReadFloat("LastDis", id); }

// The accessor name serves only the log line. A gift already taken ends the check before the
// configuration is asked.
bool LevelData::GiftOfferState(int level, PayType type, bool passGameGift, std::string_view accessor) const {
    IGiftStateSource* source = IGiftStateSource::Installed();
    IGiftConfig* config = IGiftConfig::Installed();
    if (source == nullptr || config == nullptr) {
        engine::Log::Info(
            "LevelData.{}({}): no {} installed yet, so the offer does not show.", accessor, level,
            source == nullptr ? "save document (IGiftStateSource)" : "gift configuration (IGiftConfig)");
        return false;
    }
    const bool taken =
        passGameGift ? source->GetPassGameGiftGetedState(level) : source->GetYizeGiftGetedState(level);
    if (taken || !config->GetIsActivedState(type)) {
        return false;
    }
    // The list is optional, so it is tested before it is searched; no list and a list without this
    // level both mean no offer.
    const auto levels = config->GetLevelsArrayToShow(type);
    return levels && std::find(levels->begin(), levels->end(), level) != levels->end();
}

bool LevelData::GetFreeYizeGiftState(int level) const {
    return GiftOfferState(level, PayType::FreeInnerGameGift, false, "GetFreeYizeGiftState");
}

// Reads the same taken flag as GetFreeYizeGiftState, so once that flag is set for a level neither
// in-race offer shows there.
bool LevelData::GetYizeGiftState(int level) const {
    return GiftOfferState(level, PayType::InnerGameGift, false, "GetYizeGiftState");
}

bool LevelData::GetPassGameGiftState(int level) const {
    return GiftOfferState(level, PayType::RewardsGift3Stars, true, "GetPassGameGiftState");
}
