// The countable things the player owns; grants and costs name them.
#pragma once

#include "data/EnumTable.h"

#include <array>
#include <string_view>

// Numbering starts at 1, so 0 names no item. IData::ReadEnum would give that 0 for a missing cell,
// which therefore matches no enumerator here rather than turning into Coin.
enum class ItemType : int {
    Coin = 1,
    Jewel = 2,
    Strength = 3,
    DoubleCoin = 4,
    FlyBomb = 5,
    ProtectShield = 6,
    SpeedUp = 7,
    ChangeToRobot = 8,
    AddTime = 9,
    Apple = 10,
    Pear = 11,
    Banana = 12,
    Grape = 13,
    Ginseng = 14,
    Ganoderma = 15,
    Magnet = 16,
    ExtraPower = 17,
    ColorEgg = 18,
    Score = 19,
};

template <>
struct EnumNames<ItemType> {
    static constexpr std::string_view kTypeName = "ItemType";
    // Size and entries are kept by hand beside the enum: a twentieth item needs its own entry and
    // a 20 here. With a larger size but no entry, the array would end in a value-initialised
    // element that names nothing.
    static constexpr std::array<EnumEntry<ItemType>, 19> kEntries{{
        {ItemType::Coin, "Coin"},
        {ItemType::Jewel, "Jewel"},
        {ItemType::Strength, "Strength"},
        {ItemType::DoubleCoin, "DoubleCoin"},
        {ItemType::FlyBomb, "FlyBomb"},
        {ItemType::ProtectShield, "ProtectShield"},
        {ItemType::SpeedUp, "SpeedUp"},
        {ItemType::ChangeToRobot, "ChangeToRobot"},
        {ItemType::AddTime, "AddTime"},
        {ItemType::Apple, "Apple"},
        {ItemType::Pear, "Pear"},
        {ItemType::Banana, "Banana"},
        {ItemType::Grape, "Grape"},
        {ItemType::Ginseng, "Ginseng"},
        {ItemType::Ganoderma, "Ganoderma"},
        {ItemType::Magnet, "Magnet"},
        {ItemType::ExtraPower, "ExtraPower"},
        {ItemType::ColorEgg, "ColorEgg"},
        {ItemType::Score, "Score"},
    }};
};
