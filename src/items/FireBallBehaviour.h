// The fire ball that circles its car for the item's time: racing cars it touches lose half their
// speed, traffic cars are blown away. Showing it again while it burns starts a second countdown on
// the same time, so it then burns out sooner.
#pragma once

#include "items/BehaviourBase.h"

#include <vector>

namespace engine {
class Transform;
}

class NormalCarControl;

class FireBallBehaviour : public BehaviourBase {
public:
    static constexpr const char* kObjectName = "FireBallBehaviour";

    // Degrees per frame.
    float rotateSpeed = 6.0f;
    // The fire models orbiting the ball's centre.
    std::vector<engine::Transform*> fireTransList;
    engine::Transform* selfTrans = nullptr;
    float waitTime = 0.0f;
    NormalCarControl* normalCar = nullptr;

    void Show(float skillTime);
    void Hide();

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Burn();
};
