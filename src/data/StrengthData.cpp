/*
 * Reads count, cost, type name and item type by row id, from a table loaded when Instance is first
 * called.
 */
#include "data/StrengthData.h"

StrengthData& StrengthData::Instance() {
    static StrengthData instance;
    return instance;
}

StrengthData::StrengthData() { InitData(std::string(kResource)); }

int StrengthData::GetCount(int id) const { return ReadInt("Count", id); }

int StrengthData::GetCostCount(int id) const { return ReadInt("CostCount", id); }

const std::string& StrengthData::GetTypeName(int id) const { return ReadText("TypeName", id); }

ItemType StrengthData::GetItemType(int id) const { return ReadEnum<ItemType>("ItemType", id); }
