// What an achievement line counts (the check type of its rows).
#pragma once

#include "data/EnumTable.h"

#include <array>
#include <string_view>

// Numbers the kinds of achievement progress from 1 and pairs each number with its text name
// through the EnumNames specialisation below. No kind has the value 0, which is what
// ConvertTool::ToEnum returns for an unknown name.
enum class AchievementType : int {
    CollectCoin_Total = 1,
    CollectJewel_Total = 2,
    UsePropCount_Total = 3,
    Role_Count_Total = 4,
    AnyRole_Level = 5,
    Level_Star_Count_Total = 6,
    Level_Count = 7,
    WinCountTotal = 8,
    WeedoutWinCount = 9,
    RankWinCount = 10,
    LimitTimeWinCount = 11,
    DealMeatWinCount = 12,
};

// Each name repeats its enumerator's spelling. A new enumerator needs an entry here and a larger
// array size; if the entry is forgotten the code still compiles, but the table lacks that name.
template <>
struct EnumNames<AchievementType> {
    static constexpr std::string_view kTypeName = "AchievementType";
    static constexpr std::array<EnumEntry<AchievementType>, 12> kEntries{{
        {AchievementType::CollectCoin_Total, "CollectCoin_Total"},
        {AchievementType::CollectJewel_Total, "CollectJewel_Total"},
        {AchievementType::UsePropCount_Total, "UsePropCount_Total"},
        {AchievementType::Role_Count_Total, "Role_Count_Total"},
        {AchievementType::AnyRole_Level, "AnyRole_Level"},
        {AchievementType::Level_Star_Count_Total, "Level_Star_Count_Total"},
        {AchievementType::Level_Count, "Level_Count"},
        {AchievementType::WinCountTotal, "WinCountTotal"},
        {AchievementType::WeedoutWinCount, "WeedoutWinCount"},
        {AchievementType::RankWinCount, "RankWinCount"},
        {AchievementType::LimitTimeWinCount, "LimitTimeWinCount"},
        {AchievementType::DealMeatWinCount, "DealMeatWinCount"},
    }};
};
