/*
 * Adds up the rolling angle from the car's speed, but works out the steering angle afresh on each
 * step, and writes both to the wheel's local rotation. A pause leaves the wheel as it stands.
 */
#include "race/PlayerWheelsRotation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "race/CarMove.h"
#include "race/GameData.h"

#include <algorithm>

void PlayerWheelsRotation::Start() { runCar = gameObject().GetComponentInParent<CarMove>(); }

void PlayerWheelsRotation::FixedUpdate() {
    if (runCar == nullptr || (GameData::Instance != nullptr && GameData::Instance->IsPause())) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    rotateX += runCar->speed * rotateDeltaX * dt;
    if (rotateX >= 360.0f) {
        rotateX -= 360.0f;
    }
    // The factor is capped at 1; a step of 0.02 s with the default 10 gives 0.2.
    rotateY = runCar->yMaxRotate * rotateYPercent * std::min(dt * rotateDeltaY, 1.0f);
    transform().SetLocalEulerAngles(glm::vec3(rotateX, rotateY, 0.0f));
}
