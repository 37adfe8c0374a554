/*
 * Answers what a shop row sells by joining three sources. The row gives a PayType, the installed
 * gift configuration gives that offer's content, and RewardData gives the icon and item type of
 * the reward named there. The configuration must be installed first; until then these lookups log
 * and return empty or zero results.
 */
#include "data/ShopData.h"

#include "data/IGiftConfig.h"
#include "data/RewardData.h"
#include "engine/Log.h"

ShopData& ShopData::Instance() {
    static ShopData instance;
    return instance;
}

ShopData::ShopData() { InitData(std::string(kResource)); }

PayType ShopData::GetPayJsonType(int id) const { return ReadEnum<PayType>("PayJsonType", id); }

const std::string& ShopData::GetGiftIcon(int id) const { return ReadText("GiftIcon", id); }

// The accessor name is used only in the log line, to show which getter failed.
std::optional<ShopData::Offer> ShopData::ReadOffer(int id, std::string_view accessor) const {
    IGiftConfig* config = IGiftConfig::Installed();
    if (config == nullptr) {
        engine::Log::Info("ShopData.{}({}): no gift configuration (IGiftConfig) installed yet.", accessor,
                          id);
        return std::nullopt;
    }
    const PayType type = GetPayJsonType(id);
    // Held in a local string because entry below is a view into it.
    const std::string content = config->GetContent(type);
    // Only the first entry counts when an offer lists several.
    const std::string_view entry = std::string_view(content).substr(0, content.find('|'));
    // For "1*500|2*3" the entry is "1*500", giving reward 1 and count 500.
    const size_t star = entry.find('*');
    const auto rewardId = ConvertTool::ParseInt(entry.substr(0, star));
    // Without a star the count must stay unset: npos + 1 wraps to 0, and the whole entry would be
    // parsed as the count.
    const auto count =
        star == std::string_view::npos ? std::nullopt : ConvertTool::ParseInt(entry.substr(star + 1));
    if (!rewardId || !count) {
        engine::Log::Info(
            "Gift configuration, offer {}, entry Content: \"{}\" is not <reward id>*<count>; write it "
            "like 1*500. Shop row {} shows nothing.",
            EnumTable::Name(type), content, id);
        return std::nullopt;
    }
    return Offer{*rewardId, *count};
}

// Needs only the title, so a row whose content is malformed still has a name.
std::string ShopData::GetItemName(int id) const {
    IGiftConfig* config = IGiftConfig::Installed();
    if (config == nullptr) {
        engine::Log::Info("ShopData.GetItemName({}): no gift configuration (IGiftConfig) installed yet.", id);
        return {};
    }
    return config->GetGiftTitle(GetPayJsonType(id));
}

std::string ShopData::GetIconName(int id) const {
    const auto offer = ReadOffer(id, "GetIconName");
    return offer ? RewardData::Instance().GetIconName(offer->rewardId) : std::string();
}

int ShopData::GetCount(int id) const {
    const auto offer = ReadOffer(id, "GetCount");
    return offer ? offer->count : 0;
}

ItemType ShopData::GetItemType(int id) const {
    // Answered before the offer is read, so this row works even with no configuration installed.
    if (id == kDoubleCoinRow) {
        return ItemType::DoubleCoin;
    }
    const auto offer = ReadOffer(id, "GetItemType");
    return offer ? RewardData::Instance().GetItemType(offer->rewardId) : static_cast<ItemType>(0);
}

int ShopData::GetIndex(PayType payType) const {
    // Row ids start at 1 and include DataRow, which leaves 0 free to mean not found.
    for (int id = 1; id <= DataRow; ++id) {
        if (GetPayJsonType(id) == payType) {
            return id;
        }
    }
    return 0;
}
