// A fly bomb: flies in a straight line from above and behind its car to a road point ahead for one
// second of unpaused race, then explodes. Every racing car within 20 that is driving is hit; stopped cars (already
// spinning or thrown) are not. Traffic cars driving within range are blown away.
#pragma once

#include "items/BehaviourBase.h"

#include <glm/glm.hpp>

class NormalCarControl;

class FlyBmobBehaviour : public BehaviourBase {
public:
    bool isFlying = false;
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};
    float flyTime = 1.0f;
    // Race time at launch, moved on by every paused step so the flight waits out a pause.
    float startTime = 0.0f;
    float effectRadius = 20.0f;
    NormalCarControl* normalCar = nullptr;

    void Launch(const glm::vec3& startPos, const glm::vec3& endPos);

    void FixedUpdate() override;

private:
    void Explode();
};
