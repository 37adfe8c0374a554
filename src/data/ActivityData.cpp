/*
 * Reads activity entries by column name and row id from the table that the constructor loads on
 * the first Instance call; the module is stored as an enumerator name and converted by ReadEnum.
 */
#include "data/ActivityData.h"

ActivityData& ActivityData::Instance() {
    static ActivityData instance;
    return instance;
}

ActivityData::ActivityData() { InitData(std::string(kResource)); }

const std::string& ActivityData::GetTitle(int id) const { return ReadText("Title", id); }

const std::string& ActivityData::GetIconName(int id) const { return ReadText("IconName", id); }

const std::string& ActivityData::GetDesc(int id) const { return ReadText("Desc", id); }

UISceneModuleType ActivityData::GetUISceneModuleType(int id) const {
    return ReadEnum<UISceneModuleType>("SceneModuleType", id);
}
