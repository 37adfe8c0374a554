/*
 * Looks up currency and price by row id, both as text, in a table set up on first use.
 */
#include "data/BuySkillData.h"

BuySkillData& BuySkillData::Instance() {
    static BuySkillData instance;
    return instance;
}

BuySkillData::BuySkillData() { InitData(std::string(kResource)); }

const std::string& BuySkillData::GetBuyType(int id) const { return ReadText("BuyType", id); }

const std::string& BuySkillData::GetCost(int id) const { return ReadText("Cost", id); }
