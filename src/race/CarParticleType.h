// The effects a car can carry; each plays its own particle template.
#pragma once

enum class CarParticleType : int {
    SpeedUp = 0,
    Shield = 1,
    Magnet = 2,
    Lighting = 3,
    Vertigo = 4,
    Mushroom = 5,
    ShapeSpeedUp = 6,
    RandomProp = 7,
    Attack = 8,
    AttackTarvo = 9,
    AttackExplode = 10,
};

constexpr int kCarParticleTypeCount = 11;
