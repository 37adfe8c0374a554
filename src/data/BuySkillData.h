// Items the player can buy during a race, id = the item's ItemType value.
#pragma once

#include "data/IData.h"

#include <string>

class BuySkillData : public IData {
public:
    static constexpr std::string_view kResource = "Data/BuySkillData";

    static BuySkillData& Instance();

    // The currency's ItemType name, for example Jewel.
    const std::string& GetBuyType(int id) const;
    // The price as decimal text; the caller parses it.
    const std::string& GetCost(int id) const;

private:
    BuySkillData();
};
