// The characters: one row per character type and upgrade level, id = type * 100 + level, five
// levels per type, types numbered 1, 2, 3 ... Level 0 stands for a character the player does not
// own yet and reads the level-1 row.
#pragma once

#include "data/IData.h"

#include <string>

class ModelData : public IData {
public:
    static constexpr std::string_view kResource = "Data/ModelData";
    static constexpr int kLevelsPerType = 5;

    static ModelData& Instance();

    using IData::GetProperty;
    // An id whose level is 0 reads the row of level 1 (id + 1); every accessor goes through here.
    const std::string& GetProperty(std::string_view name, int id) const override;

    const std::string& GetName(int id) const;
    const std::string& GetDesc(int id) const;
    // The character's car template and robot-form template.
    const std::string& GetPrefabName(int id) const;
    const std::string& GetMechaPrefabName(int id) const;
    // Voice and transformation sound names.
    const std::string& GetVorlaxSound(int id) const;
    const std::string& GetChangeSound(int id) const;
    const std::string& GetPlayerIcon(int id) const;
    const std::string& GetRoleIcon(int id) const;
    // The upgrade currency as an ItemType name; summoning costs the same currency and amount.
    const std::string& GetUpgradeCostType(int id) const;
    const std::string& GetZhaohuanCostType(int id) const;
    int GetUpgradeCost(int id) const;
    int GetZhaohuanCost(int id) const;
    int GetMaxLevel(int id) const;
    int GetSkillLevel(int id) const;
    const std::string& GetLevelSkill(int id) const;
    const std::string& GetLevelSkillIcon(int id) const;
    const std::string& GetLevelSkillDesc(int id) const;
    // The character is offered in the game.
    bool GetIsUse(int id) const;
    // The player car's speed and acceleration at this level.
    float GetRunSpeed(int id) const;
    float GetAcceleration(int id) const;
    // Speed and acceleration when the character drives a computer car.
    float GetOppRunSpeed(int id) const;
    float GetOppAcceleration(int id) const;
    // How long the robot form lasts, in seconds.
    float GetShapeTime(int id) const;

    // The values one level up (a character at level 0 shows level 2 as next), or the top level's.
    float GetNextRunSpeed(int id) const;
    float GetNextAcceleration(int id) const;
    float GetNextShapeTime(int id) const;
    // The values at the character's highest level.
    float GetMaxRunSpeed(int id) const;
    float GetMaxAcceleration(int id) const;
    float GetMaxShapeTime(int id) const;

    // How many character types are offered ("IsUse" of their level-1 row), counting types
    // 1 .. DataRow / 5.
    int GetUseModelDataCount() const;

    // The row GetNext* reads for id.
    int NextLevelId(int id) const;
    // The row GetMax* reads for id.
    int MaxLevelId(int id) const;

private:
    ModelData();
};
