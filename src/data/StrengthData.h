// The energy exchange rows of the energy dialog.
#pragma once

#include "data/IData.h"
#include "data/ItemType.h"

#include <string>

class StrengthData : public IData {
public:
    static constexpr std::string_view kResource = "Data/StrengthData";

    static StrengthData& Instance();

    // Energy gained.
    int GetCount(int id) const;
    // Price.
    int GetCostCount(int id) const;
    // Sprite of the currency.
    const std::string& GetTypeName(int id) const;
    // The currency.
    ItemType GetItemType(int id) const;

private:
    StrengthData();
};
