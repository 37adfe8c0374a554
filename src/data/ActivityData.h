// Entries of the activity list.
#pragma once

#include "data/IData.h"
#include "data/UISceneModuleType.h"

#include <string>

class ActivityData : public IData {
public:
    static constexpr std::string_view kResource = "Data/ActivityData";

    static ActivityData& Instance();

    const std::string& GetTitle(int id) const;
    const std::string& GetIconName(int id) const;
    const std::string& GetDesc(int id) const;
    // The module the entry opens.
    UISceneModuleType GetUISceneModuleType(int id) const;

private:
    ActivityData();
};
