// Boxing gloves on the car for the item's time: racing cars they touch are stunned, traffic cars
// are blown away, with a punch flash on the side of the hit. Showing them again while they are on
// starts a second countdown on the same time, so they then come off sooner.
#pragma once

#include "items/BehaviourBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class NormalCarControl;

class GlovesBehaviour : public BehaviourBase {
public:
    static constexpr const char* kObjectName = "GlovesBehaviour";

    // The two glove models, moving while the gloves are on.
    engine::GameObject* leftGloveAnim = nullptr;
    engine::GameObject* rightGloveAnim = nullptr;
    float waitTime = 0.0f;
    NormalCarControl* normalCar = nullptr;

    void Show(float skillTime);
    void Hide();
    // The punch flash, left or right of the gloves.
    void PlayParticle(bool leftGlove);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine WearOff();
    void SetGlovesMoving(bool moving);
};
