/*
 * Reads exchange offers by row id from a table set up on the first Instance call, converting both
 * item columns from names to ItemType values.
 */
#include "data/ConvertCenterData.h"

ConvertCenterData& ConvertCenterData::Instance() {
    static ConvertCenterData instance;
    return instance;
}

ConvertCenterData::ConvertCenterData() { InitData(std::string(kResource)); }

ItemType ConvertCenterData::GetItemType(int id) const { return ReadEnum<ItemType>("TargetItemType", id); }

// The plain "ItemType" column is the fruit paid; the item received is in "TargetItemType", so the
// two are easily swapped.
ItemType ConvertCenterData::GetFruitItemType(int id) const { return ReadEnum<ItemType>("ItemType", id); }

const std::string& ConvertCenterData::GetTargetName(int id) const { return ReadText("TargetName", id); }

const std::string& ConvertCenterData::GetTargetIcon(int id) const { return ReadText("TargetIcon", id); }

const std::string& ConvertCenterData::GetMaterialIcon(int id) const { return ReadText("MaterialIcon", id); }

int ConvertCenterData::GetMaterialCount(int id) const { return ReadInt("MaterialCount", id); }
