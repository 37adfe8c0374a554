// The race rule of a level; WuJing is the endless mode.
#pragma once

#include "data/EnumTable.h"

#include <array>
#include <string_view>

// The value 0 is also what IData::ReadEnum gives for a missing cell, so such a cell would read as
// Rank.
enum class GameLevelModel : int {
    Rank = 0,
    DualMeet = 1,
    Weedout = 2,
    LimitTime = 3,
    WuJing = 4,
};

template <>
struct EnumNames<GameLevelModel> {
    static constexpr std::string_view kTypeName = "GameLevelModel";
    // The size is written by hand: a sixth enumerator needs both a new entry and a 6 here.
    static constexpr std::array<EnumEntry<GameLevelModel>, 5> kEntries{{
        {GameLevelModel::Rank, "Rank"},
        {GameLevelModel::DualMeet, "DualMeet"},
        {GameLevelModel::Weedout, "Weedout"},
        {GameLevelModel::LimitTime, "LimitTime"},
        {GameLevelModel::WuJing, "WuJing"},
    }};
};
