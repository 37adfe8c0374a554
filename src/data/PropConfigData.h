// One row per road item kind, id = its PropType value.
#pragma once

#include "data/IData.h"

#include <string>

class PropConfigData : public IData {
public:
    static constexpr std::string_view kResource = "Data/PropConfigData";

    static PropConfigData& Instance();
    void RefreshData();

    // Coins a pick-up of this kind adds.
    int GetAddCoin(int id) const;
    // Duration of the item's effect in seconds.
    float GetSkillTime(int id) const;
    // How long a car hit by this item is stunned, in seconds.
    float GetVertigoTime(int id) const;
    // Sprite of the item on the race screen.
    const std::string& GetIconName(int id) const;
    // Share (0 to 1) of this kind in the player's random item draw.
    float GetPropRate(int id) const;
    // The same share in a computer car's draw.
    float GetNPCPropRate(int id) const;

private:
    PropConfigData();
};
