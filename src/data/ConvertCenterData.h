// Exchanges of fruit items for other items, one row per offer.
#pragma once

#include "data/IData.h"
#include "data/ItemType.h"

#include <string>

class ConvertCenterData : public IData {
public:
    static constexpr std::string_view kResource = "Data/ConvertCenterData";

    static ConvertCenterData& Instance();

    // What the player receives.
    ItemType GetItemType(int id) const;
    // The fruit paid with.
    ItemType GetFruitItemType(int id) const;
    const std::string& GetTargetName(int id) const;
    const std::string& GetTargetIcon(int id) const;
    const std::string& GetMaterialIcon(int id) const;
    // Fruits one exchange costs.
    int GetMaterialCount(int id) const;

private:
    ConvertCenterData();
};
