/*
 * Looks up item settings in a table loaded when Instance is first called. The getters pair a fixed
 * column name with the caller's row id, so a column renamed in the table must be renamed here too.
 */
#include "data/PropConfigData.h"

PropConfigData& PropConfigData::Instance() {
    static PropConfigData instance;
    return instance;
}

PropConfigData::PropConfigData() { InitData(std::string(kResource)); }

void PropConfigData::RefreshData() { InitData(std::string(kResource)); }

int PropConfigData::GetAddCoin(int id) const { return ReadInt("AddCoin", id); }

float PropConfigData::GetSkillTime(int id) const { return ReadFloat("SkillTime", id); }

float PropConfigData::GetVertigoTime(int id) const { return ReadFloat("VertigoTime", id); }

const std::string& PropConfigData::GetIconName(int id) const { return ReadText("IconName", id); }

float PropConfigData::GetPropRate(int id) const { return ReadFloat("PropRate", id); }

float PropConfigData::GetNPCPropRate(int id) const { return ReadFloat("NPCPropRate", id); }
