/*
 * Loads the lucky-numbers table when Instance is first called, then answers each getter from one
 * named column of the row asked for.
 */
#include "data/LuckyNumbersData.h"

LuckyNumbersData& LuckyNumbersData::Instance() {
    static LuckyNumbersData instance;
    return instance;
}

LuckyNumbersData::LuckyNumbersData() { InitData(std::string(kResource)); }

int LuckyNumbersData::GetAwardType(int id) const { return ReadInt("AwardType", id); }

int LuckyNumbersData::GetAwardCount(int id) const { return ReadInt("AwardCount", id); }

const std::string& LuckyNumbersData::GetDesc(int id) const { return ReadText("Desc", id); }

// The cell is converted through the EnumNames table of LuckyNumbersType.
LuckyNumbersType LuckyNumbersData::GetLuckyNumbersType(int id) const {
    return ReadEnum<LuckyNumbersType>("LuckyNumbersType", id);
}
