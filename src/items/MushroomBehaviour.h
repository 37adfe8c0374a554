// The reach of a car grown big by a mushroom, for the item's time: racing cars it touches are
// stunned and traffic cars are blown away.
#pragma once

#include "items/BehaviourBase.h"

class NormalCarControl;

class MushroomBehaviour : public BehaviourBase {
public:
    float waitTime = 0.0f;
    NormalCarControl* normalCar = nullptr;

    void Launch(float skillTime);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Shrink();
};
