/*
 * Serves character rows and works out which row holds the next or the highest level. The getters
 * reach their cells through GetProperty, which sends a level-0 id to the level-1 row. The GetNext
 * and GetMax getters first turn the id into another row id with NextLevelId or MaxLevelId, then
 * call the plain getter on it.
 */
#include "data/ModelData.h"

#include "data/IDTool.h"

ModelData& ModelData::Instance() {
    static ModelData instance;
    return instance;
}

ModelData::ModelData() { InitData(std::string(kResource)); }

// Id 300 reads row 301, while 301 and above read their own row. The call names IData explicitly
// because an unqualified one would come back to this override without end.
const std::string& ModelData::GetProperty(std::string_view name, int id) const {
    if (IDTool::GetModelLevel(id) == 0) {
        return IData::GetProperty(name, id + 1);
    }
    return IData::GetProperty(name, id);
}

const std::string& ModelData::GetName(int id) const { return ReadText("Name", id); }
const std::string& ModelData::GetDesc(int id) const { return ReadText("Desc", id); }
const std::string& ModelData::GetPrefabName(int id) const { return ReadText("PrefabName", id); }
const std::string& ModelData::GetMechaPrefabName(int id) const { return ReadText("MechaPrefabName", id); }
const std::string& ModelData::GetVorlaxSound(int id) const { return ReadText("VorlaxSound", id); }
const std::string& ModelData::GetChangeSound(int id) const { return ReadText("ChangeSound", id); }
const std::string& ModelData::GetPlayerIcon(int id) const { return ReadText("PlayerIcon", id); }
const std::string& ModelData::GetRoleIcon(int id) const { return ReadText("RoleIcon", id); }
const std::string& ModelData::GetUpgradeCostType(int id) const { return ReadText("UpgradeCostType", id); }
const std::string& ModelData::GetZhaohuanCostType(int id) const { return ReadText("UpgradeCostType", id); }
int ModelData::GetUpgradeCost(int id) const { return ReadInt("UpgradeCost", id); }
int ModelData::GetZhaohuanCost(int id) const { return ReadInt("UpgradeCost", id); }
int ModelData::GetMaxLevel(int id) const { return ReadInt("MaxLevel", id); }
int ModelData::GetSkillLevel(int id) const { return ReadInt("SkillLevel", id); }
const std::string& ModelData::GetLevelSkill(int id) const { return ReadText("LevelSkill", id); }
const std::string& ModelData::GetLevelSkillIcon(int id) const { return ReadText("LevelSkillIcon", id); }
const std::string& ModelData::GetLevelSkillDesc(int id) const { return ReadText("LevelSkillDesc", id); }
bool ModelData::GetIsUse(int id) const { return ReadBool("IsUse", id); }
float ModelData::GetRunSpeed(int id) const { return ReadFloat("RunSpeed", id); }
float ModelData::GetAcceleration(int id) const { return ReadFloat("Acceleration", id); }
float ModelData::GetOppRunSpeed(int id) const { return ReadFloat("OppRunSpeed", id); }
float ModelData::GetOppAcceleration(int id) const { return ReadFloat("OppAccleration", id); }
float ModelData::GetShapeTime(int id) const { return ReadFloat("ShapeTime", id); }

// With a highest level of 5, id 203 gives 204, and id 200 counts as 201 and gives 202. Id 205 is
// already at the top and gives 200 + 5 = 205, so the "next" values then equal the current ones.
int ModelData::NextLevelId(int id) const {
    const int type = IDTool::GetModelType(id);
    const int level = IDTool::GetModelLevel(id);
    const int maxLevel = GetMaxLevel(id);
    const int current = level == 0 ? id + 1 : id;
    return level < maxLevel ? current + 1 : type * 100 + maxLevel;
}

// Type 2 with a MaxLevel of 5 gives 205.
int ModelData::MaxLevelId(int id) const { return IDTool::GetModelType(id) * 100 + GetMaxLevel(id); }

float ModelData::GetNextRunSpeed(int id) const { return GetRunSpeed(NextLevelId(id)); }
float ModelData::GetNextAcceleration(int id) const { return GetAcceleration(NextLevelId(id)); }
float ModelData::GetNextShapeTime(int id) const { return GetShapeTime(NextLevelId(id)); }
float ModelData::GetMaxRunSpeed(int id) const { return GetRunSpeed(MaxLevelId(id)); }
float ModelData::GetMaxAcceleration(int id) const { return GetAcceleration(MaxLevelId(id)); }
float ModelData::GetMaxShapeTime(int id) const { return GetShapeTime(MaxLevelId(id)); }

// The count depends on types being numbered without gaps, since the number of types is derived
// from the number of rows.
int ModelData::GetUseModelDataCount() const {
    if (DataRow < kLevelsPerType) {
        return 0;
    }
    int count = 0;
    // Integer division drops an incomplete last type: 23 rows give 4 types, checked at ids 101,
    // 201, 301 and 401.
    for (int type = 1; type <= DataRow / kLevelsPerType; ++type) {
        if (GetIsUse(type * 100 + 1)) {
            ++count;
        }
    }
    return count;
}
