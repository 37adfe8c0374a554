// An item box. The car that takes it gets a fixed kind (propId) or one drawn by the item table's
// shares for the player or for computer cars. The box's contents vanish and come back after 3
// seconds of unpaused race, so the box can be taken again.
#pragma once

#include "items/PropsBase.h"

class CarParticleControl;

class RandomProp : public PropsBase {
public:
    static constexpr float kRefillSeconds = 3.0f;

    RandomProp() { isCanBeAbsorb = true; }

    // The particles of the car that took the box last.
    CarParticleControl* carParticleCon = nullptr;
    // A fixed item kind; 0 draws one at random.
    int propId = 0;

    void GetItem(PropControl* propCon) override;
    void Init() override;

private:
    void SetContentsShown(bool shown);
    engine::Routine Refill();
};
