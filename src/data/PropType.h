// Kinds of item on the road and of weapon; the item-effect table uses them as row ids.
#pragma once

#include "data/EnumTable.h"

#include <array>
#include <string_view>

// The numbers are row ids, so Missile reads row 15 of the item table. Renumbering an entry would
// silently give it another row's settings.
enum class PropType : int {
    SpeedUp = 11,
    FlyBmob = 12,
    Shield = 13,
    ShapeShift = 14,
    Missile = 15,
    BananaPeel = 16,
    Mushroom = 17,
    FireBall = 18,
    Mine = 19,
    Gloves = 20,
    CuttleFish = 21,
    GreenTurtleShell = 22,
    RedTurtleShell = 23,
    Lighting = 24,
    SpeedAdd = 25,
};

// Pairs each value with its text. A new kind needs an entry here as well as in the enum, and the
// array size of 15 must grow with it, or the extra entry does not compile. The spellings are data:
// "FlyBmob" has to match wherever the name is written.
template <>
struct EnumNames<PropType> {
    static constexpr std::string_view kTypeName = "PropType";
    static constexpr std::array<EnumEntry<PropType>, 15> kEntries{{
        {PropType::SpeedUp, "SpeedUp"},
        {PropType::FlyBmob, "FlyBmob"},
        {PropType::Shield, "Shield"},
        {PropType::ShapeShift, "ShapeShift"},
        {PropType::Missile, "Missile"},
        {PropType::BananaPeel, "BananaPeel"},
        {PropType::Mushroom, "Mushroom"},
        {PropType::FireBall, "FireBall"},
        {PropType::Mine, "Mine"},
        {PropType::Gloves, "Gloves"},
        {PropType::CuttleFish, "CuttleFish"},
        {PropType::GreenTurtleShell, "GreenTurtleShell"},
        {PropType::RedTurtleShell, "RedTurtleShell"},
        {PropType::Lighting, "Lighting"},
        {PropType::SpeedAdd, "SpeedAdd"},
    }};
};
