// Shop rows 1 .. n. Each row names a gift offer of the gift configuration document; the offer's
// "Content" ("<reward id>*<count>") says what the row sells.
#pragma once

#include "data/IData.h"
#include "data/ItemType.h"
#include "data/PayType.h"

#include <optional>
#include <string>
#include <string_view>

class ShopData : public IData {
public:
    static constexpr std::string_view kResource = "Data/ShopData";
    // This row sells the permanent double-coin bonus rather than its reward's item.
    static constexpr int kDoubleCoinRow = 3;

    static ShopData& Instance();

    PayType GetPayJsonType(int id) const;
    const std::string& GetGiftIcon(int id) const;
    // The offer's title.
    std::string GetItemName(int id) const;
    // The RewardData icon of the offer's reward.
    std::string GetIconName(int id) const;
    // The offer's count.
    int GetCount(int id) const;
    // DoubleCoin for row 3, otherwise the RewardData item type of the offer's reward.
    ItemType GetItemType(int id) const;
    // The first row from 1 to DataRow selling payType; 0 when none does.
    int GetIndex(PayType payType) const;

private:
    ShopData();
    // The offer's "Content" split into reward id and count; nothing (logged) when the gift
    // configuration is not installed or the text is not "<id>*<count>".
    struct Offer {
        int rewardId = 0;
        int count = 0;
    };
    std::optional<Offer> ReadOffer(int id, std::string_view accessor) const;
};
