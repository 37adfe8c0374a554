// A car's item handler: holds the item it picked up, uses items, runs their timed effects on its
// own car and takes the hits of weapons. So far it runs the speed-up (used by the revival and the
// speed-up button); the other items follow with the road items and weapons.
#pragma once

#include "race/PropControlBase.h"

class CarParticleControl;

class PropControl : public PropControlBase {
public:
    CarParticleControl* carParticleControl = nullptr;
    float speedUpTime = 0.0f;
    float speedAddTime = 0.0f;
    float shieldTime = 0.0f;
    float mushroomTime = 0.0f;
    float shapeShftTime = 0.0f;
    // Held item kind (a PropType value), 0 for none.
    int curHavePropId = 0;

    void Init() override;
    void UsePropByType(PropType propType) override;

    // Speeds the car up to 2.5 times its own cap for lastTime seconds of unpaused race time and
    // stuns every other car; a running speed-up only gets the new time.
    void StartSpeedUp(float lastTime);

private:
    engine::Routine SpeedUpRoutine();
};
