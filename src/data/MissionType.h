// What a level mission counts during a race.
#pragma once

#include "data/EnumTable.h"

#include <array>
#include <string_view>

// Mission rows name one of these kinds by text, so renaming an entry below changes which cells can
// be read.
enum class MissionType : int {
    LimitTime = 0,
    Ranking = 1,
    Coin = 2,
    Crash = 3,
    Item = 4,
    BeHitByItem = 5,
    SpeedUp = 6,
    CrashCar = 7,
};

// The array size must grow with the list, since an entry beyond it does not compile.
template <>
struct EnumNames<MissionType> {
    static constexpr std::string_view kTypeName = "MissionType";
    static constexpr std::array<EnumEntry<MissionType>, 8> kEntries{{
        {MissionType::LimitTime, "LimitTime"},
        {MissionType::Ranking, "Ranking"},
        {MissionType::Coin, "Coin"},
        {MissionType::Crash, "Crash"},
        {MissionType::Item, "Item"},
        {MissionType::BeHitByItem, "BeHitByItem"},
        {MissionType::SpeedUp, "SpeedUp"},
        {MissionType::CrashCar, "CrashCar"},
    }};
};
